#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/PdnRead.h"
#include "record/PdnWrite.h"
#include "rules/MoveListing.h"
#include "tests/support/PositionFixtures.h"

namespace {

// Plays the moves (as the tool writes them) from the start, checking each against the rules.
GameRecord Played(const Position& start, const std::vector<std::string>& moves) {
    GameRecord game;
    game.start = start;
    Position pos = start;
    for (const std::string& text : moves) {
        bool found = false;
        for (const MovePath& m : LegalMoves(pos.board, pos.toMove))
            if (MoveText(m, pos.board) == text) {
                game.moves.push_back(m);
                found = true;
                break;
            }
        EXPECT_TRUE(found) << text << " in " << PositionText(pos);
        pos = game.Final();
    }
    return game;
}

TEST(PdnWrite, TheSevenTagsGameTypeAndMovesInPairs) {
    GameRecord game =
        Played(Position{InitialBoard(), Side::User}, {"c3-b4", "f6-e5", "b4-c5", "d6:b4", "a3:c5"});
    game.SetTag("White", "Korvex");
    game.SetTag("Black", "Petrov, Ivan");
    EXPECT_EQ(WritePdn(game),
              "[Event \"?\"]\n"
              "[Site \"?\"]\n"
              "[Date \"????.??.??\"]\n"
              "[Round \"?\"]\n"
              "[White \"Korvex\"]\n"
              "[Black \"Petrov, Ivan\"]\n"
              "[Result \"*\"]\n"
              "[GameType \"25\"]\n"
              "\n"
              "1. c3-b4 f6-e5 2. b4-c5 d6:b4 3. a3:c5 *\n");
}

TEST(PdnWrite, ASetUpStartTheReverseGameAndOddTagValues) {
    GameRecord game = Played(PositionOf("B:WKc1,e3:Bd6"), {"d6-c5", "e3-f4"});
    game.type = GameType::Reverse;
    game.result = "0-1";
    game.SetTag("Event", "Say \"hi\"\\now");
    const std::string text = WritePdn(game);
    EXPECT_NE(text.find("[Event \"Say \\\"hi\\\"\\\\now\"]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[SetUp \"1\"]\n[FEN \"B:We3,Kc1:Bd6\"]\n[KorvexReverse \"1\"]\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n1... d6-c5 2. e3-f4 0-1\n"), std::string::npos) << text;
}

TEST(PdnWrite, LongGamesWrapTheirLines) {
    // Kings walking to and fro give a long game of short moves.
    std::vector<std::string> moves;
    for (int i = 0; i < 20; ++i)
        for (const char* m : {"c1-d2", "f8-e7", "d2-c1", "e7-f8"}) moves.push_back(m);
    const GameRecord game = Played(PositionOf("W:WKc1:BKf8"), moves);
    const std::string text = WritePdn(game);
    std::size_t start = 0;
    for (std::size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
        EXPECT_LE(nl - start, 79u) << text.substr(start, nl - start);
        start = nl + 1;
    }
}

// What the window saves, it opens again as the same game.
TEST(PdnWrite, WritingThenReadingGivesTheSameGame) {
    struct Case {
        const char* start;
        std::vector<std::string> moves;
        bool reverse;
        const char* result;
    };
    const Case cases[] = {
        {"W:W21-32:B1-12", {"c3-b4", "f6-e5", "b4-c5", "d6:b4", "a3:c5", "b6:d4"}, false, "*"},
        // A man taking on to the far row and on as a king.
        {"W:Wb6,e1:Bc7,f6,Kh2", {"b6:d8:h4", "h2-g3"}, false, "0-1"},
        // The opponent starts, and a king's capture with every landing.
        {"B:WKa1:Bg7,Kc1,a7,b2,d8,Kg1", {"a7-b6", "a1:d4:a7"}, true, "1/2-1/2"},
    };
    for (const Case& c : cases) {
        GameRecord game = Played(PositionOf(c.start), c.moves);
        game.type = c.reverse ? GameType::Reverse : GameType::Normal;
        game.result = c.result;
        game.SetTag("Event", "Club night");
        game.SetTag("Annotator", "nobody");
        std::string error;
        const auto back = ReadPdnText(WritePdn(game), error);
        ASSERT_TRUE(back) << c.start << ": " << error;
        ASSERT_EQ(back->size(), 1u);
        const GameRecord& got = back->front();
        EXPECT_EQ(PositionText(got.start), PositionText(game.start));
        EXPECT_EQ(got.moves, game.moves) << c.start;
        EXPECT_EQ(got.type, game.type);
        EXPECT_EQ(got.result, c.result);
        EXPECT_EQ(got.Tag("Event"), "Club night");
        EXPECT_EQ(got.Tag("Annotator"), "nobody");
    }
}

}  // namespace
