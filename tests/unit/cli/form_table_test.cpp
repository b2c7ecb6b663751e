// What the command line tells of the bet forms, in its help, its messages, its manual page
// and its bash completion, agrees with the engine's table of forms: a form added to the
// table and forgotten in one of them fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/bet_forms.h"
#include "tests/unit/cli/calc_in_process.h"

namespace kv::cli::tests {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), {}};
}

// "--red 6-20", or "--blue-hit 0|1" for a count of two values.
std::string RangeOf(const engine::CountField& field) {
    const std::string lo = std::to_string(field.lo), hi = std::to_string(field.hi);
    return std::string(field.flag) + ' ' + lo + (field.hi == field.lo + 1 ? "|" : "-") + hi;
}

// The manual page writes every '-' of a flag as "\-".
std::string ManFlag(std::string_view flag) {
    std::string text;
    for (const char c : flag) {
        text += c == '-' ? "\\-" : std::string(1, c);
    }
    return text;
}

// The text from `start` up to the first `end` after it; empty when `start` is missing.
std::string Section(const std::string& text, const std::string& start, const std::string& end) {
    const std::size_t from = text.find(start);
    if (from == std::string::npos) {
        return "";
    }
    return text.substr(from, text.find(end, from + start.size()) - from);
}

// The help's lines of a form's ranges: "  <form>  --flag lo-hi ...", and the lines after it
// that go on under the flags.
std::string HelpRangesOf(const std::string& help, std::string_view form) {
    const std::size_t from = help.find("\n  " + std::string(form) + "  ");
    if (from == std::string::npos) {
        return "";
    }
    std::size_t end = help.find('\n', from + 1);
    while (end != std::string::npos && help.compare(end, 5, "\n    ") == 0) {
        end = help.find('\n', end + 1);
    }
    // Every flag is followed by a blank, the last of a line too.
    std::string lines = help.substr(from, end - from) + ' ';
    std::replace(lines.begin(), lines.end(), '\n', ' ');
    return lines;
}

TEST(FormTable, TheHelpListsEveryFormWithTheRangesOfItsCounts) {
    const CalcAnswer help = Calc("--help");
    ASSERT_EQ(help.status, 0);
    for (const engine::BetForm& form : engine::BetForms()) {
        const std::string usage = "kelvora-calc " + std::string(form.name);
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
        const std::string ranges = HelpRangesOf(help.out, form.name);
        ASSERT_NE(ranges, "") << form.name;
        for (const engine::CountField& field : form.counts) {
            EXPECT_NE(ranges.find(RangeOf(field) + ' '), std::string::npos)
                << form.name << ": " << RangeOf(field);
        }
        for (const engine::NumberGroup& group : form.groups) {
            EXPECT_NE(help.out.find(group.flag), std::string::npos) << group.flag;
        }
    }
}

TEST(FormTable, AnUnknownFormIsAnsweredWithEveryFormOfTheTable) {
    for (const char* command : {"ssq", "fushi --red 6"}) {
        const CalcAnswer answer = Calc(command);
        EXPECT_EQ(answer.status, 2);
        for (const engine::BetForm& form : engine::BetForms()) {
            EXPECT_NE(answer.err.find(form.name), std::string::npos)
                << "'" << command << "' gives " << answer.err;
        }
    }
}

TEST(FormTable, TheManualPageDescribesEveryCountOfEveryForm) {
    const std::string page = ReadFile(KELVORA_SOURCE_DIR "/packaging/man/kelvora-calc.1");
    for (const engine::BetForm& form : engine::BetForms()) {
        const std::string section = Section(page, ".B " + ManFlag(form.name) + "\n", ".RE\n");
        ASSERT_FALSE(section.empty()) << form.name;
        for (const engine::CountField& field : form.counts) {
            const std::string lo = std::to_string(field.lo), hi = std::to_string(field.hi);
            const std::string entry =
                field.hi == field.lo + 1
                    ? ".BR " + ManFlag(field.flag) + " \" " + lo + "|" + hi + "\"\n"
                    : ".BI " + ManFlag(field.flag) + " \" N\"\n";
            const std::size_t at = section.find(entry);
            ASSERT_NE(at, std::string::npos) << form.name << ": " << entry;
            if (field.hi != field.lo + 1) {
                const std::string text = section.substr(at + entry.size());
                EXPECT_EQ(text.substr(0, text.find('\n')).ends_with(", " + lo + " to " + hi), true)
                    << form.name << ' ' << field.flag << ": " << text.substr(0, text.find('\n'));
            }
        }
    }
}

TEST(FormTable, TheCompletionOffersEveryFlagOfEveryForm) {
    const std::string script =
        ReadFile(KELVORA_SOURCE_DIR "/packaging/bash-completion/kelvora-calc");
    const std::string forms = Section(script, "local forms=\"", "\n");
    for (const engine::BetForm& form : engine::BetForms()) {
        EXPECT_NE(forms.find(form.name), std::string::npos) << form.name;
        const std::string flags = Section(script, "        " + std::string(form.name) + ")", ";;");
        ASSERT_FALSE(flags.empty()) << form.name;
        auto offers = [&](std::string_view flag) {
            return flags.find(std::string(flag) + ' ') != std::string::npos ||
                   flags.find(std::string(flag) + '\n') != std::string::npos;
        };
        for (const engine::CountField& field : form.counts) {
            EXPECT_TRUE(offers(field.flag)) << form.name << ": " << field.flag;
        }
        for (const engine::NumberGroup& group : form.groups) {
            EXPECT_TRUE(offers(group.flag)) << form.name << ": " << group.flag;
        }
        EXPECT_EQ(offers("--fuyun"), form.game == engine::Game::Ssq) << form.name;
        EXPECT_EQ(offers("--special-in-banker"), form.specialMayBeBanker) << form.name;
    }
}

}  // namespace
}  // namespace kv::cli::tests
