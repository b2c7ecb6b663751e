/*
 * Reads the options and number flags that may stand beside a bet's counts, and builds a bet from
 * real numbers. ReadBetOption is called word by word and only stores number lists and the draw as
 * typed. BetFromNumbers runs once all words are read: it parses each list against the form's
 * table, checks sizes and overlaps, and has the engine count the hits against the draw. Messages
 * go through the error parameter, and the return value tells whether to read it.
 */
#include "cli/bet_options.h"

#include <algorithm>
#include <array>

#include "cli/echo_text.h"
#include "cli/number_list.h"
#include "cli/number_text.h"
#include "cli/translation.h"
#include "engine/draw_hits.h"

namespace kv::calc {
namespace {

// The most a prize per ticket can be; the caps of the top prizes stay below it.
constexpr std::int32_t kMaxPrize = 10000000;

// One number flag of a form. The range lo to hi limits each number, fewest to most limits how many
// there are; all four bounds are included.
struct NumberGroup {
    std::string_view flag;
    std::int32_t lo;  // numbers from lo to hi
    std::int32_t hi;
    std::int32_t fewest;  // how many a ticket group takes, as the count form allows
    std::int32_t most;
};

// BetFromNumbers reads the parsed groups by position, so the order here matters: bankers come
// before drags, and the blue numbers come last.
struct NumberForm {
    std::string_view form;
    std::vector<NumberGroup> groups;
};

const std::array<NumberForm, 4>& NumberForms() {
    static const std::array<NumberForm, 4> forms{{
        {"ssq-fushi", {{"--red-numbers", 1, 33, 6, 20}, {"--blue-numbers", 1, 16, 1, 16}}},
        {"ssq-dantuo",
         {{"--banker-numbers", 1, 33, 1, 5},
          {"--drag-numbers", 1, 33, 1, 19},
          {"--blue-numbers", 1, 16, 1, 16}}},
        {"qlc-fushi", {{"--numbers", 1, 30, 7, 20}}},
        {"qlc-dantuo", {{"--banker-numbers", 1, 30, 1, 6}, {"--drag-numbers", 1, 30, 1, 19}}},
    }};
    return forms;
}

// Expects one of the four form names, which ParseBetCommand ensures by passing names from its own
// table. Another name would quietly get the ssq-fushi groups, so a new form needs an entry in both
// tables.
const NumberForm& NumberFormOf(std::string_view form) {
    for (const NumberForm& candidate : NumberForms()) {
        if (candidate.form == form) {
            return candidate;
        }
    }
    return NumberForms()[0];
}

bool IsSsq(std::string_view form) {
    return form.starts_with("ssq");
}

// Sets a switch that is still off; one already on means the option was repeated, which is reported
// and leaves it on.
bool SetOnce(bool& flag, std::string_view name, std::string& error) {
    if (flag) {
        error = Fill(Tr("{1} given twice"), {name});
        return false;
    }
    flag = true;
    return true;
}

// Stores the message and returns the status together, so a caller can leave in one statement.
OptionRead Failed(std::string& error, std::string message) {
    error = std::move(message);
    return OptionRead::Failed;
}

// Reads LEVEL=YUAN and adds it to the draw's prizes. For SSQ "1=5000000" stores level 1 with
// 5000000, "4=3000" fails because level 4 has a fixed prize, and "9=3000" fails because there is
// no such level. Nothing is stored on failure.
OptionRead ReadPrize(std::string_view form, std::string_view value, BetOptions& options,
                     std::string& error) {
    const engine::Game game = IsSsq(form) ? engine::Game::Ssq : engine::Game::Qlc;
    const bool ssq = game == engine::Game::Ssq;
    const std::string floating = Fill(Tr("{1} or {2}"), {ssq ? "1" : "1, 2", ssq ? "2" : "3"});
    // Without an equals sign the whole text is read as the level and the amount stays empty. That
    // case is tested before equals + 1 is used, since npos + 1 wraps to 0 and would read the level
    // again as the amount.
    const std::size_t equals = value.find('=');
    const auto level = ReadInteger(value.substr(0, equals));
    const auto yuan =
        equals == std::string_view::npos ? std::nullopt : ReadInteger(value.substr(equals + 1));
    if (!level || !yuan) {
        return Failed(
            error, Fill(Tr("--prize must be LEVEL=YUAN, as 1=5000000, not {1}"), {Quoted(value)}));
    }
    if (!engine::IsFloatingLevel(game, *level)) {
        // Used only to choose the message: a level that exists but has a fixed prize is told apart
        // from a number that is no level of the game.
        const std::int32_t levels = ssq ? 6 : 7;
        const std::string number = std::to_string(*level);
        return Failed(error,
                      *level >= 1 && *level <= levels
                          ? Fill(Tr("--prize: level {1} has a fixed prize; {2} takes the prize of "
                                    "level {3}"),
                                 {number, form, floating})
                          : Fill(Tr("--prize: {1} takes the prize of level {2}, not {3}"),
                                 {form, floating, number}));
    }
    if (*yuan < 1 || *yuan > kMaxPrize) {
        return Failed(error, Fill(Tr("--prize: the prize of level {1} must be an integer from 1 "
                                     "to {2} yuan, not {3}"),
                                  {std::to_string(*level), std::to_string(kMaxPrize),
                                   Quoted(value.substr(equals + 1))}));
    }
    auto& prizes = options.rules.drawPrizes;
    // Repeats are judged by level, so --prize may be given once for level 1 and again for level 2.
    if (std::any_of(prizes.begin(), prizes.end(),
                    [&](const auto& p) { return p.first == *level; })) {
        return Failed(error,
                      Fill(Tr("--prize given twice for level {1}"), {std::to_string(*level)}));
    }
    prizes.emplace_back(*level, *yuan);
    return OptionRead::Taken;
}

}  // namespace

// A switch leaves i where it is; an option with a value leaves i on that value, and the caller's
// loop steps on from there. NotAnOption changes nothing, so the caller can still report the word
// itself. The stored lists and draw are views, so the text behind words must outlive numbers.
OptionRead ReadBetOption(std::string_view form, std::span<const std::string_view> words,
                         std::size_t& i, BetOptions& options, NumberFlags& numbers,
                         std::string& error) {
    const std::string_view word = words[i];
    const std::string name(word);
    if (word == "--after-tax") {
        return SetOnce(options.afterTax, word, error) ? OptionRead::Taken : OptionRead::Failed;
    }
    if (word == "--outcomes") {
        return SetOnce(options.outcomes, word, error) ? OptionRead::Taken : OptionRead::Failed;
    }
    // For a QLC form this test fails and the word ends as NotAnOption, which the caller reports as
    // an unknown option. The same happens to --special-in-banker outside qlc-dantuo.
    if (word == "--fuyun" && IsSsq(form)) {
        return SetOnce(options.rules.fuyun, word, error) ? OptionRead::Taken : OptionRead::Failed;
    }
    if (word == "--special-in-banker" && form == "qlc-dantuo") {
        return SetOnce(options.specialInBanker, word, error) ? OptionRead::Taken
                                                             : OptionRead::Failed;
    }

    // Only this form's own list flags count: --red-numbers is an option of ssq-fushi but not of
    // ssq-dantuo.
    const NumberForm& numberForm = NumberFormOf(form);
    const bool isList = std::any_of(numberForm.groups.begin(), numberForm.groups.end(),
                                    [&](const NumberGroup& g) { return g.flag == word; });
    const bool takesValue = word == "--multiple" || word == "--prize" || word == "--draw" || isList;
    if (!takesValue) {
        return OptionRead::NotAnOption;
    }
    if (i + 1 == words.size()) {
        return Failed(error, Fill(Tr("{1} needs a value"), {name}));
    }
    const std::string_view value = words[++i];
    if (word == "--multiple") {
        if (options.multipleGiven) {
            return Failed(error, Fill(Tr("{1} given twice"), {name}));
        }
        const auto multiple = ReadInteger(value);
        if (!multiple || *multiple < engine::kMinMultiple || *multiple > engine::kMaxMultiple) {
            const std::string range =
                Fill(Tr("an integer from {1} to {2}"),
                     {std::to_string(engine::kMinMultiple), std::to_string(engine::kMaxMultiple)});
            return Failed(error,
                          Fill(Tr("{1} must be {2}, not {3}"), {name, range, Quoted(value)}));
        }
        // Kept apart from the value so that "--multiple 1" also counts as given, both for spotting
        // a repeat and for IsPlain.
        options.multipleGiven = true;
        options.rules.multiple = *multiple;
        return OptionRead::Taken;
    }
    if (word == "--prize") {
        return ReadPrize(form, value, options, error);
    }
    if (word == "--draw") {
        if (numbers.draw) {
            return Failed(error, Fill(Tr("{1} given twice"), {name}));
        }
        // Not parsed yet: whether a draw is allowed depends on --outcomes, which may still follow.
        numbers.draw = value;
        return OptionRead::Taken;
    }
    for (const auto& [flag, list] : numbers.lists) {
        if (flag == word) {
            return Failed(error, Fill(Tr("{1} given twice"), {name}));
        }
    }
    numbers.lists.emplace_back(word, value);
    return OptionRead::Taken;
}

// Checks run in a fixed order and the first failure is the one reported: each list in table order,
// then numbers shared by bankers and drags, then whether a draw is present or absent as it must
// be, then the draw's own text.
std::optional<engine::AnyBet> BetFromNumbers(std::string_view form, const NumberFlags& numbers,
                                             bool outcomes, std::string& error) {
    const NumberForm& numberForm = NumberFormOf(form);
    std::vector<std::vector<std::int32_t>> groups;
    for (const NumberGroup& group : numberForm.groups) {
        const auto given = std::find_if(numbers.lists.begin(), numbers.lists.end(),
                                        [&](const auto& l) { return l.first == group.flag; });
        if (given == numbers.lists.end()) {
            error = Fill(Tr("{1} is missing for {2} by numbers"), {group.flag, form});
            return std::nullopt;
        }
        NumberList list = ParseNumberList(given->second, group.lo, group.hi, group.flag);
        if (!list.error.empty()) {
            error = list.error;
            return std::nullopt;
        }
        const auto count = static_cast<std::int32_t>(list.numbers.size());
        if (count < group.fewest || count > group.most) {
            error = Fill(Tr("{1} holds {2} numbers; it takes {3} to {4}"),
                         {group.flag, std::to_string(count), std::to_string(group.fewest),
                          std::to_string(group.most)});
            return std::nullopt;
        }
        groups.push_back(std::move(list.numbers));
    }
    // Bankers and drags share the red numbers (QLC: all numbers); a number is in one of them.
    if (form.ends_with("dantuo")) {
        // Bankers 1 and 5 with drags 5 and 9 fail on 5. There are at most 6 bankers and 19 drags,
        // so a plain search is enough.
        for (const std::int32_t banker : groups[0]) {
            if (std::find(groups[1].begin(), groups[1].end(), banker) != groups[1].end()) {
                error = Fill(Tr("{1} and {2} both hold {3}"),
                             {"--banker-numbers", "--drag-numbers", std::to_string(banker)});
                return std::nullopt;
            }
        }
    }
    if (outcomes) {
        if (numbers.draw) {
            error = Tr("--outcomes lists every draw; it takes no --draw");
            return std::nullopt;
        }
    } else if (!numbers.draw) {
        error = Fill(Tr("--draw is missing: the numbers drawn, as {1}"),
                     {IsSsq(form) ? "\"1 2 3 4 5 6 + 7\"" : "\"1 2 3 4 5 6 7 + 8\""});
        return std::nullopt;
    }

    // Without a draw, a draw that hits nothing stands in: only the counts are used.
    if (IsSsq(form)) {
        // Zero matches no ticket number, because every group's range starts at 1.
        engine::SsqDraw draw{{0, 0, 0, 0, 0, 0}, 0};
        if (numbers.draw) {
            const auto parsed = ParseSsqDraw(*numbers.draw, error);
            if (!parsed) {
                return std::nullopt;
            }
            draw = *parsed;
        }
        if (form == "ssq-fushi") {
            return engine::SsqFuShiHits(groups[0], groups[1], draw);
        }
        return engine::SsqDanTuoHits(groups[0], groups[1], groups[2], draw);
    }
    engine::QlcDraw draw{{0, 0, 0, 0, 0, 0, 0}, 0};
    if (numbers.draw) {
        const auto parsed = ParseQlcDraw(*numbers.draw, error);
        if (!parsed) {
            return std::nullopt;
        }
        draw = *parsed;
    }
    if (form == "qlc-fushi") {
        return engine::QlcFuShiHits(groups[0], draw);
    }
    return engine::QlcDanTuoHits(groups[0], groups[1], draw);
}

}  // namespace kv::calc
