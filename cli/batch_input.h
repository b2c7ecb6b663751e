#pragma once

#include <cstddef>
#include <istream>
#include <string_view>
#include <vector>

namespace kv::cli {

// The lines of a batch's input, read in large blocks rather than a line at a time. Only
// what is there is read: from a pipe, the lines a writer has sent so far, so that each gets
// its answer before the writer sends more.
class BatchInput {
public:
    explicit BatchInput(std::istream& in);

    // The next whole line read already, without its '\n'.
    bool NextInBlock(std::string_view& line);
    // Whether reading more would wait for the writer: the input holds nothing yet.
    bool WouldWait() const;
    // Reads what the input holds, waiting only when it holds nothing; false at its end, or
    // when reading failed (failed()). The lines handed out before are gone then.
    bool ReadMore();
    // After the end: the last line, if the input does not end with a '\n'.
    bool LastLine(std::string_view& line);
    bool failed() const { return in_.bad(); }

private:
    std::istream& in_;
    std::vector<char> block_;
    std::size_t begin_ = 0;  // the first byte not yet handed out
    std::size_t end_ = 0;    // the end of what was read
};

}  // namespace kv::cli
