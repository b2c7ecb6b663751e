/*
 * Puts the program's name before a failure message and returns kExitFailure, so a caller can
 * report and return in one statement.
 */
#include "cli/failure_text.h"

#include <cstring>
#include <ostream>

#include "cli/calculator.h"

namespace kv::cli {

int ReportFailure(std::ostream& err, std::string_view what, int errorNumber) {
    err << "kelvora-calc: " << what;
    if (errorNumber != 0) {
        err << ": " << std::strerror(errorNumber);
    }
    err << '\n';
    return kExitFailure;
}

}  // namespace kv::cli
