#include "engine/master/MasterHistory.h"

#include "engine/master/MasterTable.h"

namespace {

int PieceCount(const Board& board) {
    int n = 0;
    for (int s = 0; s < NumSquares; ++s) n += (board[s] & (UserBit | OpponentBit)) ? 1 : 0;
    return n;
}

}  // namespace

void MasterHistory::Reset(const Board& board, Side toMove) {
    m_keys.assign(1, ZobristKey(PieceSetsOf(board), toMove));
    m_kingPlies = 0;
    m_counts = DrawCounts{};
}

void MasterHistory::Played(const Board& before, const MovePath& move, const Board& after,
                           Side mover) {
    const bool kingMove = (before[move.first()] & KingBit) != 0;
    const bool capture = PieceCount(after) != PieceCount(before);
    const std::uint64_t key = ZobristKey(PieceSetsOf(after), Other(mover));
    const std::uint8_t theirKing = mover == Side::User ? OpponentKing : UserKing;
    bool onDiagonal = false;
    for (int s = 0; s < NumSquares; ++s)
        if (before[s] == theirKing && ((LongDiagonalMask >> s) & 1u)) onDiagonal = true;
    m_counts = m_counts.After(mover, MaterialOf(before), MaterialOf(after), kingMove, onDiagonal);
    if (kingMove && !capture) {
        ++m_kingPlies;
        m_keys.push_back(key);
    } else {
        // A man's move or a capture can never be undone: no earlier position comes back.
        m_kingPlies = 0;
        m_keys.assign(1, key);
    }
}
