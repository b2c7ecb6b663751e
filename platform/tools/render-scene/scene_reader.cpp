/*
 * Turns a scene file and the files it includes into one flat list of split lines. ReadScene starts
 * ReadInto, which splits each line with SplitWords and calls itself at an include, so included
 * lines take the place of the include line. Each result keeps its own file and number for later
 * messages.
 */
#include "scene_reader.h"

#include <fstream>

namespace kv::tools {

namespace {

void ReadInto(const std::filesystem::path& path, std::vector<SceneLine>& lines, int depth) {
    // The first file has depth 0, so eight levels of includes work and a ninth fails. This also
    // ends a file that includes itself.
    if (depth > 8) {
        throw SceneError(path.string() + ": includes nest too deeply");
    }
    std::ifstream in(path);
    if (!in) {
        throw SceneError("cannot read " + path.string());
    }
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        SceneLine line{path.string(), number, {}};
        try {
            line.words = SplitWords(text);
        } catch (const SceneError& e) {
            // SplitWords knows neither file nor number, so they are added here.
            throw SceneError(line.Where() + ": " + e.what());
        }
        // Blank and comment lines are dropped, so callers can read words[0] unchecked.
        if (line.words.empty()) {
            continue;
        }
        if (line.words[0] == "include") {
            if (line.words.size() != 2) {
                throw SceneError(line.Where() + ": include takes one file");
            }
            ReadInto(path.parent_path() / line.words[1], lines, depth + 1);
            continue;
        }
        lines.push_back(std::move(line));
    }
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // "# " starts a comment; "#rrggbb" is a colour.
        if (line[i] == '#' && (i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t')) {
            break;
        }
        std::string word;
        // Quotes may open in mid-word: font="A B" gives the single word font=A B. An empty pair
        // gives an empty word.
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            ++i;  // a quoted part, possibly after key=
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    const char next = line[i + 1];
                    // \n becomes a line break; any other escaped character stands for itself.
                    word += next == 'n' ? '\n' : next;
                    i += 2;
                } else if (line[i] == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed) {
                throw SceneError("unterminated string");
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<SceneLine> ReadScene(const std::filesystem::path& path) {
    std::vector<SceneLine> lines;
    ReadInto(path, lines, 0);
    return lines;
}

}  // namespace kv::tools
