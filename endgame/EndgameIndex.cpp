#include "EndgameIndex.h"

#include <bit>

namespace endgame {
namespace {

constexpr int UserManOffset = 4;  // user men stand on squares 4..31
constexpr int ManSquares = 28;

struct Binomials {
    std::uint64_t c[33][8] = {};
    constexpr Binomials() {
        for (int n = 0; n <= 32; ++n) {
            c[n][0] = 1;
            for (int k = 1; k < 8; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
constexpr Binomials Binom;

std::uint64_t C(int n, int k) {
    return n < 0 ? 0 : Binom.c[n][k];
}

// Rank of a set among the sets of its size (combinatorial number system).
std::uint64_t RankOf(std::uint32_t set) {
    std::uint64_t r = 0;
    for (int i = 1; set; ++i, set &= set - 1) r += Binom.c[std::countr_zero(set)][i];
    return r;
}

// The set of k elements below n with that rank.
std::uint32_t SetOfRank(std::uint64_t rank, int k, int n) {
    std::uint32_t set = 0;
    for (int i = k; i >= 1; --i) {
        int p = n - 1;
        while (Binom.c[p][i] > rank) --p;
        rank -= Binom.c[p][i];
        set |= std::uint32_t{1} << p;
        n = p;
    }
    return set;
}

// The members of `set` counted among the squares of `free` (bit j = j-th free square).
std::uint32_t Compress(std::uint32_t set, std::uint32_t free) {
    std::uint32_t out = 0;
    for (; set; set &= set - 1) {
        const std::uint32_t bit = set & (0 - set);
        out |= std::uint32_t{1} << std::popcount(free & (bit - 1));
    }
    return out;
}

// The inverse: the j-th free square for each bit j of `packed`.
std::uint32_t Expand(std::uint32_t packed, std::uint32_t free) {
    std::uint32_t out = 0;
    for (int j = 0; free; ++j, free &= free - 1)
        if (packed >> j & 1) out |= free & (0 - free);
    return out;
}

}  // namespace

std::string Material::Code() const {
    return std::string{char('0' + userMen), char('0' + userKings), char('0' + oppMen),
                       char('0' + oppKings)};
}

std::string Material::Name() const {
    const auto side = [](int men, int kings) {
        std::string s;
        for (int i = 0; i < kings; ++i) s += 'K';
        for (int i = 0; i < men; ++i) s += 'M';
        return s;
    };
    return side(userMen, userKings) + " v " + side(oppMen, oppKings);
}

Material MaterialOf(const Pieces4& p) {
    return {std::popcount(p.userMen), std::popcount(p.userKings), std::popcount(p.oppMen),
            std::popcount(p.oppKings)};
}

std::uint32_t TurnSet(std::uint32_t x) {
    x = ((x >> 1) & 0x55555555u) | ((x & 0x55555555u) << 1);
    x = ((x >> 2) & 0x33333333u) | ((x & 0x33333333u) << 2);
    x = ((x >> 4) & 0x0F0F0F0Fu) | ((x & 0x0F0F0F0Fu) << 4);
    x = ((x >> 8) & 0x00FF00FFu) | ((x & 0x00FF00FFu) << 8);
    return (x >> 16) | (x << 16);
}

Pieces4 Turned(const Pieces4& p) {
    return {TurnSet(p.oppMen), TurnSet(p.oppKings), TurnSet(p.userMen), TurnSet(p.userKings)};
}

std::uint64_t TableSize(const Material& m) {
    const int men = m.userMen + m.oppMen;
    return C(ManSquares, m.userMen) * C(ManSquares, m.oppMen) * C(32 - men, m.userKings) *
           C(32 - men - m.userKings, m.oppKings);
}

std::uint64_t IndexOf(const Material& m, const Pieces4& p) {
    const int men = m.userMen + m.oppMen;
    const std::uint32_t free1 = ~(p.userMen | p.oppMen);
    const std::uint32_t free2 = free1 & ~p.userKings;
    std::uint64_t i = RankOf(p.userMen >> UserManOffset);
    i = i * C(ManSquares, m.oppMen) + RankOf(p.oppMen);
    i = i * C(32 - men, m.userKings) + RankOf(Compress(p.userKings, free1));
    i = i * C(32 - men - m.userKings, m.oppKings) + RankOf(Compress(p.oppKings, free2));
    return i;
}

bool PositionAt(const Material& m, std::uint64_t index, Pieces4& out) {
    const int men = m.userMen + m.oppMen;
    const std::uint64_t nOppKings = C(32 - men - m.userKings, m.oppKings);
    const std::uint64_t nUserKings = C(32 - men, m.userKings);
    const std::uint64_t nOppMen = C(ManSquares, m.oppMen);
    const std::uint64_t oppKings = index % nOppKings;
    index /= nOppKings;
    const std::uint64_t userKings = index % nUserKings;
    index /= nUserKings;
    const std::uint64_t oppMen = index % nOppMen;
    index /= nOppMen;
    out.userMen = SetOfRank(index, m.userMen, ManSquares) << UserManOffset;
    out.oppMen = SetOfRank(oppMen, m.oppMen, ManSquares);
    if (out.userMen & out.oppMen) return false;
    const std::uint32_t free1 = ~(out.userMen | out.oppMen);
    out.userKings = Expand(SetOfRank(userKings, m.userKings, 32 - men), free1);
    out.oppKings =
        Expand(SetOfRank(oppKings, m.oppKings, 32 - men - m.userKings), free1 & ~out.userKings);
    return true;
}

std::vector<Material> MaterialsOf(int pieces) {
    std::vector<Material> list;
    for (int men = 0; men <= pieces; ++men)
        for (int um = 0; um <= men; ++um)
            for (int uk = 0; uk <= pieces - men; ++uk) {
                const Material m{um, uk, men - um, pieces - men - uk};
                if (m.User() > 0 && m.Opp() > 0) list.push_back(m);
            }
    return list;
}

}  // namespace endgame
