/*
 * Numbers the positions of one material densely, and turns positions round. An index is a
 * mixed-radix number whose digits, from most to least significant, are the combinatorial ranks of
 * the user's men, the opponent's men, the user's kings among squares without men, and the
 * opponent's kings among squares holding neither men nor user kings. IndexOf builds that number
 * and PositionAt takes it apart by division. Digits where men of both sides share a square give no
 * position. A compile-time table supplies the binomial coefficients.
 */
#include "EndgameIndex.h"

#include <array>
#include <bit>

namespace endgame {
namespace {

constexpr int UserManOffset = 4;  // user men stand on squares 4..31
// Men of either side take one of 28 squares: user men on 4 to 31, shifted down by 4, and opponent
// men on 0 to 27 as they stand.
constexpr int ManSquares = 28;

// C(n, k) for n up to 32 and k below 8 by Pascal's rule, with C(0, k) = 0 for k > 0.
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

// Zero for negative n; k is not checked.
std::uint64_t C(int n, int k) {
    return n < 0 ? 0 : Binom.c[n][k];
}

// Rank of a set among the sets of its size (combinatorial number system).
std::uint64_t RankOf(std::uint32_t set) {
    std::uint64_t r = 0;
    // The i-th lowest member at square p adds C(p, i). For example, {1, 3} gives C(1,1) + C(3,2) =
    // 1 + 3 = 4, after {0,1}, {0,2}, {1,2} and {0,3} at ranks 0 to 3.
    for (int i = 1; set; ++i, set &= set - 1) r += Binom.c[std::countr_zero(set)][i];
    return r;
}

// The set of k elements below n with that rank.
std::uint32_t SetOfRank(std::uint64_t rank, int k, int n) {
    std::uint32_t set = 0;
    for (int i = k; i >= 1; --i) {
        // The largest p below n with C(p, i) <= rank (C(i-1, i) = 0 always is).
        int lo = i - 1, hi = n - 1;
        // Binary search for the largest element p. Setting n = p afterwards keeps the next element
        // below it. For example, rank 4 with k = 2 gives p = 3 (C(3,2) = 3, C(4,2) = 6), leaving
        // 1, then p = 1, which is the set {1, 3}.
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (Binom.c[mid][i] <= rank)
                lo = mid;
            else
                hi = mid - 1;
        }
        const int p = lo;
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
        // The lowest set bit; its new place is the number of free squares below it. For example,
        // with free squares 1, 3 and 4, square 3 becomes bit 1.
        const std::uint32_t bit = set & (0 - set);
        out |= std::uint32_t{1} << PopCount(free & (bit - 1));
    }
    return out;
}

// SelectInByte[b][k]: the place of the k-th set bit of byte b.
constexpr auto SelectInByte = [] {
    std::array<std::array<std::uint8_t, 8>, 256> t{};
    for (int b = 0; b < 256; ++b)
        for (int bit = 0, k = 0; bit < 8; ++bit)
            if (b >> bit & 1) t[b][k++] = static_cast<std::uint8_t>(bit);
    return t;
}();

// The inverse: the j-th free square for each bit j of `packed`.
std::uint32_t Expand(std::uint32_t packed, std::uint32_t free) {
    std::uint32_t out = 0;
    for (; packed; packed &= packed - 1) {
        // For the j-th free square, bytes of free with too few set bits are skipped, lowering j,
        // and the byte where j fits is searched with SelectInByte. This is the inverse of
        // Compress.
        int j = __builtin_ctz(packed);
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t byte = free >> shift & 0xFF;
            const int n = PopCount(byte);
            if (j < n) {
                out |= std::uint32_t{1} << (shift + SelectInByte[byte][j]);
                break;
            }
            j -= n;
        }
    }
    return out;
}

}  // namespace

// One digit per count, so each count must lie between 0 and 9.
std::string Material::Code() const {
    return std::string{char('0' + userMen), char('0' + userKings), char('0' + oppMen),
                       char('0' + oppKings)};
}

// Kings before men on each side: {1, 1, 0, 1} gives "KM v K".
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
    return {PopCount(p.userMen), PopCount(p.userKings), PopCount(p.oppMen), PopCount(p.oppKings)};
}

// Reverses the 32 bits, so square s goes to 31 - s, by swapping single bits, pairs, nibbles, bytes
// and halves in turn. For example, square 4 goes to 27.
std::uint32_t TurnSet(std::uint32_t x) {
    x = ((x >> 1) & 0x55555555u) | ((x & 0x55555555u) << 1);
    x = ((x >> 2) & 0x33333333u) | ((x & 0x33333333u) << 2);
    x = ((x >> 4) & 0x0F0F0F0Fu) | ((x & 0x0F0F0F0Fu) << 4);
    x = ((x >> 8) & 0x00FF00FFu) | ((x & 0x00FF00FFu) << 8);
    return (x >> 16) | (x << 16);
}

// Because of the reversal, opponent men on 0 to 27 become user men on 4 to 31, which keeps the
// ranges IndexOf expects.
Pieces4 Turned(const Pieces4& p) {
    return {TurnSet(p.oppMen), TurnSet(p.oppKings), TurnSet(p.userMen), TurnSet(p.userKings)};
}

// The product of the four radices, with positions where men clash counted too. For example, {1, 0,
// 0, 1} gives 28 · 1 · 1 · C(31, 1) = 868.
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

// Peels off the digits in the reverse order of IndexOf: opponent kings first, user men last.
bool PositionAt(const Material& m, std::uint64_t index64, Pieces4& out) {
    // Every table has fewer than 2^32 indices; 32-bit division is much the quicker.
    const int men = m.userMen + m.oppMen;
    const auto nOppKings = static_cast<std::uint32_t>(C(32 - men - m.userKings, m.oppKings));
    const auto nUserKings = static_cast<std::uint32_t>(C(32 - men, m.userKings));
    const auto nOppMen = static_cast<std::uint32_t>(C(ManSquares, m.oppMen));
    auto index = static_cast<std::uint32_t>(index64);
    const std::uint32_t oppKings = index % nOppKings;
    index /= nOppKings;
    const std::uint32_t userKings = index % nUserKings;
    index /= nUserKings;
    const std::uint32_t oppMen = index % nOppMen;
    index /= nOppMen;
    out.userMen = SetOfRank(index, m.userMen, ManSquares) << UserManOffset;
    out.oppMen = SetOfRank(oppMen, m.oppMen, ManSquares);
    // Clashing men are refused before free1 is used, because the king digits assume 32 - men free
    // squares. Kings are placed only on free squares, so they never clash.
    if (out.userMen & out.oppMen) return false;
    const std::uint32_t free1 = ~(out.userMen | out.oppMen);
    out.userKings = Expand(SetOfRank(userKings, m.userKings, 32 - men), free1);
    out.oppKings =
        Expand(SetOfRank(oppKings, m.oppKings, 32 - men - m.userKings), free1 & ~out.userKings);
    return true;
}

// The outer loop raises the total of men. For example, 2 pieces give 0101, 0110, 1001 and 1010,
// and sides without pieces are dropped.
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
