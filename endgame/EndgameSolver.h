// Solving one material of the endgame tables by retrograde analysis, given every material that
// its captures and promotions lead to.
//
// A position's value is its result for the side to move and its distance to conversion: the
// plies until the winning side makes (or forces) a capture or a promotion that keeps the win,
// or until the game ends. A conversion starts every draw count afresh, so the draw rules cap
// this one distance, counted from the probed position as a table must assume:
//   - two kings, a king and a man, or a king against a lone king: won by the stronger side's
//     5th move (9 plies with it to move, 10 otherwise; king against king counts both sides'
//     moves, 9 plies);
//   - three pieces with a king against a lone king: drawn once the strong side has made 5
//     moves with the lone king standing on the long diagonal a1-h8. Exact: these materials are
//     solved once for each value of that count, 4 down to 0, and the tables keep count 0;
//   - three or more kings against a lone king: the strong side's 15th move (29/30 plies);
//   - kings on both sides: 15 moves of kings only (30 plies) when the winner has no man (a
//     man's step starts that count afresh, so a winner with men is taken to keep it off, as the
//     engine's draw counts take it), and 30 moves (60 plies) in any case with 4-5 pieces
//     (60 moves with 6);
//   - without kings on both sides no count applies.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "EndgameIndex.h"
#include "rules/Side.h"

namespace endgame {

// Stored values: 0 draw, 1..127 a win in v-1 plies, 128..255 a loss in v-128 plies.
constexpr std::uint8_t DrawValue = 0;
constexpr std::uint8_t WinValue(int plies) {
    return static_cast<std::uint8_t>(1 + plies);
}
constexpr std::uint8_t LossValue(int plies) {
    return static_cast<std::uint8_t>(128 + plies);
}
constexpr bool IsWin(std::uint8_t v) {
    return v >= 1 && v < 128;
}
constexpr bool IsLoss(std::uint8_t v) {
    return v >= 128;
}
constexpr int PliesOf(std::uint8_t v) {
    return IsLoss(v) ? v - 128 : v - 1;
}
// The value of a position whose side to move has no move: lost in the ordinary game, won in the
// reverse one.
constexpr std::uint8_t NoMoveValue(GameType type) {
    return IsNormal(type) ? LossValue(0) : WinValue(0);
}
constexpr int NoLimit = 125;

// The plies within which a win of material m (user to move) must convert, see above; userWins
// names the winner (the side to move, or the other).
int PlyLimit(const Material& m, bool userWins);
// The longest distance the solver looks for in a material and its mirror: beyond it every
// win would be a draw by the counts anyway.
int SearchLimit(const Material& m);

// The solved tables of one game type, by material. Tables are shared, never changed once put.
class TableSet {
  public:
    static int Key(const Material& m) {
        return ((m.userMen * 7 + m.userKings) * 7 + m.oppMen) * 7 + m.oppKings;
    }
    const std::vector<std::uint8_t>* Find(const Material& m) const {
        return tables_[static_cast<std::size_t>(Key(m))].get();
    }
    void Put(const Material& m, std::vector<std::uint8_t> values) {
        tables_[static_cast<std::size_t>(Key(m))] =
            std::make_shared<const std::vector<std::uint8_t>>(std::move(values));
    }
    // The other set's table of m, without a copy.
    void Share(const Material& m, const TableSet& other) {
        tables_[static_cast<std::size_t>(Key(m))] = other.tables_[static_cast<std::size_t>(Key(m))];
    }
    void Clear() { tables_ = {}; }

  private:
    std::array<std::shared_ptr<const std::vector<std::uint8_t>>, 7 * 7 * 7 * 7> tables_;
};

struct SolvedPair {
    std::vector<std::uint8_t> first;   // material m
    std::vector<std::uint8_t> second;  // its mirror, empty when m is its own mirror
};

// Solves m and its mirror together (their quiet moves lead into each other). Every material a
// capture or promotion leads to must be in `solved`. Answers nothing when `stop` turns true.
// With capDistances false the uncapped distances are kept (tests check them move by move).
// `done`, when given, counts the positions set up so far (for a progress bar).
std::optional<SolvedPair> SolvePair(const Material& m, GameType type, const TableSet& solved,
                                    const std::atomic<bool>* stop = nullptr,
                                    bool capDistances = true,
                                    std::atomic<std::uint64_t>* done = nullptr);

}  // namespace endgame
