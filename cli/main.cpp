#include <poll.h>
#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/calculator.h"
#include "cli/translation.h"

namespace {

// Whether standard input holds nothing to read yet: a co-process writer awaits our answer.
bool StandardInputWouldWait() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    kv::cli::UseUserLanguage();
    // A person at a terminal sees each answer as the line is read; anything else gets its
    // output in blocks, without the flush that reading would otherwise force.
    const bool toTerminal = isatty(STDOUT_FILENO) == 1;
    if (!toTerminal) {
        std::cin.tie(nullptr);
    }
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return kv::cli::RunCalculator(args, std::cin, std::cout, std::cerr, toTerminal,
                                  StandardInputWouldWait);
}
