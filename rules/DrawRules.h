// Draws by the rules of 64-square draughts: a tracker fed the start of a game and then each move,
// which says whether the game is now drawn and by which rule. Both game types use it unchanged.
#pragma once

#include <cstdint>
#include <vector>

#include "Board.h"
#include "Generate.h"
#include "MovePath.h"

enum class DrawRule : std::uint8_t {
    None,
    Repetition,  // the same position with the same side to move for the third time
    KingMoves,   // both sides have kings; 15 moves each with kings only, nothing captured
    ThreeKings,  // three or more kings against a lone king; no win within 15 moves
    FourOrFive,  // 4-5 pieces, kings on both sides, no capture or promotion for 30 moves
    SixOrSeven,  // 6-7 pieces, the same for 60 moves
};

// "threefold repetition", ... for messages and records.
const char* DrawRuleText(DrawRule rule);

// The rules count moves the way players do: one move is one move of each side, so 15 moves are
// 30 plies. See DESIGN.md for the text these counts follow.
constexpr int KingMovesPlies = 30;
constexpr int ThreeKingsMoves = 15;  // moves of the side with the kings
constexpr int FourOrFivePlies = 60;
constexpr int SixOrSevenPlies = 120;

class DrawTracker {
  public:
    DrawTracker();
    DrawTracker(const Board& board, Side toMove);

    // Starts over from a position, as at the start of a game or after a setup.
    void Reset(const Board& board, Side toMove);
    // Makes a legal move of the side to move and answers the rule that now draws the game, or
    // None. Whether the side now to move has any move at all is the caller's question: a side
    // without a move has lost (or won, in the reverse game), which comes before any draw.
    DrawRule Record(const MovePath& move);

    DrawRule rule() const { return rule_; }
    const Board& board() const { return board_; }
    Side toMove() const { return toMove_; }

  private:
    struct Material {
        int men[2] = {0, 0};
        int kings[2] = {0, 0};
        bool operator==(const Material&) const = default;
    };
    struct Seen {
        Board board;
        Side toMove;
    };

    static Material Count(const Board& board);
    DrawRule Judge() const;

    Board board_{};
    Side toMove_ = Side::User;
    Material material_;
    std::vector<Seen> reversible_;  // positions since the last man move or capture, this one last
    int kingOnlyPlies_ = 0;         // king moves without a capture in a row, both sides with kings
    int balancePlies_ = 0;          // plies since the material last changed
    int strongMoves_ = 0;           // moves of the side with three or more kings, same material
    DrawRule rule_ = DrawRule::None;
};

// Who has won, or whether the game is drawn, in the tracker's current position.
enum class Verdict : std::uint8_t { Playing, UserWins, OpponentWins, Drawn };
struct Judgement {
    Verdict verdict = Verdict::Playing;
    DrawRule rule = DrawRule::None;
};
// The side to move without a move loses the ordinary game and wins the reverse game; only then
// are the draw rules asked.
Judgement JudgeGame(const DrawTracker& tracker, bool normalGame);
