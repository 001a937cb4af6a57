// What differs between the two sides: codes, forward directions and the promotion row.
#pragma once

#include "Board.h"
#include "Generate.h"

template <Side S>
struct SideTraits;

template <>
struct SideTraits<Side::Opponent> {
    static constexpr std::uint8_t Man = OpponentMan;
    static constexpr std::uint8_t King = OpponentKing;
    static constexpr std::uint8_t OwnBit = OpponentBit;
    static constexpr std::uint8_t EnemyBit = UserBit;
    static constexpr Direction Forward1 = DownRight;
    static constexpr Direction Forward2 = DownLeft;
    static constexpr bool IsPromotion(int s) { return IsPromotionSquare(Side::Opponent, s); }
};

template <>
struct SideTraits<Side::User> {
    static constexpr std::uint8_t Man = UserMan;
    static constexpr std::uint8_t King = UserKing;
    static constexpr std::uint8_t OwnBit = UserBit;
    static constexpr std::uint8_t EnemyBit = OpponentBit;
    static constexpr Direction Forward1 = UpRight;
    static constexpr Direction Forward2 = UpLeft;
    static constexpr bool IsPromotion(int s) { return IsPromotionSquare(Side::User, s); }
};

// The two diagonals that cross a capture direction, in the order they are probed.
constexpr Direction CrossFirst(Direction d) {
    return (d == UpRight || d == DownLeft) ? UpLeft : UpRight;
}
constexpr Direction CrossSecond(Direction d) {
    return (d == UpRight || d == DownLeft) ? DownRight : DownLeft;
}
