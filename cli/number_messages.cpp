/*
 * Turns the engine's parse errors into sentences in the user's language. ReadNumberList and
 * ReadDraw call the engine's parser and ask for a message only when it fails, leaving `error`
 * untouched on success. A draw's message wraps that of the list at fault, so --draw and the plain
 * lists explain a bad number alike.
 */
#include "cli/number_messages.h"

#include <algorithm>

#include "cli/echo_text.h"
#include "cli/translation.h"

namespace kv::cli {
namespace {

using engine::DrawError;
using engine::NumberListError;

std::string DrawShapeMessage(engine::Game game) {
    return game == engine::Game::Ssq
               ? Tr("--draw must be 6 red numbers, '+' and the blue number, as \"1 2 3 4 5 6 + "
                    "7\"")
               : Tr("--draw must be 7 basic numbers, '+' and the special number, as \"1 2 3 4 5 "
                    "6 7 + 8\"");
}

// For a fault inside one part, the finished list message becomes {1} of a sentence naming that
// part. The range quoted there runs from 1 to the game's upper bound for the same part, so mainHi
// and extraHi must not be swapped.
std::string DrawMessage(engine::Game game, const DrawError& error) {
    const bool ssq = game == engine::Game::Ssq;
    const engine::DrawShape shape = engine::DrawShapeOf(game);
    switch (error.kind) {
        case DrawError::Kind::NotTwoParts:
            return DrawShapeMessage(game);
        case DrawError::Kind::InMain:
            return Fill(ssq ? Tr("{1} for its red numbers") : Tr("{1} for its basic numbers"),
                        {NumberListMessage(error.list, "--draw", 1, shape.mainHi)});
        case DrawError::Kind::InExtra:
            return Fill(ssq ? Tr("{1} for its blue number") : Tr("{1} for its special number"),
                        {NumberListMessage(error.list, "--draw", 1, shape.extraHi)});
        case DrawError::Kind::WrongCounts:
            return Fill(ssq ? Tr("--draw has 6 red numbers and 1 blue number, not {1} and {2}")
                            : Tr("--draw has 7 basic numbers and 1 special number, not {1} and "
                                 "{2}"),
                        {std::to_string(error.mainCount), std::to_string(error.extraCount)});
        case DrawError::Kind::ExtraAmongMain:
            return Fill(Tr("--draw holds {1} as a basic number and as the special number"),
                        {std::to_string(error.number)});
    }
    // Reached only if the kind matches no case above; the general description of a draw still
    // fits.
    return DrawShapeMessage(game);
}

// The first character of a word that no number holds: not a digit (ASCII or full-width)
// nor a minus sign. Empty when there is none.
std::string_view StrayCharacter(std::string_view word) {
    // The full-width digits U+FF10 to U+FF19 are EF BC 90 to EF BC 99 in UTF-8, so these two bytes
    // and a range test on the third recognise them.
    constexpr std::string_view kWideDigitLead = "\xEF\xBC";
    for (std::size_t at = 0; at < word.size();) {
        const auto byte = static_cast<unsigned char>(word[at]);
        // The length comes from the lead byte alone, without validation. The clamp on the next
        // line keeps a character cut off at the end of the word from reaching past it.
        std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        length = std::min(length, word.size() - at);
        const std::string_view character = word.substr(at, length);
        const bool digit = (length == 1 && ((byte >= '0' && byte <= '9') || byte == '-')) ||
                           (length == 3 && character.starts_with(kWideDigitLead) &&
                            static_cast<unsigned char>(character[2]) >= 0x90 &&
                            static_cast<unsigned char>(character[2]) <= 0x99);
        if (!digit) {
            return character;
        }
        at += length;
    }
    return {};
}

}  // namespace

// The order of the tests picks the most telling message. With a range of 1 to 33, "12a" is
// reported for its "a", while "45" has no stray character and falls through to the range. So does
// "1-2", since a minus sign is not counted as stray.
std::string NumberListMessage(const NumberListError& error, std::string_view what, std::int32_t lo,
                              std::int32_t hi) {
    if (error.kind == NumberListError::Kind::Repeated) {
        return Fill(Tr("{1} holds {2} twice"), {what, std::to_string(error.number)});
    }
    if (const std::string_view stray = StrayCharacter(error.word); !stray.empty()) {
        return Fill(Tr("{1}: {2} in {3} is neither a digit nor a separator"),
                    {what, Quoted(stray), Quoted(error.word)});
    }
    return Fill(Tr("{1} takes numbers from {2} to {3}, not {4}"),
                {what, std::to_string(lo), std::to_string(hi), Quoted(error.word)});
}

bool ReadNumberList(std::string_view text, std::int32_t lo, std::int32_t hi, std::string_view what,
                    engine::PoolNumbers& numbers, std::string& error) {
    // ParseNumberList returns the error, so a value here means failure.
    if (const auto wrong = engine::ParseNumberList(text, lo, hi, numbers)) {
        error = NumberListMessage(*wrong, what, lo, hi);
        return false;
    }
    return true;
}

std::optional<engine::AnyDraw> ReadDraw(engine::Game game, std::string_view text,
                                        std::string& error) {
    engine::ParsedDraw parsed = engine::ParseDraw(game, text);
    if (!parsed.draw) {
        error = DrawMessage(game, parsed.error);
    }
    return parsed.draw;
}

}  // namespace kv::cli
