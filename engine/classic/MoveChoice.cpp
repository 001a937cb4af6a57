/*
 * Narrows the root moves to the one played. ChooseCandidates keeps the indexes with the best score
 * and filters them by earlier iterations. In the ordinary game, ScreenCandidates then drops moves
 * after which some user reply leaves the computer no capture, and DrawPlace picks among the moves
 * left.
 */
#include "engine/classic/MoveChoice.h"

#include <algorithm>
#include <random>

#include "rules/BoardSets.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"

namespace {

Score Highest(const std::vector<Score>& row) {
    return *std::max_element(row.begin(), row.end());
}

}  // namespace

std::vector<std::size_t> ChooseCandidates(const IterationScoreTable& scores, std::size_t last,
                                          int targetDepth, Score material) {
    Score best = Highest(scores[last]);
    // Example: material 0, a best of -2 in the last row and 1 in the previous row; the previous
    // row is used, with best 1.
    if (targetDepth >= 8 && last >= 1 && best < material) {
        const Score prev = Highest(scores[last - 1]);
        if (prev > best) {
            --last;
            best = prev;
        }
    }
    std::vector<std::size_t> candidates;
    for (std::size_t j = 0; j < scores[last].size(); ++j)
        if (scores[last][j] == best) candidates.push_back(j);

    // Walks the earlier rows from last - 1 down to 0. If best is at least the material, a
    // candidate must score at least best there too; if best is below it, only a strictly higher
    // earlier score counts.
    for (std::size_t k = last; k-- > 0;) {
        std::vector<std::size_t> kept;
        for (std::size_t j : candidates) {
            const bool keep = best >= material ? scores[k][j] >= best : scores[k][j] > best;
            if (keep) kept.push_back(j);
        }
        if (best >= material) {
            // Keep narrowing while earlier iterations agree; the first one that does not ends it.
            if (kept.empty()) break;
            candidates = std::move(kept);
        } else if (!kept.empty()) {
            // Prefer a move that looked better before; the first such iteration decides.
            candidates = std::move(kept);
            break;
        }
    }
    return candidates;
}

void ScreenCandidates(std::vector<MovePath>& candidates, const Board& board) {
    std::size_t i = 0;
    // Stops at one candidate, so the list never empties; the replies tried are all of LegalMoves.
    while (i < candidates.size() && candidates.size() > 1) {
        Board after = board;
        ApplyMove(after, candidates[i], Side::Opponent);
        bool dropped = false;
        if (CanCapture(PieceSetsOf(after), Side::User)) {
            for (const MovePath& reply : LegalMoves(after, Side::User)) {
                Board replied = after;
                ApplyMove(replied, reply, Side::User);
                if (!CanCapture(PieceSetsOf(replied), Side::Opponent)) {
                    dropped = true;
                    break;
                }
            }
        }
        if (dropped)
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

std::size_t DrawPlace(unsigned seed, std::size_t n) {
    std::minstd_rand random(seed);
    // Takes the first output of minstd_rand modulo n, so n must be nonzero.
    return static_cast<std::size_t>(random()) % n;
}
