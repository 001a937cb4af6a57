/*
 * Converts a history entry from its own orientation to the board's. When the user is not red,
 * positions and move paths are turned round and the sides exchanged. When the user is red,
 * everything passes through unchanged.
 */
#include "game/BoardSides.h"

namespace {

// Each character is taken as a square and turned on its own.
std::string TurnedPath(const std::string& path) {
    std::string turned = path;
    for (char& c : turned) c = static_cast<char>(TurnedSquare(static_cast<std::uint8_t>(c)));
    return turned;
}

}  // namespace

// The side is kept when the user is red and exchanged otherwise: with userRed false, User becomes
// Opponent.
Side BoardSide(Side player, bool userRed) {
    return (player == Side::User) == userRed ? Side::User : Side::Opponent;
}

Position BoardPosition(const Board& position, Side toMove, bool userRed) {
    return Position{userRed ? position : TurnedBoard(position), BoardSide(toMove, userRed)};
}

Position BoardPosition(const HistoryEntry& entry) {
    return BoardPosition(entry.position, entry.toMove, entry.userRed);
}

std::string BoardMove(const HistoryEntry& entry) {
    return entry.userRed ? entry.move : TurnedPath(entry.move);
}

Board ArrangedBoard(const Board& arranged, bool userRed) {
    if (userRed) return arranged;
    // Turned round with the colours kept: TurnedBoard exchanges them, so exchange them back.
    Board turned = TurnedBoard(arranged);
    // Only squares that hold a piece have a side bit to flip.
    for (int s = 0; s < NumSquares; ++s)
        if (turned[s] & (UserBit | OpponentBit)) turned[s] ^= UserBit | OpponentBit;
    return turned;
}
