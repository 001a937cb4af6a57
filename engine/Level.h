// The computer's strength as the Game menu names it: levels 1 to 7 look a fixed number of plies
// ahead, level 8 is the Master, which searches by time.
#pragma once

#include <cstdint>
#include <optional>

enum class Level : std::uint8_t { One = 1, Two, Three, Four, Five, Six, Seven, Master };

constexpr int MinLevelNumber = 1;
constexpr int MaxLevelNumber = 8;

constexpr int LevelNumber(Level level) {
    return static_cast<int>(level);
}
constexpr std::optional<Level> LevelOfNumber(int number) {
    if (number < MinLevelNumber || number > MaxLevelNumber) return std::nullopt;
    return static_cast<Level>(number);
}
constexpr bool IsMaster(Level level) {
    return level == Level::Master;
}
// The plies levels 1 to 7 look ahead: twice the level.
constexpr std::uint8_t ClassicDepth(Level level) {
    return static_cast<std::uint8_t>(2 * LevelNumber(level));
}
