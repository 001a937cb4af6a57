#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "record/PdnRead.h"

namespace {

std::string FinalOf(const std::string& text, std::size_t game = 0) {
    std::string error;
    const auto games = ReadPdnText(text, error);
    if (!games) return "error: " + error;
    if (game >= games->size()) return "no game " + std::to_string(game + 1);
    return PositionText(games->at(game).Final());
}

// The same four moves (a capture and its recapture included) as other programs write them.
TEST(PdnRead, OtherProgramsStyles) {
    const std::string want = "B:Wc5,g3,b2,d2,f2,h2,a1,c1,e1,g1:Bb8,d8,f8,h8,a7,c7,e7,g7,h6,e5";
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"plain", "1. c3-b4 f6-e5 2. b4-c5 d6:b4 3. a3:c5 b6:d4 4. e3:c5 *"},
        {"capture with x", "1. c3-b4 f6-e5 2. b4-c5 d6xb4 3. a3xc5 b6xd4 4. e3xc5 *"},
        {"numeric squares", "1. 22-17 11-15 2. 17-14 10x17 3. 21x14 9x18 4. 23x14 *"},
        {"no blank after the number", "1.c3-b4 f6-e5 2.b4-c5 d6:b4 3.a3:c5 b6:d4 4.e3:c5 *"},
        {"black's number with dots",
         "1. c3-b4 1... f6-e5 2. b4-c5 2... d6:b4 3. a3:c5 3...b6:d4 4. e3:c5 *"},
        {"comments, NAGs and marks",
         "{Opening} 1. c3-b4! {good} f6-e5?! $6 2. b4-c5 $1 d6:b4!! 3. a3:c5 b6:d4? 4. e3:c5 *"},
        {"nested variations",
         "1. c3-b4 f6-e5 (1... b6-a5 (1... f6-g5 2. b4-c5) 2. g3-h4) 2. b4-c5 d6:b4 "
         "3. a3:c5 b6:d4 4. e3:c5 *"},
        {"line comments and escapes",
         "% exported\n1. c3-b4 f6-e5 ; a reply\n2. b4-c5 d6:b4 3. a3:c5 b6:d4 4. e3:c5 *"},
        {"CRLF and a byte-order mark",
         "\xEF\xBB\xBF[Event \"x\"]\r\n[Result \"*\"]\r\n\r\n1. c3-b4 f6-e5\r\n2. b4-c5 "
         "d6:b4 3. a3:c5 b6:d4 4. e3:c5 *\r\n"},
        {"capital letters and no separators", "1. C3B4 F6E5 2. b4c5 d6b4 3. a3c5 b6d4 4. e3c5 *"},
        {"international results", "1. c3-b4 f6-e5 2. b4-c5 d6:b4 3. a3:c5 b6:d4 4. e3:c5 1-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(FinalOf(c.text), want) << c.name;
}

TEST(PdnRead, ShortCapturesAreResolvedByTheirPiecesWhenUnique) {
    struct Case {
        const char* fen;
        const char* move;
        const char* want;  // the final position, or the start of the error
    };
    const Case cases[] = {
        // The man's way round is unique: start and end are enough.
        {"W:Wb6,e1:Bc7,f6,Kh2", "b6:h4", "B:WKh4,e1:BKh2"},
        {"W:Wb6,e1:Bc7,f6,Kh2", "b6xd8xh4", "B:WKh4,e1:BKh2"},
        // Four ways from a1 to h8 over the same two men: one move in effect.
        {"W:WKa1:Bg7,Kc1,a7,b2,d8,Kg1", "a1:h8", "B:WKh8:Bd8,a7,Kc1,Kg1"},
        {"W:WKa1:Bg7,Kc1,a7,b2,d8,Kg1", "a1:f6:h8", "B:WKh8:Bd8,a7,Kc1,Kg1"},
        // A king may stop anywhere before the next piece on a straight stretch.
        {"B:Wf6,c3,f4:BKh8", "h8:e5:b2", "W:Wf4:BKb2"},
        {"B:Wf6,c3,f4:BKh8", "h8:d4:b2", "W:Wf4:BKb2"},
        {"B:Wf6,c3,f4:BKh8", "h8:b2", "W:Wf4:BKb2"},
        // a3 to b8 takes b4 and c7, or all but b2 by way of f8: say which.
        {"W:WKa3:Be5,g5,b2,g7,b4,c7", "a3:b8", "error: game 1, move 1 (White): \"a3:b8\" could be"},
        {"W:WKa3:Be5,g5,b2,g7,b4,c7", "a3:d6:b8", "B:WKb8:Bg7,e5,g5,b2"},
        {"W:WKa3:Be5,g5,b2,g7,b4,c7", "a3:f8:b8", "B:WKb8:Bb2"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("[FEN \"") + c.fen + "\"]\n1. " + c.move + " *\n";
        const std::string got = FinalOf(text);
        EXPECT_EQ(got.substr(0, std::string(c.want).size()), c.want) << c.fen << " " << c.move;
    }
}

TEST(PdnRead, SeveralGamesEachWithItsStartAndResult) {
    const std::string text =
        "[Event \"one\"]\n[Result \"1-0\"]\n1. c3-d4 1-0\n\n"
        "[Event \"two\"]\n[SetUp \"1\"]\n[FEN \"B:W21-32:B1-12.\"]\n1... 12-16 2. 21-17 0-1\n"
        "[Event \"three\"]\n[GameType \"25,W,8,8,A0,0\"]\n[Result \"1/2-1/2\"]\n1. a3-b4\n"
        "[Event \"four\"]\n[KorvexReverse \"1\"]\n*";
    std::string error;
    const auto games = ReadPdnText(text, error);
    ASSERT_TRUE(games) << error;
    ASSERT_EQ(games->size(), 4u);
    EXPECT_EQ((*games)[0].result, "1-0");
    EXPECT_EQ((*games)[1].Tag("Event"), "two");
    EXPECT_EQ((*games)[1].start.toMove, Side::Opponent);
    EXPECT_EQ(PositionText((*games)[1].Final()).substr(1), FinalOf("1. a3-b4 h6-g5 *").substr(1));
    // A game without its result before the next one's tags takes the result from its tag.
    EXPECT_EQ((*games)[2].result, "1/2-1/2");
    EXPECT_EQ((*games)[2].moves.size(), 1u);
    EXPECT_EQ((*games)[3].type, GameType::Reverse);
    EXPECT_EQ((*games)[0].type, GameType::Normal);
    EXPECT_TRUE((*games)[3].moves.empty());
}

TEST(PdnRead, BrokenGamesAreRefusedWithGameMoveAndText) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        // Black must take e5.
        {"1. c3-d4 f6-g5 2. d4-e5 g5-h4 *",
         "game 1, move 2 (Black): \"g5-h4\" is not a legal move"},
        {"[Event \"a\"]\n1. c3-d4 *\n[Event \"b\"]\n1. c3-d4 f6-e5 2. d4-c5 *",
         "game 2, move 2 (White): \"d4-c5\" is not a legal move"},
        {"[FEN \"B:Wc3:Bb6\"]\n1... b6-a5 2. c3-b5 *",
         "game 1, move 2 (White): \"c3-b5\" is not a move"},
        {"1. c3-d4 f6-g5 2. d4: *", "game 1, move 2 (White): \"d4:\" is not a move"},
        {"1. c3-d4 Black *", "game 1, move 1 (Black): \"Black\" is not a move"},
        {"1. c3-d4 {cut off", "game 1: the file ends inside a comment"},
        {"1. c3-d4 (1. a3-b4", "game 1: the file ends inside a variation"},
        {"[Event \"cut", "game 1: the file ends inside a tag"},
        {"[Event \"x\"]\n1. c3-d4 f6-g5", "game 1: the file ends before the game's result"},
        {"1. c3-d4 f6-g5 ) *", "game 1: a ')' closes no variation"},
        {"[Event x]\n1. c3-d4 *", "game 1: a tag is not written as"},
        {"[GameType \"20\"]\n1. 32-28 *",
         "game 1 is international draughts, GameType 20; Korvex plays GameType 25 only"},
        {"[GameType \"21\"]\n1. 11-15 *", "game 1 is English draughts, GameType 21;"},
        {"[GameType \"99\"]\n*", "game 1 is another kind of draughts, GameType 99;"},
        {"[FEN \"W:Wz9\"]\n*", "game 1 has a FEN tag Korvex cannot read: 'z9'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadPdnText(c.text, error)) << c.text;
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.text;
    }
}

TEST(PdnRead, OneBrokenGameLeavesTheOthersReadable) {
    const auto games = SplitPdn("1. c3-d4 *\n1. c3-b5 *\n1. a3-b4 *\n");
    ASSERT_EQ(games.size(), 3u);
    std::string error;
    EXPECT_TRUE(ReadPdnGame(games[0], error));
    EXPECT_FALSE(ReadPdnGame(games[1], error));
    EXPECT_TRUE(ReadPdnGame(games[2], error));
    EXPECT_EQ(games[2].number, 3);
}

TEST(PdnRead, FilesOver16MiBAndEmptyFilesAreRefused) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("korvex-pdn-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path big = dir / "big.pdn", empty = dir / "empty.pdn", fine = dir / "fine.pdn";
    {
        std::ofstream out(big, std::ios::binary);
        const std::string line(1023, ' ');
        for (int i = 0; i < 16 * 1024 + 1; ++i) out << line << '\n';
    }
    std::ofstream(empty, std::ios::binary) << "  {nothing here}\n";
    std::ofstream(fine, std::ios::binary) << "1. c3-d4 *\n";
    std::string error;
    EXPECT_FALSE(ReadPdnFile(big.string(), error));
    EXPECT_NE(error.find("larger than 16 MiB"), std::string::npos) << error;
    EXPECT_FALSE(ReadPdnFile(empty.string(), error));
    EXPECT_NE(error.find("holds no game"), std::string::npos) << error;
    EXPECT_FALSE(ReadPdnFile((dir / "missing.pdn").string(), error));
    const auto games = ReadPdnFile(fine.string(), error);
    ASSERT_TRUE(games) << error;
    EXPECT_EQ(games->size(), 1u);
    fs::remove_all(dir);
}

}  // namespace
