#include "cli/line_words.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace kv::cli {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Eight bytes of text as one number, the first in the lowest byte.
std::uint64_t EightBytes(const char* text) {
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, text, sizeof chunk);
    if constexpr (std::endian::native == std::endian::big) {
        chunk = __builtin_bswap64(chunk);
    }
    return chunk;
}

// The high bit of each byte of `chunk` that is `byte`, and no other bit. A byte of x is
// zero exactly where chunk holds `byte`, and only a zero byte keeps both its high bit and,
// after 0x7F is added to them, its low seven bits clear; no sum carries into the next byte.
std::uint64_t BytesEqual(std::uint64_t chunk, char byte) {
    constexpr std::uint64_t kLowSevens = 0x7F7F7F7F7F7F7F7F;
    const std::uint64_t x = chunk ^ (0x0101010101010101 * static_cast<unsigned char>(byte));
    return ~(((x & kLowSevens) + kLowSevens) | x | kLowSevens);
}

}  // namespace

bool LineWords::Split(std::string_view line) {
    words_.clear();
    // Most lines have neither quotes nor tabs: every word is then a piece of the line
    // between single spaces, found eight bytes at a time.
    const char* const begin = line.data();
    const std::size_t size = line.size();
    std::size_t word = 0;  // where the word being read starts
    std::size_t at = 0;
    const auto wordEndsAt = [&](std::size_t space) {
        if (space > word) {
            words_.push_back(line.substr(word, space - word));
        }
        word = space + 1;
    };
    for (; at + 8 <= size; at += 8) {
        const std::uint64_t chunk = EightBytes(begin + at);
        if ((BytesEqual(chunk, '"') | BytesEqual(chunk, '\'')) != 0) {
            return SplitQuoted(line);
        }
        if (BytesEqual(chunk, '\t') != 0) {
            return SplitSlowly(line);
        }
        for (std::uint64_t spaces = BytesEqual(chunk, ' '); spaces != 0; spaces &= spaces - 1) {
            wordEndsAt(at + static_cast<std::size_t>(std::countr_zero(spaces)) / 8);
        }
    }
    for (; at < size; ++at) {
        const char c = begin[at];
        if (c == '"' || c == '\'') {
            return SplitQuoted(line);
        }
        if (c == '\t') {
            return SplitSlowly(line);
        }
        if (c == ' ') {
            wordEndsAt(at);
        }
    }
    wordEndsAt(size);
    return true;
}

bool LineWords::SplitSlowly(std::string_view line) {
    const std::size_t size = line.size();
    if (std::memchr(line.data(), '"', size) != nullptr ||
        std::memchr(line.data(), '\'', size) != nullptr) {
        return SplitQuoted(line);
    }
    words_.clear();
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
