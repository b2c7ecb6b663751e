#pragma once

#include <iosfwd>

namespace kv::cli {

enum class BatchFormat { Plain, Json, Csv };

struct BatchOptions {
    BatchFormat format = BatchFormat::Plain;
    bool strict = false;        // the exit status also tells of rejected lines and non-bets
    bool lineBuffered = false;  // each answer is written as soon as it is known
    // The bets on one draw (the same --draw, or the same --issue of a draw file) are one
    // player's: the tax is taken on their sum,
    // each line shows its share and a line per draw the whole. The answers then wait for the
    // end of the input.
    bool onePlayer = false;
    // Whether reading the next line would wait for the writer; the answers gathered go out
    // first then. None: the input never waits (a string, a file).
    bool (*inputWouldWait)() = nullptr;
};

// Answers one bet per line of `in`, in order, and returns the exit status.
int RunBatch(const BatchOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace kv::cli
