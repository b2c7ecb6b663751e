// Reads a scene file into lines of words. A word is a bare token, a quoted
// string ("..." with \" and \\), or key=value where the value may be quoted.
// A '#' followed by a blank starts a comment ('#rrggbb' is a colour); `include FILE` reads another
// scene in place, its path relative to the including file.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv::tools {

struct SceneLine {
    std::string file;
    int number = 0;
    std::vector<std::string> words;
    std::string Where() const { return file + ":" + std::to_string(number); }
};

class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<SceneLine> ReadScene(const std::filesystem::path& path);

// Splits one line into words; throws SceneError on an unterminated string.
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace kv::tools
