// Material slices of the endgame tables and the dense numbering of the positions in each.
// A table holds the positions of one material with the user's side (White) to move; a position
// with the opponent to move is looked up turned round, in the table of the exchanged material.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/BoardSets.h"

namespace endgame {

constexpr int MaxTablePieces = 6;

// Men and kings of the side to move (user) and of the other side (opponent).
struct Material {
    int userMen = 0, userKings = 0, oppMen = 0, oppKings = 0;
    int User() const { return userMen + userKings; }
    int Opp() const { return oppMen + oppKings; }
    int Pieces() const { return User() + Opp(); }
    int Men() const { return userMen + oppMen; }
    Material Mirror() const { return {oppMen, oppKings, userMen, userKings}; }
    bool operator==(const Material&) const = default;
    // "2010": user men, user kings, opponent men, opponent kings.
    std::string Code() const;
    // "WK+WM v BK" style, for messages.
    std::string Name() const;
};

// A position as four square sets (bit s = square s), the user's side to move.
struct Pieces4 {
    std::uint32_t userMen = 0, userKings = 0, oppMen = 0, oppKings = 0;
    std::uint32_t Occupied() const { return userMen | userKings | oppMen | oppKings; }
    bool operator==(const Pieces4&) const = default;
};

Material MaterialOf(const Pieces4& p);

// The board turned round with the sides exchanged: the other side becomes the one to move.
std::uint32_t TurnSet(std::uint32_t set);
Pieces4 Turned(const Pieces4& p);

// Number of indices of a material (some, where men of both sides would share a square, stand
// for no position).
std::uint64_t TableSize(const Material& m);
// The index of a position of material m (the caller guarantees the material and that user men
// avoid squares 0-3 and opponent men squares 28-31).
std::uint64_t IndexOf(const Material& m, const Pieces4& p);
// The position of an index; false for an index that stands for no position.
bool PositionAt(const Material& m, std::uint64_t index, Pieces4& out);

// Every material of `pieces` pieces with at least one piece on each side, in an order in which
// a capture or a promotion always leads to a material that came earlier (fewer pieces, or as
// many pieces with fewer men).
std::vector<Material> MaterialsOf(int pieces);

}  // namespace endgame
