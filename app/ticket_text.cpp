/*
 * Turns typed ticket and draw text into numbers with one Chinese problem line, and picked numbers
 * back into text. A ticket is normalised, split at the plus and the parentheses into one text per
 * number group, and each text is then read against its group's limits. Reading goes on after a
 * problem, so the lists that do read are still returned, while the first problem found is the one
 * reported. A draw's two lists are read on their own first, and the engine's parser then decides
 * whether the whole is a draw.
 */
#include "app/ticket_text.h"

#include <algorithm>
#include <cstdio>

#include "engine/number_list.h"

namespace kv::app {
namespace {

// Full-width parentheses and plus, as a Chinese keyboard types them, read as ASCII.
std::string Normalised(std::string_view text) {
    std::string out(text);
    const std::pair<std::string_view, char> wide[] = {{"（", '('}, {"）", ')'}, {"＋", '+'}};
    for (const auto& [from, to] : wide) {
        // Each find replaces three UTF-8 bytes by one, so the search resumes at the same offset,
        // where the ASCII character now stands and cannot match again.
        for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at)) {
            out.replace(at, from.size(), 1, to);
        }
    }
    return out;
}

std::string Number(std::int32_t n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(n));
    return text;
}

std::string Joined(const std::vector<std::int32_t>& numbers) {
    std::string out;
    for (std::int32_t n : numbers) {
        out += out.empty() ? "" : " ";
        out += Number(n);
    }
    return out;
}

// The character that keeps a word from being a number: the first that is no digit.
std::string FirstNonDigit(std::string_view word) {
    for (std::size_t i = 0; i < word.size();) {
        const auto c = static_cast<unsigned char>(word[i]);
        // The lead byte gives the length of the UTF-8 character, so a Chinese character is quoted
        // whole and not cut into bytes. A stray continuation byte counts as one, and substr
        // shortens a sequence cut off at the end of the word.
        const std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        const std::string_view ch = word.substr(i, len);
        const bool asciiDigit = len == 1 && c >= '0' && c <= '9';
        // Full-width digits are digits too: ０ to ９ are EF BC 90 to EF BC 99.
        const bool wideDigit = ch.size() == 3 && ch[0] == '\xEF' && ch[1] == '\xBC' &&
                               static_cast<unsigned char>(ch[2]) >= 0x90 &&
                               static_cast<unsigned char>(ch[2]) <= 0x99;
        if (!asciiDigit && !wideDigit) {
            return std::string(ch);
        }
        i += len;
    }
    // Reached when the word is empty or all digits; the message then quotes the word as it is.
    return std::string(word);
}

std::string ListProblem(const engine::NumberListError& e, std::string_view what, std::int32_t lo,
                        std::int32_t hi) {
    using K = engine::NumberListError::Kind;
    switch (e.kind) {
        case K::NotANumber:
            return std::string(what) + "里的“" + FirstNonDigit(e.word) + "”不是号码";
        case K::OutOfRange:
            return std::string(what) + "号码应在 " + Number(lo) + " 到 " + Number(hi) +
                   " 之间，而不是 " + e.word;
        case K::Repeated:
            return std::string(what) + "号码 " + Number(e.number) + " 重复了";
    }
    return std::string(what) + "号码有误";
}

// Reads one group's list; its numbers go to `into` when the list reads.
std::string ReadGroup(const engine::NumberGroup& group, std::string_view text,
                      std::vector<std::int32_t>& into) {
    // On a list error the function returns before touching into, so that group stays empty.
    const engine::NumberList list = engine::ParseNumberList(text, group.lo, group.hi);
    if (list.error) {
        return ListProblem(*list.error, GroupName(group), group.lo, group.hi);
    }
    // Filled before the count is checked, so that a list that is merely too short or too long
    // still reaches the caller along with its problem.
    into.assign(list.numbers.begin(), list.numbers.end());
    const auto count = static_cast<std::int32_t>(into.size());
    if (count < group.fewest || count > group.most) {
        const std::string range =
            group.fewest == group.most
                ? std::to_string(group.fewest)
                : std::to_string(group.fewest) + " 到 " + std::to_string(group.most);
        return std::string(GroupName(group)) + "要 " + range + " 个号码，现在是 " +
               std::to_string(count) + " 个";
    }
    return {};
}

// The ticket's text split into the texts of its groups.
struct Parts {
    std::vector<std::string> texts;
    std::string problem;
};

// Gives one text per group, in the order bankers, drags, blues or reds, blues; ReadTicket matches
// them to the form's groups by index. On a problem it still hands back whatever can be read.
Parts Split(const engine::BetForm& form, const std::string& text) {
    Parts parts;
    std::string numbers = text;
    std::string extra;
    const bool ssq = form.game == engine::Game::Ssq;
    const std::size_t plus = text.find('+');
    if (ssq) {
        // Without a plus the whole text is taken as the part before it, and the blue text stays
        // empty.
        if (plus == std::string::npos) {
            parts.problem = "红球和蓝球之间要有“+”";
        } else if (text.find('+', plus + 1) != std::string::npos) {
            // Only the part before the first plus is kept: "01 02 + 03 + 04" gives "01 02 " and no
            // blues.
            parts.problem = "只能有一个“+”";
            numbers = text.substr(0, plus);
        } else {
            numbers = text.substr(0, plus);
            extra = text.substr(plus + 1);
        }
    } else if (plus != std::string::npos) {
        parts.problem = "七乐彩的号码不用“+”";
        numbers = text.substr(0, plus);
    }
    const std::size_t open = numbers.find('(');
    const std::size_t close = numbers.find(')');
    if (form.bankersAndDrags) {
        // The opening parenthesis must be the first character after blanks and the closing one
        // must come later, so "03 (01 02)" and ")01(" are both refused.
        const bool before = open != std::string::npos && numbers.find_first_not_of(" \t") == open &&
                            close != std::string::npos && close > open;
        if (!before) {
            if (parts.problem.empty()) {
                parts.problem = "胆码要写在最前面的括号里，如 (01 02) 03 04 05 06";
            }
            // The banker text is left empty but still takes its place, so the numbers go to the
            // drags and a blue list keeps index 2.
            parts.texts = {"", numbers};
        } else {
            // For "(01 02) 03 04", open is 0 and close is 6: five characters from 1 give "01 02",
            // and the rest is " 03 04".
            parts.texts = {numbers.substr(open + 1, close - open - 1), numbers.substr(close + 1)};
        }
    } else {
        if ((open != std::string::npos || close != std::string::npos) && parts.problem.empty()) {
            parts.problem = "复式不用括号；胆拖请换成胆拖玩法";
        }
        parts.texts = {numbers};
    }
    // Added even when empty, so that the blue group always has its text.
    if (ssq) {
        parts.texts.push_back(extra);
    }
    return parts;
}

}  // namespace

// Chosen by the flag's text alone. The names are string literals, so the returned view outlives
// the group.
std::string_view GroupName(const engine::NumberGroup& group) {
    const std::string_view flag = group.flag;
    if (flag == "--red-numbers") {
        return "红球";
    }
    if (flag == "--blue-numbers") {
        return "蓝球";
    }
    if (flag == "--banker-numbers") {
        return "胆码";
    }
    if (flag == "--drag-numbers") {
        return "拖码";
    }
    return "号码";
}

TicketReading ReadTicket(const engine::BetForm& form, std::string_view text) {
    TicketReading reading;
    const Parts parts = Split(form, Normalised(text));
    reading.groups.resize(form.groups.size());
    reading.problem = parts.problem;
    for (std::size_t i = 0; i < form.groups.size() && i < parts.texts.size(); ++i) {
        const std::string problem = ReadGroup(form.groups[i], parts.texts[i], reading.groups[i]);
        // An earlier problem stays: a misplaced plus or parenthesis comes before a bad list, and
        // an earlier group before a later one. The later groups are read all the same, for their
        // numbers.
        if (reading.problem.empty()) {
            reading.problem = problem;
        }
    }
    // The overlap is looked for only when both lists are good. It takes group 0 as the bankers and
    // group 1 as the drags.
    if (form.bankersAndDrags && reading.problem.empty()) {
        for (std::int32_t banker : reading.groups[0]) {
            const auto& drags = reading.groups[1];
            if (std::find(drags.begin(), drags.end(), banker) != drags.end()) {
                reading.problem = Number(banker) + " 既是胆码又是拖码";
                break;
            }
        }
    }
    return reading;
}

std::string TicketText(const engine::BetForm& form, const TicketGroups& groups) {
    // With nothing picked the field is left empty, rather than showing a lone "()" or "+".
    if (std::all_of(groups.begin(), groups.end(), [](const auto& g) { return g.empty(); })) {
        return {};
    }
    std::string text;
    std::size_t i = 0;
    if (form.bankersAndDrags && groups.size() >= 2) {
        // The parentheses are written even without bankers, so drags 03 and 04 alone give "() 03
        // 04" and are not taken for bankers.
        text = "(" + Joined(groups[0]) + ")";
        const std::string drags = Joined(groups[1]);
        text += drags.empty() ? "" : " " + drags;
        i = 2;
    } else if (!groups.empty()) {
        text = Joined(groups[0]);
        i = 1;
    }
    // i now points just past the red groups, at the blue one. The plus is written before any blue
    // is picked, so reds 01 and 02 give "01 02 +", which reads back with the reds in their group
    // and a problem about the blues.
    if (form.game == engine::Game::Ssq && i < groups.size()) {
        const std::string blues = Joined(groups[i]);
        text += " +";
        text += blues.empty() ? "" : " " + blues;
    }
    return text;
}

DrawReading ReadDrawText(engine::Game game, std::string_view text) {
    DrawReading reading;
    const engine::DrawShape shape = engine::DrawShapeOf(game);
    const bool ssq = game == engine::Game::Ssq;
    const std::string_view mainName = ssq ? "开奖红球" : "开奖基本号";
    const std::string_view extraName = ssq ? "开奖蓝球" : "特别号";
    // The lists that read, for the grids, whatever is wrong elsewhere.
    const std::string normal = Normalised(text);
    // Without a plus, substr(0, npos) takes the whole text as the main list and the extra list is
    // not read.
    const std::size_t plus = normal.find('+');
    const engine::NumberList main =
        engine::ParseNumberList(normal.substr(0, plus), 1, shape.mainHi);
    if (!main.error) {
        reading.main.assign(main.numbers.begin(), main.numbers.end());
    }
    if (plus != std::string::npos) {
        const engine::NumberList extra =
            engine::ParseNumberList(normal.substr(plus + 1), 1, shape.extraHi);
        if (!extra.error) {
            reading.extra.assign(extra.numbers.begin(), extra.numbers.end());
        }
    }
    // The verdict comes from the engine, not from the two lists above; either of them may be
    // filled while the draw as a whole is refused.
    const engine::ParsedDraw parsed = engine::ParseDraw(game, normal);
    if (parsed.draw) {
        reading.draw = parsed.draw;
        return reading;
    }
    const engine::DrawError& e = parsed.error;
    const std::string shapeText = ssq ? "6 个红球 + 1 个蓝球" : "7 个基本号 + 1 个特别号";
    using K = engine::DrawError::Kind;
    switch (e.kind) {
        case K::NotTwoParts:
            reading.problem = "开奖号码要写成 " + shapeText + "，中间一个“+”";
            break;
        case K::InMain:
            reading.problem = ListProblem(e.list, mainName, 1, shape.mainHi);
            break;
        case K::InExtra:
            reading.problem = ListProblem(e.list, extraName, 1, shape.extraHi);
            break;
        case K::WrongCounts:
            reading.problem = "开奖号码要 " + shapeText + "，现在是 " +
                              std::to_string(e.mainCount) + " 个 + " +
                              std::to_string(e.extraCount) + " 个";
            break;
        case K::ExtraAmongMain:
            reading.problem = "特别号 " + Number(e.number) + " 也是基本号";
            break;
    }
    return reading;
}

std::string DrawText(const std::vector<std::int32_t>& main,
                     const std::vector<std::int32_t>& extra) {
    // Once anything is picked the plus is shown, so an extra number 4 alone gives " + 04" and
    // cannot be read as a drawn number.
    if (main.empty() && extra.empty()) {
        return {};
    }
    std::string text = Joined(main);
    text += " +";
    const std::string e = Joined(extra);
    text += e.empty() ? "" : " " + e;
    return text;
}

}  // namespace kv::app
