#pragma once

#include <iosfwd>
#include <string_view>

namespace kv::cli {

// Writes "kelvora-calc: <what>: <the system's reason for errorNumber>" (the reason left out
// when errorNumber is 0) and returns the failure status.
int ReportFailure(std::ostream& err, std::string_view what, int errorNumber);

}  // namespace kv::cli
