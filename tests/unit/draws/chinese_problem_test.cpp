// The window says what is wrong with a draw file in the words kelvora-calc's Chinese
// catalogue gives the same fault.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "draws/draw_problem.h"

namespace kv::draws::tests {
namespace {

// The catalogue's messages, msgid to msgstr, their quoted pieces joined.
std::map<std::string, std::string> ReadCatalogue(const char* path) {
    std::ifstream file(path);
    std::map<std::string, std::string> messages;
    std::string id, text, line;
    std::string* reading = nullptr;
    const auto finish = [&] {
        if (!id.empty()) {
            messages[id] = text;
        }
        id.clear();
        text.clear();
    };
    while (std::getline(file, line)) {
        if (line.starts_with("msgid ")) {
            finish();
            reading = &id;
            line.erase(0, 6);
        } else if (line.starts_with("msgstr ")) {
            reading = &text;
            line.erase(0, 7);
        } else if (!line.starts_with("\"")) {
            reading = nullptr;
            continue;
        }
        if (reading != nullptr && line.size() >= 2) {
            *reading += line.substr(1, line.size() - 2);
        }
    }
    finish();
    return messages;
}

TEST(ChineseDrawProblems, SayWhatTheCommandLinesCatalogueSays) {
    const auto catalogue = ReadCatalogue("cli/po/zh_CN.po");
    ASSERT_FALSE(catalogue.empty());
    for (int f = static_cast<int>(DrawFault::CannotOpen);
         f <= static_cast<int>(DrawFault::OtherGame); ++f) {
        const auto fault = static_cast<DrawFault>(f);
        std::string english(DrawFaultPattern(fault));
        // The catalogue writes a quote inside a message as \".
        for (std::size_t at = english.find('"'); at != std::string::npos;
             at = english.find('"', at + 2)) {
            english.insert(at, "\\");
        }
        const auto found = catalogue.find(english);
        ASSERT_NE(found, catalogue.end()) << english;
        std::string chinese(ChineseDrawFaultPattern(fault));
        for (std::size_t at = chinese.find('"'); at != std::string::npos;
             at = chinese.find('"', at + 2)) {
            chinese.insert(at, "\\");
        }
        EXPECT_EQ(chinese, found->second) << english;
    }
}

}  // namespace
}  // namespace kv::draws::tests
