/*
 * Reads the options and number flags of a bet and makes a bet from real numbers. ReadBetOption
 * takes one option at a time and keeps number lists, draws and file names just as typed.
 * BetFromNumbers reads them once the whole command is known, the ticket first and then the draw,
 * so a bad number is reported only if no word of the command was refused before. The views in
 * NumberFlags point into the caller's words, which must last through both steps. Every failure
 * leaves its reason in `error`.
 */
#include "cli/bet_options.h"

#include <algorithm>
#include <array>

#include "cli/echo_text.h"
#include "cli/number_messages.h"
#include "cli/translation.h"
#include "engine/draw_hits.h"
#include "engine/number_text.h"

namespace kv::cli {
namespace {

// The most a prize per ticket can be; the caps of the top prizes stay below it.
constexpr std::int32_t kMaxPrize = 10000000;

// The option itself serves as the record of having been typed, so it must start as false.
bool SetOnce(bool& flag, std::string_view name, std::string& error) {
    if (flag) {
        error = Fill(Tr("{1} given twice"), {name});
        return false;
    }
    flag = true;
    return true;
}

// Stores the reason and gives the status in one go, so a caller can refuse with a single return.
OptionRead Failed(std::string& error, std::string message) {
    error = std::move(message);
    return OptionRead::Failed;
}

// "1 or 2", "1, 2 or 3": the levels whose prize a draw sets.
std::string FloatingLevelsText(const engine::BetForm& form) {
    const auto levels = form.floatingLevels;
    std::string first;
    // Joins all levels but the last: 1, 2 and 3 give "1, 2" here and "1, 2 or 3" below. The form
    // needs at least two floating levels, or the first part would be empty.
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        first += (i == 0 ? "" : ", ") + std::to_string(levels[i]);
    }
    return Fill(Tr("{1} or {2}"), {first, std::to_string(levels.back())});
}

OptionRead ReadPrize(const engine::BetForm& form, std::string_view value, BetOptions& options,
                     std::string& error) {
    const std::string floating = FloatingLevelsText(form);
    const std::size_t equals = value.find('=');
    // "1=5000000" splits into level 1 and 5000000 yuan. Without an equals sign the level part is
    // the whole value, and the absent prize makes the test below fail.
    const auto level = engine::ReadInteger(value.substr(0, equals));
    const auto yuan = equals == std::string_view::npos
                          ? std::nullopt
                          : engine::ReadInteger(value.substr(equals + 1));
    if (!level || !yuan) {
        return Failed(
            error, Fill(Tr("--prize must be LEVEL=YUAN, as 1=5000000, not {1}"), {Quoted(value)}));
    }
    if (!engine::IsFloatingLevel(form, *level)) {
        // Levels count from 1 to the size of the game's prize table. Inside that range the message
        // says the level's prize is fixed; outside it, only which levels take a prize.
        const auto levels = static_cast<std::int32_t>(engine::PrizeTableOf(form.game).size());
        const std::string number = std::to_string(*level);
        return Failed(error,
                      *level >= 1 && *level <= levels
                          ? Fill(Tr("--prize: level {1} has a fixed prize; {2} takes the prize of "
                                    "level {3}"),
                                 {number, form.name, floating})
                          : Fill(Tr("--prize: {1} takes the prize of level {2}, not {3}"),
                                 {form.name, floating, number}));
    }
    // Both ends are allowed: 1=1 and 1=10000000 pass, 1=0 and 1=10000001 do not.
    if (*yuan < 1 || *yuan > kMaxPrize) {
        return Failed(error, Fill(Tr("--prize: the prize of level {1} must be an integer from 1 "
                                     "to {2} yuan, not {3}"),
                                  {std::to_string(*level), std::to_string(kMaxPrize),
                                   Quoted(value.substr(equals + 1))}));
    }
    auto& prizes = options.rules.drawPrizes;
    // Keeps at most one prize per level in the list; a second one is refused even if the amount is
    // the same.
    if (std::any_of(prizes.begin(), prizes.end(),
                    [&](const auto& p) { return p.first == *level; })) {
        return Failed(error,
                      Fill(Tr("--prize given twice for level {1}"), {std::to_string(*level)}));
    }
    prizes.emplace_back(*level, *yuan);
    return OptionRead::Taken;
}

}  // namespace

// words[i] must exist. For an option with a value, i ends on the value and not behind it, so the
// caller's own step moves to the next option. NotAnOption leaves i, the options and `error`
// untouched.
OptionRead ReadBetOption(const engine::BetForm& form, std::span<const std::string_view> words,
                         std::size_t& i, BetOptions& options, NumberFlags& numbers,
                         std::string& error) {
    const std::string_view word = words[i];
    const std::string_view name = word;
    if (word == "--after-tax") {
        return SetOnce(options.afterTax, word, error) ? OptionRead::Taken : OptionRead::Failed;
    }
    if (word == "--outcomes") {
        return SetOnce(options.outcomes, word, error) ? OptionRead::Taken : OptionRead::Failed;
    }
    // For a QLC form the name falls through to NotAnOption, and the caller reports it as unknown
    // for that form.
    if (word == "--fuyun" && form.game == engine::Game::Ssq) {
        return SetOnce(options.rules.fuyun, word, error) ? OptionRead::Taken : OptionRead::Failed;
    }
    if (word == "--no-fuyun" && form.game == engine::Game::Ssq) {
        return SetOnce(options.noFuyun, word, error) ? OptionRead::Taken : OptionRead::Failed;
    }
    if (word == "--all") {
        return SetOnce(options.allDraws, word, error) ? OptionRead::Taken : OptionRead::Failed;
    }
    if (word == "--special-in-banker" && form.specialMayBeBanker) {
        return SetOnce(options.specialInBanker, word, error) ? OptionRead::Taken
                                                             : OptionRead::Failed;
    }

    // Only the number flags of this form count, so a list flag that belongs to another form is not
    // taken.
    const bool isList = std::any_of(form.groups.begin(), form.groups.end(),
                                    [&](const engine::NumberGroup& g) { return g.flag == word; });
    const bool takesValue = word == "--multiple" || word == "--prize" || word == "--draw" ||
                            word == "--draws" || word == "--issue" || isList;
    if (!takesValue) {
        return OptionRead::NotAnOption;
    }
    if (i + 1 == words.size()) {
        return Failed(error, Fill(Tr("{1} needs a value"), {name}));
    }
    // The next word is the value whatever it looks like: in "--multiple --json" the word --json is
    // read as the number and refused.
    const std::string_view value = words[++i];
    if (word == "--multiple") {
        // rules.multiple holds a number whether or not the option was typed, so a separate mark
        // records the typing.
        if (options.multipleGiven) {
            return Failed(error, Fill(Tr("{1} given twice"), {name}));
        }
        const auto multiple = engine::ReadInteger(value);
        if (!multiple || *multiple < engine::kMinMultiple || *multiple > engine::kMaxMultiple) {
            const std::string range =
                Fill(Tr("an integer from {1} to {2}"),
                     {std::to_string(engine::kMinMultiple), std::to_string(engine::kMaxMultiple)});
            return Failed(error,
                          Fill(Tr("{1} must be {2}, not {3}"), {name, range, Quoted(value)}));
        }
        options.multipleGiven = true;
        options.rules.multiple = *multiple;
        return OptionRead::Taken;
    }
    if (word == "--prize") {
        return ReadPrize(form, value, options, error);
    }
    if (word == "--draw" || word == "--draws" || word == "--issue") {
        // Refers to one of the three optionals, so the test and the assignment below serve all
        // three flags. The text is stored unread.
        auto& given = word == "--draw"    ? numbers.draw
                      : word == "--draws" ? numbers.drawsFile
                                          : numbers.issue;
        if (given) {
            return Failed(error, Fill(Tr("{1} given twice"), {name}));
        }
        given = value;
        return OptionRead::Taken;
    }
    // Refusing a repeated flag also keeps the list within its room, since it can then hold no more
    // entries than the form has groups.
    for (const auto& [flag, list] : numbers.lists) {
        if (flag == word) {
            return Failed(error, Fill(Tr("{1} given twice"), {name}));
        }
    }
    numbers.lists.push_back({word, value});
    return OptionRead::Taken;
}

bool ReadTicket(const engine::BetForm& form, const NumberFlags& numbers, TicketNumbers& groups,
                std::string& error) {
    groups.clear();
    // The ticket follows the order of the form's groups and not the order typed, so groups[n]
    // belongs to form.groups[n]. On failure the ticket may be left partly filled.
    for (const engine::NumberGroup& group : form.groups) {
        const auto given = std::find_if(numbers.lists.begin(), numbers.lists.end(),
                                        [&](const NumberFlag& l) { return l.flag == group.flag; });
        if (given == numbers.lists.end()) {
            error = Fill(Tr("{1} is missing for {2} by numbers"), {group.flag, form.name});
            return false;
        }
        engine::PoolNumbers& list = groups.emplace_back();
        if (!ReadNumberList(given->list, group.lo, group.hi, group.flag, list, error)) {
            return false;
        }
        const auto count = static_cast<std::int32_t>(list.size());
        if (count < group.fewest || count > group.most) {
            error = Fill(Tr("{1} holds {2} numbers; it takes {3} to {4}"),
                         {group.flag, std::to_string(count), std::to_string(group.fewest),
                          std::to_string(group.most)});
            return false;
        }
    }
    // Bankers and drags share the red numbers (QLC: all numbers); a number is in one of them.
    if (form.bankersAndDrags) {
        // Relies on the first two groups being the bankers and the drags, both read by now. With
        // bankers 3 and 5 and a drag 5, the message names 5.
        for (const std::int32_t banker : groups[0]) {
            if (std::find(groups[1].begin(), groups[1].end(), banker) != groups[1].end()) {
                error = Fill(Tr("{1} and {2} both hold {3}"),
                             {form.groups[0].flag, form.groups[1].flag, std::to_string(banker)});
                return false;
            }
        }
    }
    return true;
}

namespace {

// What a draw file asks of the rest of the command.
bool CheckDrawsOptions(const NumberFlags& numbers, bool outcomes, std::string& error) {
    // Without a file only a stray --issue is refused; with one, neither --draw nor --outcomes may
    // come along.
    if (!numbers.drawsFile) {
        if (numbers.issue) {
            error = Tr("--issue picks a draw of --draws FILE");
            return false;
        }
        return true;
    }
    if (numbers.draw) {
        error = Tr("give --draw or --draws, not both");
        return false;
    }
    if (outcomes) {
        error = Tr("--outcomes lists every draw; it takes no --draws");
        return false;
    }
    return true;
}

}  // namespace

bool BetFromNumbers(const engine::BetForm& form, const NumberFlags& numbers, bool outcomes,
                    NumbersBet& read, std::string& error) {
    // The ticket is read first, so a wrong number is reported before a clash of options.
    if (!ReadTicket(form, numbers, read.ticket, error) ||
        !CheckDrawsOptions(numbers, outcomes, error)) {
        return false;
    }
    const bool ssq = form.game == engine::Game::Ssq;
    if (outcomes) {
        if (numbers.draw) {
            error = Tr("--outcomes lists every draw; it takes no --draw");
            return false;
        }
    } else if (!numbers.draw && !numbers.drawsFile) {
        error = Fill(Tr("--draw is missing: the numbers drawn, as {1}"),
                     {ssq ? "\"1 2 3 4 5 6 + 7\"" : "\"1 2 3 4 5 6 7 + 8\""});
        return false;
    }

    // From here on there is no draw with --outcomes, and otherwise exactly one of --draw and
    // --draws. The reset keeps a draw already in `read` from passing as this bet's.
    read.draw.reset();
    if (numbers.draw) {
        read.draw = ReadDraw(form.game, *numbers.draw, error);
        if (!read.draw) {
            return false;
        }
    }
    // Without a draw, a draw that hits nothing stands in: only the counts are used.
    read.bet = form.hitsOf(read.ticket, read.draw ? *read.draw
                                        : ssq     ? engine::AnyDraw(engine::SsqDraw{})
                                                  : engine::QlcDraw{});
    return true;
}

}  // namespace kv::cli
