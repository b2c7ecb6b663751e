/*
 * Turns a command line into words, feeds them to RunCalculator with string streams in place of the
 * console, and hands back status and both outputs for the tests to compare.
 */
#pragma once

// Runs kelvora-calc's whole program in this process, on strings.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calculator.h"

namespace kv::cli::tests {

struct CalcAnswer {
    int status = -1;
    std::string out;
    std::string err;
};

// Splits at white space only and knows no quotes; pass a vector to Calc when a value contains
// spaces.
inline std::vector<std::string> SplitArgs(const std::string& command) {
    std::istringstream in(command);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

inline CalcAnswer Calc(const std::vector<std::string>& words, const std::string& input = "") {
    // These views point into words, which outlives the call.
    const std::vector<std::string_view> args(words.begin(), words.end());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    CalcAnswer answer;
    answer.status = RunCalculator(args, in, out, err);
    answer.out = out.str();
    answer.err = err.str();
    return answer;
}

inline CalcAnswer Calc(const std::string& command, const std::string& input = "") {
    return Calc(SplitArgs(command), input);
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace kv::cli::tests
