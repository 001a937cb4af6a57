// The Master with the endgame tables: it keeps every table win and every table draw, whatever
// its depth, because the tables score the positions its search reaches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "EngineTestSupport.h"
#include "endgame/EndgameTables.h"
#include "engine/master/MasterNode.h"
#include "engine/master/MasterSearch.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"

namespace {

class MasterTables : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { endgame::SolveInMemory(3); }
};

// Every placement of three pieces whose table value a careless move would spoil, and whether
// the Master, searching only two plies, keeps the win (or the draw) there.
struct Kept {
    int positions = 0, kept = 0;
    int tableScores = 0;  // answers with a man on the board scored as a win the tables promise
    std::string firstLost;
};

Kept KeptAtDepthTwo(bool useTables) {
    MasterSearch master(std::size_t{4} << 20);
    const std::uint8_t pieces[][3] = {{UserKing, UserMan, OpponentKing},
                                      {UserKing, UserKing, OpponentKing},
                                      {UserKing, OpponentMan, OpponentKing}};
    Kept k;
    for (const auto& set : pieces)
        for (int a = 0; a < NumSquares; a += 3)
            for (int b = 1; b < NumSquares; b += 5)
                for (int c = 2; c < NumSquares; c += 7) {
                    if (a == b || b == c || a == c) continue;
                    Board board = EmptyBoard();
                    board[a] = set[0];
                    board[b] = set[1];
                    board[c] = set[2];
                    const auto value = endgame::Probe(board, Side::User, GameType::Normal);
                    if (!value || value->plies == 0) continue;
                    // Only positions in which some move would change the value are telling.
                    const auto moves = LegalMoves(board, Side::User);
                    bool spoilable = false;
                    for (const MovePath& m : moves) {
                        Board after = board;
                        ApplyMove(after, m, Side::User);
                        const auto reply = endgame::Probe(after, Side::Opponent, GameType::Normal);
                        const bool keeps = reply && ((value->outcome == endgame::Outcome::Win &&
                                                      reply->outcome == endgame::Outcome::Loss) ||
                                                     (value->outcome == endgame::Outcome::Draw &&
                                                      reply->outcome != endgame::Outcome::Win));
                        spoilable = spoilable || !keeps;
                    }
                    if (!spoilable || value->outcome == endgame::Outcome::Loss) continue;
                    MasterRequest request;
                    request.board = board;
                    request.toMove = Side::User;
                    request.limits.seconds = 0;
                    request.limits.maxDepth = 2;
                    request.useTables = useTables;
                    const MasterResult result = master.Think(request);
                    if (!result.move) continue;
                    Board after = board;
                    ApplyMove(after, *result.move, Side::User);
                    const auto reply = endgame::Probe(after, Other(Side::User), GameType::Normal);
                    const bool kept = reply && (value->outcome == endgame::Outcome::Win
                                                    ? reply->outcome == endgame::Outcome::Loss
                                                    : reply->outcome != endgame::Outcome::Win);
                    ++k.positions;
                    k.tableScores += set[1] != UserKing &&
                                     std::abs(result.score) >= MasterKnownWin - MaxMasterPly &&
                                     std::abs(result.score) < MasterWinBound;
                    k.kept += kept;
                    if (!kept && k.firstLost.empty())
                        k.firstLost = PositionText({board, Side::User});
                }
    return k;
}

TEST_F(MasterTables, KeepsWinsAndDrawsAShallowSearchWouldLose) {
    ASSERT_GE(endgame::Pieces(GameType::Normal), 3);
    const Kept k = KeptAtDepthTwo(true);
    EXPECT_GT(k.positions, 20);
    EXPECT_EQ(k.kept, k.positions) << k.firstLost;
}

// Told not to use them, the same search mostly scores by its own lights (a man that promotes
// into the kings' endings it knows still gives a known win): the switch a match measures them
// with.
TEST_F(MasterTables, ToldNotToUseThemItScoresOnItsOwn) {
    const Kept with = KeptAtDepthTwo(true), without = KeptAtDepthTwo(false);
    EXPECT_GT(without.positions, 20);
    EXPECT_LT(2 * without.tableScores, with.tableScores)
        << without.tableScores << " against " << with.tableScores;
}

}  // namespace
