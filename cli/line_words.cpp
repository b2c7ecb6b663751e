#include "cli/line_words.h"

#include <cstring>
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
    const char* const begin = line.data();
    const std::size_t size = line.size();
    if (std::memchr(begin, '"', size) != nullptr || std::memchr(begin, '\'', size) != nullptr) {
        return SplitQuoted(line);
    }
    if (std::memchr(begin, '\t', size) == nullptr) {
        // Words between single spaces, the common case, found a block at a time.
        std::size_t at = 0;
        while (at < size) {
            const void* space = std::memchr(begin + at, ' ', size - at);
            const std::size_t end =
                space != nullptr ? static_cast<std::size_t>(static_cast<const char*>(space) - begin)
                                 : size;
            if (end > at) {
                words_.push_back(line.substr(at, end - at));
            }
            at = end + 1;
        }
        return true;
    }
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at])) {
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
