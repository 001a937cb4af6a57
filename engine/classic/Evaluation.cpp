/*
 * Scores positions by material alone, from the computer's side; LeafScore flips the sign for the
 * reverse game, and TerminalScore decides a position without a move.
 */
#include "engine/classic/Evaluation.h"

#include "rules/SideTraits.h"

namespace {

constexpr int MaterialValue(std::uint8_t code) {
    switch (code) {
        case OpponentMan:
            return 1;
        case OpponentKing:
            return 4;
        case UserMan:
            return -1;
        case UserKing:
            return -4;
        default:
            return 0;
    }
}

}  // namespace

Score MaterialBalance(const Board& board) {
    int sum = 0;
    for (int s = 0; s < NumSquares; ++s) sum += MaterialValue(board[s]);
    return static_cast<Score>(sum);
}

Score LeafScore(const Board& board, std::uint8_t searchNormalGame) {
    const Score m = MaterialBalance(board);
    return searchNormalGame ? m : static_cast<Score>(-m);
}

Score TerminalScore(Side sideToMove, std::uint8_t searchNormalGame) {
    // Without a move the side loses the ordinary game and wins the reverse one.
    const bool computerWins = (sideToMove == Side::User) == (searchNormalGame != 0);
    return computerWins ? WinScore : LossScore;
}
