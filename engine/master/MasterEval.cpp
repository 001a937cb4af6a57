#include "engine/master/MasterEval.h"

#include <cstdlib>

#include "rules/BoardMasks.h"

namespace {

// Square sets in the user's orientation (men move up, toward row 0); the opponent's pieces are
// turned round first, so one set of masks serves both sides.
constexpr std::uint32_t RowMask(int r) {
    return 0xFu << (4 * r);
}
template <class Pred>
constexpr std::uint32_t SquaresWhere(Pred pred) {
    std::uint32_t m = 0;
    for (int s = 0; s < NumSquares; ++s)
        if (pred(RowOf(s), ColumnOf(s))) m |= std::uint32_t{1} << s;
    return m;
}
constexpr std::uint32_t Centre =
    SquaresWhere([](int r, int c) { return (r == 3 || r == 4) && (c >= 2 && c <= 5); });
constexpr std::uint32_t Inner =
    SquaresWhere([](int r, int c) { return r >= 2 && r <= 5 && c >= 1 && c <= 6; }) & ~Centre;
constexpr std::uint32_t GoldenGuard = (1u << 29) | (1u << 30);  // c1, e1
constexpr std::uint32_t CornerGuard = (1u << 28) | (1u << 31);  // a1, g1
constexpr std::uint32_t MainRoad = SquaresWhere([](int r, int c) { return r + c == 7; });
constexpr std::uint32_t Doubles =
    SquaresWhere([](int r, int c) { return c == r - 1 || c == r + 1; });
constexpr std::uint32_t LeftHalf = SquaresWhere([](int, int c) { return c < 4; });
constexpr std::uint32_t RightHalf = ~LeftHalf;

// The evaluation counts some fifty sets per position. The release build targets plain x86-64,
// without the population-count instruction, so the weighing is compiled twice: once counting by
// hand, once with the instruction, for processors that have it (chosen once, at start). The
// functions the counting copy calls are inlined into it, so that they count its way too.
template <bool Hardware>
[[gnu::always_inline]] inline int Count(std::uint32_t x) {
    if constexpr (Hardware)
        return __builtin_popcount(x);
    else
        return PopCount(x);
}

// Squares whose neighbour along D is in `set`.
template <Direction D>
std::uint32_t Toward(std::uint32_t set) {
    return NeighborSet<D>(set);
}

template <bool Hardware>
[[gnu::always_inline]] inline int Advancement(std::uint32_t men) {
    int sum = 0;
    for (int r = 0; r < 7; ++r) sum += (7 - r) * Count<Hardware>(men & RowMask(r));
    return sum;
}

// One side's terms, its men moving up; `pieces` counts both sides.
struct SideTerms {
    int men, kings, advance, centre, inner, golden, corner, mainRoad, doubles, mobility, runaway,
        nearRunaway, blocked, trapped, flank, backed;
};

// Men whose square behind along D is held by their own side or off the board.
template <Direction D>
std::uint32_t BackedToward(std::uint32_t men, std::uint32_t own) {
    constexpr std::uint32_t edge = ~NeighborSet<D>(0xFFFFFFFFu);
    return men & (Toward<D>(own) | edge);
}

// The terms that are no sum of the pieces' shares (see MasterSums), and the counts.
template <bool Hardware>
[[gnu::always_inline]] inline void RestTermsOf(std::uint32_t men, std::uint32_t kings,
                                               std::uint32_t empty, SideTerms& t) {
    t.men = Count<Hardware>(men);
    t.kings = Count<Hardware>(kings);
    const std::uint32_t stepRight = men & Toward<UpRight>(empty);
    const std::uint32_t stepLeft = men & Toward<UpLeft>(empty);
    const std::uint32_t kingFree = Toward<UpRight>(empty) | Toward<UpLeft>(empty) |
                                   Toward<DownRight>(empty) | Toward<DownLeft>(empty);
    t.mobility = Count<Hardware>(stepRight) + Count<Hardware>(stepLeft) +
                 Count<Hardware>(kings & Toward<UpRight>(empty)) +
                 Count<Hardware>(kings & Toward<UpLeft>(empty)) +
                 Count<Hardware>(kings & Toward<DownRight>(empty)) +
                 Count<Hardware>(kings & Toward<DownLeft>(empty));
    t.runaway = Count<Hardware>((stepRight | stepLeft) & RowMask(1));
    const std::uint32_t openRow1 =
        empty & RowMask(1) & (Toward<UpRight>(empty) | Toward<UpLeft>(empty));
    t.nearRunaway =
        Count<Hardware>(men & RowMask(2) & (Toward<UpRight>(openRow1) | Toward<UpLeft>(openRow1)));
    t.blocked = Count<Hardware>(men & ~(stepRight | stepLeft));
    t.trapped = Count<Hardware>(kings & ~kingFree);
    t.flank = -std::abs(Count<Hardware>(men & LeftHalf) - Count<Hardware>(men & RightHalf));
    t.backed = Count<Hardware>(BackedToward<DownLeft>(men, men | kings) &
                               BackedToward<DownRight>(men, men | kings));
}

template <bool Hardware>
[[gnu::always_inline]] inline SideTerms TermsOf(std::uint32_t men, std::uint32_t kings,
                                                std::uint32_t empty) {
    SideTerms t{};
    RestTermsOf<Hardware>(men, kings, empty, t);
    t.advance = Advancement<Hardware>(men);
    t.centre = Count<Hardware>(men & Centre);
    t.inner = Count<Hardware>(men & Inner);
    t.golden = Count<Hardware>(men & GoldenGuard);
    t.corner = Count<Hardware>(men & CornerGuard);
    t.mainRoad = Count<Hardware>(kings & MainRoad);
    t.doubles = Count<Hardware>(kings & Doubles);
    return t;
}

// How many squares a king on s can reach in one move over empty squares.
int KingReach(int s, std::uint32_t empty) {
    int reach = 0;
    for (int d = UpRight; d <= DownLeft; ++d)
        for (int n = NeighborTable[d][s]; n != NoSquare && ((empty >> n) & 1u);
             n = NeighborTable[d][n])
            ++reach;
    return reach;
}

// Three kings or more against one holding no long diagonal: the lone king is hunted into a
// corner of the double diagonals. Scored for the strong side.
int HuntScore(std::uint32_t strongKings, std::uint32_t weakKing, std::uint32_t empty) {
    const int weak = __builtin_ctz(weakKing);
    int score = 1500 + 100 * PopCount(strongKings);
    score -= 12 * KingReach(weak, empty);
    score += 25 * PopCount(strongKings & MainRoad) + 10 * PopCount(strongKings & Doubles);
    if (weakKing & ~(MainRoad | Doubles)) score += 30;  // off the three roads it is soon caught
    return score;
}

}  // namespace

namespace {

// The terms before the squares' (FeatManSquare on), which MasterEvaluate sums by table.
template <bool Hardware>
[[gnu::always_inline]] inline void BandFeaturesOf(const PieceSets& sets, Side toMove,
                                                  MasterFeatures& out) {
    const SideTerms u = TermsOf<Hardware>(sets.userMen, sets.userKings, sets.empty);
    const SideTerms o =
        TermsOf<Hardware>(TurnedSet(sets.oppMen), TurnedSet(sets.oppKings), TurnedSet(sets.empty));
    const int sign = toMove == Side::User ? 1 : -1;
    const int pieces = std::min(24, u.men + u.kings + o.men + o.kings);
    const int gone = 24 - pieces;
    constexpr int S = MasterFeatureScale;
    const auto diff = [&](int a, int b) { return sign * (a - b); };
    out[FeatMan] = S * diff(u.men, o.men);
    out[FeatKingMid] = pieces * diff(u.kings, o.kings);
    out[FeatKingEnd] = gone * diff(u.kings, o.kings);
    out[FeatAdvanceMid] = pieces * diff(u.advance, o.advance);
    out[FeatAdvanceEnd] = gone * diff(u.advance, o.advance);
    out[FeatCentreMen] = S * diff(u.centre, o.centre);
    out[FeatInnerMen] = S * diff(u.inner, o.inner);
    out[FeatGoldenGuard] = S * diff(u.golden, o.golden);
    out[FeatCornerGuard] = S * diff(u.corner, o.corner);
    out[FeatKingMainRoad] = S * diff(u.mainRoad, o.mainRoad);
    out[FeatKingDoubles] = S * diff(u.doubles, o.doubles);
    out[FeatMobility] = S * diff(u.mobility, o.mobility);
    out[FeatRunaway] = S * diff(u.runaway, o.runaway);
    out[FeatNearRunaway] = S * diff(u.nearRunaway, o.nearRunaway);
    out[FeatBlockedMen] = S * diff(u.blocked, o.blocked);
    out[FeatTrappedKings] = S * diff(u.trapped, o.trapped);
    out[FeatFlankImbalance] = S * diff(u.flank, o.flank);
    const int material = diff(u.men + 3 * u.kings, o.men + 3 * o.kings);
    out[FeatTradeDown] = (material > 0 ? gone : material < 0 ? -gone : 0);
    out[FeatTempo] = S;
    out[FeatBackedMen] = S * diff(u.backed, o.backed);
}

// The back row's men (a1, c1, e1, g1 in the side's own orientation) as a number from 0 to 15.
constexpr int BackRankOf(std::uint32_t men) {
    return static_cast<int>(men >> 28);
}

// The user's men counted on their square, the opponent's on theirs turned round.
template <class F>
void ForEachManSquare(const PieceSets& sets, F add) {
    for (std::uint32_t m = sets.userMen; m; m &= m - 1) add(__builtin_ctz(m), 1);
    for (std::uint32_t m = TurnedSet(sets.oppMen); m; m &= m - 1) add(__builtin_ctz(m), -1);
}

bool On(std::uint32_t set, int s) {
    return ((set >> s) & 1u) != 0;
}

// A piece's share for one game; t: its square in its own orientation (its men move toward
// row 0).
void FillShare(MasterSums& to, const MasterWeights& w, int g, bool king, int t, int sign) {
    const int row = t >> 2, advance = row < 7 ? 7 - row : 0;
    if (king) {
        to.flat[g] =
            sign * (w[FeatKingMainRoad] * On(MainRoad, t) + w[FeatKingDoubles] * On(Doubles, t));
        to.mid[g] = sign * w[FeatKingMid];
        to.end[g] = sign * w[FeatKingEnd];
        return;
    }
    const int square = t >= FirstManSquare ? w[FeatManSquare + t - FirstManSquare] : 0;
    const int squareEnd = t >= FirstManSquare ? w[FeatManSquareEnd + t - FirstManSquare] : 0;
    to.flat[g] = sign * (w[FeatMan] + w[FeatCentreMen] * On(Centre, t) +
                         w[FeatInnerMen] * On(Inner, t) + w[FeatGoldenGuard] * On(GoldenGuard, t) +
                         w[FeatCornerGuard] * On(CornerGuard, t) + square);
    to.mid[g] = sign * w[FeatAdvanceMid] * advance;
    to.end[g] = sign * (w[FeatAdvanceEnd] * advance + squareEnd);
}

// The weighed sum of the features, the score of every position that is not a kings-only ending:
// the pieces' shares as summed, the other terms counted here.
template <bool Hardware>
[[gnu::always_inline]] inline int Weighed(const PieceSets& sets, Side toMove, GameType game,
                                          const MasterSums& sums) {
    SideTerms u{}, o{};
    RestTermsOf<Hardware>(sets.userMen, sets.userKings, sets.empty, u);
    RestTermsOf<Hardware>(TurnedSet(sets.oppMen), TurnedSet(sets.oppKings), TurnedSet(sets.empty),
                          o);
    const int pieces = std::min(24, u.men + u.kings + o.men + o.kings);
    const int gone = 24 - pieces;
    const MasterWeights& w = IsNormal(game) ? OrdinaryWeights() : ReverseWeights();
    const int g = IsNormal(game) ? 0 : 1;
    constexpr int S = MasterFeatureScale;
    const int material = u.men + 3 * u.kings - (o.men + 3 * o.kings);
    int user = S * sums.flat[g] + pieces * sums.mid[g] + gone * sums.end[g];
    user +=
        S *
        (w[FeatMobility] * (u.mobility - o.mobility) + w[FeatRunaway] * (u.runaway - o.runaway) +
         w[FeatNearRunaway] * (u.nearRunaway - o.nearRunaway) +
         w[FeatBlockedMen] * (u.blocked - o.blocked) +
         w[FeatTrappedKings] * (u.trapped - o.trapped) +
         w[FeatFlankImbalance] * (u.flank - o.flank) + w[FeatBackedMen] * (u.backed - o.backed));
    user += w[FeatTradeDown] * (material > 0 ? gone : material < 0 ? -gone : 0);
    user += pieces * (w[FeatBackRank + BackRankOf(sets.userMen)] -
                      w[FeatBackRank + BackRankOf(TurnedSet(sets.oppMen))]);
    const int sum = (toMove == Side::User ? user : -user) + w[FeatTempo] * S;
    return sum / S;
}

#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("popcnt")]] int WeighedCounting(const PieceSets& sets, Side toMove, GameType game,
                                              const MasterSums& sums) {
    return Weighed<true>(sets, toMove, game, sums);
}
const bool HasPopCount = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") != 0;
}();
#else
// Elsewhere the compiler's own choice for the builtin is the right one.
int WeighedCounting(const PieceSets& sets, Side toMove, GameType game, const MasterSums& sums) {
    return Weighed<true>(sets, toMove, game, sums);
}
constexpr bool HasPopCount = true;
#endif

}  // namespace

void MasterFeaturesOf(const PieceSets& sets, Side toMove, MasterFeatures& out) {
    BandFeaturesOf<false>(sets, toMove, out);
    for (int i = FeatManSquare; i < MasterFeatureCount; ++i) out[i] = 0;
    const int sign = toMove == Side::User ? 1 : -1;
    const int gone = 24 - std::min(24, PopCount(~sets.empty));
    ForEachManSquare(sets, [&](int s, int side) {
        if (s < FirstManSquare) return;
        out[FeatManSquare + s - FirstManSquare] += sign * side * MasterFeatureScale;
        out[FeatManSquareEnd + s - FirstManSquare] += sign * side * gone;
    });
    const int pieces = 24 - gone;
    out[FeatBackRank + BackRankOf(sets.userMen)] += sign * pieces;
    out[FeatBackRank + BackRankOf(TurnedSet(sets.oppMen))] -= sign * pieces;
}

KingsOnlyVerdict KingsOnlyOutlook(const PieceSets& sets, bool& userIsStrong) {
    if (sets.userMen | sets.oppMen) return KingsOnlyVerdict::NotKingsOnly;
    const int u = PopCount(sets.userKings), o = PopCount(sets.oppKings);
    if (u == 0 || o == 0) return KingsOnlyVerdict::NotKingsOnly;
    userIsStrong = u >= o;
    const int strong = userIsStrong ? u : o, weak = userIsStrong ? o : u;
    const std::uint32_t strongKings = userIsStrong ? sets.userKings : sets.oppKings;
    const std::uint32_t weakKings = userIsStrong ? sets.oppKings : sets.userKings;
    // With flying kings two kings cannot catch one, nor three catch two.
    if (strong <= 2 || strong - weak <= 1) return KingsOnlyVerdict::Drawn;
    if (weak == 1) {
        if (strongKings & MainRoad) return KingsOnlyVerdict::StrongWins;
        // A lone king on the long diagonal cannot be driven off it.
        if (weakKings & MainRoad) return KingsOnlyVerdict::Drawn;
    }
    return KingsOnlyVerdict::Unclear;
}

MasterSums MasterSumsOf(const PieceSets& sets) {
    MasterSums sums;
    const auto add = [&](std::uint32_t set, std::uint8_t code) {
        for (; set; set &= set - 1) AddSums(sums, MasterPieceSums(code, __builtin_ctz(set)), 1);
    };
    add(sets.userMen, UserMan);
    add(sets.userKings, UserKing);
    add(sets.oppMen, OpponentMan);
    add(sets.oppKings, OpponentKing);
    return sums;
}

const std::array<std::array<MasterSums, 32>, 8> MasterShares = [] {
    std::array<std::array<MasterSums, 32>, 8> shares{};
    const MasterWeights* games[2] = {&OrdinaryWeights(), &ReverseWeights()};
    for (int g = 0; g < 2; ++g)
        for (int s = 0; s < NumSquares; ++s) {
            const auto at = static_cast<std::size_t>(s);
            FillShare(shares[UserMan & 7][at], *games[g], g, false, s, 1);
            FillShare(shares[UserKing & 7][at], *games[g], g, true, s, 1);
            FillShare(shares[OpponentMan & 7][at], *games[g], g, false, 31 - s, -1);
            FillShare(shares[OpponentKing & 7][at], *games[g], g, true, 31 - s, -1);
        }
    return shares;
}();

int MasterEvaluate(const PieceSets& sets, Side toMove, GameType game, const MasterSums& sums) {
    if (IsNormal(game) && !(sets.userMen | sets.oppMen)) {
        bool userStrong = false;
        const KingsOnlyVerdict v = KingsOnlyOutlook(sets, userStrong);
        const int sign = (toMove == Side::User) == userStrong ? 1 : -1;
        if (v == KingsOnlyVerdict::Drawn) {
            const int diff = PopCount(sets.userKings) - PopCount(sets.oppKings);
            return (toMove == Side::User ? diff : -diff) * 4;
        }
        if (v == KingsOnlyVerdict::StrongWins) {
            const std::uint32_t strong = userStrong ? sets.userKings : sets.oppKings;
            const std::uint32_t weak = userStrong ? sets.oppKings : sets.userKings;
            return sign * HuntScore(strong, weak, sets.empty);
        }
    }
    return HasPopCount ? WeighedCounting(sets, toMove, game, sums)
                       : Weighed<false>(sets, toMove, game, sums);
}

int MasterEvaluate(const PieceSets& sets, Side toMove, GameType game) {
    return MasterEvaluate(sets, toMove, game, MasterSumsOf(sets));
}

int MasterEvaluate(const Board& board, Side toMove, GameType game) {
    return MasterEvaluate(PieceSetsOf(board), toMove, game);
}
