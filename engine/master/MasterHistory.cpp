/*
 * Keeps the search's record of the game played. A king move without a capture adds its position's
 * key to the list of reversible keys; a man move or capture restarts the list at the new position.
 * The draw counts follow DrawCounts::AfterMove, and Reset must come before any Played.
 */
#include "engine/master/MasterHistory.h"

#include "engine/master/MasterTable.h"

void MasterHistory::Reset(const Board& board, Side toMove) {
    m_keys.assign(1, ZobristKey(PieceSetsOf(board), toMove));
    m_kingPlies = 0;
    m_counts = DrawCounts{};
}

void MasterHistory::Played(const Board& before, const MovePath& move, const Board& after,
                           Side mover) {
    const bool kingMove = (before[move.first()] & KingBit) != 0;
    // A capture is seen only as a change in the number of pieces between the two boards.
    const bool capture = MaterialOf(after).Pieces() != MaterialOf(before).Pieces();
    const std::uint64_t key = ZobristKey(PieceSetsOf(after), Other(mover));
    m_counts = m_counts.AfterMove(mover, before, move, after);
    if (kingMove && !capture) {
        ++m_kingPlies;
        m_keys.push_back(key);
    } else {
        // A man's move or a capture can never be undone: no earlier position comes back.
        m_kingPlies = 0;
        m_keys.assign(1, key);
    }
}
