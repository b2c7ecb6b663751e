/*
 * Turns the words of one bet into a BetCommand, or into the sentence that says why they are no
 * bet. One pass over the words fills an array of counts, indexed like the form's count fields, and
 * hands what is neither a count flag nor --json to ReadBetOption. The bet is then finished in one
 * of two ways: by FinishFromNumbers when a number list, --draw or --draws was given, otherwise
 * from the counts. The error text is the only sign of failure, so a reader that succeeds returns
 * an empty string.
 */
#include "cli/bet_command.h"

#include <array>
#include <utility>

#include "cli/echo_text.h"
#include "cli/number_messages.h"
#include "cli/translation.h"
#include "engine/bet_forms.h"
#include "engine/number_text.h"

namespace kv::cli {
namespace {

// Two neighbouring bounds read as a choice: 0 and 1 give "0 or 1", while 6 and 20 give "an integer
// from 6 to 20".
std::string RangeText(const engine::CountField& flag) {
    const std::string lo = std::to_string(flag.lo), hi = std::to_string(flag.hi);
    return Fill(flag.hi == flag.lo + 1 ? Tr("{1} or {2}") : Tr("an integer from {1} to {2}"),
                {lo, hi});
}

// A bet by its real numbers: no count flag may come with them. Empty, or why the words are
// no bet.
std::string FinishFromNumbers(const engine::BetForm& form,
                              std::span<const std::optional<int>> values,
                              const NumberFlags& numbers, BetCommand& command) {
    // A single count is enough to refuse the bet. The caller has checked that `numbers` is not
    // empty, so with no list and no --draw the flag to name can only be --draws.
    for (std::size_t index = 0; index < form.counts.size(); ++index) {
        if (values[index]) {
            const std::string_view numberFlag = !numbers.lists.empty() ? numbers.lists.front().flag
                                                : numbers.draw         ? "--draw"
                                                                       : "--draws";
            return Fill(Tr("give a bet by its counts or by its numbers, not both: {1} and {2}"),
                        {form.counts[index].flag, numberFlag});
        }
    }
    if (command.options.specialInBanker) {
        return Tr(
            "--special-in-banker belongs to the counts; the numbers show where the "
            "special number is");
    }
    std::string error;
    NumbersBet read;
    if (!BetFromNumbers(form, numbers, command.options.outcomes, read, error)) {
        return error;
    }
    command.bet = read.bet;
    // With --outcomes no draw was read, so there are no hits to show and the mark stays off.
    command.options.fromNumbers = !command.options.outcomes;
    command.draw = read.draw;
    if (numbers.drawsFile) {
        if (!command.options.rules.drawPrizes.empty()) {
            return Tr("--prize is the draw file's: it gives each draw's own prizes");
        }
        // The clash matters only here: without a draw file DrawsOptionAlone has already refused
        // --no-fuyun.
        if (command.options.rules.fuyun && command.options.noFuyun) {
            return Tr("give --fuyun or --no-fuyun, not both");
        }
        // The flags are views into the caller's words; the request keeps strings of its own and
        // does not depend on them.
        command.draws = DrawsRequest{
            std::string(*numbers.drawsFile),
            numbers.issue ? std::optional(std::string(*numbers.issue)) : std::nullopt, read.ticket};
    }
    return {};
}

// --no-fuyun and --all belong to a draw file.
std::optional<std::string> DrawsOptionAlone(const BetOptions& options, const NumberFlags& numbers) {
    if (numbers.drawsFile) {
        return std::nullopt;
    }
    if (options.noFuyun) {
        return Tr("--no-fuyun belongs to --draws FILE");
    }
    if (options.allDraws) {
        return Tr("--all belongs to --draws FILE");
    }
    return std::nullopt;
}

// The command of the words into `command`; empty, or why the words are no bet.
std::string ReadBetCommand(std::span<const std::string_view> words, bool allowJson,
                           BetCommand& command) {
    if (words.empty()) {
        return Tr("expected a bet form: ssq-fushi, ssq-dantuo, qlc-fushi or qlc-dantuo");
    }
    const engine::BetForm* form = engine::FindBetForm(words[0]);
    if (form == nullptr) {
        return Fill(Tr("unknown bet form {1}; expected ssq-fushi, ssq-dantuo, qlc-fushi or "
                       "qlc-dantuo"),
                    {Quoted(words[0])});
    }

    const std::string_view formName = form->name;
    // An empty place means the flag was not typed yet, which keeps a typed 0 apart from a missing
    // count.
    std::array<std::optional<int>, engine::kMostCountFields> values{};
    NumberFlags numbers;
    std::size_t nextCount = 0;  // the count flag after the last one read
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // The count flags first: they are most words of most bets, mostly in the form's order,
        // and no option shares a name.
        std::size_t index = nextCount;
        // The bound is tested first because nextCount equals the size after the last field. If
        // field 0 was read last, field 1 is tried first; any other flag is searched from 0, which
        // also finds one given before.
        if (index == form->counts.size() || form->counts[index].flag != word) {
            index = 0;
            while (index < form->counts.size() && form->counts[index].flag != word) {
                ++index;
            }
        }
        if (index == form->counts.size() && word == "--json") {
            if (!allowJson) {
                return Tr(
                    "--json belongs on the kelvora-calc command line, not in a batch "
                    "line");
            }
            if (command.json) {
                return Fill(Tr("{1} given twice"), {word});
            }
            command.json = true;
            continue;
        }
        if (index == form->counts.size()) {
            std::string optionError;
            // This may move i on to the option's value, so the loop continues after both words.
            // `word` was taken earlier and still names the option in the messages below.
            const OptionRead read =
                ReadBetOption(*form, words, i, command.options, numbers, optionError);
            if (read == OptionRead::Failed) {
                return optionError;
            }
            if (read == OptionRead::Taken) {
                continue;
            }
            return Fill(word.starts_with("-") ? Tr("unknown option {1} for {2}")
                                              : Tr("unexpected argument {1} for {2}"),
                        {Quoted(word), formName});
        }
        const engine::CountField& flag = form->counts[index];
        const std::string_view flagName = flag.flag;
        // Tested before the value is looked for, so a repeated flag at the end of the line is
        // reported as given twice and not as lacking a value.
        if (values[index]) {
            return Fill(Tr("{1} given twice"), {flagName});
        }
        if (i + 1 == words.size()) {
            return Fill(Tr("{1} needs a value: {2}"), {flagName, RangeText(flag)});
        }
        const std::string_view valueWord = words[++i];
        int value = 0;
        // Only the flag's own range is tested here; no check in this function compares a hit count
        // with the count bought.
        if (!engine::ReadInteger(valueWord, value) || value < flag.lo || value > flag.hi) {
            return Fill(Tr("{1} must be {2}, not {3}"),
                        {flagName, RangeText(flag), Quoted(valueWord)});
        }
        values[index] = value;
        nextCount = index + 1;
    }

    if (const auto alone = DrawsOptionAlone(command.options, numbers)) {
        return *alone;
    }
    if (!numbers.Empty()) {
        return FinishFromNumbers(*form, values, numbers, command);
    }
    if (command.options.outcomes) {
        for (std::size_t index = 0; index < form->counts.size(); ++index) {
            if (form->counts[index].IsHit() && values[index]) {
                return Fill(Tr("--outcomes lists every possible hit; it takes no {1}"),
                            {form->counts[index].flag});
            }
            // A hit of 0 fills the place of the flag left out, so the test for missing counts
            // below passes. The counts bought must still be typed.
            if (form->counts[index].IsHit()) {
                values[index] = 0;
            }
        }
        if (command.options.specialInBanker) {
            return Tr(
                "--outcomes lists the special number among the bankers too; it takes "
                "no --special-in-banker");
        }
    }
    engine::BetCounts counts;
    for (std::size_t index = 0; index < form->counts.size(); ++index) {
        if (!values[index]) {
            const engine::CountField& flag = form->counts[index];
            return Fill(Tr("{1} is missing ({2}) for {3}"), {flag.flag, RangeText(flag), formName});
        }
        counts.values[index] = *values[index];
    }
    if (command.options.specialInBanker) {
        // Only a form whose special number may be a banker reads the option.
        std::size_t special = 0;
        // The loop stops at the last field even when none matches, so `special` stays a valid
        // index.
        while (special + 1 < form->counts.size() && form->counts[special].hitKey != "special") {
            ++special;
        }
        if (counts.values[special] != 1) {
            return Tr("--special-in-banker needs --special-hit 1");
        }
        counts.specialInBanker = true;
    }
    command.bet = form->make(counts);
    return {};
}

}  // namespace

ParsedBet ParseBetCommand(std::span<const std::string_view> words, bool allowJson) {
    ParsedBet parsed;
    // After an error the command may hold whatever was read before it, so IsBet must be asked
    // before the command is used.
    parsed.error = ReadBetCommand(words, allowJson, parsed.command);
    return parsed;
}

}  // namespace kv::cli
