/*
 * Tests how launcher entries are escaped and formatted, both against exact text and by reading the
 * result back. A program path is quoted as an Exec argument and then escaped as a string value, so
 * the reader undoes the steps in reverse: ParseEntry splits the keys, DecodeStringValue removes
 * the escapes, and SplitExec removes the quoting. Text that cannot be represented must give no
 * result at all.
 */
#include "platform/shell/desktop_entry.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

namespace kv::shell {
namespace {

// Reads values back the way a desktop does, written from the Desktop Entry
// rules independently of the writer: first the string escapes, then the
// Exec line's quoting and field codes.
std::string DecodeStringValue(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char e = value[++i];
        // An escape without a special meaning yields the character itself, which is how a doubled
        // backslash becomes one.
        out += e == 's' ? ' ' : e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
    }
    return out;
}

std::vector<std::string> SplitExec(const std::string& line) {
    std::vector<std::string> args;
    std::string current;
    // Tells an empty quoted word from no word: a pair of quotes gives one empty argument, while
    // extra spaces give none.
    bool inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            inWord = true;
            // Stops on the closing quote, which the outer loop then steps over. Spaces in here
            // belong to the word.
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                // The backslash is dropped and the next character kept, so an escaped quote does
                // not end the word.
                if (line[i] == '\\') {
                    ++i;
                }
                if (line[i] == '%') {
                    ++i;  // %% is a literal percent sign
                }
                current += line[i];
            }
        } else if (c == ' ') {
            if (inWord) {
                args.push_back(current);
            }
            current.clear();
            inWord = false;
        } else {
            inWord = true;
            current += c;
        }
    }
    // The last word has no space after it to push it.
    if (inWord) {
        args.push_back(current);
    }
    return args;
}

std::map<std::string, std::string> ParseEntry(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "[Desktop Entry]");
    while (std::getline(lines, line)) {
        // Splits at the first equals sign, so a value may contain others. A raw line break in a
        // value would leave a line without one and fail the next check.
        const auto eq = line.find('=');
        EXPECT_NE(eq, std::string::npos) << line;
        keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

TEST(DesktopEntryEscaping, StringValues) {
    // Spaces are escaped only at the ends of a value. A value of nothing but spaces is all ends,
    // so each one is escaped.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"/opt/Kelvora/kelvora", "/opt/Kelvora/kelvora"},
        {"C:\\dir", "C:\\\\dir"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"  two spaces both ends  ", "\\s\\stwo spaces both ends\\s\\s"},
        {"   ", "\\s\\s\\s"},
        {"/home/用户/桌面", "/home/用户/桌面"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeStringValue(c.in), c.out) << c.in;
        EXPECT_EQ(DecodeStringValue(*EscapeStringValue(c.in)), c.in);
    }
}

TEST(DesktopEntryEscaping, RefusesWhatNoValueCanHold) {
    // The second string gives its length because it would otherwise stop at its zero byte. The
    // last three are bad UTF-8: lone Latin-1 bytes, a sequence cut after two of three bytes, and
    // an overlong form.
    for (const std::string& bad : {std::string("bell\a"), std::string("nul\0x", 5),
                                   std::string("del\x7f"), std::string("latin1 \xe9t\xe9"),
                                   std::string("cut \xe6\xa1"), std::string("overlong \xc0\xaf")}) {
        EXPECT_EQ(EscapeStringValue(bad), std::nullopt) << bad;
    }
}

TEST(DesktopEntryEscaping, ExecArgumentIsOneLiteralWord) {
    EXPECT_EQ(QuoteExecArgument("/usr/bin/kelvora"), "\"/usr/bin/kelvora\"");
    // Inside the quotes, a quote mark, backquote, dollar sign or backslash gets a backslash. The
    // percent sign is doubled instead, since alone it would start a field code.
    EXPECT_EQ(QuoteExecArgument("a\"b`c$d\\e%f"), "\"a\\\"b\\`c\\$d\\\\e%%f\"");
}

// Program paths that would change the command if they were written unquoted.
const char* const kNastyPaths[] = {
    "/opt/My Programs/kelvora",
    "/tmp/\"quoted\"/kelvora",
    "/tmp/it's/kelvora",
    "/tmp/100%/kelvora %u %f",
    "/tmp/$HOME/$(rm -rf x)/kelvora",
    "/tmp/`id`/kelvora",
    "/tmp/back\\slash\\\\double/kelvora",
    "/tmp/semi;colon&amp|pipe>out<in*?#~/kelvora",
    "/tmp/new\nline\ttab/kelvora",
    " /tmp/leading and trailing space ",
    "/home/用户/桌面/福利彩票/kelvora",
};

TEST(DesktopEntryFormat, ProgramPathsRoundTripAsOneArgument) {
    for (const char* path : kNastyPaths) {
        const auto text = FormatDesktopEntry({"Kelvora", path, "/opt/My Programs", ""});
        ASSERT_TRUE(text) << path;
        auto keys = ParseEntry(*text);
        // A quote mark in a path gains one backslash from the quoting, which the string escape
        // doubles in the file. Decoding leaves one backslash again, and SplitExec returns the bare
        // quote mark. The result must be a single argument, whatever spaces the path holds.
        EXPECT_EQ(SplitExec(DecodeStringValue(keys["Exec"])), std::vector<std::string>{path});
        EXPECT_EQ(DecodeStringValue(keys["Path"]), "/opt/My Programs");
    }
}

TEST(DesktopEntryFormat, HoldsTheLauncherKeys) {
    const auto text =
        FormatDesktopEntry({"福利彩票 Kelvora", "/opt/k/kelvora", "/opt/k", "/opt/k/k.png"});
    ASSERT_TRUE(text);
    // Comparing the whole text also fixes the order of the keys and the final line break.
    EXPECT_EQ(*text,
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Version=1.0\n"
              "Name=福利彩票 Kelvora\n"
              "Exec=\"/opt/k/kelvora\"\n"
              "Path=/opt/k\n"
              "Icon=/opt/k/k.png\n"
              "Terminal=false\n");
}

TEST(DesktopEntryFormat, LeavesOutEmptyOptionalKeys) {
    const auto keys = ParseEntry(*FormatDesktopEntry({"Kelvora", "/opt/k/kelvora", "", ""}));
    EXPECT_EQ(keys.count("Path"), 0u);
    EXPECT_EQ(keys.count("Icon"), 0u);
}

TEST(DesktopEntryFormat, RefusesEntriesItCannotWrite) {
    // The name and the program are required, unlike the directory and the icon.
    EXPECT_EQ(FormatDesktopEntry({"", "/opt/k/kelvora", "", ""}), std::nullopt);
    EXPECT_EQ(FormatDesktopEntry({"Kelvora", "", "", ""}), std::nullopt);
    EXPECT_EQ(FormatDesktopEntry({"Kelvora", "/opt/\x01/kelvora", "", ""}), std::nullopt);
    // One bad field refuses the whole entry, even when the field is an optional one.
    EXPECT_EQ(FormatDesktopEntry({"Kelvora", "/opt/k/kelvora", "/opt/\xff", ""}), std::nullopt);
    EXPECT_EQ(FormatDesktopEntry({"Kel\x1bvora", "/opt/k/kelvora", "", ""}), std::nullopt);
}

}  // namespace
}  // namespace kv::shell
