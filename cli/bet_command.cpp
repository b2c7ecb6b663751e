#include "cli/bet_command.h"

#include <array>
#include <utility>
#include <vector>

#include "cli/echo_text.h"
#include "cli/number_text.h"

namespace kv::calc {
namespace {

struct FlagRange {
    std::string_view name;
    int lo;
    int hi;
};

struct BetForm {
    std::string_view name;
    std::vector<FlagRange> flags;
    Bet (*make)(const std::vector<int>& values);
};

// The ranges are those of the pages' drop-down lists.
const std::array<BetForm, 4>& Forms() {
    static const std::array<BetForm, 4> forms{{
        {"ssq-fushi",
         {{"--red", 6, 20}, {"--red-hit", 0, 6}, {"--blue", 1, 16}, {"--blue-hit", 0, 1}},
         [](const std::vector<int>& v) -> Bet {
             return engine::SsqFuShiBet{v[0], v[1], v[2], v[3]};
         }},
        {"ssq-dantuo",
         {{"--banker", 1, 5},
          {"--banker-hit", 0, 5},
          {"--drag", 1, 19},
          {"--drag-hit", 0, 5},
          {"--blue", 1, 16},
          {"--blue-hit", 0, 1}},
         [](const std::vector<int>& v) -> Bet {
             return engine::SsqDanTuoBet{v[0], v[1], v[2], v[3], v[4], v[5]};
         }},
        {"qlc-fushi",
         {{"--bought", 7, 20}, {"--basic-hit", 0, 7}, {"--special-hit", 0, 1}},
         [](const std::vector<int>& v) -> Bet {
             return engine::QlcFuShiBet{v[0], v[1], v[2]};
         }},
        {"qlc-dantuo",
         {{"--banker", 1, 6},
          {"--banker-hit", 0, 6},
          {"--drag", 1, 19},
          {"--drag-hit", 0, 7},
          {"--special-hit", 0, 1}},
         [](const std::vector<int>& v) -> Bet {
             return engine::QlcDanTuoBet{v[0], v[1], v[2], v[3], v[4]};
         }},
    }};
    return forms;
}

std::string RangeText(const FlagRange& flag) {
    if (flag.hi == flag.lo + 1) {
        return std::to_string(flag.lo) + " or " + std::to_string(flag.hi);
    }
    return "an integer from " + std::to_string(flag.lo) + " to " + std::to_string(flag.hi);
}

ParsedBet Fail(std::string message) {
    return {std::nullopt, std::move(message)};
}

}  // namespace

ParsedBet ParseBetCommand(std::span<const std::string_view> words, bool allowJson) {
    if (words.empty()) {
        return Fail("expected a bet form: ssq-fushi, ssq-dantuo, qlc-fushi or qlc-dantuo");
    }
    const BetForm* form = nullptr;
    for (const auto& candidate : Forms()) {
        if (candidate.name == words[0]) {
            form = &candidate;
        }
    }
    if (form == nullptr) {
        return Fail("unknown bet form " + Quoted(words[0]) +
                    "; expected ssq-fushi, ssq-dantuo, qlc-fushi or qlc-dantuo");
    }

    const std::string formName(form->name);
    std::vector<std::optional<int>> values(form->flags.size());
    BetCommand command;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--json") {
            if (!allowJson) {
                return Fail("--json belongs on the kelvora-calc command line, not in a batch line");
            }
            if (command.json) {
                return Fail("--json given twice");
            }
            command.json = true;
            continue;
        }
        std::size_t index = 0;
        while (index < form->flags.size() && form->flags[index].name != word) {
            ++index;
        }
        if (index == form->flags.size()) {
            return Fail(word.starts_with("-")
                            ? "unknown option " + Quoted(word) + " for " + formName
                            : "unexpected argument " + Quoted(word) + " for " + formName);
        }
        const FlagRange& flag = form->flags[index];
        const std::string flagName(flag.name);
        if (values[index]) {
            return Fail(flagName + " given twice");
        }
        if (i + 1 == words.size()) {
            return Fail(flagName + " needs a value: " + RangeText(flag));
        }
        const std::string_view valueWord = words[++i];
        const auto value = ReadInteger(valueWord);
        if (!value || *value < flag.lo || *value > flag.hi) {
            return Fail(flagName + " must be " + RangeText(flag) + ", not " + Quoted(valueWord));
        }
        values[index] = *value;
    }

    std::vector<int> counts;
    for (std::size_t index = 0; index < form->flags.size(); ++index) {
        if (!values[index]) {
            const FlagRange& flag = form->flags[index];
            return Fail(std::string(flag.name) + " is missing (" + RangeText(flag) + ") for " +
                        formName);
        }
        counts.push_back(*values[index]);
    }
    command.bet = form->make(counts);
    return {command, {}};
}

}  // namespace kv::calc
