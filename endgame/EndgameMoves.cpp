/*
 * Converts between table positions and the rules' Board and answers whether the user must capture.
 * It reports the user's captures through the rules' generator. Each reported child is turned, so
 * the user is to move again.
 */
#include "EndgameMoves.h"

#include "rules/BoardMasks.h"
#include "rules/BoardSets.h"
#include "rules/Generate.h"
#include "rules/MakeMove.h"
#include "rules/MovePool.h"

namespace endgame {

// Squares named in none of the four sets keep what EmptyBoard gives them.
Board BoardOf(const Pieces4& p) {
    Board b = EmptyBoard();
    for (int s = 0; s < NumSquares; ++s) {
        const std::uint32_t bit = std::uint32_t{1} << s;
        if (p.userMen & bit) b[s] = UserMan;
        if (p.userKings & bit) b[s] = UserKing;
        if (p.oppMen & bit) b[s] = OpponentMan;
        if (p.oppKings & bit) b[s] = OpponentKing;
    }
    return b;
}

Pieces4 PiecesOf(const Board& board) {
    const PieceSets p = PieceSetsOf(board);
    return {p.userMen, p.userKings, p.oppMen, p.oppKings};
}

bool UserCanCapture(const Pieces4& p) {
    BoardMasks m;
    m.men = p.userMen;
    m.kings = p.userKings;
    m.enemy = p.oppMen | p.oppKings;
    m.empty = ~p.Occupied();
    // Men are left to MenThatCapture; kings are checked here along each diagonal, past any run of
    // empty squares.
    if (MenThatCapture(m)) return true;
    // A king captures when the first piece along a diagonal is an enemy with an empty square
    // behind it.
    const std::uint32_t occupied = p.Occupied();
    for (std::uint32_t kings = p.userKings; kings; kings &= kings - 1) {
        const int s = __builtin_ctz(kings);
        for (int d = UpRight; d <= DownLeft; ++d) {
            int t = NeighborTable[d][s];
            while (t != NoSquare && !(occupied >> t & 1)) t = NeighborTable[d][t];
            if (t == NoSquare || !(m.enemy >> t & 1)) continue;
            const int behind = NeighborTable[d][t];
            if (behind != NoSquare && (m.empty >> behind & 1)) return true;
        }
    }
    return false;
}

void ForEachUserCapture(const Pieces4& p, void (*f)(const Pieces4& child, void* ctx), void* ctx) {
    // thread_local, so solves on several threads each keep a list of their own.
    thread_local MoveList list;
    Board board = BoardOf(p);
    std::uint8_t* mark = MovePoolMark();
    list.Prepare();
    GenerateUserMoves(list, board);
    // A list the generator flags as quiet reports nothing, so only captures reach f.
    if (!list.QuietFlag) {
        for (int i = 0; i < list.count; ++i) {
            Board after = board;
            ApplyMove(after, list.records[i], Side::User);
            // After ApplyMove the opponent is to move; Turned makes that side the user.
            f(Turned(PiecesOf(after)), ctx);
        }
    }
    // Rewinding to the mark taken before generating gives back whatever this call took from the
    // move pool.
    RewindMovePool(mark);
}

}  // namespace endgame
