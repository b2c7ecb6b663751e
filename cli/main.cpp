#include <iostream>
#include <string_view>
#include <vector>

#include "cli/calculator.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return kv::calc::RunCalculator(args, std::cin, std::cout, std::cerr);
}
