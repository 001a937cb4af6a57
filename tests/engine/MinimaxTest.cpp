// MTD(f) with its table must agree with a plain minimax of the same tree wherever no position can
// turn up at two different plies (then a stored bound never stands in for another depth).
#include <map>
#include <memory>
#include <random>
#include <tuple>

#include "EngineTestSupport.h"
#include "engine/classic/Search.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "rules/MovePool.h"

namespace {

using KeyTuple = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;

struct Minimax {
    int depth;
    std::uint8_t normal;
    std::map<KeyTuple, int> plyOf;
    bool repeats = false;
    std::uint64_t nodes = 0;

    int Score(const Board& board, int ply) {
        ++nodes;
        const Side side = ply % 2 ? Side::User : Side::Opponent;
        const PositionKey k = MakePositionKey(board, side == Side::User);
        const auto [it, fresh] = plyOf.insert({{k.occupied, k.user, k.kings}, ply});
        if (!fresh && it->second != ply) repeats = true;
        if (ply == depth) return LeafScore(board, normal);
        const auto moves = LegalMoves(board, side);
        if (moves.empty()) return TerminalScore(side, normal);
        int best = side == Side::Opponent ? -32768 : 32767;
        for (const MovePath& m : moves) {
            Board child = board;
            ApplyMove(child, m, side);
            const int s = Score(child, ply + 1);
            best = side == Side::Opponent ? std::max(best, s) : std::min(best, s);
        }
        return best;
    }
};

// Men kept away from their far rows, and now and then a king on either side.
Board RandomBoard(std::mt19937& rng, bool withKings) {
    Board b = EmptyBoard();
    std::uniform_int_distribution<int> count(2, 5), square(0, 31);
    auto place = [&](std::uint8_t man, std::uint8_t king, bool userSide) {
        const int n = count(rng);
        for (int placed = 0; placed < n;) {
            const int s = square(rng);
            if (b[s] != Empty || (userSide ? s < 8 : s > 23)) continue;
            b[s] = (withKings && placed == 0) ? king : man;
            ++placed;
        }
    };
    place(UserMan, UserKing, true);
    place(OpponentMan, OpponentKing, false);
    return b;
}

// tableFull: the table is at its memory cap from the start, so the search stores nothing; it is
// then a plain alpha-beta and must agree with minimax even where positions repeat.
void CompareWithMinimax(bool withKings, int maxDepth, int positions, bool tableFull = false) {
    std::mt19937 rng(withKings ? 7u : 3u);
    auto st = std::make_unique<SearchState>();
    int compared = 0;
    for (int n = 0; n < positions; ++n) {
        const Board b = RandomBoard(rng, withKings);
        const std::uint8_t normal = static_cast<std::uint8_t>(n % 3 != 0);
        // A think: the table and the pool carry over from iteration to iteration.
        ResetMovePool();
        st->table.ClearPositionTable();
        st->SearchNormalGame = normal;
        if (tableFull) {
            st->memoryCap = 0;
            st->NoteMemory();
        }
        const std::uint8_t* cursor = ThePool().cursor;
        Score guess = 0;
        for (int depth = 2; depth <= maxDepth; depth += 2) {
            Minimax reference{depth, normal, {}, false, 0};
            const int want = reference.Score(b, 1);
            st->IterationDepth = static_cast<std::uint8_t>(depth);
            guess = MtdfSearch(*st, b, guess);
            if (tableFull) {
                EXPECT_EQ(st->table.EntryCount(), 0u);
                EXPECT_EQ(ThePool().cursor, cursor);
            }
            if (reference.repeats && !tableFull) continue;
            ++compared;
            EXPECT_EQ(guess, want) << PositionText({b, Side::User}) << " depth " << depth;
        }
    }
    EXPECT_GE(compared, positions * maxDepth / 4);
}

TEST(MtdfAgainstMinimax, MenOnlyDepthsTwoToSix) {
    CompareWithMinimax(false, 6, 40);
}

TEST(MtdfAgainstMinimax, WithKingsWhereNothingRepeats) {
    CompareWithMinimax(true, 4, 40);
}

TEST(MtdfAgainstMinimax, ATableAtItsCapStoresNothingAndStaysSound) {
    CompareWithMinimax(false, 6, 20, true);
    CompareWithMinimax(true, 4, 20, true);
}

}  // namespace
