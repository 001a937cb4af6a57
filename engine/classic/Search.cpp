#include "engine/classic/Search.h"

#include <array>

#include "rules/BoardSets.h"
#include "rules/MoveListing.h"
#include "rules/MovePool.h"
#include "rules/SideTraits.h"

namespace {

// The material of a position's masks, from the computer's side (kings mask: kings only); the
// search starts from it and then follows each move's change.
// Bit counting by hand: without a popcount instruction in the baseline target the library's
// version is a call. Two 32-bit sets share one 64-bit word, and every byte ends up holding the
// count of its own eight squares.
inline std::uint64_t ByteCounts(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    return (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
}

inline int MaterialFromKey(const PositionKey& key) {
    const std::uint32_t opponent = key.occupied & ~key.user;
    // Opponent in the low half, user in the high half; a man counts 1 and a king 4 (once as a
    // piece, three times more as a king): at most 32 a byte, so no byte carries into the next.
    const std::uint64_t pieces = opponent | (std::uint64_t{key.user} << 32);
    const std::uint64_t kings = pieces & (key.kings | (std::uint64_t{key.kings} << 32));
    const std::uint64_t c = ByteCounts(pieces) + 3 * ByteCounts(kings);
    const auto sum = [](std::uint64_t half) {
        return static_cast<int>((static_cast<std::uint32_t>(half) * 0x01010101u) >> 24);
    };
    return sum(c) - sum(c >> 32);
}

// The square masks of a board, kept up to date move by move: building them from the 32 squares
// at every node cost more than the few bit operations of a move. kings holds real kings only.
// material is what MaterialFromKey gives for the masks, kept along too: most nodes are horizon
// positions, which need nothing else.
struct Masks {
    std::uint32_t occupied;
    std::uint32_t user;
    std::uint32_t kings;
    int material;
};

// At the root, from the board's square sets; then move by move.
inline Masks NodeMasksOf(const Board& board) {
    const PieceSets p = PieceSetsOf(board);
    const PositionKey k{~p.empty, p.Pieces(Side::User), p.userKings | p.oppKings};
    return {k.occupied, k.user, k.kings, MaterialFromKey(k)};
}

template <Side S>
int Search(SearchState& st, const Board& board, const Masks& masks, int alpha, int beta, int ply);

// What a capture changed on the node board: the squares emptied and the landing square.
struct Capture {
    std::uint32_t cleared;
    int last;
};

// The board and masks ApplyMove and MasksOf would give, without rebuilding either: the squares
// passed over are cleared, then the piece lands. A man's steps are jumps, so the squares between
// are the jumped ones; a generated path never lands on a square it passed over.
template <Side S, bool WriteBoard>
[[gnu::always_inline]] inline Capture MakeCapture(const Board& board, const Masks& masks,
                                                  Board& node, const std::uint8_t* squares,
                                                  int count, Masks& next) {
    using T = SideTraits<S>;
    const int s = squares[0], t = squares[count - 1];
    std::uint32_t passed = 0, visited = 0;
    for (int k = 0; k + 1 < count; ++k) {
        passed |= BetweenMasks[squares[k]][squares[k + 1]];
        visited |= 1u << squares[k + 1];
    }
    // A man touching its far row anywhere in the sequence finishes as a king.
    constexpr std::uint32_t farRow = S == Side::User ? 0x0000000Fu : 0xF0000000u;
    const bool king = board[s] == T::King || (visited & farRow);
    const std::uint32_t tBit = 1u << t;
    const std::uint32_t cleared = passed | (1u << s);
    // A captured man is worth 1, a king 4; a man crowned on the way gains 3.
    const std::uint32_t enemy = S == Side::User ? masks.occupied & ~masks.user : masks.user;
    int gain = king && board[s] != T::King ? 3 : 0;
    for (std::uint32_t m = passed & enemy; m; m &= m - 1)
        gain += (masks.kings >> __builtin_ctz(m)) & 1 ? 4 : 1;
    next = {(masks.occupied & ~cleared) | tBit,
            (masks.user & ~(cleared | tBit)) | (S == Side::User ? tBit : 0u),
            (masks.kings & ~(cleared | tBit)) | (king ? tBit : 0u),
            S == Side::Opponent ? masks.material + gain : masks.material - gain};
    if constexpr (WriteBoard) {
        for (std::uint32_t m = cleared & ~tBit; m; m &= m - 1) node[__builtin_ctz(m)] = Empty;
        node[t] = king ? T::King : T::Man;
    }
    return {cleared, t};
}

inline void UndoCapture(const Board& board, Board& node, const Capture& c) {
    for (std::uint32_t m = c.cleared; m; m &= m - 1) {
        const int sq = __builtin_ctz(m);
        node[sq] = board[sq];
    }
    node[c.last] = board[c.last];
}

// A position at the horizon: what Search does there (a stored bound of any depth first, then
// the material), without the call. Most nodes are horizon nodes.
template <Side S>
[[gnu::always_inline]] inline int HorizonScore(SearchState& st, const Board& board,
                                               const Masks& masks, int alpha, int beta) {
    ++st.nodes;
    const PositionKey key{masks.occupied, masks.user,
                          S == Side::User ? masks.kings | ~masks.occupied : masks.kings};
    if (const PositionEntry* entry = st.table.Lookup(key); entry && entry->depth >= 0) {
        if (entry->lower >= beta) return entry->lower;
        if (entry->upper <= alpha) return entry->upper;
    }
    // Iterations are even, so the horizon always has the computer to move.
    const int m = S == Side::Opponent ? masks.material : MaterialBalance(board);
    return st.SearchNormalGame ? m : -m;
}

// Makes every move of a PoolList on the node board in stored order and searches it; returns the
// best score, leaving the loop at a cutoff. Leaves: the children are horizon positions with the
// computer to move, which need only the masks, so the node board is left alone.
template <Side S, bool Leaves>
int SearchChildren(SearchState& st, const Board& board, const Masks& masks, Board& node,
                   const std::uint8_t* moves, int alpha, int beta, int ply) {
    using T = SideTraits<S>;
    constexpr Side Other = S == Side::User ? Side::Opponent : Side::User;
    constexpr bool maximising = S == Side::Opponent;
    int best = maximising ? ScaleBottom : ScaleTop;
    // True when the child's score ends the loop.
    constexpr std::uint32_t ownMask = S == Side::User ? ~0u : 0u;  // which moves change user
    constexpr int crowning = S == Side::Opponent ? 3 : -3;         // a new king's material
    Masks next;
    static_assert(!Leaves || S == Side::User);
    const bool horizon = Leaves || ply + 1 == st.IterationDepth;
    constexpr bool write = !Leaves;
    auto child = [&]() {
        int score;
        if (horizon) {
            score = HorizonScore<Other>(st, node, next, alpha, beta);
        } else {
            score = Search<Other>(st, node, next, alpha, beta, ply + 1);
            if (st.stopped) return true;  // unwinding: what is left does not count
        }
        if (maximising ? score > best : score < best) {
            best = score;
            return maximising ? best >= beta : best <= alpha;
        }
        return false;
    };
    for (const std::uint8_t* p = moves; *p;) {
        const std::uint8_t b = *p;
        if (b < PoolStep1) {
            // A capture is made on the node board in place and the masks follow from the path;
            // afterwards the touched squares are copied back from the parent's board.
            const Capture c = MakeCapture<S, write>(board, masks, node, p + 1, b, next);
            const bool cut = child();
            if constexpr (write) UndoCapture(board, node, c);
            if (cut) return best;
            p += b + 1;
            continue;
        }
        const int s = b & PoolSquareMask;
        if (b & PoolSteps) {
            const int t = PoolStepTarget(S, b);
            if constexpr (write) {
                node[s] = Empty;
                node[t] = T::IsPromotion(t) ? T::King : T::Man;
            }
            const std::uint32_t moved = (1u << s) | (1u << t);
            next = {masks.occupied ^ moved, masks.user ^ (moved & ownMask),
                    T::IsPromotion(t) ? masks.kings | (1u << t) : masks.kings,
                    T::IsPromotion(t) ? masks.material + crowning : masks.material};
            const bool cut = child();
            if constexpr (write) {
                node[t] = Empty;
                node[s] = T::Man;
            }
            if (cut) return best;
            p += 1;
            continue;
        }
        const int counts[5] = {0, p[1] >> 4, p[1] & 15, p[2] >> 4, p[2] & 15};
        if constexpr (write) node[s] = Empty;
        for (int d = UpRight; d <= DownLeft; ++d) {
            int t = s;
            for (int k = 0; k < counts[d]; ++k) {
                t = NeighborTable[d][t];
                if constexpr (write) node[t] = T::King;
                const std::uint32_t moved = (1u << s) | (1u << t);
                next = {masks.occupied ^ moved, masks.user ^ (moved & ownMask), masks.kings ^ moved,
                        masks.material};
                const bool cut = child();
                if constexpr (write) node[t] = Empty;
                if (cut) {
                    if constexpr (write) node[s] = T::King;
                    return best;
                }
            }
        }
        if constexpr (write) node[s] = T::King;
        p += 3;
    }
    return best;
}

// Looks at the stop when its schedule says, so it stays out of the hot path.
[[gnu::noinline, gnu::cold]] bool PollStop(SearchState& st) {
    st.stopped = st.stop && st.stop->Poll();
    return st.stopped;
}

template <Side S>
int Search(SearchState& st, const Board& board, const Masks& masks, int alpha, int beta, int ply) {
    ++st.nodes;
    if (st.poll.Due(st.nodes) && PollStop(st)) return 0;
    const PositionKey key{masks.occupied, masks.user,
                          S == Side::User ? masks.kings | ~masks.occupied : masks.kings};
    PositionEntry* entry = st.table.Lookup(key);
    const int rem = st.IterationDepth - ply;
    // Local copies: a visit of the same position deeper in this subtree may write the entry,
    // and what this node writes back is based on what it found.
    int lower = ScaleBottom, upper = ScaleTop, depth = -1;
    const std::uint8_t* moves = nullptr;
    if (entry) {
        lower = entry->lower;
        upper = entry->upper;
        depth = entry->depth;
        moves = entry->moves;
        if (depth >= rem) {
            if (lower >= beta) return lower;
            if (upper <= alpha) return upper;
        }
    }
    if (rem <= 0) {
        // Iterations are even, so the horizon always has the computer to move.
        const int m = S == Side::Opponent ? masks.material : MaterialBalance(board);
        return st.SearchNormalGame ? m : -m;
    }
    Board node = board;
    if (!entry) {
        st.list.Prepare();
        S == Side::User ? GenerateUserMoves(st.list, node) : GenerateOpponentMoves(st.list, node);
        ++st.generated;
        if (st.list.Overflow) ++st.overflows;
        if (!st.tableFull) [[likely]] {
            moves = StorePoolList(st.list);
            entry = st.table.Insert(key);
            entry->moves = moves;
            st.NoteMemory();
        } else {
            // Nothing more is stored: the list lives in this ply's spare room for this visit.
            moves = CopyPoolList(st.list, st.spareLists[ply].data());
        }
    }
    if (!moves) return TerminalScore(S, st.SearchNormalGame);

    const int best =
        S == Side::User && rem == 1
            ? SearchChildren<S, S == Side::User>(st, board, masks, node, moves, alpha, beta, ply)
            : SearchChildren<S, false>(st, board, masks, node, moves, alpha, beta, ply);
    // A stopped search leaves its half-done scores out of the table; an unstored node has no
    // entry to write.
    if (st.stopped || !entry) return best;

    // MtdfSearch only ever opens a null window, so best fails low or high. A caller with a wider
    // window can get a score strictly inside it: that score is exact and is stored as both
    // bounds, rather than relabelling whatever bounds the entry held with the new depth.
    if (depth > rem) return best;
    if (depth == rem) {
        if (best <= alpha)
            upper = best;
        else if (best >= beta)
            lower = best;
        else
            lower = upper = best;
    } else {
        if (best <= alpha) {
            upper = best;
            lower = ScaleBottom;
        } else if (best >= beta) {
            lower = best;
            upper = ScaleTop;
        } else {
            lower = upper = best;
        }
        depth = rem;
    }
    // Entries are never released during a search, so the one found or made above is still ours.
    entry->lower = static_cast<std::int16_t>(lower);
    entry->upper = static_cast<std::int16_t>(upper);
    entry->depth = static_cast<std::int8_t>(depth);
    entry->moves = moves;
    return best;
}

}  // namespace

void SearchState::BeginThink(SearchStop* searchStop, std::size_t cap) {
    stop = searchStop;
    poll.Restart();
    stopped = false;
    memoryCap = cap;
    tableFull = false;
    capReached = false;
    peakMemory = 0;
    NoteMemory();
}

std::size_t SearchState::MemoryInUse() const {
    return table.MemoryBytes() + ThePool().blocks * sizeof(MovePool::Block);
}

void SearchState::NoteMemory() {
    const std::size_t used = MemoryInUse();
    if (used > peakMemory) peakMemory = used;
    // Before the next insertion: it may take a new entry block, a new pool block and a filter
    // twice the size, and none of them may pass the cap.
    const std::size_t next =
        PositionEntryBlockBytes + sizeof(MovePool::Block) + table.FilterBytes();
    tableFull = used + next > memoryCap;
    capReached = capReached || tableFull;
}

Score AlphaBetaWithMemory(SearchState& state, const Board& board, Score alpha, Score beta,
                          std::uint8_t ply) {
    EnsureMovePool();
    const Masks masks = NodeMasksOf(board);
    const int score = (ply % 2) ? Search<Side::User>(state, board, masks, alpha, beta, ply)
                                : Search<Side::Opponent>(state, board, masks, alpha, beta, ply);
    return static_cast<Score>(score);
}

Score MtdfSearch(SearchState& state, const Board& board, Score firstGuess) {
    EnsureMovePool();
    const Masks masks = NodeMasksOf(board);
    int upper = ScaleTop, lower = ScaleBottom, g = firstGuess;
    do {
        const int beta = g == lower ? g + 1 : g;
        ++state.passes;
        g = Search<Side::User>(state, board, masks, beta - 1, beta, 1);
        if (state.stopped) break;
        if (g < beta)
            upper = g;
        else
            lower = g;
    } while (lower < upper);
    return static_cast<Score>(g);
}
