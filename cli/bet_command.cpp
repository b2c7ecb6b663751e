/*
 * Turns the words of one bet command into a BetCommand, or into a message saying why they are not
 * one. The first word picks a form from a fixed table; the words after it are then matched against
 * that form's count flags, and what is left goes to ReadBetOption. Values are collected by flag
 * position, so words may come in any order while the form's maker still receives them in table
 * order. If a number list or a draw was typed, the bet is built by BetFromNumbers and the counts
 * must be absent; otherwise every count must be present before the maker runs.
 */
#include "cli/bet_command.h"

#include <array>
#include <utility>
#include <vector>

#include "cli/echo_text.h"
#include "cli/number_text.h"
#include "cli/translation.h"

namespace kv::calc {
namespace {

// Both bounds are allowed values.
struct FlagRange {
    std::string_view name;
    int lo;
    int hi;
};

// The order of flags is a contract with make: values[k] is the number typed for flags[k].
// Reordering one without the other would still compile, since every value is an int, and would
// swap counts silently.
struct BetForm {
    std::string_view name;
    std::vector<FlagRange> flags;
    // Indexes the values without a check, so it must get exactly one value for each entry of
    // flags.
    Bet (*make)(const std::vector<int>& values);
};

// The ranges are those of the pages' drop-down lists.
const std::array<BetForm, 4>& Forms() {
    // Built on the first call and kept until the program ends, so pointers to its entries and
    // views of its names stay valid.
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

// A range of two neighbouring values reads as a choice: 0 to 1 gives "0 or 1", while 6 to 20 gives
// "an integer from 6 to 20".
std::string RangeText(const FlagRange& flag) {
    const std::string lo = std::to_string(flag.lo), hi = std::to_string(flag.hi);
    return Fill(flag.hi == flag.lo + 1 ? Tr("{1} or {2}") : Tr("an integer from {1} to {2}"),
                {lo, hi});
}

ParsedBet Fail(std::string message) {
    return {std::nullopt, std::move(message)};
}

// Goes by the spelling alone: a new hit flag must end in "-hit", or --outcomes would demand it as
// a missing count.
bool IsHitFlag(const FlagRange& flag) {
    return flag.name.ends_with("-hit");
}

// A bet by its real numbers: no count flag may come with them.
ParsedBet FinishFromNumbers(const BetForm& form, const std::vector<std::optional<int>>& values,
                            const NumberFlags& numbers, BetCommand& command) {
    for (std::size_t index = 0; index < form.flags.size(); ++index) {
        if (values[index]) {
            // Names a flag the user really typed: the first number list, or --draw when a draw
            // came without any list.
            const std::string_view numberFlag =
                numbers.lists.empty() ? "--draw" : numbers.lists.front().first;
            return Fail(
                Fill(Tr("give a bet by its counts or by its numbers, not both: {1} and {2}"),
                     {form.flags[index].name, numberFlag}));
        }
    }
    if (command.options.specialInBanker) {
        return Fail(
            Tr("--special-in-banker belongs to the counts; the numbers show where the "
               "special number is"));
    }
    std::string error;
    const auto bet = BetFromNumbers(form.name, numbers, command.options.outcomes, error);
    if (!bet) {
        return Fail(error);
    }
    command.bet = *bet;
    // With --outcomes there was no draw, so the bet has no hits worth showing.
    command.options.fromNumbers = !command.options.outcomes;
    return {command, {}};
}

}  // namespace

ParsedBet ParseBetCommand(std::span<const std::string_view> words, bool allowJson) {
    if (words.empty()) {
        return Fail(Tr("expected a bet form: ssq-fushi, ssq-dantuo, qlc-fushi or qlc-dantuo"));
    }
    const BetForm* form = nullptr;
    for (const auto& candidate : Forms()) {
        if (candidate.name == words[0]) {
            form = &candidate;
        }
    }
    if (form == nullptr) {
        return Fail(Fill(Tr("unknown bet form {1}; expected ssq-fushi, ssq-dantuo, qlc-fushi or "
                            "qlc-dantuo"),
                         {Quoted(words[0])}));
    }

    const std::string_view formName = form->name;
    std::vector<std::optional<int>> values(form->flags.size());
    BetCommand command;
    NumberFlags numbers;
    // Starts after the form name. ReadBetOption and the value step below also move i, so that a
    // value is not read again as a flag.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--json") {
            if (!allowJson) {
                return Fail(
                    Tr("--json belongs on the kelvora-calc command line, not in a batch "
                       "line"));
            }
            if (command.json) {
                return Fail(Fill(Tr("{1} given twice"), {word}));
            }
            command.json = true;
            continue;
        }
        // The count flags first: they are most words of most bets, and no option shares a name.
        std::size_t index = 0;
        while (index < form->flags.size() && form->flags[index].name != word) {
            ++index;
        }
        if (index == form->flags.size()) {
            std::string optionError;
            const OptionRead read =
                ReadBetOption(form->name, words, i, command.options, numbers, optionError);
            if (read == OptionRead::Failed) {
                return Fail(optionError);
            }
            if (read == OptionRead::Taken) {
                continue;
            }
            return Fail(Fill(word.starts_with("-") ? Tr("unknown option {1} for {2}")
                                                   : Tr("unexpected argument {1} for {2}"),
                             {Quoted(word), formName}));
        }
        const FlagRange& flag = form->flags[index];
        const std::string_view flagName = flag.name;
        if (values[index]) {
            return Fail(Fill(Tr("{1} given twice"), {flagName}));
        }
        // Checked before the increment below, which would otherwise step past the last word.
        if (i + 1 == words.size()) {
            return Fail(Fill(Tr("{1} needs a value: {2}"), {flagName, RangeText(flag)}));
        }
        const std::string_view valueWord = words[++i];
        const auto value = ReadInteger(valueWord);
        if (!value || *value < flag.lo || *value > flag.hi) {
            return Fail(Fill(Tr("{1} must be {2}, not {3}"),
                             {flagName, RangeText(flag), Quoted(valueWord)}));
        }
        values[index] = *value;
    }

    if (!numbers.Empty()) {
        return FinishFromNumbers(*form, values, numbers, command);
    }
    // The hit counts are refused if typed, then set to 0, so that the completeness check below
    // passes and the maker gets a full row. For "qlc-fushi --bought 8 --outcomes" the values
    // become 8, 0, 0.
    if (command.options.outcomes) {
        for (std::size_t index = 0; index < form->flags.size(); ++index) {
            if (IsHitFlag(form->flags[index]) && values[index]) {
                return Fail(Fill(Tr("--outcomes lists every possible hit; it takes no {1}"),
                                 {form->flags[index].name}));
            }
            if (IsHitFlag(form->flags[index])) {
                values[index] = 0;
            }
        }
        if (command.options.specialInBanker) {
            return Fail(
                Tr("--outcomes lists the special number among the bankers too; it takes "
                   "no --special-in-banker"));
        }
    }
    // Follows the table order, not the typed order: "--blue 2 --red 8 --blue-hit 1 --red-hit 5"
    // gives 8, 5, 2, 1.
    std::vector<int> counts;
    counts.reserve(form->flags.size());
    for (std::size_t index = 0; index < form->flags.size(); ++index) {
        if (!values[index]) {
            const FlagRange& flag = form->flags[index];
            return Fail(
                Fill(Tr("{1} is missing ({2}) for {3}"), {flag.name, RangeText(flag), formName}));
        }
        counts.push_back(*values[index]);
    }
    command.bet = form->make(counts);
    // The get cannot throw here, because ReadBetOption takes this option only for qlc-dantuo,
    // whose maker returns this type. The maker leaves the field alone, so it is set afterwards.
    if (command.options.specialInBanker) {
        auto& bet = std::get<engine::QlcDanTuoBet>(command.bet);
        if (bet.specialHit != 1) {
            return Fail(Tr("--special-in-banker needs --special-hit 1"));
        }
        bet.specialInBanker = true;
    }
    return {command, {}};
}

}  // namespace kv::calc
