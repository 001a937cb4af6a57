/*
 * Runs one think of the classic search. BuildRootList lists the computer's moves on an emptied
 * table and a reset pool. Deepen then scores every root move with MtdfSearch at depths 2, 4, 6 and
 * so on up to the target, keeping one row per depth. ThinkMove passes that table to
 * ChooseCandidates, ScreenCandidates and DrawPlace. The position table and the pool are shared
 * with the search through the SearchState, and a cancel seen anywhere in Deepen makes ThinkMove
 * return nothing.
 */
#include "Think.h"

#include <algorithm>
#include <chrono>

#include "MoveChoice.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "rules/MovePool.h"

std::vector<MovePath> BuildRootList(SearchState& state, const Board& board) {
    // The table refers into the pool: it must not outlive the pool's contents.
    state.table.ClearPositionTable();
    ResetMovePool();
    MoveList& list = state.list;
    list.Prepare();
    Board work = board;  // the generator changes its board during the call
    GenerateOpponentMoves(list, work);
    std::vector<MovePath> root;
    // With QuietFlag clear the moves are the list's records; with it set they are read from the
    // pool starting at quietStart, and the list stays empty if the cursor never moved past it.
    if (!list.QuietFlag) {
        root.assign(list.records, list.records + list.count);
        return root;
    }
    MovePool& pool = ThePool();
    if (list.quietStart != pool.cursor) {
        *pool.cursor++ = 0;
        ForEachPoolMove(list.quietStart, Side::Opponent,
                        [&](const MovePath& p) { root.push_back(p); });
    }
    // The cursor can stand past the limit after generating and writing the zero, so the pool is
    // grown before the search uses it.
    if (pool.cursor > pool.limit) GrowMovePool();
    return root;
}

namespace {

using SteadyClock = std::chrono::steady_clock;

// Row i of scores holds depth 2(i+1), and finished counts the full rows; a cancelled run leaves
// its partly filled row uncounted.
struct Deepening {
    IterationScoreTable scores;
    std::size_t finished = 0;  // iterations run to their end
    bool cancelled = false;
};

Deepening Deepen(SearchState& st, const Board& board, const std::vector<MovePath>& root,
                 const ThinkOptions& options, const ThinkContext& ctx) {
    const auto began = SteadyClock::now();
    const std::int64_t startSeconds = ctx.clockSeconds();
    Deepening run;
    // One row per even depth up to the target: a TargetDepth of 10 gives five rows, for depths 2,
    // 4, 6, 8 and 10.
    run.scores.assign(st.TargetDepth / 2, std::vector<Score>(root.size(), 0));
    st.IterationDepth = 2;
    for (std::size_t i = 0;; ++i) {
        for (std::size_t j = 0; j < root.size(); ++j) {
            Board work = board;
            work[NoSquare] = OffBoard;
            ApplyMove(work, root[j], 1);
            // Each move's score from the previous depth is the first guess at this depth; the
            // first iteration starts at 0.
            const Score guess = i > 0 ? run.scores[i - 1][j] : Score{0};
            run.scores[i][j] = MtdfSearch(st, work, guess);
            // Cancellation is checked after each root move, so a cancel waits for one move's
            // search at most and returns before finished counts this row.
            if (!ctx.stillWanted()) {
                run.cancelled = true;
                return run;
            }
            // Only the last iteration trades speed for memory: one root move's tree at a time.
            if (options.conserveMemory.load() && st.IterationDepth == st.TargetDepth) {
                st.table.ClearPositionTable();
                ResetMovePool();
            }
        }
        run.finished = i + 1;
        if (ctx.onIteration) {
            IterationReport report;
            report.thinkId = ctx.thinkId;
            report.depth = st.IterationDepth;
            report.rootMoves = &root;
            report.scores = run.scores[i];
            report.nodes = st.nodes;
            report.milliseconds =
                std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - began)
                    .count();
            ctx.onIteration(report);
        }
        st.IterationDepth = static_cast<std::uint8_t>(st.IterationDepth + 2);
        // With TargetDepth 10 the depth goes from 10 to 12 after the fifth row, so the loop ends
        // with finished at 5, matching the row count.
        if (st.IterationDepth > st.TargetDepth) break;
        if (!ctx.stillWanted()) {
            run.cancelled = true;
            break;
        }
        // The clock is only looked at between iterations: one once begun always finishes.
        if (options.timeLimitOn.load() &&
            ctx.clockSeconds() - startSeconds >= options.timeLimitSeconds.load())
            break;
    }
    return run;
}

}  // namespace

std::optional<std::string> ThinkMove(SearchState& st, const Board& board,
                                     const ThinkOptions& options, const ThinkContext& ctx) {
    const std::vector<MovePath> root = BuildRootList(st, board);
    // The empty string means the computer has no move, and a single move is returned without any
    // search.
    if (root.empty()) return std::string();
    if (root.size() == 1) return PathToString(root[0]);

    st.SearchNormalGame = options.normalGame.load() ? 1 : 0;
    // A level outside 1..7 would leave no room for the first iteration's scores.
    st.TargetDepth = std::clamp<std::uint8_t>(options.searchDepth.load(), 2, 14);
    st.nodes = 0;
    Deepening run = Deepen(st, board, root, options, ctx);
    if (run.cancelled) return std::nullopt;

    const Score material = MaterialBalance(board);
    // With at least two root moves and no cancel, the first iteration has finished, so finished -
    // 1 is a valid row; the material is that of the position before the move.
    const std::vector<std::size_t> chosen =
        ChooseCandidates(run.scores, run.finished - 1, st.TargetDepth, material);
    run.scores.clear();
    std::vector<MovePath> candidates;
    for (std::size_t j : chosen) candidates.push_back(root[j]);
    if (st.SearchNormalGame) ScreenCandidates(candidates, board);
    // Without a fixed seed the clock in whole seconds seeds the draw. The list is never empty
    // here: ChooseCandidates keeps at least one best move and ScreenCandidates leaves at least
    // one.
    const auto seed = ctx.seed ? *ctx.seed : static_cast<unsigned>(ctx.clockSeconds());
    return PathToString(candidates[DrawPlace(seed, candidates.size())]);
}
