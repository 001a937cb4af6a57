// The words every layer speaks about a game: which side, and which game.
#pragma once

#include <cstdint>

// The user plays the bottom side (codes 1 and 5), the opponent the top side.
enum class Side : std::uint8_t { User, Opponent };

constexpr Side Other(Side side) {
    return side == Side::User ? Side::Opponent : Side::User;
}

// The side as an index (user 0, opponent 1) into tables kept for both sides.
constexpr int SideIndex(Side side) {
    return side == Side::User ? 0 : 1;
}

// The ordinary game, and the reverse one, where the side left without a move wins.
enum class GameType : std::uint8_t { Normal, Reverse };

constexpr GameType GameTypeOf(bool normalGame) {
    return normalGame ? GameType::Normal : GameType::Reverse;
}
constexpr bool IsNormal(GameType type) {
    return type == GameType::Normal;
}
