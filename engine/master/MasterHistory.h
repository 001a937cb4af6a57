// What the Master needs to know of the game played so far: the positions since the last man move
// or capture (any of them may come back), and how many king moves without a capture lead up to
// the position. The game itself is judged by rules/DrawRules; this is the search's view of it.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/Board.h"
#include "rules/DrawRules.h"
#include "rules/Generate.h"
#include "rules/MovePath.h"

class MasterHistory {
  public:
    // Starts a game (or a position set up by hand) with this position on the board.
    void Reset(const Board& board, Side toMove);
    // Takes up counts kept elsewhere (a game resumed, a test) for the position as it stands.
    void Resume(const DrawCounts& counts) { m_counts = counts; }
    // Records the move just made from `before` (side `mover`) leading to `after`.
    void Played(const Board& before, const MovePath& move, const Board& after, Side mover);

    // Keys of the positions since the last man move or capture, the current one last.
    const std::vector<std::uint64_t>& ReversibleKeys() const { return m_keys; }
    int KingPlies() const { return m_kingPlies; }
    // The draw rules' counts up to the position, as the game's judge keeps them.
    const DrawCounts& Counts() const { return m_counts; }

  private:
    std::vector<std::uint64_t> m_keys;
    int m_kingPlies = 0;
    DrawCounts m_counts;
};
