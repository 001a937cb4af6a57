#include "engine/master/KingsEndgame.h"

#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/master/MasterNode.h"
#include "rules/MovePool.h"

namespace {

constexpr std::uint8_t Unknown = 255;
constexpr int MaxStrong = 3;

constexpr int Choose(int n, int k) {
    int r = 1;
    for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
    return r;
}

// Combination index of a set of squares: the sum of C(square, rank) over its squares in
// ascending order, ranks from 1.
int ComboIndex(std::uint32_t set) {
    int index = 0;
    for (int rank = 1; set; set &= set - 1, ++rank) index += Choose(__builtin_ctz(set), rank);
    return index;
}

// The solved positions of n kings (the strong side, here the user's) against one.
struct Level {
    int kings = 0;
    std::vector<std::uint32_t> sets;  // the set of each combination index
    // Indexed by combination * 32 + lone square; [0]: the kings to move, [1]: the lone king.
    std::array<std::vector<std::uint8_t>, 2> plies;

    int At(std::uint32_t set, int lone) const { return ComboIndex(set) * 32 + lone; }
    int Get(std::uint32_t set, int lone, bool strongToMove) const {
        const std::uint8_t v = plies[strongToMove ? 0 : 1][static_cast<std::size_t>(At(set, lone))];
        return v == Unknown ? -1 : v;
    }
};

struct Tables {
    std::array<Level, MaxStrong + 1> levels;  // index = number of strong kings
};

MasterNode NodeOf(std::uint32_t strong, int lone, bool strongToMove) {
    Board b = EmptyBoard();
    for (std::uint32_t s = strong; s; s &= s - 1) b[__builtin_ctz(s)] = UserKing;
    b[lone] = OpponentKing;
    return RootNode(b, strongToMove ? Side::User : Side::Opponent, 0);
}

// The squares a king on t can have come from with one quiet move, on this board.
template <class F>
void ForEachOrigin(int t, std::uint32_t empty, F&& f) {
    for (int d = UpRight; d <= DownLeft; ++d)
        for (int s = NeighborTable[d][t]; s != NoSquare && ((empty >> s) & 1u);
             s = NeighborTable[d][s])
            f(s);
}

// The lone king must capture: its best is the longest win it leaves the kings, or -1 (a hold)
// when one of its captures leads to a position the smaller table does not win.
int AfterLoneCaptures(const MasterNode& lone, const MasterNodeLists& lists, const Tables& solved) {
    int worst = 0;
    for (int i = 0; i < lists.list.count; ++i) {
        MasterNode after;
        MakeChild(lone, lists.list.records[i], true, after);
        // The lone king may take several kings in one move; the smaller tables are all solved.
        const int left = PopCount(after.sets.userKings);
        if (left == 0) return -1;
        const Level& fewer = solved.levels[static_cast<std::size_t>(left)];
        const int p = fewer.Get(after.sets.userKings, __builtin_ctz(after.sets.oppKings), true);
        if (p < 0) return -1;
        worst = std::max(worst, p);
    }
    return worst + 1;
}

void Solve(Level& level, const Tables& solved) {
    const int n = level.kings;
    level.sets.assign(static_cast<std::size_t>(Choose(32, n)), 0);
    // Every set of n squares, walked in increasing order of its bits (Gosper's hack).
    std::uint32_t set = (1u << n) - 1;
    for (;;) {
        level.sets[static_cast<std::size_t>(ComboIndex(set))] = set;
        const std::uint32_t c = set & (~set + 1), r = set + c;
        if (r == 0) break;  // past the last set
        set = (((r ^ set) >> 2) / c) | r;
    }
    const std::size_t size = level.sets.size() * 32;
    for (auto& p : level.plies) p.assign(size, Unknown);
    std::vector<std::uint8_t> movesLeft(size, 0);
    std::vector<std::vector<int>> byPlies(256);  // entries: index * 2 + (lone king to move)
    auto lists = std::make_unique<MasterNodeLists>();
    auto settle = [&](int side, int at, int plies) {
        level.plies[static_cast<std::size_t>(side)][static_cast<std::size_t>(at)] =
            static_cast<std::uint8_t>(plies);
        byPlies[static_cast<std::size_t>(plies)].push_back(at * 2 + side);
    };
    for (std::size_t i = 0; i < level.sets.size(); ++i) {
        const std::uint32_t strong = level.sets[i];
        for (int w = 0; w < 32; ++w) {
            if ((strong >> w) & 1u) continue;
            const int at = static_cast<int>(i) * 32 + w;
            // The kings to move win at once by any capture: there is only the lone king to take.
            GenerateNodeMoves(NodeOf(strong, w, true), *lists);
            if (lists->capture && lists->list.count > 0) settle(0, at, 1);
            const MasterNode lone = NodeOf(strong, w, false);
            GenerateNodeMoves(lone, *lists);
            if (lists->list.count == 0) {
                settle(1, at, 0);
            } else if (lists->capture) {
                // Often how the kings finish: one is given up so that the lone king, bound to
                // take it, lands where the others can still catch it.
                const int p = AfterLoneCaptures(lone, *lists, solved);
                if (p >= 0 && p < 250) settle(1, at, p);
            } else {
                movesLeft[static_cast<std::size_t>(at)] =
                    static_cast<std::uint8_t>(lists->list.count);
            }
        }
    }
    // Level by level: a lost position of the lone king makes every position of the kings that
    // moves into it won one ply later; a won position of the kings takes one escape from every
    // position of the lone king that moves into it, and one without escapes left is lost.
    for (std::size_t plies = 0; plies + 1 < byPlies.size(); ++plies) {
        for (std::size_t k = 0; k < byPlies[plies].size(); ++k) {
            const int at = byPlies[plies][k] / 2;
            const bool loneToMove = byPlies[plies][k] % 2 == 1;
            const int next = static_cast<int>(plies) + 1;
            const std::uint32_t strong = level.sets[static_cast<std::size_t>(at / 32)];
            const int lone = at % 32;
            const std::uint32_t empty = ~(strong | (1u << lone));
            if (loneToMove) {
                for (std::uint32_t ks = strong; ks; ks &= ks - 1) {
                    const int king = __builtin_ctz(ks);
                    ForEachOrigin(king, empty, [&](int from) {
                        const int p = level.At((strong & ~(1u << king)) | (1u << from), lone);
                        if (level.plies[0][static_cast<std::size_t>(p)] == Unknown)
                            settle(0, p, next);
                    });
                }
            } else {
                ForEachOrigin(lone, empty, [&](int from) {
                    const int p = (at / 32) * 32 + from;
                    auto& left = movesLeft[static_cast<std::size_t>(p)];
                    if (left == 0 || --left > 0) return;
                    settle(1, p, next);
                });
            }
        }
    }
}

std::unique_ptr<Tables> Build() {
    EnsureMovePool();
    auto t = std::make_unique<Tables>();
    for (int n = 1; n <= MaxStrong; ++n) {
        t->levels[static_cast<std::size_t>(n)].kings = n;
        Solve(t->levels[static_cast<std::size_t>(n)], *t);
    }
    return t;
}

std::atomic<bool> built{false};

const Tables& TheTables() {
    static const std::unique_ptr<Tables> tables = Build();
    built.store(true, std::memory_order_release);
    return *tables;
}

}  // namespace

int KingsPliesToWin(std::uint32_t strongKings, int loneSquare, bool strongToMove) {
    const int n = PopCount(strongKings);
    if (n < 1 || n > MaxStrong) return -1;
    return TheTables().levels[static_cast<std::size_t>(n)].Get(strongKings, loneSquare,
                                                               strongToMove);
}

void PrepareKingsEndgame() {
    (void)TheTables();
}

void PrepareKingsEndgameSoon() {
    static std::once_flag started;
    // Detached: a process that ends meanwhile ends it too, and it touches nothing but its own
    // move pool and the tables it is making. At the lowest priority, so that on a busy machine
    // it takes no time from the think it was started beside.
    std::call_once(started, [] {
        if (KingsEndgameReady()) return;
        std::thread([] {
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
            (void)TheTables();
        }).detach();
    });
}

bool KingsEndgameReady() {
    return built.load(std::memory_order_acquire);
}
