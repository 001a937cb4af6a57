// One searching thread's state, shared by the tree search and the root's iterative deepening.
// The table is the search's, shared by all its threads; the rest is the thread's own.
#pragma once

#include <array>
#include <vector>

#include "engine/master/MasterNode.h"
#include "engine/master/MasterSearch.h"

constexpr int MasterInfinite = MasterWin + 1;

struct MasterSearch::Impl {
    explicit Impl(MasterTable& shared) : table(&shared), nodes(MaxMasterPly + 1) {}

    MasterTable* table;
    std::vector<MasterNodeLists> nodes;  // one move list per ply
    std::vector<std::uint64_t> keys;     // the game's reversible positions, then the path
    std::size_t keyBase = 0;             // index of the root's key
    std::array<std::array<std::uint16_t, 2>, MaxMasterPly + 1> killers{};
    std::array<std::array<std::array<int, 32>, 32>, 2> history{};

    GameType game = GameType::Normal;
    Side rootSide = Side::User;
    int contempt = 0;     // see MasterRequest::contempt
    int tablePieces = 0;  // the endgame tables hold every position of up to this many pieces
    std::uint64_t count = 0;
    std::uint64_t maxNodes = 0;
    // The main thread polls the think's stop; a helper only the main thread's word to quit.
    SearchStop* stop = nullptr;
    const std::atomic<bool>* quit = nullptr;
    PollSchedule poll;
    bool aborted = false;

    void CheckLimits() {
        if (maxNodes && count >= maxNodes) aborted = true;
        if (poll.Due(count) && (stop ? stop->Poll() : quit->load(std::memory_order_relaxed)))
            aborted = true;
    }
    // A draw by the rules, from the side to move's view.
    int DrawScore(const MasterNode& n) const { return n.side == rootSide ? -contempt : contempt; }
    int Terminal(int ply) const { return IsNormal(game) ? -MasterWin + ply : MasterWin - ply; }
    int Evaluate(const MasterNode& n) const { return MasterEvaluate(n.sets, n.side, game, n.sums); }
    bool Repeated(const MasterNode& n, int ply) const;
    bool DrawnByCounts(const MasterNode& n) const;
    // Kings only, at most three against one: the solved score.
    bool KnownEnding(const MasterNode& n, int& score) const;
    // The endgame tables' value, as the game's counts let it stand.
    bool TableEnding(const MasterNode& n, int& score) const;
    // Either of the two; most nodes are ruled out here, without a call.
    bool Ending(const MasterNode& n, int& score) const {
        if (n.material.Pieces() <= tablePieces && TableEnding(n, score)) return true;
        return !(n.sets.userMen | n.sets.oppMen) && KnownEnding(n, score);
    }

    bool ShallowCutoff(const MasterNode& n, int ply, int depth, bool pvNode, int beta,
                       int& standing) const;
    void OrderMoves(const MasterNode& n, MasterNodeLists& l, int ply, int ttMove);
    int PickNext(MasterNodeLists& l, int i) const;
    // Picks the i-th move, works out its effect and starts fetching its child's bucket.
    void PrepareNext(const MasterNode& n, MasterNodeLists& l, int i, int next, MoveEffect& effect);
    void RewardQuiet(const MasterNode& n, const MovePath& m, int ply, int depth);
    int Search(const MasterNode& n, int ply, int depth, int alpha, int beta);
    int Quiesce(const MasterNode& n, int ply, int alpha, int beta, bool threats);
    int Child(const MasterNode& n, int ply, int index, const MoveEffect& effect, int depth,
              int alpha, int beta, int reduce);
};
