// The match's players: what a side's configuration says, and another build playing a side
// through its think command, stood in for by tests/tools/fake-engine.sh.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>

#include "ExternalPlayer.h"
#include "MatchPlay.h"
#include "rules/Notation.h"

namespace {

// One expected parse. ok says whether parsing succeeds; the other fields are checked only when it
// does, and cases that leave them out get these defaults.
struct SpecCase {
    const char* text;
    bool ok;
    int level = 8;
    double seconds = 0;  // 0: none given
    bool wallClock = false, book = true;
    const char* exe = "";
    bool serve = false;
    bool tables = true;
};

TEST(PlayerSpec, ReadsEveryKeyAndRefusesWhatItDoesNotKnow) {
    // exe takes everything after the first '=' of its token, so "exe=a=b" names "a=b". serve is
    // accepted only with exe, while tables, book and clock are refused with exe. level 9, time
    // with level 3, time=0, an unknown key and a key with no value are also refused.
    const SpecCase cases[] = {
        {"level=8 time=0.1", true, 8, 0.1, false, true, ""},
        {"level=8 time=0.1 book=0", true, 8, 0.1, false, false, ""},
        {"level=8 book=1 clock=wall", true, 8, 0, true, true, ""},
        {"level=3", true, 3, 0, false, true, ""},
        {"exe=/opt/old/korvex-cli level=8 time=0.1", true, 8, 0.1, false, true,
         "/opt/old/korvex-cli"},
        {"exe=a=b time=2 level=5", true, 5, 2, false, true, "a=b"},
        {"exe=/x level=8 serve=1", true, 8, 0, false, true, "/x", true},
        {"level=8 tables=0", true, 8, 0, false, true, "", false, false},
        {"exe=/x tables=0", false, 0, 0, false, false, ""},
        {"level=8 serve=1", false, 0, 0, false, false, ""},
        {"exe=/x serve=yes", false, 0, 0, false, false, ""},
        {"exe= level=8", false, 0, 0, false, false, ""},
        {"exe=/x book=0", false, 0, 0, false, false, ""},
        {"exe=/x clock=wall", false, 0, 0, false, false, ""},
        {"book=2", false, 0, 0, false, false, ""},
        {"book=yes", false, 0, 0, false, false, ""},
        {"level=9", false, 0, 0, false, false, ""},
        {"level=3 time=0.5", false, 0, 0, false, false, ""},
        {"time=0", false, 0, 0, false, false, ""},
        {"speed=3", false, 0, 0, false, false, ""},
        {"level", false, 0, 0, false, false, ""},
    };
    for (const SpecCase& c : cases) {
        std::string error;
        const auto spec = ParsePlayerSpec(c.text, error);
        ASSERT_EQ(spec.has_value(), c.ok) << c.text << ": " << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(spec->level, c.level) << c.text;
        // A spec with no time compares as 0, matching a case that gives none.
        EXPECT_EQ(spec->seconds.value_or(0), c.seconds) << c.text;
        EXPECT_EQ(spec->wallClock, c.wallClock) << c.text;
        EXPECT_EQ(spec->book, c.book) << c.text;
        EXPECT_EQ(spec->exe, c.exe) << c.text;
        EXPECT_EQ(spec->serve, c.serve) << c.text;
        EXPECT_EQ(spec->tables, c.tables) << c.text;
        // text must keep the spec exactly as written.
        EXPECT_EQ(spec->text, c.text);
    }
}

TEST(ExternalPlayer, IsToldThePositionTheLevelTheTimeAndTheGame) {
    std::string error;
    const auto pos = ParsePosition("B:Wc3,Kd4:Bb8,f6", error);
    ASSERT_TRUE(pos) << error;
    // --time appears only when seconds are given, and --reverse only for a reverse game.
    EXPECT_EQ(ExternalThinkArguments("/bin/old", *pos, 8, 0.1, GameType::Normal),
              (std::vector<std::string>{"/bin/old", "think", PositionText(*pos), "--level", "8",
                                        "--time", "0.1"}));
    EXPECT_EQ(ExternalThinkArguments("/bin/old", *pos, 5, std::nullopt, GameType::Reverse),
              (std::vector<std::string>{"/bin/old", "think", PositionText(*pos), "--level", "5",
                                        "--reverse"}));
}

// A game where the fake plays black after white's c3-d4, answering every think alike.
class FakeEngineGame : public ::testing::Test {
  protected:
    // The answer and status reach the fake engine through the environment. Black's spec is
    // exe=<fake> plus any extra keys; White is level 1, and the game starts with c3-d4 already
    // played.
    PlayedGame Play(const char* answer, const char* status = "0", const char* spec = "") {
        setenv("KORVEX_FAKE_ANSWER", answer, 1);
        setenv("KORVEX_FAKE_STATUS", status, 1);
        std::string error;
        auto white = MakePlayer(*ParsePlayerSpec("level=1", error));
        auto black = MakePlayer(
            *ParsePlayerSpec(std::string("exe=") + KORVEX_FAKE_ENGINE + " " + spec, error));
        return PlayGame({*ParseMoveText("c3-d4")}, *white, *black, GameType::Normal, 1);
    }
    // The environment is shared by the whole process, so each value is unset to keep one test's
    // answer or log out of the next.
    void TearDown() override {
        unsetenv("KORVEX_FAKE_ANSWER");
        unsetenv("KORVEX_FAKE_STATUS");
        unsetenv("KORVEX_FAKE_LOG");
    }
};

TEST_F(FakeEngineGame, ALegalAnswerIsPlayedAndAnIllegalOneLosesTheGame) {
    // b6-a5 is legal once; the second time the man has gone.
    const PlayedGame g = Play("b6-a5");
    // c3-d4, Black's b6-a5 and White's reply; Black's second b6-a5 then ends the game.
    ASSERT_EQ(g.moves.size(), 3u);
    EXPECT_EQ(MoveText(g.moves[1], g.before[1]), "b6-a5");
    EXPECT_EQ(g.end, GameEnd::WhiteWins);
    EXPECT_EQ(g.reason, "black forfeits: illegal move b6-a5");
}

TEST_F(FakeEngineGame, AnAnswerThatIsNoMoveLosesWithWhatWasSaid) {
    // A move for White's man is illegal. Text that is no move is quoted back in the reason. An
    // empty answer quotes a search line, which is still no move. The quote and '#' come back as
    // spaces.
    const std::pair<const char*, const char*> cases[] = {
        {"a3-b4", "black forfeits: illegal move a3-b4"},  // white's man
        {"hello", "black forfeits: answered 'hello'"},
        {"none", "black forfeits: answered 'none'"},
        {"", "black forfeits: answered 'depth 1: b6-a5 0 nodes 1 ms 0'"},
        {"b6-a5 \"#x", "black forfeits: answered 'b6-a5   x'"},
    };
    for (const auto& [answer, reason] : cases) {
        const PlayedGame g = Play(answer);
        // Only the opening c3-d4 is played before Black forfeits.
        EXPECT_EQ(g.moves.size(), 1u) << answer;
        EXPECT_EQ(g.end, GameEnd::WhiteWins) << answer;
        EXPECT_EQ(g.reason, reason) << answer;
    }
}

TEST_F(FakeEngineGame, AFailingProgramLosesTheGame) {
    // Black's nonzero exit status is reported. A program that cannot be run reports status 127.
    EXPECT_EQ(Play("b6-a5", "3").reason, "black forfeits: ended with status 3");
    std::string error;
    auto white = MakePlayer(*ParsePlayerSpec("level=1", error));
    auto black = MakePlayer(*ParsePlayerSpec("exe=/nonexistent/korvex-cli", error));
    // With no opening, White moves first and Black forfeits at its first turn.
    const PlayedGame g = PlayGame({}, *white, *black, GameType::Normal, 1);
    EXPECT_EQ(g.end, GameEnd::WhiteWins);
    EXPECT_EQ(g.reason, "black forfeits: ended with status 127");
}

// One serving process answers every move of the side; it is told each position as think is.
TEST_F(FakeEngineGame, AServedSideIsOneProcessToldEachPosition) {
    // The old log is removed so that only this game's lines are counted.
    const std::string log = ::testing::TempDir() + "served.log";
    std::remove(log.c_str());
    setenv("KORVEX_FAKE_LOG", log.c_str(), 1);
    const PlayedGame g = Play("b6-a5", "0", "level=8 time=0.1 serve=1");
    ASSERT_EQ(g.moves.size(), 3u);
    EXPECT_EQ(g.reason, "black forfeits: illegal move b6-a5");
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // One "serve" start line, then one request for each of Black's two moves.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "serve");
    // The position after c3-d4 with Black to move, then the spec's level and time written as think
    // arguments.
    EXPECT_EQ(lines[1],
              PositionText(Position{g.before[1], Side::Opponent}) + " --level 8 --time 0.1");
    // The second request must carry the new position, not repeat the first.
    EXPECT_NE(lines[2], lines[1]);
    EXPECT_TRUE(lines[2].ends_with(" --level 8 --time 0.1")) << lines[2];
}

TEST_F(FakeEngineGame, AServerThatEndsOrSaysNoMoveLoses) {
    // A serving fake that exits, answers with no move, or cannot be started forfeits the same way
    // as a single think run.
    EXPECT_EQ(Play("b6-a5", "3", "serve=1").reason, "black forfeits: ended with status 3");
    EXPECT_EQ(Play("hello", "0", "serve=1").reason, "black forfeits: answered 'hello'");
    std::string error;
    auto white = MakePlayer(*ParsePlayerSpec("level=1", error));
    auto black = MakePlayer(*ParsePlayerSpec("exe=/nonexistent/korvex-cli serve=1", error));
    EXPECT_EQ(PlayGame({}, *white, *black, GameType::Normal, 1).reason,
              "black forfeits: ended with status 127");
}

}  // namespace
