// The Master with the endgame tables: it keeps every table win and every table draw, whatever
// its depth, because the tables score the positions its search reaches.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "endgame/EndgameTables.h"
#include "engine/master/MasterSearch.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"

namespace {

class MasterTables : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { endgame::SolveInMemory(3); }
};

// Every placement of three pieces whose table value a careless move would spoil: the Master,
// searching only two plies, keeps the win (or the draw) in each.
TEST_F(MasterTables, KeepsWinsAndDrawsAShallowSearchWouldLose) {
    ASSERT_GE(endgame::Pieces(GameType::Normal), 3);
    MasterSearch master(std::size_t{4} << 20);
    const std::uint8_t pieces[][3] = {{UserKing, UserMan, OpponentKing},
                                      {UserKing, UserKing, OpponentKing},
                                      {UserKing, OpponentMan, OpponentKing}};
    int checked = 0;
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
                    const MasterResult result = master.Think(request);
                    ASSERT_TRUE(result.move);
                    Board after = board;
                    ApplyMove(after, *result.move, Side::User);
                    const auto reply = endgame::Probe(after, Other(Side::User), GameType::Normal);
                    ASSERT_TRUE(reply);
                    if (value->outcome == endgame::Outcome::Win)
                        EXPECT_EQ(reply->outcome, endgame::Outcome::Loss)
                            << PositionText({board, Side::User});
                    else
                        EXPECT_NE(reply->outcome, endgame::Outcome::Win)
                            << PositionText({board, Side::User});
                    ++checked;
                }
    EXPECT_GT(checked, 20);
}

}  // namespace
