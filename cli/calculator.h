#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace kv::cli {

enum ExitStatus : int {
    kExitResult = 0,
    kExitFailure = 1,  // standard input or output failed
    kExitUsage = 2,
    kExitRejected = 3,
};

// The whole program behind main: args exclude the program name. A batch writes each answer
// at once when lineBuffered (for a person at a terminal), otherwise in large blocks, and
// what has gathered also whenever inputWouldWait says that reading on would wait: a script
// that writes a bet and awaits its answer gets it.
using InputWouldWait = bool (*)();
int RunCalculator(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                  std::ostream& err, bool lineBuffered = false,
                  InputWouldWait inputWouldWait = nullptr);

}  // namespace kv::cli
