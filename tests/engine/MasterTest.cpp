// The Master level: tactics it must find within a depth budget, kings-only endings, the draw
// rules, the stop flag, and the evaluation's fairness to both sides.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/master/KingsEndgame.h"
#include "engine/master/MasterNode.h"
#include "engine/master/MasterSearch.h"
#include "engine/master/MasterTable.h"
#include "rules/DrawRules.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "rules/MovePool.h"
#include "tests/support/PositionFixtures.h"

namespace {

MasterRequest RequestFor(const Position& p, int depth, bool normalGame = true) {
    MasterRequest r;
    r.board = p.board;
    r.toMove = p.toMove;
    r.gameType = GameTypeOf(normalGame);
    r.limits.seconds = 0;
    r.limits.maxDepth = depth;
    return r;
}

std::string MoveOf(const MasterResult& r, const Position& p) {
    return r.move ? MoveText(*r.move, p.board) : "none";
}

// Master against itself from a position, each move by a node budget, until a side has no move
// or a draw rule ends the game. Returns the side left without a move, or nothing for a draw.
std::optional<Side> PlayOut(MasterSearch& master, Position p, int maxPlies) {
    DrawTracker draws(p.board, p.toMove);
    MasterHistory history;
    history.Reset(p.board, p.toMove);
    for (int ply = 0; ply < maxPlies; ++ply) {
        if (LegalMoves(p.board, p.toMove).empty()) return p.toMove;
        MasterRequest r = RequestFor(p, 60);
        r.limits.maxNodes = 20000;
        r.history = &history;
        const MovePath move = *master.Think(r).move;
        Board after = p.board;
        ApplyMove(after, move, p.toMove);
        history.Played(p.board, move, after, p.toMove);
        p = Position{after, Other(p.toMove)};
        if (draws.Record(move) != DrawRule::None) return std::nullopt;
    }
    return std::nullopt;
}

class Master : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { master = new MasterSearch(std::size_t{8} << 20); }
    static void TearDownTestSuite() { delete master; }
    void SetUp() override { master->Clear(); }
    static MasterSearch* master;
};
MasterSearch* Master::master = nullptr;

// Positions from the engine's own games in which one move is better than every other by more than
// a man and a half (each move searched twelve plies on), and a three-ply search plays another.
// Each must be found within a depth of twelve. Where two moves win by force in the same number of
// plies, either is right.
TEST_F(Master, FindsTheWinningMoveWithinADepthBudget) {
    struct Case {
        const char* position;
        const char* move;
    };
    const Case cases[] = {
        {"B:We5,d4,h4,e3,b2,h2,a1,c1:Bf8,a7,c7,b6,f6,h6,g5,b4,a3", "f8-g7"},
        {"B:Wh6,h4,g3,a1,c1:Bb8,f8,h8,c7,f6,a5,a3", "c7-b6 a5-b4"},  // a5-b4 wins in 21 plies
        {"B:Wc5,h2,a1,g1:Ba7,e7,f6,f4,h4", "h4-g3"},
        {"W:WKh8,a3,b2,d2:Bf8,b6,a5,c5", "b2-c3 h8-c3 h8-f6"},  // each wins in 15 plies
        {"W:Wf4,h4,e3,b2,c1,e1,g1:Bc7,g7,b6,d6,f6,h6,g5,a3", "b2-c3"},
        {"W:Wh6,a3,c3,e3,g3,b2,f2,a1,g1:Bd8,f8,g7,b6,d6,f6,a5,c5", "g3-h4"},
    };
    for (const Case& c : cases) {
        const Position p = PositionOf(c.position);
        master->Clear();
        const MasterResult r = master->Think(RequestFor(p, 12));
        const std::string move = MoveOf(r, p);
        EXPECT_NE((std::string(" ") + c.move + " ").find(" " + move + " "), std::string::npos)
            << c.position << ": " << move;
        EXPECT_GT(r.score, 100) << c.position;
    }
}

TEST_F(Master, PlaysEitherSideTheSame) {
    const char* positions[] = {
        "B:Wb4,f4,h4,a3,c3,e3,g3,b2,f2,a1:Bb8,d8,e7,b6,d6,f6,h6,a5,c5,e5",
        "W:WKb8,a3,g3,b2,d2,a1,c1:Bd8,f8,h8,a7,h6,a5,d4,Kg1",
    };
    for (const char* text : positions) {
        const Position p = PositionOf(text);
        const Position turned{TurnedBoard(p.board), Other(p.toMove)};
        EXPECT_EQ(MasterEvaluate(p.board, p.toMove, GameType::Normal),
                  MasterEvaluate(turned.board, turned.toMove, GameType::Normal))
            << text;
        master->Clear();  // neither think may start from what the previous one left
        const int score = master->Think(RequestFor(p, 8)).score;
        master->Clear();
        EXPECT_EQ(master->Think(RequestFor(turned, 8)).score, score) << text;
    }
}

// The search sums the squares' weights by table, the tuner weighs the feature list: the two must
// agree, or a fit would tune an evaluation the search does not play.
TEST(MasterEval, SearchScoreIsTheFeaturesWeighed) {
    const char* positions[] = {
        "W:Wb4,f4,h4,a3,c3,e3,g3,b2,f2,a1:Bb8,d8,e7,b6,d6,f6,h6,a5,c5,e5",
        "B:WKb8,a3,g3,b2,d2,a1,c1:Bd8,f8,h8,a7,h6,a5,d4,Kg1",
        "W:Wa7,c7,h2,g1:Bb2,h8,Ke1",
    };
    for (const char* text : positions)
        for (const GameType game : {GameType::Normal, GameType::Reverse}) {
            const Position p = PositionOf(text);
            MasterFeatures f;
            MasterFeaturesOf(PieceSetsOf(p.board), p.toMove, f);
            const MasterWeights& w = IsNormal(game) ? OrdinaryWeights() : ReverseWeights();
            int sum = 0;
            for (int i = 0; i < MasterFeatureCount; ++i) sum += w[i] * f[i];
            EXPECT_EQ(MasterEvaluate(p.board, p.toMove, game), sum / MasterFeatureScale)
                << text << (IsNormal(game) ? "" : " reverse");
        }
}

TEST_F(Master, ReverseGameGivesTheLastManAway) {
    // White's c3-d4 makes black take the last white man: white is left without a move, which
    // wins the reverse game and loses the ordinary one.
    const Position p = PositionOf("W:Wc3:Be5,h8");
    const MasterResult reverse = master->Think(RequestFor(p, 6, false));
    EXPECT_EQ(MoveOf(reverse, p), "c3-d4");
    EXPECT_GT(reverse.score, MasterWinBound);
    master->Clear();
    EXPECT_EQ(MoveOf(master->Think(RequestFor(p, 6, true)), p), "c3-b4");
}

TEST_F(Master, OneMoveIsPlayedAndNoMoveIsReported) {
    const Position forced = PositionOf("W:We3:Bd4,b4");
    EXPECT_EQ(MoveOf(master->Think(RequestFor(forced, 20)), forced), "e3:c5:a3");
    const Position stuck = PositionOf("W:Wa1:Bb2,c3");
    EXPECT_FALSE(master->Think(RequestFor(stuck, 20)).move);
}

TEST_F(Master, StopFlagEndsTheThinkWithALegalMove) {
    const Position p{InitialBoard(), Side::User};
    SearchStop stop;
    stop.RequestCancel();
    MasterRequest r = RequestFor(p, 60);
    r.stop = &stop;
    const MasterResult result = master->Think(r);
    ASSERT_TRUE(result.move);
    const auto legal = LegalMoves(p.board, p.toMove);
    EXPECT_NE(std::find(legal.begin(), legal.end(), *result.move), legal.end());
    EXPECT_LT(result.depth, 20);
}

TEST_F(Master, NodeBudgetIsKept) {
    MasterRequest r = RequestFor(Position{InitialBoard(), Side::User}, 60);
    r.limits.maxNodes = 5000;
    const MasterResult result = master->Think(r);
    EXPECT_TRUE(result.move);
    EXPECT_LE(result.nodes, 5001u);
}

// An iteration the budget cuts short still gives its best move once one has beaten the last
// iteration's: at some budget between the end of the iteration that first finds the winning
// move's predecessor and the end of the one that finds it, the think answers the winning move
// while reporting the shallower depth as its last finished.
TEST_F(Master, KeepsTheBestMoveOfAnUnfinishedIteration) {
    const Position p = PositionOf("B:Wh6,h4,g3,a1,c1:Bb8,f8,h8,c7,f6,a5,a3");
    const std::string winning = "c7-b6";
    int depth = 1;
    std::uint64_t before = 0, after = 0;
    for (; depth <= 12; ++depth) {
        master->Clear();
        const MasterResult r = master->Think(RequestFor(p, depth));
        if (MoveOf(r, p) == winning) {
            after = r.nodes;
            break;
        }
        before = r.nodes;
    }
    ASSERT_GT(after, before) << "the winning move is not found within depth 12";
    ASSERT_GT(depth, 1);
    bool kept = false;
    for (std::uint64_t budget = before + 1; budget < after && !kept;
         budget += std::max<std::uint64_t>(1, (after - before) / 64)) {
        master->Clear();
        MasterRequest r = RequestFor(p, depth);
        r.limits.maxNodes = budget;
        const MasterResult result = master->Think(r);
        kept = MoveOf(result, p) == winning && result.depth == depth - 1;
    }
    EXPECT_TRUE(kept);
}

// With a time per move the think goes on until the time is spent, less a margin of a few
// milliseconds, and is cut short there: here by a clock that moves a millisecond each time it
// is read.
TEST_F(Master, SearchesUntilTheTimeIsSpent) {
    using namespace std::chrono_literals;
    for (const double seconds : {0.05, 0.3}) {
        SearchStop stop;
        SearchStop::Clock::time_point now{};
        stop.SetClock([&now] { return now += 1ms; });
        MasterRequest r = RequestFor(Position{InitialBoard(), Side::User}, 60);
        r.limits.seconds = seconds;
        r.stop = &stop;
        master->Clear();
        const MasterResult result = master->Think(r);
        EXPECT_TRUE(result.move);
        EXPECT_EQ(stop.StopReason(), SearchStop::Reason::TimeUp) << seconds;
        const double used = std::chrono::duration<double>(now.time_since_epoch()).count();
        EXPECT_GE(used, seconds - 0.006) << seconds;
        EXPECT_LE(used, seconds + 0.002) << seconds;
    }
}

// MakeChild follows a move by what it changes; the result must be what the position made anew
// from the board after the move would be, for every move along games of random moves (men's and
// kings' captures, promotions, a promotion in the middle of a capture).
TEST(MasterNode, ChildrenAreWhatTheirBoardsMakeAnew) {
    EnsureMovePool();
    std::uint32_t seed = 12345;
    int captures = 0, kingCaptures = 0, promotions = 0;
    // Besides the opening: a man crowned on d8 in the middle of its capture, which goes on as a
    // king's (b6xd8xh4), and kings of both sides with men.
    const Position starts[] = {
        Position{InitialBoard(), Side::User},
        PositionOf("W:Wb6,h2,c1:Bc7,f6,Kb2"),
        PositionOf("W:WKb8,a3,g3,b2,d2,a1,c1:Bd8,f8,h8,a7,h6,a5,d4,Kg1"),
    };
    for (int game = 0; game < 60; ++game) {
        const Position& start = starts[game % 3];
        MasterNode n = RootNode(start.board, start.toMove, 0);
        for (int ply = 0; ply < 200; ++ply) {
            MasterNodeLists lists;
            GenerateNodeMoves(n, lists);
            // Quiet moves are read off the square sets: the same moves, in the same order
            // (the table names moves by index), as the generator lists.
            const std::vector<MovePath> legal = LegalMoves(n.board, n.side);
            ASSERT_EQ(lists.list.count, legal.size());
            for (std::size_t i = 0; i < legal.size(); ++i)
                ASSERT_EQ(PathToString(lists.list.records[i]), PathToString(legal[i]));
            if (lists.list.count == 0) break;
            for (int i = 0; i < lists.list.count; ++i) {
                const MovePath& m = lists.list.records[i];
                MasterNode child;
                MakeChild(n, m, lists.capture, child);
                Board after = n.board;
                ApplyMove(after, m, n.side);
                const MasterNode fresh = RootNode(after, Other(n.side), 0);
                ASSERT_EQ(child.board, fresh.board) << PathToString(m);
                EXPECT_EQ(child.key, fresh.key);
                EXPECT_EQ(ChildKey(n, m, lists.capture), fresh.key);
                EXPECT_EQ(child.sets.userMen, fresh.sets.userMen);
                EXPECT_EQ(child.sets.userKings, fresh.sets.userKings);
                EXPECT_EQ(child.sets.oppMen, fresh.sets.oppMen);
                EXPECT_EQ(child.sets.oppKings, fresh.sets.oppKings);
                EXPECT_EQ(child.sets.empty, fresh.sets.empty);
                EXPECT_EQ(child.material, fresh.material);
                // The evaluation's sums follow the move too, and score as the sets do anew.
                EXPECT_EQ(child.sums, fresh.sums);
                for (const GameType type : {GameType::Normal, GameType::Reverse})
                    EXPECT_EQ(MasterEvaluate(child.sets, child.side, type, child.sums),
                              MasterEvaluate(after, child.side, type));
                const bool king = (n.board[m.first()] & KingBit) != 0;
                captures += lists.capture;
                kingCaptures += lists.capture && king;
                promotions += !king && (child.board[m.last()] & KingBit);
            }
            seed = seed * 1664525u + 1013904223u;
            const int pick = static_cast<int>((seed >> 8) % lists.list.count);
            MasterNode next;
            MakeChild(n, lists.list.records[pick], lists.capture, next);
            n = next;
        }
    }
    EXPECT_GT(captures, 100);
    EXPECT_GT(kingCaptures, 10);
    EXPECT_GT(promotions, 10);
}

TEST(KingsEndgame, KnowsWonAndDrawnMaterial) {
    struct Case {
        const char* position;
        bool won;
    };
    const Case cases[] = {
        // Three kings with the long diagonal taken win, whoever moves.
        {"W:WKa1,Kc1,Ke1:BKh2", true},
        {"B:WKa1,Kc1,Ke1:BKh2", true},
        // A lone king on the long diagonal cannot be driven off it.
        {"W:WKg1,Kc1,Ke1:BKa1", false},
        {"W:WKc1,Ke1:BKh2", false},  // two kings do not win
        {"W:WKc1:BKh2", false},
        // A capture at once wins any of them.
        {"W:WKa1:BKc3", true},
    };
    for (const Case& c : cases) {
        const Position p = PositionOf(c.position);
        std::uint32_t strong = 0;
        int lone = -1;
        for (int s = 0; s < NumSquares; ++s) {
            if (p.board[s] == UserKing) strong |= 1u << s;
            if (p.board[s] == OpponentKing) lone = s;
        }
        const int plies = KingsPliesToWin(strong, lone, p.toMove == Side::User);
        EXPECT_EQ(plies >= 0, c.won) << c.position << " " << plies;
        if (c.won) {
            EXPECT_LE(plies, KingMovesPlies) << c.position;
        }
    }
}

TEST_F(Master, ConvertsThreeKingsAgainstOneBeforeTheDrawRule) {
    struct Case {
        const char* position;
        Side lone;
    };
    const Case cases[] = {
        {"W:WKa1,Kc1,Ke1:BKh2", Side::Opponent},
        {"B:WKa1,Kc1,Ke1:BKh2", Side::Opponent},
        {"W:WKb8:BKa1,Kc1,Ke1", Side::User},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayOut(*master, PositionOf(c.position), 2 * KingMovesPlies), c.lone)
            << c.position;
}

TEST_F(Master, HoldsTheDrawnEndings) {
    for (const char* text : {"B:WKg1,Kc1,Ke1:BKa1", "W:WKc1,Ke1:BKh2", "B:WKc1,Ke1:BKh2"}) {
        const Position p = PositionOf(text);
        EXPECT_EQ(PlayOut(*master, p, 4 * KingMovesPlies), std::nullopt) << text;
        master->Clear();
        EXPECT_LT(std::abs(master->Think(RequestFor(p, 12)).score), 50) << text;
    }
}

// The side a man down takes a draw by repetition when the game's own positions offer one.
TEST_F(Master, RepetitionOfTheGamesPositionsIsADraw) {
    const Position start = PositionOf("W:WKa1:BKh8,c7");
    MasterHistory history;
    history.Reset(start.board, start.toMove);
    Position p = start;
    for (const char* text : {"a1-b2", "h8-g7", "b2-a1", "g7-h8"}) {
        const MovePath m = *ParseMoveText(text);
        Board after = p.board;
        ApplyMove(after, m, p.toMove);
        history.Played(p.board, m, after, p.toMove);
        p = Position{after, Other(p.toMove)};
    }
    EXPECT_EQ(history.KingPlies(), 4);
    ASSERT_EQ(history.ReversibleKeys().size(), 5u);
    EXPECT_EQ(history.ReversibleKeys().front(), history.ReversibleKeys().back());

    EXPECT_LT(master->Think(RequestFor(p, 10)).score, -50);
    master->Clear();
    MasterRequest r = RequestFor(p, 10);
    r.history = &history;
    EXPECT_EQ(master->Think(r).score, 0);
    // With contempt the draw is worth a little less than nothing to the side thinking, and
    // still more than the man down.
    master->Clear();
    r.contempt = 15;
    EXPECT_EQ(master->Think(r).score, -15);

    // A man's move ends the run of positions that can come back.
    const MovePath man = *ParseMoveText("c7-d6");
    Board after = p.board;
    history.Played(p.board, man, after, Side::Opponent);
    EXPECT_EQ(history.KingPlies(), 0);
    EXPECT_EQ(history.ReversibleKeys().size(), 1u);
}

TEST(MasterTable, KeepsWhatItStoresAndTellsKeysApart) {
    MasterTable table(1 << 16);
    const PieceSets sets = PieceSetsOf(InitialBoard());
    const std::uint64_t user = ZobristKey(sets, Side::User);
    const std::uint64_t opponent = ZobristKey(sets, Side::Opponent);
    EXPECT_NE(user, opponent);
    table.Store(user, 37, 5, Bound::Lower, 3);
    const auto e = table.Probe(user);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->score, 37);
    EXPECT_EQ(e->depth, 5);
    EXPECT_EQ(e->bound(), Bound::Lower);
    EXPECT_EQ(e->move, 4);
    EXPECT_EQ(e->key, user);
    // A negative score and depth come back as they went in.
    table.Store(opponent, -2345, -3, Bound::Exact, 0);
    EXPECT_EQ(table.Probe(opponent)->score, -2345);
    EXPECT_EQ(table.Probe(opponent)->depth, -3);
    // A result without a best move keeps the one the entry knew.
    table.Store(user, 12, 6, Bound::Upper, -1);
    EXPECT_EQ(table.Probe(user)->move, 4);
    // Win scores are kept relative to the node and read back relative to the root.
    EXPECT_EQ(ScoreFromTable(ScoreToTable(MasterWin - 9, 4), 6), MasterWin - 11);
    table.Clear();
    EXPECT_FALSE(table.Probe(user).has_value());
}

}  // namespace

// The search's speed work must leave its tree alone: at a fixed depth from an empty table it
// visits exactly these nodes and picks these moves (ordinary and reverse game, quiet openings,
// captures and kings). The evaluation's weights shape the tree too: a new fit recounts them.
TEST_F(Master, FixedDepthTreeIsUnchanged) {
    struct Case {
        const char* position;
        bool normalGame;
        int depth;
        std::uint64_t nodes;
        const char* move;
    };
    const Case cases[] = {
        {"W:Wa1,c1,e1,g1,b2,d2,f2,h2,a3,c3,e3,g3:Bb6,d6,f6,h6,a7,c7,e7,g7,b8,d8,f8,h8", true, 9,
         28874, "c3-b4"},
        {"B:Wb4,f4,h4,a3,c3,e3,g3,b2,f2,a1:Bb8,d8,e7,b6,d6,f6,h6,a5,c5,e5", true, 9, 9255, "b8-a7"},
        {"B:WKb8,a3,g3,b2,d2,a1,c1:Bd8,f8,h8,a7,h6,a5,d4,Kg1", true, 8, 79184, "h6-g5"},
        {"B:Wh6,g5,h4,a3,e3,g3,d2:Bf8,h8,c7,e7,d6,c5,e5,Ka1", false, 9, 32472, "f8-g7"},
    };
    for (const Case& c : cases) {
        const Position p = PositionOf(c.position);
        master->Clear();
        const MasterResult r = master->Think(RequestFor(p, c.depth, c.normalGame));
        EXPECT_EQ(r.nodes, c.nodes) << c.position;
        EXPECT_EQ(MoveOf(r, p), c.move) << c.position;
    }
}
