#include "cli/number_messages.h"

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
    return DrawShapeMessage(game);
}

}  // namespace

std::string NumberListMessage(const NumberListError& error, std::string_view what, std::int32_t lo,
                              std::int32_t hi) {
    if (error.kind == NumberListError::Kind::Repeated) {
        return Fill(Tr("{1} holds {2} twice"), {what, std::to_string(error.number)});
    }
    return Fill(Tr("{1} takes numbers from {2} to {3}, not {4}"),
                {what, std::to_string(lo), std::to_string(hi), Quoted(error.word)});
}

std::optional<std::vector<std::int32_t>> ReadNumberList(std::string_view text, std::int32_t lo,
                                                        std::int32_t hi, std::string_view what,
                                                        std::string& error) {
    engine::NumberList list = engine::ParseNumberList(text, lo, hi);
    if (list.error) {
        error = NumberListMessage(*list.error, what, lo, hi);
        return std::nullopt;
    }
    return std::move(list.numbers);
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
