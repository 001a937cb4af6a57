#include "EndgameSolver.h"

#include <algorithm>

#include "EndgameMoves.h"

namespace endgame {
namespace {

static_assert(LongDiagonalSquares == [] {
    std::uint32_t m = 0;
    for (int i = 0; i < 8; ++i) m |= std::uint32_t{1} << SquareAtCell(7 - i, i);
    return m;
}());

// Never decremented: the position has a drawing conversion, so it cannot be lost.
constexpr std::uint8_t CannotLose = 255;

struct Work {
    Material material;
    std::vector<std::uint8_t> value;
    std::vector<std::uint8_t> count;  // quiet moves whose value is not yet a win for the other side
    bool Undecided(std::uint64_t i) const { return value[i] == 0 && count[i] != 0; }
};

// The value of a turned child for its side to move: a side left without pieces has no move.
std::uint8_t ChildValue(const Pieces4& child, bool normalGame, const TableSet& solved) {
    const Material m = MaterialOf(child);
    if (m.User() == 0) return normalGame ? LossValue(0) : WinValue(0);
    return (*solved.Find(m))[IndexOf(m, child)];
}

void InitPosition(Work& w, std::uint64_t i, bool normalGame, const TableSet& solved) {
    Pieces4 p;
    w.value[i] = DrawValue;
    w.count[i] = 0;
    if (!PositionAt(w.material, i, p)) return;
    bool winExit = false, drawExit = false, lossExit = false;
    int quiet = 0;
    const auto exit = [&](const Pieces4& child) {
        const std::uint8_t v = ChildValue(child, normalGame, solved);
        (IsLoss(v) ? winExit : IsWin(v) ? lossExit : drawExit) = true;
    };
    if (UserCanCapture(p)) {
        ForEachUserCapture(p, exit);
    } else {
        ForEachUserQuietMove(p, [&](const Pieces4& child, bool promotes) {
            if (promotes)
                exit(child);
            else
                ++quiet;
        });
    }
    if (winExit) {
        w.value[i] = WinValue(1);
    } else if (quiet > 0) {
        w.count[i] = drawExit ? CannotLose : static_cast<std::uint8_t>(quiet);
    } else if (lossExit && !drawExit) {
        w.value[i] = LossValue(1);
    } else if (!lossExit && !drawExit) {
        w.value[i] = normalGame ? LossValue(0) : WinValue(0);  // no move at all
    }
}

// The layer loop: the losses in k plies make their predecessors wins in k+1; the wins in k
// plies take one quiet move off each predecessor, which is lost in k+1 when none is left.
bool Retrograde(Work* w[2], int tables, int maxPlies, const std::atomic<bool>* stop) {
    for (int k = 0; k <= maxPlies; ++k) {
        bool any = false;
        for (int x = 0; x < tables; ++x) {
            Work& from = *w[x];
            Work& to = *w[x ^ 1];
            const std::uint8_t win = WinValue(k), loss = LossValue(k);
            const std::uint64_t n = from.value.size();
            for (std::uint64_t i = 0; i < n; ++i) {
                const std::uint8_t v = from.value[i];
                if (v != win && v != loss) continue;
                any = true;
                Pieces4 p;
                PositionAt(from.material, i, p);
                ForEachUnmove(p, [&](const Pieces4& before) {
                    const std::uint64_t j = IndexOf(to.material, before);
                    if (!to.Undecided(j)) return;
                    if (v == loss)
                        to.value[j] = WinValue(k + 1);
                    else if (to.count[j] != CannotLose && --to.count[j] == 0)
                        to.value[j] = LossValue(k + 1);
                });
            }
        }
        if (stop && stop->load(std::memory_order_relaxed)) return false;
        if (!any && k >= 1) break;
    }
    return true;
}

void CapDistances(Work& w) {
    const Material& m = w.material;
    const bool kingsBoth = m.userKings > 0 && m.oppKings > 0;
    if (!kingsBoth) return;
    for (std::uint64_t i = 0; i < w.value.size(); ++i) {
        const std::uint8_t v = w.value[i];
        if (v == DrawValue) continue;
        Pieces4 p;
        if (!PositionAt(m, i, p)) continue;
        if (PliesOf(v) > PlyLimit(m, p)) w.value[i] = DrawValue;
    }
}

}  // namespace

int SearchLimit(const Material& m) {
    if (m.userKings == 0 || m.oppKings == 0) return NoLimit;
    return m.Pieces() <= 3 ? 10 : 30;
}

int PlyLimit(const Material& m, const Pieces4& p) {
    if (m.userKings == 0 || m.oppKings == 0) return NoLimit;
    const bool userLone = m.User() == 1, oppLone = m.Opp() == 1;
    if (userLone && oppLone) return 9;
    if (!userLone && !oppLone) return 30;
    const bool userStrong = oppLone;
    const int strongToMove = userStrong ? 1 : 0;
    const int strongPieces = userStrong ? m.User() : m.Opp();
    const int strongMen = userStrong ? m.userMen : m.oppMen;
    if (strongPieces == 2) return 10 - strongToMove;
    const std::uint32_t lone = userStrong ? p.oppKings : p.userKings;
    if (strongPieces == 3 && (lone & LongDiagonalSquares)) return 10 - strongToMove;
    if (strongMen == 0) return 30 - strongToMove;  // three or more kings against one
    return 30;
}

std::optional<SolvedPair> SolvePair(const Material& m, bool normalGame, const TableSet& solved,
                                    const std::atomic<bool>* stop, bool capDistances,
                                    std::atomic<std::uint64_t>* done) {
    const bool symmetric = m == m.Mirror();
    Work a{m, {}, {}}, b{m.Mirror(), {}, {}};
    Work* w[2] = {&a, symmetric ? &a : &b};
    for (int x = 0; x < (symmetric ? 1 : 2); ++x) {
        Work& t = *w[x];
        const std::uint64_t n = TableSize(t.material);
        t.value.assign(n, DrawValue);
        t.count.assign(n, 0);
        for (std::uint64_t i = 0; i < n; ++i) {
            InitPosition(t, i, normalGame, solved);
            if ((i & 0xFFFF) != 0xFFFF) continue;
            if (done) done->fetch_add(0x10000, std::memory_order_relaxed);
            if (stop && stop->load(std::memory_order_relaxed)) return std::nullopt;
        }
        if (done) done->fetch_add(n & 0xFFFF, std::memory_order_relaxed);
    }
    if (!Retrograde(w, symmetric ? 1 : 2, SearchLimit(m), stop)) return std::nullopt;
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
