#include "cli/line_words.h"

#include <cstring>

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
    unquoted_.clear();
    spans_.clear();
    const char* at = line.data();
    const char* const end = at + line.size();
    bool closed = true;
    while (at < end && closed) {
        while (at < end && IsBlank(*at)) {
            ++at;
        }
        if (at == end) {
            break;
        }
        const std::size_t start = unquoted_.size();
        while (at < end && !IsBlank(*at)) {
            // What stands before a blank or a quote goes in at once, then the quoted part.
            const char* const run = at;
            while (at < end && !IsBlank(*at) && *at != '"' && *at != '\'') {
                ++at;
            }
            unquoted_.append(run, at);
            if (at == end || IsBlank(*at)) {
                break;
            }
            const char quote = *at++;
            const void* const closing = std::memchr(at, quote, static_cast<std::size_t>(end - at));
            if (closing == nullptr) {
                closed = false;
                break;
            }
            unquoted_.append(at, static_cast<const char*>(closing));
            at = static_cast<const char*>(closing) + 1;
        }
        if (closed) {
            spans_.emplace_back(start, unquoted_.size() - start);
        }
    }
    // The words are taken once unquoted_ is whole: it may move while it grows.
    for (const auto& [start, length] : spans_) {
        words_.push_back(std::string_view(unquoted_).substr(start, length));
    }
    return closed;
}

}  // namespace kv::cli
