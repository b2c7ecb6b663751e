#include "cli/batch_input.h"

#include <cstring>

namespace kv::cli {
namespace {

// Blocks of this size hold hundreds of lines; a longer line grows its block.
constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

BatchInput::BatchInput(std::istream& in) : in_(in), block_(kBlockSize) {}

bool BatchInput::NextInBlock(std::string_view& line) {
    const char* const begin = block_.data() + begin_;
    const void* const newline = std::memchr(begin, '\n', end_ - begin_);
    if (newline == nullptr) {
        return false;
    }
    const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - begin);
    line = std::string_view(begin, length);
    begin_ += length + 1;
    return true;
}

bool BatchInput::ReadMore() {
    // The part of a line not yet whole moves to the front, and the block grows if the line
    // fills it.
    std::memmove(block_.data(), block_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    if (end_ == block_.size()) {
        block_.resize(block_.size() * 2);
    }
    const auto room = static_cast<std::streamsize>(block_.size() - end_);
    // readsome takes only what the input has already; peek waits for more, or the end.
    std::streamsize got = in_.readsome(block_.data() + end_, room);
    if (got == 0 && in_.good() && in_.peek() != std::istream::traits_type::eof()) {
        got = in_.readsome(block_.data() + end_, room);
    }
    end_ += static_cast<std::size_t>(got);
    return got > 0;
}

bool BatchInput::LastLine(std::string_view& line) {
    if (begin_ == end_) {
        return false;
    }
    line = std::string_view(block_.data() + begin_, end_ - begin_);
    begin_ = end_;
    return true;
}

bool BatchInput::WouldWait() const {
    return in_.rdbuf()->in_avail() <= 0;
}

}  // namespace kv::cli
