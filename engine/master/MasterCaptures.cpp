#include "engine/master/MasterCaptures.h"

#include <array>
#include <cstring>

#include "rules/BoardMasks.h"
#include "rules/SideTraits.h"

// The board generator's capture walk, step for step, with every look at a square made on the
// square sets instead: the search reaches the identical tree, without a board to copy or walk.
// The order of directions, of squares and of the work list below is what fixes that tree.

namespace {

constexpr Direction kManOrder[4] = {DownRight, DownLeft, UpLeft, UpRight};

constexpr std::uint32_t Bit(int s) {
    return std::uint32_t{1} << s;
}

// The bit of each square, and none for NoSquare: one step off the board is in no set.
constexpr auto SquareBits = [] {
    std::array<std::uint32_t, NumSquares + 1> t{};
    for (int s = 0; s < NumSquares; ++s) t[s] = Bit(s);
    return t;
}();

inline bool In(std::uint32_t set, int s) {
    return (set & SquareBits[s]) != 0;
}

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

// The first continuation of record i grows it in place; later ones copy it as it was.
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

inline MovePath TwoSquarePath(int from, int to) {
    MovePath p;
    p.count = 2;
    p.squares[0] = static_cast<std::uint8_t>(from);
    p.squares[1] = static_cast<std::uint8_t>(to);
    return p;
}

// A king's capture test from l along D: the first piece met is a takeable enemy with an empty
// square behind it.
template <Direction D>
inline bool TakesAlong(int l, std::uint32_t empty, std::uint32_t enemy) {
    const int x = NearestOf<D>(RayMasks[D][l] & ~empty);
    if (x == NoSquare || !((enemy >> x) & 1u)) return false;
    return In(empty, NeighborTable[D][x]);
}

// The empty squares in a row behind x along D.
template <Direction D>
inline std::uint32_t LandingsBehind(int x, std::uint32_t empty) {
    const std::uint32_t ray = RayMasks[D][x];
    const int y = NearestOf<D>(ray & ~empty);
    return y == NoSquare ? ray : BetweenMasks[x][y];
}

template <Direction D>
inline std::uint8_t PopNearest(std::uint32_t& set) {
    const int s = NearestOf<D>(set);
    set &= ~Bit(s);
    return static_cast<std::uint8_t>(s);
}

// The landings that allow a capture along a crossing diagonal.
template <Direction D>
inline std::uint32_t CrossingLandings(std::uint32_t landings, std::uint32_t empty,
                                      std::uint32_t enemy) {
    std::uint32_t passed = 0;
    for (std::uint32_t rest = landings; rest; rest &= rest - 1) {
        const int l = __builtin_ctz(rest);
        if (TakesAlong<CrossFirst(D)>(l, empty, enemy) ||
            TakesAlong<CrossSecond(D)>(l, empty, enemy))
            passed |= Bit(l);
    }
    return passed;
}

// The landings that allow a capture along a crossing diagonal, or all when none does.
template <Direction D>
inline std::uint32_t AllowedLandings(std::uint32_t landings, std::uint32_t empty,
                                     std::uint32_t enemy) {
    const std::uint32_t passed = CrossingLandings<D>(landings, empty, enemy);
    return passed ? passed : landings;
}

// The first records of the work list (a bit each) known to have no continuation.
using TerminalRecords = std::uint64_t;

// A king's first captures from s along D. When no landing allows a capture along a crossing
// diagonal, only the piece beyond the landings may still be taken (the one behind them is
// already jumped), from every landing alike; if it cannot be, the records are terminal.
template <Direction D>
inline void KingFirstCaptures(int s, std::uint32_t empty, std::uint32_t enemy, MoveList& work,
                              TerminalRecords& terminal) {
    const int x = NearestOf<D>(RayMasks[D][s] & ~empty);
    if (x == NoSquare || !((enemy >> x) & 1u)) return;
    const std::uint32_t landings = LandingsBehind<D>(x, empty);
    if (!landings) return;
    const int before = work.count;
    const std::uint32_t crossing = CrossingLandings<D>(landings, empty, enemy);
    for (std::uint32_t add = crossing ? crossing : landings; add;)
        Append(work, TwoSquarePath(s, PopNearest<D>(add)));
    if (!crossing && !TakesAlong<D>(NearestOf<D>(landings), empty, enemy))
        for (int i = before; i < work.count && i < 64; ++i) terminal |= TerminalRecords{1} << i;
}

inline std::uint32_t KingPassed(const MovePath& path) {
    std::uint32_t passed = 0;
    for (int k = 0; k + 1 < path.count; ++k)
        passed |= BetweenMasks[path.squares[k]][path.squares[k + 1]];
    return passed;
}

inline std::uint32_t MenPassed(const MovePath& path) {
    std::uint32_t passed = 0;
    for (int k = 0; k + 1 < path.count; ++k)
        passed |= JumpMiddleMasks[path.squares[k]][path.squares[k + 1]];
    return passed;
}

// One direction of a king sequence's next capture. The landings of the third capture are
// judged by a fourth, for which the start square already counts as empty.
template <Direction D>
void ExtendKingAlong(MoveList& work, int i, const MovePath& current, std::uint32_t empty,
                     std::uint32_t enemy) {
    const int x = NearestOf<D>(RayMasks[D][current.last()] & ~empty);
    if (x == NoSquare || !((enemy >> x) & 1u)) return;
    const std::uint32_t landings = LandingsBehind<D>(x, empty);
    if (!landings) return;
    const std::uint32_t probeEmpty = current.count == 3 ? empty | Bit(current.first()) : empty;
    for (std::uint32_t add = AllowedLandings<D>(landings, probeEmpty, enemy); add;)
        AddContinuation(work, i, current, PopNearest<D>(add));
}

// Grows the men's sequences; those that promote move on to the work list as kings.
template <Side S>
void ExtendMen(MoveList& list, MoveList& work, std::uint32_t empty, std::uint32_t enemy,
               std::uint32_t jumpStarts) {
    using T = SideTraits<S>;
    int i = 0;
    while (i < list.count) {
        const MovePath current = list.records[i];
        if (current.count >= MaxPathSquares) {
            ++i;
            continue;
        }
        // After one jump the man goes on only from a square some jump starts from: the jump
        // back over the piece it took would land on its start square, which is not empty.
        if (current.count == 2 && !((jumpStarts >> current.last()) & 1u)) {
            list.ExtensionFlag = 0;
            ++i;
            continue;
        }
        // The man's own square is free to land on once it has made three captures.
        const std::uint32_t emptyNow = current.count > 3 ? empty | Bit(current.first()) : empty;
        const std::uint32_t jumped = MenPassed(current);
        list.ExtensionFlag = 0;
        bool promoted = false;
        const int e = current.last();
        for (const Direction d : kManOrder) {
            const int n = NeighborTable[d][e];
            if (!In(enemy & ~jumped, n)) continue;
            const std::uint8_t l = NeighborTable[d][n];
            if (!In(emptyNow, l)) continue;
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
        if (!list.ExtensionFlag && !removed) ++i;
    }
}

// Grows the king sequences: kings, and men crowned during the capture.
void ExtendKings(MoveList& work, std::uint32_t empty, std::uint32_t enemy,
                 TerminalRecords terminal) {
    int i = 0;
    while (i < work.count) {
        work.ExtensionFlag = 0;
        const MovePath current = work.records[i];
        if (current.count >= MaxPathSquares || (i < 64 && ((terminal >> i) & 1u))) {
            ++i;
            continue;
        }
        const std::uint32_t emptyNow = current.count > 3 ? empty | Bit(current.first()) : empty;
        const std::uint32_t takeable = enemy & ~KingPassed(current);
        ExtendKingAlong<UpRight>(work, i, current, emptyNow, takeable);
        ExtendKingAlong<UpLeft>(work, i, current, emptyNow, takeable);
        ExtendKingAlong<DownRight>(work, i, current, emptyNow, takeable);
        ExtendKingAlong<DownLeft>(work, i, current, emptyNow, takeable);
        if (!work.ExtensionFlag) ++i;
    }
}

// A man's first captures from s; those that reach the far row go to the work list. jumps[d]:
// the squares a jump along d starts from.
template <Side S>
inline void ManFirstCaptures(int s, const std::uint32_t (&jumps)[5], MoveList& list,
                             MoveList& work) {
    using T = SideTraits<S>;
    for (const Direction d : kManOrder) {
        if (!((jumps[d] >> s) & 1u)) continue;
        const int l = NeighborTable[d][NeighborTable[d][s]];
        const bool forward = d == T::Forward1 || d == T::Forward2;
        Append(forward && T::IsPromotion(l) ? work : list, TwoSquarePath(s, l));
    }
}

// Whether every record of the list is known to end where it stands.
inline bool AllTerminal(const MoveList& list, TerminalRecords terminal) {
    return list.count < 64 && terminal == (TerminalRecords{1} << list.count) - 1;
}

inline void AppendWorkList(MoveList& list, const MoveList& work) {
    const int room = MaxListRecords - list.count;
    const int moved = work.count < room ? work.count : room;
    std::memcpy(&list.records[list.count], work.records,
                sizeof(MovePath) * static_cast<std::size_t>(moved));
    list.count = static_cast<std::uint16_t>(list.count + moved);
    if (moved < work.count) list.Overflow = 1;
}

// Only kings capture: their records go straight to the list, with nothing before them.
void KingsOnlyCaptures(const BoardMasks& m, MoveList& list) {
    TerminalRecords terminal = 0;
    for (std::uint32_t own = m.kings; own; own &= own - 1) {
        const int s = __builtin_ctz(own);
        KingFirstCaptures<UpRight>(s, m.empty, m.enemy, list, terminal);
        KingFirstCaptures<UpLeft>(s, m.empty, m.enemy, list, terminal);
        KingFirstCaptures<DownRight>(s, m.empty, m.enemy, list, terminal);
        KingFirstCaptures<DownLeft>(s, m.empty, m.enemy, list, terminal);
    }
    if (!AllTerminal(list, terminal)) ExtendKings(list, m.empty, m.enemy, terminal);
}

template <Side S>
bool Captures(const PieceSets& sets, MoveList& list) {
    const BoardMasks m = SideMasks(sets, S);
    // Squares from which a jump along each direction finds an enemy and an empty square behind.
    const std::uint32_t jumps[5] = {0, JumpSet<UpRight>(m), JumpSet<UpLeft>(m),
                                    JumpSet<DownRight>(m), JumpSet<DownLeft>(m)};
    const std::uint32_t jumpStarts =
        jumps[UpRight] | jumps[UpLeft] | jumps[DownRight] | jumps[DownLeft];
    const std::uint32_t jumpers = m.men & jumpStarts;
    if (!jumpers) {
        KingsOnlyCaptures(m, list);
        return list.count > 0;
    }
    MoveList& work = WorkList();
    work.Prepare();
    TerminalRecords terminal = 0;
    for (std::uint32_t own = jumpers | m.kings; own; own &= own - 1) {
        const int s = __builtin_ctz(own);
        if (m.kings & Bit(s)) {
            KingFirstCaptures<UpRight>(s, m.empty, m.enemy, work, terminal);
            KingFirstCaptures<UpLeft>(s, m.empty, m.enemy, work, terminal);
            KingFirstCaptures<DownRight>(s, m.empty, m.enemy, work, terminal);
            KingFirstCaptures<DownLeft>(s, m.empty, m.enemy, work, terminal);
        } else {
            ManFirstCaptures<S>(s, jumps, list, work);
        }
    }
    ExtendMen<S>(list, work, m.empty, m.enemy, jumpStarts);
    if (work.count && !AllTerminal(work, terminal)) ExtendKings(work, m.empty, m.enemy, terminal);
    if (work.count) AppendWorkList(list, work);
    list.Overflow = static_cast<std::uint8_t>(list.Overflow | work.Overflow);
    return list.count > 0;
}

}  // namespace

bool GenerateSetCaptures(const PieceSets& sets, Side side, MoveList& list) {
    return side == Side::User ? Captures<Side::User>(sets, list)
                              : Captures<Side::Opponent>(sets, list);
}
