// What a PDN file holds besides the moves survives a read and a write; what is no PDN at all is
// refused before any game is offered.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "record/PdnRead.h"
#include "record/PdnWrite.h"

namespace {

GameRecord ReadOne(const std::string& text) {
    std::string error;
    const auto games = ReadPdnText(text, error);
    EXPECT_TRUE(games) << error;
    EXPECT_EQ(games ? games->size() : 0u, 1u);
    return games && !games->empty() ? games->front() : GameRecord{};
}

TEST(PdnKeep, CommentsVariationsAndNagsSurviveAReadAndAWrite) {
    const std::string text =
        "[Event \"club\"]\n{Opening} 1. c3-b4! {good} f6-e5?! $6 (1... b6-a5 (1... f6-g5 2. "
        "b4-c5) 2. g3-h4) 2. b4-c5 $1 d6:b4 ; a reply\n3. a3:c5 *\n";
    const GameRecord read = ReadOne(text);
    ASSERT_EQ(read.moves.size(), 5u);
    EXPECT_EQ(read.NoteAfter(0), "{Opening}");
    EXPECT_EQ(read.NoteAfter(1), "! {good}");
    EXPECT_EQ(read.NoteAfter(2), "?! $6 (1... b6-a5 (1... f6-g5 2. b4-c5) 2. g3-h4)");
    EXPECT_EQ(read.NoteAfter(3), "$1");
    EXPECT_EQ(read.NoteAfter(4), "{ a reply}");
    EXPECT_EQ(read.NoteAfter(5), "");

    const std::string written = WritePdn(read);
    std::string oneLine = written;  // long move text is broken into lines anywhere
    std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
    for (const char* kept : {"{Opening} 1. c3-b4! {good} 1... f6-e5?! $6 (1... b6-a5",
                             "$1 2... d6:b4", "{ a reply} 3. a3:c5"})
        EXPECT_NE(oneLine.find(kept), std::string::npos) << kept << "\n" << written;
    const GameRecord again = ReadOne(written);
    EXPECT_EQ(again.moves, read.moves);
    EXPECT_EQ(again.notes, read.notes);
    EXPECT_EQ(WritePdn(again), written);
}

TEST(PdnKeep, EachGameKnowsWhereItStandsInTheText) {
    const std::string text =
        "\xEF\xBB\xBF[Event \"a\"]\n1. c3-d4 *\n\n{before b}\n[Event \"b\"]\n"
        "1. c3-b4 1-0\n  trailing";
    const auto games = SplitPdn(text);
    ASSERT_GE(games.size(), 2u);
    EXPECT_EQ(text.substr(games[0].begin, games[0].end - games[0].begin),
              "[Event \"a\"]\n1. c3-d4 *");
    EXPECT_EQ(text.substr(games[1].begin, games[1].end - games[1].begin),
              "{before b}\n[Event \"b\"]\n1. c3-b4 1-0");
}

TEST(PdnKeep, FenTagsKeepSetupsRulesAndReadLidraughtsCounters) {
    struct Case {
        const char* fen;
        const char* error;  // empty: read
    };
    const Case cases[] = {
        {"W:W21,22:B5,6:H0:F1", ""},
        {"B:W21-32:B1-12:H12:F30", ""},
        {"W:Wb8,c3:Ba1,h8", "the man on b8 stands on the row where it would be crowned"},
        {"W:Wc3:Ba1", "the man on a1 stands on the row where it would be crowned"},
        {"W:Wc3", "Black has no piece"},
        {"W:W17-29:B5", "White has 13 pieces; at most 12 may play"},
        {"W:W21:B5:X3", "piece list 'X3' must start with W or B"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto games =
            ReadPdnText(std::string("[SetUp \"1\"]\n[FEN \"") + c.fen + "\"]\n*\n", error);
        if (*c.error == '\0') {
            EXPECT_TRUE(games) << c.fen << ": " << error;
        } else {
            EXPECT_FALSE(games) << c.fen;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.fen << ": " << error;
        }
    }
}

TEST(PdnKeep, BinaryAndProseAreNoGameFiles) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("korvex-keep-" + std::to_string(getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    };
    std::string binary;
    for (int i = 0; i < 600; ++i) binary += static_cast<char>((i * 7919 + 13) % 256);
    const Case cases[] = {
        {"binary.pdn", binary, "it holds binary data"},
        {"letter.pdn", "Dear friend, here is the game. Yours, Ivan\n",
         "its text is not written as games"},
        {"game.pdn", "1. c3-d4 f6-g5 *\n", ""},
    };
    for (const Case& c : cases) {
        std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
        std::string error;
        const auto games = ReadPdnFile((dir / c.name).string(), error);
        if (*c.error == '\0') {
            EXPECT_TRUE(games) << c.name << ": " << error;
        } else {
            EXPECT_FALSE(games) << c.name;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
