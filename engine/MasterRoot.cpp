// The Master's think: iterative deepening at the root under a node budget, a clock and a stop
// flag.
#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "KingsEndgame.h"
#include "MasterSearchImpl.h"
#include "rules/MovePool.h"

namespace {

// A new iteration is begun only while this share of the time is left unused: one seldom ends
// in the rest, and a cut-off iteration is wasted work.
constexpr double StartShare = 0.5;
// Room kept below the limit for unwinding and handing the move back.
constexpr double DeadlineShare = 0.97;

struct Root {
    MasterNode node;
    std::vector<MovePath> moves;
    std::vector<int> order;  // indexes into moves, the best of the last iteration first
};

// The thread's processor time as a point on the steady clock's scale: matches run side by side
// on shared machines, where the wall clock would hand each engine a share of a core.
SearchStop::Clock::time_point ProcessorNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return SearchStop::Clock::time_point(std::chrono::duration_cast<SearchStop::Clock::duration>(
        std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec)));
}

}  // namespace

MasterSearch::MasterSearch(std::size_t tableBytes) : m_impl(std::make_unique<Impl>(tableBytes)) {
    PrepareKingsEndgame();
}
MasterSearch::~MasterSearch() = default;

void MasterSearch::Clear() {
    m_impl->table.Clear();
    m_impl->history = {};
    m_impl->killers = {};
}

std::size_t MasterSearch::TableBytes() const {
    return m_impl->table.Bytes();
}

namespace {

// One iteration over the root moves; returns the best score and puts its move first in order.
int SearchRoot(MasterSearch::Impl& s, Root& root, int depth, int alpha, int beta) {
    int best = -MasterInfinite;
    int bestAt = 0;
    const int next = depth - 1 + (root.moves.size() == 1 ? 1 : 0);
    for (std::size_t i = 0; i < root.order.size(); ++i) {
        const int idx = root.order[i];
        const int reduce = i == 0 ? -1 : 0;
        const int score = s.Child(root.node, 0, idx, next, alpha, beta, reduce);
        if (s.aborted) break;
        if (score > best) {
            best = score;
            bestAt = static_cast<int>(i);
            if (score > alpha) alpha = score;
            if (alpha >= beta) break;
        }
    }
    if (best > -MasterInfinite)
        std::rotate(root.order.begin(), root.order.begin() + bestAt,
                    root.order.begin() + bestAt + 1);
    return best;
}

void PrepareKeys(MasterSearch::Impl& s, const MasterRequest& r, std::uint64_t rootKey) {
    s.keys.clear();
    if (r.history && !r.history->ReversibleKeys().empty() &&
        r.history->ReversibleKeys().back() == rootKey)
        s.keys = r.history->ReversibleKeys();
    else
        s.keys.push_back(rootKey);
    s.keyBase = s.keys.size() - 1;
    s.keys.resize(s.keyBase + MaxMasterPly + 2);
}

}  // namespace

MasterResult MasterSearch::Think(const MasterRequest& r) {
    Impl& s = *m_impl;
    s.stop = r.stop ? r.stop : &s.ownStop;
    if (!r.stop) {
        s.ownStop.ClearRequests();
        s.ownStop.SetClock(r.limits.processorTime
                               ? ProcessorNow
                               : std::function<SearchStop::Clock::time_point()>());
    }
    s.stop->Begin();
    s.started = s.stop->Now();
    if (r.limits.seconds > 0)
        s.stop->SetDeadline(s.started +
                            std::chrono::duration_cast<SearchStop::Clock::duration>(
                                std::chrono::duration<double>(r.limits.seconds * DeadlineShare)));
    EnsureMovePool();
    if (ThePool().cursor > ThePool().limit) GrowMovePool();
    s.normal = r.normalGame;
    s.count = 0;
    s.aborted = false;
    s.maxNodes = r.limits.maxNodes;
    s.table.NextAge();
    s.killers = {};
    for (auto& side : s.history)
        for (auto& row : side)
            for (int& h : row) h /= 4;

    Root root;
    const int kingPlies = r.history ? r.history->KingPlies() : 0;
    root.node = RootNode(r.board, r.toMove, kingPlies);
    PrepareKeys(s, r, root.node.key);
    MasterNodeLists& l = s.nodes[0];
    GenerateNodeMoves(root.node, l);
    root.moves.assign(l.list.records, l.list.records + l.list.count);
    MasterResult result;
    if (root.moves.empty()) return result;
    result.move = root.moves[0];
    if (root.moves.size() == 1) return result;
    if (const TableEntry* e = s.table.Probe(root.node.key))
        if (e->move > 0 && e->move <= root.moves.size()) result.move = root.moves[e->move - 1];
    for (std::size_t i = 0; i < root.moves.size(); ++i) root.order.push_back(static_cast<int>(i));
    if (result.move)
        for (std::size_t i = 0; i < root.moves.size(); ++i)
            if (root.moves[i] == *result.move) std::swap(root.order[0], root.order[i]);

    int score = 0;
    for (int depth = 1; depth <= r.limits.maxDepth; ++depth) {
        int window = 35;
        int alpha = depth >= 4 ? score - window : -MasterInfinite;
        int beta = depth >= 4 ? score + window : MasterInfinite;
        int found;
        const std::vector<int> before = root.order;
        for (;;) {
            found = SearchRoot(s, root, depth, alpha, beta);
            if (s.aborted || (found > alpha && found < beta)) break;
            // Outside the aspiration window: widen the side that failed.
            window *= 4;
            if (found <= alpha) alpha = std::max(-MasterInfinite, found - window);
            if (found >= beta) beta = std::min(MasterInfinite, found + window);
            if (window > 2000) alpha = -MasterInfinite, beta = MasterInfinite;
        }
        // An iteration cut short counts only when a move was found better than the window's
        // floor; a fail-low bound says nothing about which move is best.
        if (s.aborted && found <= alpha) {
            root.order = before;
            break;
        }
        score = found;
        result.move = root.moves[static_cast<std::size_t>(root.order[0])];
        result.score = score;
        if (s.aborted) break;
        result.depth = depth;
        s.stop->AllowEarlyAnswer();
        if (r.onIteration) {
            MasterIteration it;
            it.depth = depth;
            it.score = score;
            it.best = *result.move;
            it.nodes = s.count;
            it.milliseconds = static_cast<std::int64_t>(s.Elapsed() * 1000);
            r.onIteration(it);
        }
        if (r.limits.seconds > 0 && s.Elapsed() > r.limits.seconds * StartShare) break;
        if (s.maxNodes && s.count >= s.maxNodes) break;
        if (std::abs(score) > MasterWinBound && depth > MasterWin - std::abs(score)) break;
    }
    result.nodes = s.count;
    return result;
}
