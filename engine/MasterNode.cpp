#include "MasterNode.h"

#include "MasterTable.h"
#include "rules/BoardMasks.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "rules/MovePool.h"

namespace {

// A king's capture along D from s: the first piece met is an enemy with an empty square behind.
template <Direction D>
bool KingTakes(int s, std::uint32_t occupied, std::uint32_t enemy, std::uint32_t empty) {
    const int x = NearestOf<D>(RayMasks[D][s] & occupied);
    if (x == NoSquare || !((enemy >> x) & 1u)) return false;
    const int behind = NeighborTable[D][x];
    return behind != NoSquare && ((empty >> behind) & 1u);
}

}  // namespace

Side OtherSide(Side s) {
    return s == Side::User ? Side::Opponent : Side::User;
}

MasterNode RootNode(const Board& board, Side toMove, int kingPlies) {
    MasterNode n;
    n.board = board;
    n.board[NoSquare] = OffBoard;
    n.sets = PieceSetsOf(n.board);
    n.side = toMove;
    n.key = ZobristKey(n.sets, toMove);
    n.kingPlies = kingPlies;
    return n;
}

void GenerateNodeMoves(const MasterNode& n, MasterNodeLists& lists) {
    MoveList& list = lists.list;
    list.Prepare();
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

void MakeChild(const MasterNode& n, const MovePath& move, bool capture, MasterNode& child) {
    child.board = n.board;
    ApplyMove(child.board, move, n.side == Side::User ? 0 : 1);
    child.sets = PieceSetsOf(child.board);
    child.side = OtherSide(n.side);
    child.key = ZobristKey(child.sets, child.side);
    const bool kingMove = (n.board[move.first()] & KingBit) != 0;
    child.kingPlies = (kingMove && !capture) ? n.kingPlies + 1 : 0;
}

bool CanCapture(const PieceSets& p, Side side) {
    BoardMasks m;
    const bool user = side == Side::User;
    m.men = user ? p.userMen : p.oppMen;
    m.kings = user ? p.userKings : p.oppKings;
    m.enemy = user ? (p.oppMen | p.oppKings) : (p.userMen | p.userKings);
    m.empty = p.empty;
    if (MenThatCapture(m)) return true;
    const std::uint32_t occupied = ~p.empty;
    for (std::uint32_t k = m.kings; k; k &= k - 1) {
        const int s = __builtin_ctz(k);
        if (KingTakes<UpRight>(s, occupied, m.enemy, m.empty) ||
            KingTakes<UpLeft>(s, occupied, m.enemy, m.empty) ||
            KingTakes<DownRight>(s, occupied, m.enemy, m.empty) ||
            KingTakes<DownLeft>(s, occupied, m.enemy, m.empty))
            return true;
    }
    return false;
}

bool HasQuietMove(const PieceSets& p, Side side) {
    const bool user = side == Side::User;
    const std::uint32_t men = user ? p.userMen : p.oppMen;
    const std::uint32_t kings = user ? p.userKings : p.oppKings;
    const std::uint32_t e = p.empty;
    const std::uint32_t anyWay = NeighborSet<UpRight>(e) | NeighborSet<UpLeft>(e) |
                                 NeighborSet<DownRight>(e) | NeighborSet<DownLeft>(e);
    const std::uint32_t forward = user ? (NeighborSet<UpRight>(e) | NeighborSet<UpLeft>(e))
                                       : (NeighborSet<DownRight>(e) | NeighborSet<DownLeft>(e));
    return (men & forward) || (kings & anyWay);
}
