// Draws by the rules of 64-square draughts, and the one judge of a game's end: a tracker fed the
// start of a game and then each move says whether the game is now drawn and by which rule, and
// JudgeGame adds the side without a move. The counts behind every rule but repetition are a
// small value (DrawCounts) that a search carries from node to node, so the search, the game and
// the command line judge alike. Both game types use the rules unchanged.
#pragma once

#include <cstdint>
#include <vector>

#include "Board.h"
#include "BoardSets.h"
#include "Generate.h"
#include "MovePath.h"

enum class DrawRule : std::uint8_t {
    None,
    Repetition,    // the same position with the same side to move for the third time
    KingMoves,     // both sides have kings; 15 moves each with kings only, nothing captured
    ThreeKings,    // three or more kings against a lone king; no win within 15 moves
    FourOrFive,    // 4-5 pieces, kings on both sides, no capture or promotion for 30 moves
    SixOrSeven,    // 6-7 pieces, the same for 60 moves
    LongDiagonal,  // three pieces, one a king, against a king on the long diagonal: 5 moves
    FewPieces,     // two kings, a king and a man, or a king against a king: 5 moves
};

// "the same position for the third time", ... for messages and records.
const char* DrawRuleText(DrawRule rule);
// The article of the federation's rules that names the draw ("7.2.3" ...), or "" for None.
const char* DrawRuleArticle(DrawRule rule);

// The rules count moves the way players do: one move is one move of each side, so 15 moves are
// 30 plies. See DESIGN.md for the text these counts follow.
constexpr int KingMovesPlies = 30;
constexpr int ThreeKingsMoves = 15;  // moves of the side with the kings
constexpr int FourOrFivePlies = 60;
constexpr int SixOrSevenPlies = 120;
constexpr int ShortEndingMoves = 5;  // LongDiagonal and FewPieces: moves of the stronger side

// Pieces of each kind, index 0 for the user's side (White), 1 for the opponent's.
struct Material {
    std::uint8_t men[2] = {0, 0};
    std::uint8_t kings[2] = {0, 0};
    bool operator==(const Material&) const = default;
    int Pieces(int side) const { return men[side] + kings[side]; }
    int Pieces() const { return Pieces(0) + Pieces(1); }
};
Material MaterialOf(const Board& board);
Material MaterialOf(const PieceSets& p);
Material MaterialOf(std::uint32_t userMen, std::uint32_t userKings, std::uint32_t oppMen,
                    std::uint32_t oppKings);

// What the draw rules count, move by move, except repetition (which needs the positions).
struct DrawCounts {
    std::uint8_t kingOnlyPlies = 0;  // king moves without a capture in a row, both with kings
    std::uint8_t balancePlies = 0;   // plies since the material last changed
    std::uint8_t strongMoves = 0;    // moves of the side against a lone king, same material
    std::uint8_t diagonalMoves = 0;  // of those, the ones made with the lone king on a1-h8
    bool operator==(const DrawCounts&) const = default;

    // The counts after a move of `mover` that changed the material from `before` to `after`.
    // kingMoved: the moving piece was a king. loneKingOnDiagonal: the other side's kings stood
    // on the long diagonal when the move was made (asked only when it has a lone king).
    // Inline: the Master's search advances the counts on every move it makes.
    DrawCounts After(Side mover, const Material& before, const Material& after, bool kingMoved,
                     bool loneKingOnDiagonal) const;
    // The same for `move` of `mover`, made on `before` and leaving `after`: what the game's judge
    // and the Master's history both count.
    DrawCounts AfterMove(Side mover, const Board& before, const MovePath& move,
                         const Board& after) const;
};
namespace drawcounts {
inline std::uint8_t Bump(std::uint8_t n) {
    return n == 255 ? n : static_cast<std::uint8_t>(n + 1);
}
inline bool LoneKing(const Material& m, int side) {
    return m.men[side] == 0 && m.kings[side] == 1;
}
}  // namespace drawcounts

inline DrawCounts DrawCounts::After(Side mover, const Material& before, const Material& after,
                                    bool kingMoved, bool loneKingOnDiagonal) const {
    using drawcounts::Bump;
    DrawCounts c = *this;
    const int us = SideIndex(mover), them = 1 - us;
    const bool captured = after.Pieces(them) < before.Pieces(them);
    const bool bothKings = after.kings[0] > 0 && after.kings[1] > 0;
    c.kingOnlyPlies = (kingMoved && !captured && bothKings) ? Bump(kingOnlyPlies) : 0;
    if (after == before) {
        c.balancePlies = Bump(balancePlies);
        if (drawcounts::LoneKing(after, them)) {
            c.strongMoves = Bump(strongMoves);
            if (loneKingOnDiagonal) c.diagonalMoves = Bump(diagonalMoves);
        }
    } else {
        // The move that sets up a new balance starts the counts; it is not one of them.
        c.balancePlies = c.strongMoves = c.diagonalMoves = 0;
    }
    return c;
}

// Whether a side reduced to a lone king (no men, one king) has it on the long diagonal a1-h8,
// which 7.2.7 asks of every move. The kings are square sets.
bool LoneKingOnLongDiagonal(const Material& material, std::uint32_t userKings,
                            std::uint32_t oppKings);
// The rule that the counts draw the game by with this material, or None.
DrawRule CountedDraw(const DrawCounts& counts, const Material& material);

// How many more plies `winner` may take, with this material, to make the capture or promotion
// that starts the counts afresh before they draw the game (the ply that would draw counts: a
// conversion on it still comes first). toMove: the side to move now; loneKingOnDiagonal: the
// lone king, if any, stands on a1-h8 now (7.2.7 is counted only then). A large number when no
// count applies. Meant for a search that knows a win in so many plies and must know whether
// the game's counts leave room for it.
int PliesBeforeCountedDraw(const DrawCounts& counts, const Material& material, Side toMove,
                           Side winner, bool loneKingOnDiagonal);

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
    const DrawCounts& counts() const { return counts_; }
    // How many times the current position has stood, this time included.
    int Occurrences() const;

  private:
    struct Seen {
        Board board;
        Side toMove;
    };

    DrawRule Judge() const;

    Board board_{};
    Side toMove_ = Side::User;
    Material material_;
    DrawCounts counts_;
    std::vector<Seen> reversible_;  // positions since the last man move or capture, this one last
    DrawRule rule_ = DrawRule::None;
};

// Who has won, or whether the game is drawn, in the tracker's current position.
enum class Verdict : std::uint8_t { Playing, UserWins, OpponentWins, Drawn };
struct Judgement {
    Verdict verdict = Verdict::Playing;
    DrawRule rule = DrawRule::None;
    bool operator==(const Judgement&) const = default;
};
// The side to move without a move loses the ordinary game and wins the reverse game; only then
// are the draw rules asked.
Judgement JudgeGame(const DrawTracker& tracker, GameType type);

// A whole game judged move by move: where it ends by the rules (the number of moves played
// before the end, or moves.size() when it is still going on there) and how.
struct GameJudgement {
    Judgement judgement;
    std::size_t endsAfter = 0;
};
GameJudgement JudgeMoves(const Board& start, Side toMove, const std::vector<MovePath>& moves,
                         GameType type);
