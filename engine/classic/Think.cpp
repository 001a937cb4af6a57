#include "engine/classic/Think.h"

#include <algorithm>
#include <chrono>

#include "engine/classic/MoveChoice.h"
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
    if (pool.cursor > pool.limit) GrowMovePool();
    return root;
}

namespace {

struct Deepening {
    IterationScoreTable scores;
    std::size_t finished = 0;  // iterations run to their end
    bool cancelled = false;
};

// The time limit and the memory cap as the options stand now: read before every root move, so
// that a change made during the think counts from there on. The limit is whole seconds, as the
// user sets it, from the start of the think.
void TakeLimits(SearchState& st, SearchStop& stop, const ThinkOptions& options) {
    std::optional<double> seconds;
    if (options.timeLimitOn.load()) seconds = options.timeLimitSeconds.load();
    stop.SetTimeLimit(seconds);
    st.memoryCap = options.conserveMemory.load() ? ConserveMemoryCap : FullMemoryCap;
    st.NoteMemory();
}

Deepening Deepen(SearchState& st, const Board& board, const std::vector<MovePath>& root,
                 const ThinkOptions& options, const ThinkContext& ctx, SearchStop& stop) {
    Deepening run;
    run.scores.assign(st.TargetDepth / 2, std::vector<Score>(root.size(), 0));
    st.IterationDepth = 2;
    for (std::size_t i = 0;; ++i) {
        for (std::size_t j = 0; j < root.size(); ++j) {
            TakeLimits(st, stop, options);
            Board work = board;
            work[NoSquare] = OffBoard;
            ApplyMove(work, root[j], Side::Opponent);
            const Score guess = i > 0 ? run.scores[i - 1][j] : Score{0};
            run.scores[i][j] = MtdfSearch(st, work, guess);
            // Also looked at after every root move: a small tree may not reach a poll at all.
            // An iteration cut short counts for nothing.
            if (stop.Poll()) {
                run.cancelled = stop.StopReason() == SearchStop::Reason::Cancelled;
                return run;
            }
            // Only the last iteration trades speed for memory: one root move's tree at a time.
            if (options.conserveMemory.load() && st.IterationDepth == st.TargetDepth) {
                st.table.ClearPositionTable();
                ResetMovePool();
                st.NoteMemory();
            }
        }
        run.finished = i + 1;
        stop.AllowEarlyAnswer();
        if (ctx.onIteration) {
            IterationReport report;
            report.thinkId = ctx.thinkId;
            report.depth = st.IterationDepth;
            report.rootMoves = &root;
            report.scores = run.scores[i];
            report.nodes = st.nodes;
            report.milliseconds = static_cast<std::int64_t>(stop.Elapsed() * 1000);
            ctx.onIteration(report);
        }
        st.IterationDepth = static_cast<std::uint8_t>(st.IterationDepth + 2);
        if (st.IterationDepth > st.TargetDepth) break;
        TakeLimits(st, stop, options);
        if (stop.Poll()) {
            run.cancelled = stop.StopReason() == SearchStop::Reason::Cancelled;
            break;
        }
    }
    return run;
}

std::optional<std::string> Choose(SearchState& st, const Board& board,
                                  const std::vector<MovePath>& root, const Deepening& run,
                                  const ThinkContext& ctx) {
    const Score material = MaterialBalance(board);
    const std::vector<std::size_t> chosen =
        ChooseCandidates(run.scores, run.finished - 1, st.TargetDepth, material);
    std::vector<MovePath> candidates;
    for (std::size_t j : chosen) candidates.push_back(root[j]);
    if (st.SearchNormalGame) ScreenCandidates(candidates, board);
    const auto seed = ctx.seed ? *ctx.seed : static_cast<unsigned>(ctx.clockSeconds());
    return PathToString(candidates[DrawPlace(seed, candidates.size())]);
}

}  // namespace

std::optional<std::string> ThinkMove(SearchState& st, const Board& board,
                                     const ThinkOptions& options, const ThinkContext& ctx) {
    SearchStop own;
    SearchStop& stop = ctx.stop ? *ctx.stop : own;
    stop.Begin(ctx.clock);
    std::optional<std::string> move;
    int depth = 0;

    const std::vector<MovePath> root = BuildRootList(st, board);
    st.BeginThink(&stop, options.conserveMemory.load() ? ConserveMemoryCap : FullMemoryCap);
    if (root.empty()) {
        move = std::string();
    } else if (root.size() == 1) {
        move = PathToString(root[0]);
    } else {
        st.SearchNormalGame = IsNormal(options.gameType.load()) ? 1 : 0;
        // A level outside 1..7 would leave no room for the first iteration's scores.
        st.TargetDepth =
            std::clamp<std::uint8_t>(ClassicDepth(options.level.load()), 2, MaxSearchDepth);
        st.nodes = 0;
        const Deepening run = Deepen(st, board, root, options, ctx, stop);
        if (!run.cancelled) {
            depth = static_cast<int>(2 * run.finished);
            move = Choose(st, board, root, run, ctx);
        }
    }
    if (ctx.onEnd) {
        ThinkSummary summary;
        summary.thinkId = ctx.thinkId;
        summary.depth = depth;
        summary.ended = stop.StopReason();
        summary.peakMemory = st.peakMemory;
        summary.memoryCap = st.memoryCap;
        summary.capReached = st.capReached;
        summary.milliseconds = static_cast<std::int64_t>(stop.Elapsed() * 1000);
        ctx.onEnd(summary);
    }
    return move;
}
