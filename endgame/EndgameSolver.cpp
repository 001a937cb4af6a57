#include "EndgameSolver.h"

#include <algorithm>

#include "EndgameMoves.h"

namespace endgame {
namespace {

// Never decremented: the position has a move that does not lose, so it cannot be lost.
constexpr std::uint8_t CannotLose = 255;
constexpr int DiagonalMoves = 5;  // strong moves with the lone king on a1-h8 that draw

struct Work {
    Material material;
    bool strong = false;  // the side to move has three pieces against a lone king on a1-h8
    std::vector<std::uint8_t> value;
    std::vector<std::uint8_t> count;     // quiet moves not yet known to win for the other side
    std::vector<std::uint8_t> exitWin;   // shortest win through a move leaving the step, or 0
    std::vector<std::uint8_t> exitLoss;  // longest loss through such a move
    bool Undecided(std::uint64_t i) const { return value[i] == 0 && count[i] != 0; }
    // Whether the side to move's quiet moves from p add to the long diagonal count.
    bool Counted(const Pieces4& p) const { return strong && (p.oppKings & LongDiagonalMask); }
};

// One step of the solve: the material pair, and for the materials of three pieces against a
// lone king, one value of the long diagonal count. `next` is the step with the count one
// higher, solved before (its lone-king table); null when that count draws.
struct Step {
    Work* w[2];
    int tables;
    const Work* next = nullptr;
    bool levelled = false;
};

// The value of a turned child for its side to move: a side left without pieces has no move.
std::uint8_t ChildValue(const Pieces4& child, GameType type, const TableSet& solved) {
    const Material m = MaterialOf(child);
    if (m.User() == 0) return NoMoveValue(type);
    return (*solved.Find(m))[IndexOf(m, child)];
}

bool HasMove(const Pieces4& p) {
    if (UserCanCapture(p)) return true;
    bool any = false;
    ForEachUserQuietMove(p, [&](const Pieces4&, bool) { any = true; });
    return any;
}

// Sets up position i from its moves; answers whether its quiet moves add to the long diagonal
// count (the only positions whose set-up differs from one count to the next).
bool InitPosition(Work& w, const Step& step, std::uint64_t i, GameType type,
                  const TableSet& solved) {
    Pieces4 p;
    w.value[i] = DrawValue;
    w.count[i] = 0;
    w.exitWin[i] = w.exitLoss[i] = 0;
    if (!PositionAt(w.material, i, p)) return false;
    int win = 0, loss = 0, quiet = 0;
    bool draw = false;
    // A move that leaves this step: its child's value and the distance through it.
    const auto leave = [&](std::uint8_t v, int plies) {
        if (IsLoss(v))
            win = win ? std::min(win, plies) : plies;
        else if (IsWin(v))
            loss = std::max(loss, plies);
        else
            draw = true;
    };
    // A conversion starts the counts afresh, so its distance is its own ply.
    const auto convert = [&](const Pieces4& child) { leave(ChildValue(child, type, solved), 1); };
    const bool counted = step.levelled && w.Counted(p);
    if (UserCanCapture(p)) {
        ForEachUserCapture(p, convert);
    } else if (!counted) {
        quiet = CountQuietMoves(p, convert);
    } else {
        ForEachUserQuietMove(p, [&](const Pieces4& child, bool promotes) {
            if (promotes) {
                convert(child);
            } else if (step.next) {
                const Material cm = step.next->material;
                const std::uint8_t v = step.next->value[IndexOf(cm, child)];
                leave(v, PliesOf(v) + 1);
            } else {
                // The count draws right after this move unless it leaves no move at all.
                leave(HasMove(child) ? DrawValue : NoMoveValue(type), 1);
            }
        });
    }
    if (win == 0 && loss == 0 && !draw && quiet == 0) {
        w.value[i] = NoMoveValue(type);  // no move at all
    } else if (quiet == 0) {
        w.value[i] = win ? WinValue(win) : draw ? DrawValue : LossValue(loss);
    } else {
        w.count[i] = (win || draw) ? CannotLose : static_cast<std::uint8_t>(quiet);
        w.exitWin[i] = static_cast<std::uint8_t>(win);
        w.exitLoss[i] = static_cast<std::uint8_t>(loss);
    }
    return counted;
}

// The layer loop: the losses in k plies make their predecessors wins in k+1; the wins in k
// plies take one quiet move off each predecessor, which is lost when none is left; a win
// through a move leaving the step counts at its own layer.
bool Retrograde(const Step& step, int maxPlies, const std::atomic<bool>* stop) {
    int pending = 1;  // the longest distance already given, or promised, to a position
    int exits = 0;    // the longest win through a move leaving the step
    for (int x = 0; x < step.tables; ++x) {
        for (const std::uint8_t e : step.w[x]->exitWin) exits = std::max<int>(exits, e);
        pending = std::max(pending, exits);
        for (const std::uint8_t v : step.w[x]->value)
            if (v != DrawValue) pending = std::max(pending, PliesOf(v));
    }
    for (int k = 0; k <= maxPlies; ++k) {
        bool any = false;
        for (int x = 0; x < step.tables; ++x) {
            Work& from = *step.w[x];
            Work& to = *step.w[x ^ (step.tables - 1)];
            const std::uint8_t win = WinValue(k), loss = LossValue(k);
            const std::uint64_t n = from.value.size();
            for (std::uint64_t i = 0; i < n; ++i) {
                const std::uint8_t v = from.value[i];
                if (v != win && v != loss) continue;
                any = true;
                Pieces4 p;
                PositionAt(from.material, i, p);
                ForEachUnmove(p, [&](const Pieces4& before) {
                    if (step.levelled && to.Counted(before)) return;  // not a move of this step
                    const std::uint64_t j = IndexOf(to.material, before);
                    if (!to.Undecided(j)) return;
                    if (v == loss) {
                        to.value[j] = WinValue(k + 1);
                    } else if (to.count[j] != CannotLose && --to.count[j] == 0) {
                        const int plies = std::max(k + 1, int{to.exitLoss[j]});
                        to.value[j] = LossValue(plies);
                        pending = std::max(pending, plies);
                    }
                });
            }
        }
        for (int x = 0; x < step.tables && k < exits; ++x) {
            Work& w = *step.w[x];
            for (std::uint64_t i = 0; i < w.value.size(); ++i)
                if (w.exitWin[i] == k + 1 && w.Undecided(i)) w.value[i] = WinValue(k + 1);
        }
        if (stop && stop->load(std::memory_order_relaxed)) return false;
        if (!any && k >= pending) break;
    }
    return true;
}

void CapDistances(Work& w) {
    const Material& m = w.material;
    if (m.userKings == 0 || m.oppKings == 0) return;
    const int winning = PlyLimit(m, true), losing = PlyLimit(m, false);
    for (std::uint8_t& v : w.value)
        if (v != DrawValue && PliesOf(v) > (IsWin(v) ? winning : losing)) v = DrawValue;
}

// Three pieces, one of them a king, against a lone king: the long diagonal count applies.
bool Levelled(const Material& m) {
    const auto lone = [](int men, int kings) { return men == 0 && kings == 1; };
    const auto three = [](int men, int kings) { return men + kings == 3 && kings > 0; };
    return (lone(m.oppMen, m.oppKings) && three(m.userMen, m.userKings)) ||
           (lone(m.userMen, m.userKings) && three(m.oppMen, m.oppKings));
}

// The set-up of a material at the first count solved, for the next counts.
struct Saved {
    std::vector<std::uint8_t> value, count, exitWin, exitLoss;
    std::vector<bool> counted;
};

bool SolveStep(Step& step, GameType type, const TableSet& solved, int maxPlies,
               const std::atomic<bool>* stop, std::atomic<std::uint64_t>* done, Saved* saved) {
    for (int x = 0; x < step.tables; ++x) {
        Work& t = *step.w[x];
        if (saved && !saved[x].value.empty()) {
            t.value = saved[x].value;
            t.count = saved[x].count;
            t.exitWin = saved[x].exitWin;
            t.exitLoss = saved[x].exitLoss;
            for (std::uint64_t i = 0; i < t.value.size(); ++i)
                if (saved[x].counted[i]) InitPosition(t, step, i, type, solved);
            continue;
        }
        const std::uint64_t n = TableSize(t.material);
        t.value.assign(n, DrawValue);
        t.count.assign(n, 0);
        t.exitWin.assign(n, 0);
        t.exitLoss.assign(n, 0);
        if (saved) saved[x].counted.assign(n, false);
        for (std::uint64_t i = 0; i < n; ++i) {
            const bool counted = InitPosition(t, step, i, type, solved);
            if (saved) saved[x].counted[i] = counted;
            if ((i & 0xFFFF) != 0xFFFF) continue;
            if (done) done->fetch_add(0x10000, std::memory_order_relaxed);
            if (stop && stop->load(std::memory_order_relaxed)) return false;
        }
        if (done) done->fetch_add(n & 0xFFFF, std::memory_order_relaxed);
        if (saved) {
            saved[x].value = t.value;
            saved[x].count = t.count;
            saved[x].exitWin = t.exitWin;
            saved[x].exitLoss = t.exitLoss;
        }
    }
    return Retrograde(step, maxPlies, stop);
}

}  // namespace

int SearchLimit(const Material& m) {
    if (m.userKings == 0 || m.oppKings == 0) return NoLimit;
    if (m.Pieces() <= 3) return 10;
    if (m.Men() == 0) return 30;
    return m.Pieces() <= 5 ? 60 : 120;
}

int PlyLimit(const Material& m, bool userWins) {
    if (m.userKings == 0 || m.oppKings == 0) return NoLimit;
    const bool userLone = m.User() == 1, oppLone = m.Opp() == 1;
    if (userLone && oppLone) return 9;  // king against king: every move counts, 9 plies
    int limit = NoLimit;
    if (userLone != oppLone) {
        const bool userStrong = oppLone;
        const int strongToMove = userStrong ? 1 : 0;
        const int strongKings = userStrong ? m.userKings : m.oppKings;
        const int strongMen = userStrong ? m.userMen : m.oppMen;
        if (strongKings + strongMen <= 2) limit = std::min(limit, 10 - strongToMove);
        if (strongMen == 0 && strongKings >= 3) limit = std::min(limit, 30 - strongToMove);
    }
    // The kings' 15 moves: a man's step starts that count afresh, so a winner with men can keep
    // it off (the engine's draw counts read it so too).
    if ((userWins ? m.userMen : m.oppMen) == 0) limit = std::min(limit, 30);
    limit = std::min(limit, m.Pieces() <= 5 ? 60 : 120);
    return limit;
}

std::optional<SolvedPair> SolvePair(const Material& m, GameType type, const TableSet& solved,
                                    const std::atomic<bool>* stop, bool capDistances,
                                    std::atomic<std::uint64_t>* done) {
    const bool symmetric = m == m.Mirror();
    const bool levelled = Levelled(m);
    Work a, b, nextA, nextB;
    const Work* next = nullptr;
    Saved saved[2];
    // Without the long diagonal count one step; with it, one per count from the one that draws
    // down to none, each looking up the next.
    for (int c = levelled ? DiagonalMoves - 1 : 0; c >= 0; --c) {
        a = Work{m, m.Opp() == 1 && m.User() == 3, {}, {}, {}, {}};
        b = Work{m.Mirror(), m.User() == 1 && m.Opp() == 3, {}, {}, {}, {}};
        Step step{{&a, symmetric ? &a : &b}, symmetric ? 1 : 2, next, levelled};
        if (!SolveStep(step, type, solved, SearchLimit(m), stop,
                       c == DiagonalMoves - 1 || !levelled ? done : nullptr,
                       levelled ? saved : nullptr))
            return std::nullopt;
        if (c > 0) {
            nextA = std::move(a);
            nextB = std::move(b);
            // Strong moves lead to positions with the lone king to move.
            next = nextA.strong ? &nextB : &nextA;
        }
    }
    if (capDistances) {
        CapDistances(a);
        if (!symmetric) CapDistances(b);
    }
    SolvedPair out;
    out.first = std::move(a.value);
    if (!symmetric) out.second = std::move(b.value);
    return out;
}

}  // namespace endgame
