// The draw rules a played game is judged by, kept move by move: a position met for the third
// time with the same side to move, and fifteen moves each in which only kings moved and nothing
// was taken.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/Board.h"
#include "rules/Generate.h"
#include "rules/MovePath.h"

// Plies in a row of king moves without a capture after which the game is drawn.
constexpr int KingMoveDrawPlies = 30;

class DrawTracker {
  public:
    // Starts a game (or a position set up by hand) with this position on the board.
    void Reset(const Board& board, Side toMove);
    // Records the move just made from `before` (side `mover`) leading to `after`.
    void Played(const Board& before, const MovePath& move, const Board& after, Side mover);

    bool Threefold() const;
    bool KingMoveLimit() const { return m_kingPlies >= KingMoveDrawPlies; }
    bool Drawn() const { return Threefold() || KingMoveLimit(); }

    // Keys of the positions since the last man move or capture, the current one last.
    const std::vector<std::uint64_t>& ReversibleKeys() const { return m_keys; }
    int KingPlies() const { return m_kingPlies; }

  private:
    std::vector<std::uint64_t> m_keys;
    int m_kingPlies = 0;
};
