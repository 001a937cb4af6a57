// The Master's think: iterative deepening at the root under a node budget, a clock and a stop
// flag, on the caller's thread and on helpers that share its table.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "endgame/EndgameTables.h"
#include "engine/master/KingsEndgame.h"
#include "engine/master/MasterLine.h"
#include "engine/master/MasterSearchImpl.h"
#include "rules/MovePool.h"

namespace {

// The search stops this long before the limit, to unwind and hand the move back: a share of
// the time, at most a few milliseconds (a stop is seen within a fraction of a millisecond).
constexpr double MarginShare = 0.03;
constexpr double MaxMarginSeconds = 0.005;
// With this many pieces or fewer a kings' ending the table solves is near: the table is built
// (once per process, a few tenths of a second), beside a think with a clock, before one without.
// Further off, the search does without it.
constexpr int KingsEndgameReach = 6;

struct Root {
    MasterNode node;
    std::vector<MovePath> moves;
    std::vector<int> order;  // indexes into moves, the best of the last iteration first
};

}  // namespace

int MasterDefaultThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, MasterMaxThreads);
}

MasterSearch::MasterSearch(std::size_t tableBytes)
    : m_table(std::make_unique<MasterTable>(tableBytes)),
      m_ownStop(std::make_unique<SearchStop>()) {
    m_threads.push_back(std::make_unique<Impl>(*m_table));
}
MasterSearch::~MasterSearch() = default;

void MasterSearch::Clear() {
    m_table->Clear();
    for (auto& t : m_threads) {
        t->history = {};
        t->killers = {};
    }
}

std::size_t MasterSearch::TableBytes() const {
    return m_table->Bytes();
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
        const MasterNodeLists& l = s.nodes[0];
        const MoveEffect effect = EffectOf(root.node, l.list.records[idx], l.capture);
        const int score = s.Child(root.node, 0, idx, effect, next, alpha, beta, reduce);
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

// A thread's state for a new think, and the root's moves listed on that thread (the list at
// ply 0 is the thread's own); the move the table knew best goes first.
Root PrepareThread(MasterSearch::Impl& s, const MasterRequest& r, MasterTable& table) {
    EnsureMovePool();
    if (ThePool().cursor > ThePool().limit) GrowMovePool();
    s.game = r.gameType;
    s.rootSide = r.toMove;
    s.contempt = r.contempt;
    // A match measuring what the tables are worth plays without them.
    s.tablePieces = r.useTables ? endgame::Pieces(s.game) : 0;
    s.count = 0;
    s.poll.Restart();
    s.aborted = false;
    s.killers = {};
    for (auto& side : s.history)
        for (auto& row : side)
            for (int& h : row) h /= 4;
    Root root;
    const int kingPlies = r.history ? r.history->KingPlies() : 0;
    root.node =
        RootNode(r.board, r.toMove, kingPlies, r.history ? r.history->Counts() : DrawCounts{});
    PrepareKeys(s, r, root.node.key);
    MasterNodeLists& l = s.nodes[0];
    GenerateNodeMoves(root.node, l);
    root.moves.assign(l.list.records, l.list.records + l.list.count);
    for (std::size_t i = 0; i < root.moves.size(); ++i) root.order.push_back(static_cast<int>(i));
    if (const auto e = table.Probe(root.node.key))
        if (e->move > 0 && e->move <= root.moves.size())
            std::swap(root.order[0], root.order[e->move - 1u]);
    return root;
}

// Iterative deepening from firstDepth until the limits or the stop end it. The caller's thread
// reports its iterations and its result is the think's; a helper's result is only what it left
// in the table.
MasterResult Deepen(MasterSearch::Impl& s, Root& root, const MasterRequest& r, int firstDepth,
                    bool caller) {
    MasterResult result;
    result.move = root.moves[static_cast<std::size_t>(root.order[0])];
    int score = 0;
    for (int depth = firstDepth; depth <= r.limits.maxDepth; ++depth) {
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
        if (!caller) continue;
        s.stop->AllowEarlyAnswer();
        if (r.onIteration) {
            MasterIteration it;
            it.depth = depth;
            it.score = score;
            it.best = *result.move;
            it.nodes = s.count;
            it.milliseconds = static_cast<std::int64_t>(s.stop->Elapsed() * 1000);
            it.line = MasterLine(*s.table, root.node, it.best);
            r.onIteration(it);
        }
        if (s.maxNodes && s.count >= s.maxNodes) break;
        if (std::abs(score) > MasterWinBound && depth > MasterWin - std::abs(score)) break;
    }
    return result;
}

int PieceCount(const Board& board) {
    int n = 0;
    for (int sq = 0; sq < NumSquares; ++sq) n += (board[sq] & (UserBit | OpponentBit)) ? 1 : 0;
    return n;
}

}  // namespace

MasterResult MasterSearch::Think(const MasterRequest& r) {
    SearchStop* stop = r.stop ? r.stop : m_ownStop.get();
    if (!r.stop) m_ownStop->ClearRequests();
    if (IsNormal(r.gameType) && PieceCount(r.board) <= KingsEndgameReach) {
        if (r.limits.seconds > 0)
            PrepareKingsEndgameSoon();
        else
            PrepareKingsEndgame();
    }
    stop->Begin(r.limits.clock);
    Impl& s = *m_threads[0];
    s.stop = stop;
    s.quit = nullptr;
    if (r.limits.seconds > 0)
        stop->SetTimeLimit(r.limits.seconds -
                           std::min(r.limits.seconds * MarginShare, MaxMarginSeconds));
    s.maxNodes = r.limits.maxNodes;
    m_table->NextAge();
    Root root = PrepareThread(s, r, *m_table);
    MasterResult result;
    if (root.moves.empty()) return result;
    if (root.moves.size() == 1) {
        result.move = root.moves[0];
        return result;
    }

    const int threads = std::clamp(r.threads, 1, MasterMaxThreads);
    while (m_threads.size() < static_cast<std::size_t>(threads))
        m_threads.push_back(std::make_unique<Impl>(*m_table));
    std::atomic<bool> quit{false};
    std::vector<std::thread> helpers;
    for (int i = 1; i < threads; ++i) {
        Impl& h = *m_threads[static_cast<std::size_t>(i)];
        h.stop = nullptr;
        h.quit = &quit;
        h.maxNodes = 0;
        // Every other helper runs an iteration ahead, so the threads spread over two depths.
        helpers.emplace_back([&h, &r, this, i] {
            Root own = PrepareThread(h, r, *m_table);
            Deepen(h, own, r, 1 + i % 2, false);
        });
    }
    result = Deepen(s, root, r, 1, true);
    quit.store(true, std::memory_order_relaxed);
    result.nodes = s.count;
    for (int i = 1; i < threads; ++i) {
        helpers[static_cast<std::size_t>(i - 1)].join();
        result.nodes += m_threads[static_cast<std::size_t>(i)]->count;
    }
    if (result.move) result.line = MasterLine(*m_table, root.node, *result.move);
    return result;
}
