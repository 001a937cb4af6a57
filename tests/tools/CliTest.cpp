/*
 * Runs the command-line tool as a child process through the shell, each test in its own scratch
 * directory, and checks its exit status, standard output and standard error. The Cli fixture
 * creates the directory in SetUp and deletes it in TearDown. Korvex writes the input to a file,
 * sends all three streams through files in that directory, then reads the outputs back. WriteFile
 * also makes the game, position and openings files that cases pass as arguments, and BoardBytes
 * turns a board into the raw bytes of a saved .kvx file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "rules/Board.h"

namespace {

namespace fs = std::filesystem;

// Result of one run: status holds the exit code, or -1 when the wait status shows the tool did not
// exit normally.
struct CliRun {
    int status = -1;
    std::string out, err;
};

// Reads in binary mode so CRLF and raw board bytes come back unchanged; a file that cannot be
// opened yields an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Cli : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep directories apart, both for test processes running
        // at once and for tests within one process.
        dir_ = fs::temp_directory_path() /
               ("korvex-cli-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    // remove_all also takes out the in, out and err files and any file a case wrote.
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the tool with the arguments (each single-quoted for the shell) and the input.
    CliRun Korvex(const std::vector<std::string>& args, const std::string& input = "") {
        // KORVEX_CLI names the tool's executable. Single quotes stop the shell from reading
        // spaces, '#' and '=' inside paths and arguments such as "file#2" or "level=7 time=0.5".
        std::string command = std::string("'") + KORVEX_CLI + "'";
        for (const std::string& a : args) command += " '" + a + "'";
        // Standard input always comes from a file, empty by default, so the tool reads end of
        // input instead of waiting on a terminal.
        command += " <'" + WriteFile("in", input).string() + "'";
        command += " >'" + (dir_ / "out").string() + "' 2>'" + (dir_ / "err").string() + "'";
        CliRun r;
        // std::system blocks until the shell ends and returns a wait status, not the exit code, so
        // WIFEXITED and WEXITSTATUS decode it.
        const int raw = std::system(command.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadAll(dir_ / "out");
        r.err = ReadAll(dir_ / "err");
        return r;
    }

    fs::path WriteFile(const std::string& name, const std::string& bytes) {
        const fs::path file = dir_ / name;
        // The temporary stream closes at the end of this statement, so the bytes are flushed to
        // disk before the path is handed to a run.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    fs::path dir_;
};

// Copies the board array byte for byte, the layout of a .kvx file; the tool checks the length,
// each square code and the sentinel byte.
std::string BoardBytes(const Board& board) {
    return std::string(reinterpret_cast<const char*>(board.data()), board.size());
}

// From the start there are 7 first moves, each answered by 7 replies, so depth 2 gives 7×7 = 49;
// later depths depend on the generator.
TEST_F(Cli, PerftPrintsEveryDepth) {
    const CliRun r = Korvex({"perft", "5"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1 7\n2 49\n3 302\n4 1469\n5 7482\n");
    EXPECT_EQ(r.err, "");
}

// The expected order is the generator's, not sorted text: c3-d4 comes before c3-b4, so a change in
// generation order fails this test.
TEST_F(Cli, MovesOfTheStartInGeneratorOrder) {
    const CliRun r = Korvex({"moves"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "a3-b4\nc3-d4\nc3-b4\ne3-f4\ne3-d4\ng3-h4\ng3-f4\n");
}

TEST_F(Cli, MovesNotation) {
    struct Case {
        const char* position;
        const char* moves;
    };
    // Captures print every landing square joined by ':'. In the last case the man on a1 is blocked
    // by b2, and the square beyond it, c3, is taken too, so there is no move: empty output with
    // status 0.
    const Case cases[] = {
        {"W:We3:Bd4,b4", "e3:c5:a3\n"},
        // A king's single capture is a capture even with two squares.
        {"W:WKa1:Bc3", "a1:d4\na1:e5\na1:f6\na1:g7\na1:h8\n"},
        {"W:WKa1:Bh8", "a1-b2\na1-c3\na1-d4\na1-e5\na1-f6\na1-g7\n"},
        // Squares by number, the opponent to move.
        {"B:W14,15:B10", "d6:f4\nd6:b4\n"},
        {"W:Wa1:Bb2,c3", ""},
    };
    for (const Case& c : cases) {
        const CliRun r = Korvex({"moves", c.position});
        EXPECT_EQ(r.status, 0) << c.position;
        EXPECT_EQ(r.out, c.moves) << c.position;
    }
}

// Uses the same numbered position as the moves case above; depth 1 is its two captures.
TEST_F(Cli, PerftOfAPositionString) {
    const CliRun r = Korvex({"perft", "2", "B:W14,15:B10"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1 2\n2 4\n");
}

// A board written straight to a .kvx file is read with White to move. This set-up matches
// W:We3:Bd4,b4 above, so it gives the same double capture.
TEST_F(Cli, SavedGameFileIsAPosition) {
    Board board = EmptyBoard();
    board[22] = UserMan;      // e3
    board[17] = OpponentMan;  // d4
    board[16] = OpponentMan;  // b4
    const fs::path file = WriteFile("game.kvx", BoardBytes(board));
    CliRun r = Korvex({"moves", file.string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "e3:c5:a3\n");
    // The start written as a file must give the same perft counts as the default start.
    r = Korvex({"perft", "3", WriteFile("start.kvx", BoardBytes(InitialBoard())).string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1 7\n2 49\n3 302\n");
}

// CRLF line ends, a {comment} and an 'x' capture are all accepted. Game 1 ends with d6xb4, so
// White answers a3:c5. '#2' selects the second game, which starts from its FEN with Black to move,
// so White's e3 has two moves after d6-c5.
TEST_F(Cli, PdnGamesAsPositions) {
    const std::string file =
        WriteFile("games.pdn",
                  "[Event \"one\"]\r\n1. c3-b4 {x} f6-e5 2. b4-c5 d6xb4 1-0\r\n"
                  "[Event \"two\"]\r\n[FEN \"B:We3:Bd6,h8\"]\r\n1... d6-c5 *\r\n")
            .string();
    CliRun r = Korvex({"moves", file});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "a3:c5\n");
    r = Korvex({"moves", file + "#2"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "e3-f4\ne3-d4\n");
    // pdn prints each game's recorded result and the position after its last recorded move.
    r = Korvex({"pdn", file});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "game 1: 1-0 W:Wa3,e3,g3,b2,d2,f2,h2,a1,c1,e1,g1:Bb8,d8,f8,h8,a7,c7,e7,g7,b6,"
              "h6,e5,b4\n"
              "game 2: * W:We3:Bh8,c5\n");
}

// The rules judge recorded games: where one is over before its record ends, and a result that
// contradicts them.
TEST_F(Cli, PdnReportsWhereTheRulesEndAGame) {
    // Each pass of this 4-ply shuttle brings the kings back to the start, so after ply 8 the start
    // position has occurred for the third time.
    const std::string kings = "[FEN \"W:WKc1:BKf8\"]\n";
    const std::string repeat = "1. c1-d2 f8-e7 2. d2-c1 e7-f8 3. c1-d2 f8-e7 4. d2-c1 e7-f8 ";
    // Four games from the same start. Game 1 records the matching draw. Game 2 records 1-0 against
    // the rules. Game 3 records a 9th ply after the game is over. Game 4 ends long before any
    // repetition, so its 1-0 stands.
    const std::string file =
        WriteFile("judged.pdn", kings + repeat + "1/2-1/2\n" + kings + repeat + "1-0\n" + kings +
                                    repeat + "5. c1-d2 *\n" + kings + "1. c1-d2 1-0\n")
            .string();
    const CliRun r = Korvex({"pdn", file});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string rule = " (the same position for the third time, 7.2.3)";
    EXPECT_EQ(r.out,
              "game 1: 1/2-1/2 W:WKc1:BKf8\n"
              "game 2: 1-0 W:WKc1:BKf8 - the rules say: 1/2-1/2" +
                  rule +
                  "; the recorded result contradicts them\n"
                  "game 3: * B:WKd2:BKf8 - over by the rules after ply 8, 1 more recorded: "
                  "1/2-1/2" +
                  rule +
                  "\n"
                  "game 4: 1-0 B:WKd2:BKf8\n");
}

// In game 2, after d4-e5 Black's d6 can capture e5, so the quiet g5-h4 is refused. Game 1's line
// is already printed, and game 3 is never reached.
TEST_F(Cli, PdnStopsAtTheFirstIllegalMove) {
    const std::string file =
        WriteFile("bad.pdn", "1. c3-d4 *\n1. c3-d4 f6-g5 2. d4-e5 g5-h4 *\n1. a3-b4 *\n").string();
    const CliRun r = Korvex({"pdn", file});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out,
              "game 1: * B:Wd4,a3,e3,g3,b2,d2,f2,h2,a1,c1,e1,g1:Bb8,d8,f8,h8,a7,c7,e7,g7,b6,"
              "d6,f6,h6\n");
    EXPECT_EQ(r.err,
              "korvex-cli: " + file + ": game 2, move 2 (Black): \"g5-h4\" is not a legal move\n");
}

TEST_F(Cli, BadInputIsOneLineAndStatusTwo) {
    // badCode and badSentinel each change one byte of a valid start, a square code and the
    // sentinel past the 32 squares; the tool must reject either file.
    Board badCode = InitialBoard();
    badCode[5] = 3;
    Board badSentinel = InitialBoard();
    badSentinel[32] = 0;
    // The cases cover malformed position text, a bad perft depth, a missing file, wrong .kvx
    // length or contents, a game index of 0 or past the last game, an unclosed comment, and
    // out-of-range think and match options.
    const std::vector<std::vector<std::string>> cases = {
        {"moves", "W:Wx9"},
        {"moves", "Q:Wa1"},
        {"moves", "W:Wa1,a1"},
        {"moves", "W:Wb1"},  // a light square
        {"moves", "W:W33"},
        {"perft", "3", "W:Za1"},
        {"perft", "abc"},
        {"perft", "0"},
        {"perft"},
        {"moves", (dir_ / "missing.kvx").string()},
        {"moves", WriteFile("short.kvx", "abc").string()},
        {"moves", WriteFile("long.kvx", BoardBytes(InitialBoard()) + "x").string()},
        {"moves", WriteFile("code.kvx", BoardBytes(badCode)).string()},
        {"perft", "2", WriteFile("sentinel.kvx", BoardBytes(badSentinel)).string()},
        {"moves", WriteFile("one.pdn", "1. c3-d4 *").string() + "#2"},
        {"moves", WriteFile("zero.pdn", "1. c3-d4 *").string() + "#0"},
        {"moves", WriteFile("cut.pdn", "1. c3-d4 {").string()},
        {"pdn", (dir_ / "missing.pdn").string()},
        {"pdn"},
        {"think", "--level", "9"},
        {"think", "--level", "3", "--time", "0.5"},
        {"think", "--level", "8", "--time", "0"},
        {"match", "--a", "level=9", "--b", "level=1"},
        {"match", "--a", "level=7 time=0.5", "--b", "level=1"},
        {"match", "--a", "level=8"},
        {"match", "--a", "level=1", "--b", "level=2", "--jobs", "0"},
        {"match", "--a", "level=1", "--b", "level=2", "--openings", (dir_ / "none.txt").string()},
        {"match", "--a", "level=1", "--b", "level=2", "--openings",
         WriteFile("bad-opening.txt", "c3-d4 c3-d4\n").string()},
    };
    for (const auto& args : cases) {
        const CliRun r = Korvex(args);
        // The last argument labels which case failed.
        const std::string what = args.back();
        EXPECT_EQ(r.status, 2) << what;
        EXPECT_EQ(r.out, "") << what;
        ASSERT_FALSE(r.err.empty()) << what;
        // The only newline is the final character, so the message is exactly one line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << what << ": " << r.err;
    }
}

TEST_F(Cli, MasterThinksToADepthAndAnswersWithALegalMove) {
    const CliRun r = Korvex({"think", "--level", "8", "--depth", "6", "--no-book"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("depth 6: "), std::string::npos) << r.out;
    // Searches back from the character before the final newline to find the start of the last
    // line; with a single line, npos + 1 wraps to 0, which is the whole output.
    const std::string last = r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1);
    const std::string legal = "a3-b4\nc3-d4\nc3-b4\ne3-f4\ne3-d4\ng3-h4\ng3-f4\n";
    // Each legal move is stored with its newline, so only a whole line matches.
    EXPECT_NE(legal.find(last), std::string::npos) << last;
}

// serve thinks once a line, as think would with the line's arguments, and says when it is done.
TEST_F(Cli, ServeAnswersEachLineAsThinkThenEnd) {
    const std::string position = "W:Wc3,e3:Bd4";
    const CliRun think = Korvex({"think", position, "--level", "3", "--seed", "1"});
    // The second request asks for level 9, which think refuses: serve writes only "end" for it,
    // complains on standard error and keeps serving. The extra spaces in the third request are
    // ignored.
    const CliRun served =
        Korvex({"serve"}, position + " --level 3 --seed 1\n" + "W:Wc3 --level 9\n" + position +
                              "   --level 3  --seed 1\n");
    EXPECT_EQ(served.status, 0);
    // The iterations' milliseconds are the machine's.
    const auto untimed = [](const std::string& out) {
        // With the timings removed, the fixed seed makes the remaining output repeatable.
        return std::regex_replace(out, std::regex(" ms [0-9]+"), "");
    };
    EXPECT_EQ(untimed(served.out), untimed(think.out + "end\nend\n" + think.out + "end\n"));
    EXPECT_NE(served.err.find("--level"), std::string::npos) << served.err;
    EXPECT_EQ(Korvex({"serve", "now"}).status, 2);
}

// The Master answers the start from its book, the move on the line after it; the seed fixes it.
TEST_F(Cli, MasterOpensFromItsBookUnlessToldNot) {
    const CliRun r = Korvex({"think", "--level", "8", "--seed", "5"});
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.out.rfind("book ", 0), 0u) << r.out;
    // Takes the text between the five characters of "book " and the first newline.
    const std::string move = r.out.substr(5, r.out.find('\n') - 5);
    EXPECT_EQ(r.out, "book " + move + "\n" + move + "\n");
    const std::string legal = "a3-b4\nc3-d4\nc3-b4\ne3-f4\ne3-d4\ng3-h4\ng3-f4\n";
    EXPECT_NE(legal.find(move + "\n"), std::string::npos) << move;
    // The same seed must pick the same book move again.
    EXPECT_EQ(Korvex({"think", "--level", "8", "--seed", "5"}).out, r.out);
    // With --no-book: a search.
    EXPECT_EQ(Korvex({"think", "--level", "8", "--depth", "2", "--no-book"}).out.find("book"),
              std::string::npos);
}

// book build scores every move of each position it follows: every first move of white, then
// the best of the replies.
TEST_F(Cli, BookBuildWritesAPositionALineThatBookShowFinds) {
    const CliRun built = Korvex({"book", "build", "--plies", "2", "--depth", "3"});
    EXPECT_EQ(built.status, 0) << built.err;
    std::istringstream lines(built.out);
    std::vector<std::string> positions;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') positions.push_back(line);
    // Two plies at depth 3 give 8 position lines: the start plus one for each of White's 7 first
    // moves. Lines starting with '#' are skipped.
    ASSERT_EQ(positions.size(), 8u) << built.out;
    EXPECT_EQ(positions[0].rfind("W:Wa3,c3,e3,g3,b2,d2,f2,h2,a1,c1,e1,g1:", 0), 0u);
    // After e3-f4, h6-g5 gives a man away to a forced capture: the search answers a lone move
    // without weighing it, so the build must play it out to see the loss.
    for (const std::string& p : positions) {
        // Only the position after e3-f4 (Black to move) is checked. Its score follows " h6-g5 ",
        // which is 7 characters long.
        if (p.rfind("B:Wf4,a3,c3,g3,", 0) != 0) continue;
        const std::size_t at = p.find(" h6-g5 ");
        ASSERT_NE(at, std::string::npos) << p;
        EXPECT_LT(std::stoi(p.substr(at + 7)), -100) << p;
    }
    const CliRun shown = Korvex({"book", "show"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_NE(shown.out.find("\nW:Wa3,c3,e3,g3,b2,d2,f2,h2,a1,c1,e1,g1:"), std::string::npos);
    // A position the book lacks is reported rather than refused; depth 1 and an unknown subcommand
    // are refused with status 2.
    EXPECT_NE(Korvex({"book", "show", "W:Wc3:Bf6"}).out.find("not in the book"), std::string::npos);
    EXPECT_EQ(Korvex({"book", "build", "--depth", "1"}).status, 2);
    EXPECT_EQ(Korvex({"book", "bake"}).status, 2);
}

TEST_F(Cli, MatchPlaysEachOpeningWithBothColoursAndReports) {
    // The text after '#' is a comment. One opening played once with each colour gives two games,
    // which is why both colour pairings must appear in the PDN.
    const fs::path openings = WriteFile("openings.txt", "# one opening\nc3-d4 f6-g5  # comment\n");
    const fs::path pdn = dir_ / "games.pdn";
    // No endgame tables: solving the small endings first costs a minute under the sanitizers,
    // and this is about the games and the report.
    const CliRun r =
        Korvex({"match", "--no-tables", "--a", "level=2", "--b", "level=1", "--openings",
                openings.string(), "--jobs", "2", "--pdn", pdn.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("game 1: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("game 2: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("score "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("95 % interval"), std::string::npos) << r.out;
    const std::string games = ReadAll(pdn);
    EXPECT_NE(games.find("[White \"level=2\"]\n[Black \"level=1\"]"), std::string::npos);
    EXPECT_NE(games.find("[White \"level=1\"]\n[Black \"level=2\"]"), std::string::npos);
    EXPECT_NE(games.find("1. c3-d4 f6-g5 2. "), std::string::npos) << games;
}

}  // namespace

namespace {

// The Master's moves at depth 8 but for White's sixth, f4-g5, a man given away.
constexpr const char* PlantedBlunderGame =
    "[Event \"review\"]\n"
    "1. e3-f4 d6-c5 2. g3-h4 b6-a5 3. f2-e3 f6-g5 4. h4:f6 g7:e5:g3 5. h2:f4 e7-f6\n"
    "6. f4-g5 f6:h4 7. c3-b4 a5:c3 8. b2:d4:b6 a7:c5 *\n";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A last line without a newline is kept, and no empty line is added after it.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(Cli, AnalyseMarksTheBlunderAndWritesItsNag) {
    const std::string game = WriteFile("game.pdn", PlantedBlunderGame).string();
    const std::string out = (dir_ / "out.pdn").string();
    const CliRun r = Korvex({"analyse", game, "--depth", "8", "--write", out});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    // 16 plies (8 moves each) plus the final summary line. Index 10 is the 11th ply, White's sixth
    // move, since plies 0 to 9 are moves 1 to 5.
    ASSERT_EQ(lines.size(), 17u) << r.out;
    for (std::size_t i = 0; i < 16; ++i) {
        const bool blunder = i == 10;
        EXPECT_EQ(lines[i].ends_with(" ??"), blunder) << lines[i];
        // Only the planted move is marked, and nothing is marked with a single '?'.
        EXPECT_EQ(lines[i].ends_with(" ?"), false) << lines[i];
    }
    EXPECT_TRUE(lines[10].starts_with("6.     f4-g5")) << lines[10];
    EXPECT_NE(lines[10].find("best "), std::string::npos);
    EXPECT_TRUE(lines[16].starts_with("final -")) << lines[16];
    // What it wrote is a game the tool reads, the blunder carrying NAG 4.
    // The writer wraps its lines wherever the scores' widths put the break.
    std::string annotated = ReadAll(out);
    std::replace(annotated.begin(), annotated.end(), '\n', ' ');
    EXPECT_NE(annotated.find("6. f4-g5 $4 {"), std::string::npos) << annotated;
    const CliRun back = Korvex({"pdn", out});
    EXPECT_EQ(back.status, 0) << back.err;
}

// Each refusal must give status 2, empty output and exactly one line naming the file or option
// involved.
TEST_F(Cli, AnalyseRefusesWhatIsNoGame) {
    const std::string bad = WriteFile("bad.pdn", "1. c3-d4 c3-d4 *\n").string();
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The refused inputs are a game with an illegal second move, a missing file, '#3' past the
    // only game, a position instead of a game, no argument, and a zero time.
    const std::vector<Case> cases = {
        {{"analyse", bad}, "bad.pdn"},
        {{"analyse", (dir_ / "missing.pdn").string()}, "missing.pdn"},
        {{"analyse", bad + "#3"}, "bad.pdn"},
        {{"analyse", "W:Wc3:Bd4"}, "no game"},
        {{"analyse"}, "needs"},
        {{"analyse", bad, "--time", "0"}, "--time"},
    };
    for (const Case& c : cases) {
        const CliRun r = Korvex(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

}  // namespace
