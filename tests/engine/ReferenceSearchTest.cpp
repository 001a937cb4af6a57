// The fast search against a plain, step-by-step version of the same algorithm: a map for the
// table, whole move lists for the PoolLists, ApplyMove for every move. Positions that repeat
// within a think are where the table's bounds and lists decide the scores, so the random
// positions here are full of kings; every iteration's root scores and the node counts must match.
#include <map>
#include <memory>
#include <random>
#include <tuple>

#include "EngineTestSupport.h"
#include "engine/classic/Think.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"

namespace {

// A table slot as the fast search keeps it. Both bounds start wide open, depth -1 means no bound
// stored yet, and moves keeps the legal list for reuse on later visits.
struct ReferenceEntry {
    int lower = -32768, upper = 32767, depth = -1;
    std::vector<MovePath> moves;
};

struct ReferenceSearch {
    std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>, ReferenceEntry> table;
    int iterationDepth = 2;
    std::uint8_t normal = 1;
    std::uint64_t nodes = 0;

    // Odd plies have the user to move, minimising; even plies have the opponent, maximising. Every
    // call counts a node, even one answered from the table or at a leaf.
    int AlphaBeta(const Board& board, int alpha, int beta, int ply) {
        ++nodes;
        const bool userToMove = ply % 2 == 1;
        const PositionKey k = MakePositionKey(board, userToMove);
        const auto key = std::make_tuple(k.occupied, k.user, k.kings);
        const auto found = table.find(key);
        const int rem = iterationDepth - ply;
        int lower = -32768, upper = 32767, depth = -1;
        std::vector<MovePath> moves;
        if (found != table.end()) {
            lower = found->second.lower;
            upper = found->second.upper;
            depth = found->second.depth;
            moves = found->second.moves;
            // A bound counts only if it was searched at least as deep as what remains here: with
            // rem 3, depth 3 or 5 qualifies and depth 1 does not.
            if (depth >= rem) {
                if (lower >= beta) return lower;
                if (upper <= alpha) return upper;
            }
        }
        if (rem == 0) return LeafScore(board, normal);
        const Side side = userToMove ? Side::User : Side::Opponent;
        // Moves are listed only for a new position. Its entry is created at once with open bounds,
        // so a revisit later in the same search finds the list.
        if (found == table.end()) {
            moves = LegalMoves(board, side);
            table[key].moves = moves;
        }
        if (moves.empty()) return TerminalScore(side, normal);
        int best = userToMove ? 32767 : -32768;
        for (const MovePath& m : moves) {
            Board node = board;
            ApplyMove(node, m, userToMove ? Side::User : Side::Opponent);
            const int score = AlphaBeta(node, alpha, beta, ply + 1);
            // Only a strictly better score replaces best, so among equal scores the first move in
            // list order stands.
            if (userToMove ? score < best : score > best) {
                best = score;
                if (userToMove ? best <= alpha : best >= beta) break;
            }
        }
        // An entry from a deeper search is left alone. A shallower or fresh entry is taken over at
        // this depth, with the bound this result does not set reopened. At equal depth the other
        // bound is kept, so both can narrow.
        if (depth > rem) return best;
        if (depth < rem) {
            if (best <= alpha)
                lower = -32768;
            else
                upper = 32767;
            depth = rem;
        }
        // The window is null (alpha = beta - 1). With beta 5, a best of 3 fails low and stores
        // upper 3, while a best of 5 fails high and stores lower 5.
        if (best <= alpha)
            upper = best;
        else
            lower = best;
        ReferenceEntry& e = table[key];
        e.lower = lower;
        e.upper = upper;
        e.depth = depth;
        e.moves = moves;
        return best;
    }

    // Starting from g 0, the first window uses beta 0. A result of 3 sets lower to 3. The next
    // beta is 4, since g equals lower. A result of 3 then sets upper to 3, so the bounds meet and
    // 3 is returned.
    int Mtdf(const Board& board, int g) {
        int upper = 32767, lower = -32768;
        do {
            const int beta = g == lower ? g + 1 : g;
            g = AlphaBeta(board, beta - 1, beta, 1);
            (g < beta ? upper : lower) = g;
        } while (lower < upper);
        return g;
    }

    // Every iteration's root scores and the node count after it.
    std::vector<std::pair<std::vector<Score>, std::uint64_t>> Think(const Board& board, int target,
                                                                    bool conserve) {
        // nodes is not reset between iterations, so each report carries the running total.
        table.clear();
        nodes = 0;
        const std::vector<MovePath> root = LegalMoves(board, Side::Opponent);
        std::vector<std::pair<std::vector<Score>, std::uint64_t>> out;
        std::vector<Score> previous(root.size(), 0);
        for (iterationDepth = 2; iterationDepth <= target; iterationDepth += 2) {
            std::vector<Score> scores;
            for (std::size_t j = 0; j < root.size(); ++j) {
                Board work = board;
                ApplyMove(work, root[j], Side::Opponent);
                // Each root move is searched from the position after it, using its score from the
                // previous iteration as the guess, or 0 in the first iteration.
                scores.push_back(static_cast<Score>(Mtdf(work, previous[j])));
                // With conserve set, the last iteration empties the table after every root move,
                // so no root move reuses another's bounds or lists.
                if (conserve && iterationDepth == target) table.clear();
            }
            previous = scores;
            out.emplace_back(scores, nodes);
        }
        return out;
    }
};

// Each side gets 1 to 4 kings placed first, anywhere. Then come 0 to 3 men, kept off squares 0–3
// for the user and 28–31 for the opponent.
Board RandomKingsBoard(std::mt19937& rng) {
    Board b = EmptyBoard();
    std::uniform_int_distribution<int> count(1, 4), square(0, 31);
    auto place = [&](std::uint8_t man, std::uint8_t king, bool userSide) {
        const int kings = count(rng), men = count(rng) - 1;
        for (int placed = 0; placed < kings + men;) {
            const int s = square(rng);
            if (b[s] != Empty) continue;
            if (placed >= kings && (userSide ? s < 4 : s > 27)) continue;
            b[s] = placed < kings ? king : man;
            ++placed;
        }
    };
    place(UserMan, UserKing, true);
    place(OpponentMan, OpponentKing, false);
    return b;
}

TEST(SearchAgainstReference, EveryIterationScoresAndCountsTheSame) {
    std::mt19937 rng(11);
    auto st = std::make_unique<SearchState>();
    auto reference = std::make_unique<ReferenceSearch>();
    int thinks = 0;
    for (int n = 0; n < 60; ++n) {
        const Board b = RandomKingsBoard(rng);
        // Boards with fewer than two opponent moves are skipped, and at least 40 of the 60 must
        // still be compared.
        if (LegalMoves(b, Side::Opponent).size() < 2) continue;
        ThinkOptions options;
        // Depth, game kind and conserve repeat every 2, 3 and 4 boards, so their combinations vary
        // across the 60 boards.
        options.searchDepth = static_cast<std::uint8_t>(n % 2 ? 6 : 4);
        options.normalGame = n % 3 != 0;
        options.conserveMemory = n % 4 == 1;
        std::vector<std::pair<std::vector<Score>, std::uint64_t>> got;
        ThinkContext context;
        context.clockSeconds = [] { return std::int64_t{0}; };
        context.seed = 1u;
        context.onIteration = [&](const IterationReport& r) {
            got.emplace_back(r.scores, r.nodes);
        };
        ASSERT_TRUE(ThinkMove(*st, b, options, context));
        st->table.ClearPositionTable();
        reference->normal = options.normalGame ? 1 : 0;
        const auto want = reference->Think(b, options.searchDepth, options.conserveMemory);
        EXPECT_EQ(got, want) << PositionText({b, Side::Opponent}) << " normal "
                             << int{reference->normal} << " conserve "
                             << options.conserveMemory.load();
        ++thinks;
    }
    EXPECT_GE(thinks, 40);
}

}  // namespace
