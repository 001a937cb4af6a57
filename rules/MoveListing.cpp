#include "MoveListing.h"

#include <memory>

#include "MovePool.h"

std::vector<MovePath> LegalMoves(const Board& board, Side side) {
    auto list = std::make_unique<MoveList>();
    list->Prepare();
    Board work = board;
    std::uint8_t* mark = MovePoolMark();
    GenerateMoves(side, *list, work);
    std::vector<MovePath> moves;
    if (!list->QuietFlag) {
        moves.assign(list->records, list->records + list->count);
    } else {
        *ThePool().cursor = 0;  // terminator, not kept: the cursor goes back to the mark below
        ForEachPoolMove(list->quietStart, side, [&](const MovePath& p) { moves.push_back(p); });
    }
    RewindMovePool(mark);
    return moves;
}
