#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv::cli {

// The words of a batch line. Blanks (spaces, tabs) separate words; a part of a word in
// double or single quotes keeps its blanks, as in a shell: --draw "1 2 3 4 5 6 + 7".
class LineWords {
public:
    // False when a quote is left open; the words are then those before it.
    bool Split(std::string_view line);

    std::span<const std::string_view> words() const { return words_; }

private:
    bool SplitSlowly(std::string_view line);  // a line with a tab, perhaps quotes too
    bool SplitQuoted(std::string_view line);

    std::string unquoted_;  // the words with quotes taken out, when the line has any
    std::vector<std::pair<std::size_t, std::size_t>> spans_;  // each word's start and length in it
    std::vector<std::string_view> words_;
};

}  // namespace kv::cli
