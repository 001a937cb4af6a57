#include "Generate.h"

#include <cstring>

#include "BoardMasks.h"
#include "MovePool.h"
#include "SideTraits.h"

namespace {

constexpr Direction kManOrder[4] = {DownRight, DownLeft, UpLeft, UpRight};

inline std::uint8_t Next(int d, int s) {
    return NeighborTable[d][s];
}

// The square two steps from s along d: where a man lands when it jumps.
constexpr auto JumpTable = [] {
    std::array<std::array<std::uint8_t, 33>, 5> t{};
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s <= 32; ++s) t[d][s] = NeighborTable[d][NeighborTable[d][s]];
    return t;
}();

// How many squares lie from s along d to the edge.
constexpr auto RayLengths = [] {
    std::array<std::array<std::uint8_t, 33>, 5> t{};
    for (int d = UpRight; d <= DownLeft; ++d)
        for (int s = 0; s < NumSquares; ++s)
            for (int n = NeighborTable[d][s]; n != NoSquare; n = NeighborTable[d][n]) ++t[d][s];
    return t;
}();

// The generators' own work list; one per thread, like the pool.
MoveList& WorkList() {
    thread_local MoveList work;
    return work;
}

inline void Append(MoveList& list, const MovePath& path) {
    if (list.count >= MaxListRecords) {
        list.Overflow = 1;
        return;
    }
    list.records[list.count++] = path;
}

// A continuation l of record i: the first one grows the record in place, later ones are copies
// of the record as grown, differing only in their last square.
inline void AddContinuation(MoveList& list, int i, const MovePath& current, std::uint8_t l) {
    if (!list.ExtensionFlag) {
        MovePath& rec = list.records[i];
        rec.squares[rec.count++] = l;
        list.ExtensionFlag = 1;
        return;
    }
    MovePath copy = current;
    copy.squares[copy.count++] = l;
    Append(list, copy);
}

inline MovePath TwoSquarePath(std::uint8_t from, std::uint8_t to) {
    MovePath p;
    p.count = 2;
    p.squares[0] = from;
    p.squares[1] = to;
    return p;
}

// The first enemy piece met walking from s along d over empty squares, or NoSquare.
template <Side S, Direction D>
inline int FirstEnemy(const Board& board, int s) {
    int x = Next(D, s);
    while (board[x] & EmptyBit) x = Next(D, x);
    return (board[x] & SideTraits<S>::EnemyBit) ? x : NoSquare;
}

// The king walks below read the board as two square sets: what is empty, and the enemy pieces
// that may still be taken (those already jumped are left out, so they only block).

// A king's capture test from l along D: the first piece met is a takeable enemy with an empty
// square behind it. The same answer as the probes give on the board the sets were taken from.
template <Direction D>
inline bool TakesAlong(int l, std::uint32_t empty, std::uint32_t enemy) {
    const int x = NearestOf<D>(RayMasks[D][l] & ~empty);
    if (x == NoSquare || !((enemy >> x) & 1u)) return false;
    const int behind = Next(D, x);
    return behind != NoSquare && ((empty >> behind) & 1u);
}

// The empty squares in a row behind x along D.
template <Direction D>
inline std::uint32_t LandingsBehind(int x, std::uint32_t empty) {
    const std::uint32_t ray = RayMasks[D][x];
    const int y = NearestOf<D>(ray & ~empty);
    return y == NoSquare ? ray : BetweenMasks[x][y];
}

// Takes the square of `set` nearest along D out of it.
template <Direction D>
inline std::uint8_t PopNearest(std::uint32_t& set) {
    const int s = NearestOf<D>(set);
    set &= ~(std::uint32_t{1} << s);
    return static_cast<std::uint8_t>(s);
}

// The landings behind x that allow a capture along a crossing diagonal, or all of them when none
// does (the landing rule).
template <Direction D>
inline std::uint32_t AllowedLandings(std::uint32_t landings, std::uint32_t empty,
                                     std::uint32_t enemy) {
    std::uint32_t passed = 0;
    for (std::uint32_t rest = landings; rest; rest &= rest - 1) {
        const int l = __builtin_ctz(rest);
        if (TakesAlong<CrossFirst(D)>(l, empty, enemy) ||
            TakesAlong<CrossSecond(D)>(l, empty, enemy))
            passed |= std::uint32_t{1} << l;
    }
    return passed ? passed : landings;
}

// One direction of a king on s: appends its first captures along D (with the landing rule) to
// the work list and answers how many empty squares lie in a row from s, for its quiet group.
template <Direction D>
inline std::uint8_t KingDirection(std::uint8_t s, std::uint32_t empty, std::uint32_t enemy,
                                  MoveList& work) {
    const std::uint32_t ray = RayMasks[D][s];
    const int x = NearestOf<D>(ray & ~empty);
    if (x == NoSquare) return RayLengths[D][s];
    // Each diagonal step changes the row by one.
    const int rows = RowOf(x) - RowOf(s);
    const auto run = static_cast<std::uint8_t>((rows < 0 ? -rows : rows) - 1);
    if (!((enemy >> x) & 1u)) return run;
    const std::uint32_t landings = LandingsBehind<D>(x, empty);
    for (std::uint32_t add = AllowedLandings<D>(landings, empty, enemy); add;)
        Append(work, TwoSquarePath(s, PopNearest<D>(add)));
    return run;
}

// The squares a path passes over, read the king way (every square between two landings) or the
// men's way (the middle of each jump). Every square of the path must be a board square.
inline std::uint32_t PassedSquares(const MovePath& path, bool kingReading) {
    std::uint32_t passed = 0;
    if (kingReading) {
        for (int k = 0; k + 1 < path.count; ++k)
            passed |= BetweenMasks[path.squares[k]][path.squares[k + 1]];
    } else {
        for (int k = 0; k + 1 < path.count; ++k)
            passed |= JumpMiddleMasks[path.squares[k]][path.squares[k + 1]];
    }
    return passed;
}

// One direction of a king sequence's next capture, from the current path's last square. `empty`
// counts the start square once the sequence has made more than three captures; `enemy` leaves
// out the pieces the path has jumped.
template <Direction D>
void ExtendKingAlong(MoveList& work, int i, const MovePath& current, std::uint32_t empty,
                     std::uint32_t enemy) {
    const int x = NearestOf<D>(RayMasks[D][current.last()] & ~empty);
    if (x == NoSquare || !((enemy >> x) & 1u)) return;
    const std::uint32_t landings = LandingsBehind<D>(x, empty);
    if (!landings) return;
    // The landings of the third capture are judged by a fourth one, for which the start square
    // already counts as empty.
    const std::uint32_t probeEmpty =
        current.count == 3 ? empty | (std::uint32_t{1} << current.first()) : empty;
    for (std::uint32_t add = AllowedLandings<D>(landings, probeEmpty, enemy); add;)
        AddContinuation(work, i, current, PopNearest<D>(add));
}

// Grows the men's sequences; those that promote move on to the work list.
template <Side S>
void ExtendMen(MoveList& list, MoveList& work, Board& board) {
    using T = SideTraits<S>;
    int i = 0;
    while (i < list.count) {
        const MovePath current = list.records[i];
        if (current.count >= MaxPathSquares) {
            ++i;
            continue;
        }
        const std::uint8_t start = current.first();
        const std::uint8_t startCode = board[start];
        if (current.count > 3) board[start] = Empty;
        list.ExtensionFlag = 0;
        bool promoted = false;
        const int e = current.last();
        for (const Direction d : kManOrder) {
            const int n = Next(d, e);
            if (!(board[n] & T::EnemyBit)) continue;
            const std::uint8_t l = Next(d, n);
            if (!(board[l] & EmptyBit) || ((PassedSquares(current, false) >> n) & 1u)) continue;
            if ((d == T::Forward1 || d == T::Forward2) && T::IsPromotion(l)) {
                MovePath promotedPath = current;
                promotedPath.squares[promotedPath.count++] = l;
                Append(work, promotedPath);
                promoted = true;
            } else {
                AddContinuation(list, i, current, l);
            }
        }
        const bool removed = promoted && !list.ExtensionFlag;
        if (removed) {
            std::memmove(&list.records[i], &list.records[i + 1],
                         sizeof(MovePath) * static_cast<std::size_t>(list.count - i - 1));
            --list.count;
        }
        board[start] = startCode;
        if (!list.ExtensionFlag && !removed) ++i;
    }
}

// Grows the king sequences (kings, and men promoted during the capture). They read the board
// through the square sets taken at the start; the start square is the only one that changes.
template <Side S>
void ExtendKings(MoveList& work, std::uint32_t empty, std::uint32_t enemy) {
    int i = 0;
    while (i < work.count) {
        work.ExtensionFlag = 0;
        const MovePath current = work.records[i];
        if (current.count >= MaxPathSquares) {
            ++i;
            continue;
        }
        const std::uint32_t emptyNow =
            current.count > 3 ? empty | (std::uint32_t{1} << current.first()) : empty;
        const std::uint32_t takeable = enemy & ~PassedSquares(current, true);
        ExtendKingAlong<UpRight>(work, i, current, emptyNow, takeable);
        ExtendKingAlong<UpLeft>(work, i, current, emptyNow, takeable);
        ExtendKingAlong<DownRight>(work, i, current, emptyNow, takeable);
        ExtendKingAlong<DownLeft>(work, i, current, emptyNow, takeable);
        if (!work.ExtensionFlag) ++i;
    }
}

// A man's first captures from s, in the men's direction order; those that promote go to the
// work list.
template <Side S>
inline void ManFirstCaptures(const Board& board, std::uint8_t s, MoveList& list, MoveList& work) {
    using T = SideTraits<S>;
    for (const Direction d : kManOrder) {
        if (!(board[Next(d, s)] & T::EnemyBit)) continue;
        const std::uint8_t l = JumpTable[d][s];
        if (!(board[l] & EmptyBit)) continue;
        const bool forward = d == T::Forward1 || d == T::Forward2;
        Append(forward && T::IsPromotion(l) ? work : list, TwoSquarePath(s, l));
    }
}

// The work list's records follow the men's, as far as the list has room.
inline void AppendWorkList(MoveList& list, const MoveList& work) {
    const int room = MaxListRecords - list.count;
    const int moved = work.count < room ? work.count : room;
    std::memcpy(&list.records[list.count], work.records,
                sizeof(MovePath) * static_cast<std::size_t>(moved));
    list.count = static_cast<std::uint16_t>(list.count + moved);
    if (moved < work.count) list.Overflow = 1;
}

// One pass over the board finds the first captures and, in case there are none, writes the
// quiet groups at the pool's cursor as it goes. The cursor only moves when the side has no
// capture, so the bytes are scratch otherwise; they need no more room than the quiet list would.
template <Side S>
void Generate(MoveList& list, Board& board) {
    using T = SideTraits<S>;
    MoveList& work = WorkList();
    work.ExtensionFlag = 0;
    work.count = 0;
    work.QuietFlag = 0;
    work.Overflow = 0;
    MovePool& pool = ThePool();
    if (!pool.cursor) GrowMovePool();
    std::uint8_t* out = pool.cursor;

    // Most positions have no capture: then the men's jumps need not be tried one by one.
    const BoardMasks m = MasksOf(board, T::Man, T::King, T::EnemyBit);
    const std::uint32_t jumpers = MenThatCapture(m);
    const std::uint32_t step1 = m.men & NeighborSet<T::Forward1>(m.empty);
    const std::uint32_t step2 = m.men & NeighborSet<T::Forward2>(m.empty);
    if (jumpers) {
        // The side must capture, so its quiet groups are not needed: only captures are sought.
        for (std::uint32_t own = jumpers | m.kings; own; own &= own - 1) {
            const auto s = static_cast<std::uint8_t>(__builtin_ctz(own));
            if (m.kings & (std::uint32_t{1} << s)) {
                KingDirection<UpRight>(s, m.empty, m.enemy, work);
                KingDirection<UpLeft>(s, m.empty, m.enemy, work);
                KingDirection<DownRight>(s, m.empty, m.enemy, work);
                KingDirection<DownLeft>(s, m.empty, m.enemy, work);
            } else {
                ManFirstCaptures<S>(board, s, list, work);
            }
        }
    } else {
        // Only kings can capture: men that cannot step are passed over.
        for (std::uint32_t own = step1 | step2 | m.kings; own; own &= own - 1) {
            const auto s = static_cast<std::uint8_t>(__builtin_ctz(own));
            const std::uint32_t bit = std::uint32_t{1} << s;
            if (m.kings & bit) {
                const int upRight = KingDirection<UpRight>(s, m.empty, m.enemy, work);
                const int upLeft = KingDirection<UpLeft>(s, m.empty, m.enemy, work);
                const int downRight = KingDirection<DownRight>(s, m.empty, m.enemy, work);
                const int downLeft = KingDirection<DownLeft>(s, m.empty, m.enemy, work);
                out[0] = static_cast<std::uint8_t>(s + PoolKing);
                out[1] = static_cast<std::uint8_t>(upRight * 16 + upLeft);
                out[2] = static_cast<std::uint8_t>(downRight * 16 + downLeft);
                out += (out[1] | out[2]) ? 3 : 0;
            } else {
                *out = static_cast<std::uint8_t>(s + PoolStep1);
                out += (step1 & bit) ? 1 : 0;
                *out = static_cast<std::uint8_t>(s + PoolStep2);
                out += (step2 & bit) ? 1 : 0;
            }
        }
    }
    if (list.count) ExtendMen<S>(list, work, board);
    if (work.count) ExtendKings<S>(work, m.empty, m.enemy);
    if (work.count) AppendWorkList(list, work);
    list.Overflow = static_cast<std::uint8_t>(list.Overflow | work.Overflow);
    if (list.count == 0) {
        list.QuietFlag = 1;
        list.quietStart = pool.cursor;
        pool.cursor = out;
    }
}

}  // namespace

void GenerateOpponentMoves(MoveList& list, Board& board) {
    Generate<Side::Opponent>(list, board);
}
void GenerateUserMoves(MoveList& list, Board& board) {
    Generate<Side::User>(list, board);
}

namespace {
// The square-by-square reading, kept for hand-made paths that name squares off the board.
bool PathPassesOverWalk(const MovePath& path, std::uint16_t square, const Board& board,
                        bool kingSteps) {
    if (path.count == 0) return false;
    if (kingSteps || (board[path.squares[0]] & KingBit)) {
        for (int k = 0; k + 1 < path.count; ++k) {
            const int a = path.squares[k], b = path.squares[k + 1];
            // Squares outside the board (a hand-made path) have no direction.
            const int d = (a | b) < NumSquares ? DirectionTable[a][b] : int{NoDirection};
            if (d == NoDirection) continue;
            for (int s = Next(d, a); s != b && s != NoSquare; s = Next(d, s))
                if (s == square) return true;
        }
        return false;
    }
    for (int k = 0; k + 1 < path.count; ++k)
        if (JumpMiddle(path.squares[k], path.squares[k + 1]) == square) return true;
    return false;
}
}  // namespace

bool PathPassesOver(const MovePath& path, std::uint16_t square, const Board& board,
                    bool kingSteps) {
    if (path.count == 0) return false;
    if (square >= NumSquares || path.count > MaxPathSquares)
        return PathPassesOverWalk(path, square, board, kingSteps);
    std::uint8_t squares = 0;
    for (int k = 0; k < path.count; ++k) squares |= path.squares[k];
    if (squares >= NumSquares) return PathPassesOverWalk(path, square, board, kingSteps);
    const bool kingReading = kingSteps || (board[path.squares[0]] & KingBit);
    return (PassedSquares(path, kingReading) >> square) & 1u;
}

template <Side S, Direction D>
std::uint8_t CaptureProbe(std::uint16_t square, const Board& board) {
    const int x = FirstEnemy<S, D>(board, square);
    if (x == NoSquare) return 0;
    return (board[Next(D, x)] & EmptyBit) ? 8 : 0;
}

template <Side S, Direction D>
bool CaptureProbe(std::uint16_t square, const Board& board, const MovePath& path) {
    const int x = FirstEnemy<S, D>(board, square);
    if (x == NoSquare || !(board[Next(D, x)] & EmptyBit)) return false;
    return !PathPassesOver(path, static_cast<std::uint16_t>(x), board, true);
}

#define KORVEX_PROBES(S)                                                                    \
    template std::uint8_t CaptureProbe<S, UpRight>(std::uint16_t, const Board&);            \
    template std::uint8_t CaptureProbe<S, UpLeft>(std::uint16_t, const Board&);             \
    template std::uint8_t CaptureProbe<S, DownRight>(std::uint16_t, const Board&);          \
    template std::uint8_t CaptureProbe<S, DownLeft>(std::uint16_t, const Board&);           \
    template bool CaptureProbe<S, UpRight>(std::uint16_t, const Board&, const MovePath&);   \
    template bool CaptureProbe<S, UpLeft>(std::uint16_t, const Board&, const MovePath&);    \
    template bool CaptureProbe<S, DownRight>(std::uint16_t, const Board&, const MovePath&); \
    template bool CaptureProbe<S, DownLeft>(std::uint16_t, const Board&, const MovePath&);
KORVEX_PROBES(Side::User)
KORVEX_PROBES(Side::Opponent)
#undef KORVEX_PROBES

namespace {
template <Side S>
std::uint8_t PlainProbe(Direction dir, std::uint16_t square, const Board& board) {
    switch (dir) {
        case UpRight:
            return CaptureProbe<S, UpRight>(square, board);
        case UpLeft:
            return CaptureProbe<S, UpLeft>(square, board);
        case DownRight:
            return CaptureProbe<S, DownRight>(square, board);
        case DownLeft:
            return CaptureProbe<S, DownLeft>(square, board);
        default:
            return 0;
    }
}
template <Side S>
bool PathProbe(Direction dir, std::uint16_t square, const Board& board, const MovePath& path) {
    switch (dir) {
        case UpRight:
            return CaptureProbe<S, UpRight>(square, board, path);
        case UpLeft:
            return CaptureProbe<S, UpLeft>(square, board, path);
        case DownRight:
            return CaptureProbe<S, DownRight>(square, board, path);
        case DownLeft:
            return CaptureProbe<S, DownLeft>(square, board, path);
        default:
            return false;
    }
}
}  // namespace

std::uint8_t CaptureProbe(Side side, Direction dir, std::uint16_t square, const Board& board) {
    return side == Side::User ? PlainProbe<Side::User>(dir, square, board)
                              : PlainProbe<Side::Opponent>(dir, square, board);
}

bool CaptureProbe(Side side, Direction dir, std::uint16_t square, const Board& board,
                  const MovePath& path) {
    return side == Side::User ? PathProbe<Side::User>(dir, square, board, path)
                              : PathProbe<Side::Opponent>(dir, square, board, path);
}
