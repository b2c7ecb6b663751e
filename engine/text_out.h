// Text written straight into the end of a string. A batch writes millions of answers of a
// few dozen pieces each; a string checks and moves its end again for every piece appended
// to it, so room is made ahead once, numbers go in by std::to_chars, and the string is cut to
// what was written when the TextOut ends. While one lives, write to its string only through
// it.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kv::engine {

class TextOut {
public:
    explicit TextOut(std::string& out) : out_(out), written_(out.size()) {}
    ~TextOut() { out_.resize(written_); }
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;

    TextOut& Text(std::string_view text) {
        Room(text.size());
        std::memcpy(out_.data() + written_, text.data(), text.size());
        written_ += text.size();
        return *this;
    }
    TextOut& Char(char c) {
        Room(1);
        out_[written_++] = c;
        return *this;
    }
    TextOut& Number(std::int64_t value) {
        Room(kLongestNumber);
        char* const at = out_.data() + written_;
        written_ +=
            static_cast<std::size_t>(std::to_chars(at, at + kLongestNumber, value).ptr - at);
        return *this;
    }

private:
    static constexpr std::size_t kLongestNumber = 20;  // a sign and 19 digits
    // About one batch line's answer, so that most answers make room once.
    static constexpr std::size_t kAhead = 512;

    void Room(std::size_t size) {
        if (out_.size() - written_ < size) {
            out_.resize(written_ + size + kAhead);
        }
    }

    std::string& out_;
    std::size_t written_;
};

}  // namespace kv::engine
