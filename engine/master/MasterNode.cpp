#include "engine/master/MasterNode.h"

#include "engine/master/MasterTable.h"
#include "rules/BoardSets.h"
#include "rules/MoveListing.h"
#include "rules/MovePool.h"

MasterNode RootNode(const Board& board, Side toMove, int kingPlies, const DrawCounts& counts) {
    MasterNode n;
    n.board = board;
    n.board[NoSquare] = OffBoard;
    n.sets = PieceSetsOf(n.board);
    n.side = toMove;
    n.key = ZobristKey(n.sets, toMove);
    n.kingPlies = kingPlies;
    n.material = MaterialOf(n.sets.userMen, n.sets.userKings, n.sets.oppMen, n.sets.oppKings);
    n.counts = counts;
    n.sums = MasterSumsOf(n.sets);
    return n;
}

// A side that can capture lists its moves by the generator, which walks the board.
void GenerateBoardMoves(const MasterNode& n, MasterNodeLists& lists) {
    MoveList& list = lists.list;
    MovePool& pool = ThePool();
    std::uint8_t* const mark = pool.cursor;
    Board work = n.board;  // the generator changes its board during the call
    GenerateMoves(n.side, list, work);
    lists.capture = !list.QuietFlag;
    if (list.QuietFlag) {
        *pool.cursor = 0;  // the terminator; the list is decoded at once and not kept
        int count = 0;
        ForEachPoolMove(list.quietStart, n.side, [&](const MovePath& p) {
            if (count < MaxListRecords) list.records[count++] = p;
        });
        list.count = static_cast<std::uint16_t>(count);
        pool.cursor = mark;
    }
}
