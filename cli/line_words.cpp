#include "cli/line_words.h"

#include <utility>

namespace kv::cli {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

bool LineWords::Split(std::string_view line) {
    words_.clear();
    // Most lines have no quote: every word is then a piece of the line itself.
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at])) {
            if (line[at] == '"' || line[at] == '\'') {
                return SplitQuoted(line);
            }
            ++at;
        }
        if (at > start) {
            words_.push_back(line.substr(start, at - start));
        }
    }
    return true;
}

bool LineWords::SplitQuoted(std::string_view line) {
    words_.clear();
    unquoted_.clear();
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // start and length in unquoted_
    bool closed = true;
    std::size_t at = 0;
    while (at < line.size() && closed) {
        while (at < line.size() && IsBlank(line[at])) {
            ++at;
        }
        if (at == line.size()) {
            break;
        }
        const std::size_t start = unquoted_.size();
        while (at < line.size() && !IsBlank(line[at])) {
            const char c = line[at++];
            if (c != '"' && c != '\'') {
                unquoted_ += c;
                continue;
            }
            const std::size_t end = line.find(c, at);
            if (end == std::string_view::npos) {
                closed = false;
                break;
            }
            unquoted_.append(line.substr(at, end - at));
            at = end + 1;
        }
        if (closed) {
            spans.emplace_back(start, unquoted_.size() - start);
        }
    }
    for (const auto& [start, length] : spans) {
        words_.push_back(std::string_view(unquoted_).substr(start, length));
    }
    return closed;
}

}  // namespace kv::cli
