// Texts of the plain layers: their English is what korvex-cli and the tests read.
#include <gtest/gtest.h>

#include "rules/BoardFile.h"
#include "rules/Notation.h"
#include "rules/Phrase.h"

namespace {

TEST(Phrase, EnglishFillsEachPlaceholderOnceAndLeavesTheArgumentsAlone) {
    const Phrase inner = KORVEX_TR_NOOP("T", "square %1").Arg(17);
    const struct {
        Phrase phrase;
        const char* english;
    } cases[] = {
        {KORVEX_TR_NOOP("T", "plain"), "plain"},
        {KORVEX_TR_NOOP("T", "%2 before %1").Arg("a").Arg("b"), "b before a"},
        // A file named "%2" stays as it is named.
        {KORVEX_TR_NOOP("T", "%1: %2").Arg("%2.kvx").Arg("gone"), "%2.kvx: gone"},
        {KORVEX_TR_NOOP("T", "game %1: %2").Arg(3).Arg(inner), "game 3: square 17"},
        // A placeholder without an argument, and a '%' before no digit, are text.
        {KORVEX_TR_NOOP("T", "%1 and %2 at 100%").Arg("x"), "x and %2 at 100%"},
        {Phrase::Verbatim("%1 as written"), "%1 as written"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.phrase.English(), c.english);
}

TEST(Phrase, RefusalsKeepTheirEnglishAndTheirParts) {
    Phrase why;
    const std::uint8_t bytes[33] = {};
    ASSERT_FALSE(BoardFromBytes(bytes, 32, why));
    EXPECT_EQ(why.English(), "it is 32 bytes long; a saved game has exactly 33");
    EXPECT_STREQ(why.Context(), "BoardFile");
    EXPECT_EQ(why.Text(), "it is %1 bytes long; a saved game has exactly 33");
    ASSERT_EQ(why.Args().size(), 1u);
    EXPECT_EQ(why.Args()[0].Context(), nullptr);  // a number is never translated

    std::string english;
    ASSERT_FALSE(ParsePosition("W:Wa1,a1", english));
    EXPECT_EQ(english, "square a1 is given twice");
}

}  // namespace
