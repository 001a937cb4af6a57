// The Master on several threads: helpers share the table with the caller's thread, end when it
// ends, and leave its answer sound. CI runs these under ThreadSanitizer; they end by a depth or
// a node budget, never by the clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/master/MasterSearch.h"
#include "rules/MoveListing.h"
#include "rules/Notation.h"
#include "tests/support/PositionFixtures.h"

namespace {

MasterRequest RequestFor(const Position& p, int depth, int threads) {
    MasterRequest r;
    r.board = p.board;
    r.toMove = p.toMove;
    r.limits.seconds = 0;
    r.limits.maxDepth = depth;
    r.threads = threads;
    return r;
}

TEST(MasterThreads, TwoThreadsFindTheWinningMoveToTheFullDepth) {
    MasterSearch master(std::size_t{8} << 20);
    const Position p = PositionOf("B:We5,d4,h4,e3,b2,h2,a1,c1:Bf8,a7,c7,b6,f6,h6,g5,b4,a3");
    const MasterResult one = master.Think(RequestFor(p, 9, 1));
    master.Clear();
    const MasterResult two = master.Think(RequestFor(p, 9, 2));
    ASSERT_TRUE(two.move);
    EXPECT_EQ(MoveText(*two.move, p.board), "f8-g7");
    EXPECT_EQ(two.depth, 9);
    EXPECT_GT(two.score, 100);
    // The helper's nodes are counted too.
    EXPECT_GT(two.nodes, one.nodes / 2);
}

// The caller's budget ends the think, and the helpers with it, again and again with the table
// kept: each answer is a legal move.
TEST(MasterThreads, HelpersEndWithTheCallersBudget) {
    MasterSearch master(std::size_t{4} << 20);
    const Position p{InitialBoard(), Side::User};
    const auto legal = LegalMoves(p.board, p.toMove);
    for (int think = 0; think < 4; ++think) {
        MasterRequest r = RequestFor(p, 60, 3);
        r.limits.maxNodes = 20000;
        const MasterResult result = master.Think(r);
        ASSERT_TRUE(result.move);
        EXPECT_NE(std::find(legal.begin(), legal.end(), *result.move), legal.end());
    }
}

// A cancel raised before the think ends it at once, helpers and all.
TEST(MasterThreads, CancelEndsEveryThread) {
    MasterSearch master(std::size_t{4} << 20);
    SearchStop stop;
    stop.RequestCancel();
    MasterRequest r = RequestFor(Position{InitialBoard(), Side::User}, 60, 2);
    r.stop = &stop;
    EXPECT_TRUE(master.Think(r).move);
    EXPECT_EQ(stop.StopReason(), SearchStop::Reason::Cancelled);
}

}  // namespace
