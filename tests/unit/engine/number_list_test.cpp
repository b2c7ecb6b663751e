/*
 * Checks how typed numbers are read, from one integer up to a whole draw. A list is split into
 * words, each is read and held against the allowed range, and what is wrong is reported as a kind
 * together with the offending word. A draw is two such lists around a single plus sign, so its
 * error either carries a list's error or concerns how the two parts fit together.
 */
#include "engine/number_list.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/number_text.h"

namespace kv::engine {
namespace {

using Kind = NumberListError::Kind;

TEST(ReadInteger, TakesAsciiAndFullWidthDigitsAndNothingElse) {
    EXPECT_EQ(ReadInteger("07"), 7);
    EXPECT_EQ(ReadInteger("１２"), 12);
    EXPECT_EQ(ReadInteger("-3"), -3);
    EXPECT_EQ(ReadInteger(""), std::nullopt);
    EXPECT_EQ(ReadInteger("7a"), std::nullopt);
    EXPECT_EQ(ReadInteger("+7"), std::nullopt);
}

struct ListCase {
    std::string_view text;
    std::vector<std::int32_t> numbers;
    std::optional<Kind> error;
    std::string word;
};

TEST(ParseNumberList, ReadsTypedListsAndSaysWhatIsWrong) {
    // A wide semicolon is no separator, so "3；4" is one word that is not a number.
    const ListCase cases[] = {
        {"01,5 09", {1, 5, 9}, std::nullopt, ""},
        {" 3\t4，５ ,", {3, 4, 5}, std::nullopt, ""},
        {"3、4\u30005、", {3, 4, 5}, std::nullopt, ""},
        {"3；4", {}, Kind::NotANumber, "3；4"},
        {"", {}, std::nullopt, ""},
        {"1 34", {}, Kind::OutOfRange, "34"},
        {"1 0", {}, Kind::OutOfRange, "0"},
        {"1 x2", {}, Kind::NotANumber, "x2"},
        {"7 07", {}, Kind::Repeated, "07"},
    };
    for (const ListCase& c : cases) {
        const NumberList list = ParseNumberList(c.text, 1, 33);
        // Numbers come back all or nothing: "1 34" gives an empty list although 1 is valid.
        EXPECT_EQ(list.numbers, c.numbers) << c.text;
        // Stops here on a mismatch, since the lines below read through the optional.
        ASSERT_EQ(list.error.has_value(), c.error.has_value()) << c.text;
        if (c.error) {
            EXPECT_EQ(list.error->kind, *c.error) << c.text;
            EXPECT_EQ(list.error->word, c.word) << c.text;
        }
    }
    // The error's word keeps the typed form 07, while its number is the value 7.
    EXPECT_EQ(ParseNumberList("7 07", 1, 33).error->number, 7);
}

struct DrawCase {
    Game game;
    std::string_view text;
    std::optional<DrawError::Kind> error;
};

TEST(ParseDraw, ReadsEitherGamesDrawAndSaysWhatIsWrong) {
    const DrawCase cases[] = {
        {Game::Ssq, "1 5 9 12 20 30 + 4", std::nullopt},
        {Game::Ssq, "1 5 9 12 20 30 4", DrawError::Kind::NotTwoParts},
        {Game::Ssq, "1 5 + 9 12 20 30 + 4", DrawError::Kind::NotTwoParts},
        {Game::Ssq, "1、5、9、12、20、30＋4", std::nullopt},
        {Game::Ssq, "1 5 ＋ 9 12 20 30 + 4", DrawError::Kind::NotTwoParts},
        {Game::Ssq, "1 5 9 12 20 34 + 4", DrawError::Kind::InMain},
        {Game::Ssq, "1 5 9 12 20 30 + 17", DrawError::Kind::InExtra},
        {Game::Ssq, "1 5 9 12 20 + 4", DrawError::Kind::WrongCounts},
        {Game::Qlc, "1 2 4 5 6 7 20 + 3", std::nullopt},
        {Game::Qlc, "1 2 4 5 6 7 20 + 30", std::nullopt},
        {Game::Qlc, "1 2 4 5 6 7 20 + 7", DrawError::Kind::ExtraAmongMain},
        {Game::Qlc, "1 2 4 5 6 7 + 3 8", DrawError::Kind::WrongCounts},
    };
    for (const DrawCase& c : cases) {
        const ParsedDraw parsed = ParseDraw(c.game, c.text);
        // A draw and an expected error exclude each other, hence the negation on one side.
        ASSERT_EQ(!parsed.draw.has_value(), c.error.has_value()) << c.text;
        if (c.error) {
            EXPECT_EQ(parsed.error.kind, *c.error) << c.text;
        }
    }
    const auto ssq = std::get<SsqDraw>(*ParseDraw(Game::Ssq, "01 05 09 12 20 30 + 04").draw);
    EXPECT_EQ(ssq.reds, (std::array<std::int32_t, 6>{1, 5, 9, 12, 20, 30}));
    EXPECT_EQ(ssq.blue, 4);
    const auto qlc = std::get<QlcDraw>(*ParseDraw(Game::Qlc, "1 2 4 5 6 7 20 + 3").draw);
    EXPECT_EQ(qlc.special, 3);
    // With 5 reds and 2 blues both parts are well-formed lists; only their sizes are wrong, and
    // the error carries both sizes.
    const DrawError counts = ParseDraw(Game::Ssq, "1 5 9 12 20 + 4 6").error;
    EXPECT_EQ(counts.mainCount, 5u);
    EXPECT_EQ(counts.extraCount, 2u);
    EXPECT_EQ(ParseDraw(Game::Qlc, "1 2 4 5 6 7 20 + 7").error.number, 7);
    // A bad word in the second part is passed on inside the draw's error.
    EXPECT_EQ(ParseDraw(Game::Ssq, "1 5 9 12 20 30 + x").error.list.word, "x");
}

}  // namespace
}  // namespace kv::engine
