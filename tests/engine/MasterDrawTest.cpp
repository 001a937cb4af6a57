// The Master's search carries the draw rules' counts from node to node: they must stay what the
// game's judge counts, or the search would draw (or play on) where the game does not.
#include <gtest/gtest.h>

#include <random>

#include "EngineTestSupport.h"
#include "engine/master/KingsEndgame.h"
#include "engine/master/MasterHistory.h"
#include "engine/master/MasterNode.h"
#include "engine/master/MasterSearch.h"
#include "rules/DrawRules.h"
#include "rules/MovePool.h"

namespace {

TEST(MasterDraws, CountsFollowTheJudgeMoveByMove) {
    EnsureMovePool();
    // Endings in which the counts run (kings on both sides, short endings, the long diagonal)
    // and a middle game in which they keep starting afresh.
    const char* starts[] = {
        "W:WKc1,Ke1,Kg1:BKh8",  "B:WKc1,a3:BKf8",          "W:WKa1,Kc1:BKh8,Kf8",
        "W:WKe1,a3:BKd8,f6,h6", "W:WKe1,a1,c1:BKd8,b8,f8", "W:Wa3,c3,e3,g3:Bb6,d6,f6,h6",
        "B:WKc3,e1,g1:BKh8,b6",
    };
    std::mt19937 random(7);
    int played = 0;
    for (const char* text : starts) {
        SCOPED_TRACE(text);
        std::string error;
        const auto start = ParsePosition(text, error);
        ASSERT_TRUE(start) << error;
        for (int game = 0; game < 20; ++game) {
            DrawTracker tracker(start->board, start->toMove);
            MasterHistory history;
            history.Reset(start->board, start->toMove);
            MasterNode node = RootNode(start->board, start->toMove, 0);
            MasterNodeLists lists;
            for (int ply = 0; ply < 80; ++ply) {
                GenerateNodeMoves(node, lists);
                if (lists.list.count == 0 || tracker.rule() != DrawRule::None) break;
                const MovePath move =
                    lists.list.records[random() % static_cast<unsigned>(lists.list.count)];
                MasterNode child;
                MakeChild(node, move, lists.capture, child);
                const Board before = tracker.board();
                tracker.Record(move);
                history.Played(before, move, tracker.board(), node.side);
                ASSERT_EQ(child.material, MaterialOf(tracker.board())) << "ply " << ply;
                ASSERT_EQ(child.counts, tracker.counts()) << "ply " << ply;
                ASSERT_EQ(history.Counts(), tracker.counts()) << "ply " << ply;
                ASSERT_EQ(
                    CountedDraw(child.counts, child.material) != DrawRule::None,
                    tracker.rule() != DrawRule::None && tracker.rule() != DrawRule::Repetition)
                    << "ply " << ply;
                node = child;
                ++played;
            }
        }
    }
    EXPECT_GT(played, 1000);  // the walks went deep enough to reach the counts
}

// Two kings against one: a win in a few moves is the search's only while the count allows it.
TEST(MasterDraws, AWinTheCountsForbidIsNoWin) {
    PrepareKingsEndgame();
    // A placement the kings win in five to nine plies, White to move, with no capture at once.
    Board board = EmptyBoard();
    bool found = false;
    for (int a = 0; a < NumSquares && !found; ++a)
        for (int b = a + 1; b < NumSquares && !found; ++b)
            for (int k = 0; k < NumSquares && !found; ++k) {
                if (k == a || k == b) continue;
                const int plies = KingsPliesToWin((1u << a) | (1u << b), k, true);
                if (plies < 5 || plies > 9) continue;
                board = EmptyBoard();
                board[a] = board[b] = UserKing;
                board[k] = OpponentKing;
                found = true;
            }
    ASSERT_TRUE(found);
    MasterSearch master(std::size_t{8} << 20);
    MasterRequest request;
    request.board = board;
    request.toMove = Side::User;
    request.limits.seconds = 0;
    request.limits.maxDepth = 10;
    EXPECT_GT(master.Think(request).score, MasterWinBound / 2 - MasterWin + MasterKnownWin)
        << "a win while the count is fresh";

    // The same position after each side has made four king moves: White's fifth move must take.
    MasterHistory history;
    history.Reset(board, Side::User);
    const Material m = MaterialOf(board);
    DrawCounts counts;
    for (int i = 0; i < 4; ++i)
        counts =
            counts.After(Side::User, m, m, true, false).After(Side::Opponent, m, m, true, false);
    history.Resume(counts);
    request.history = &history;
    master.Clear();
    EXPECT_LT(std::abs(master.Think(request).score), 100) << "drawn by the count";
}

}  // namespace
