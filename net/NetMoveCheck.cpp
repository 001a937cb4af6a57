/*
 * Translates a peer's move into our square numbering and matches it square by square against the
 * opponent's legal moves. The output of ConvertPeerMove is the path IsLegalOpponentMove expects.
 */
#include "net/NetMoveCheck.h"

#include <algorithm>

#include "rules/MoveListing.h"

std::optional<std::string> ConvertPeerMove(std::string_view squares) {
    std::string converted;
    converted.reserve(squares.size());
    for (const char c : squares) {
        const int b = static_cast<unsigned char>(c);
        // One byte of NumSquares or more rejects the whole move.
        if (b >= NumSquares) return std::nullopt;
        converted.push_back(static_cast<char>(TurnedSquare(b)));
    }
    return converted;
}

bool IsLegalOpponentMove(const Board& board, std::string_view path) {
    const std::vector<MovePath> moves = LegalMoves(board, Side::Opponent);
    if (path.empty()) return moves.empty();
    // A path longer than any legal move can be is rejected without comparing.
    if (path.size() > MaxPathSquares) return false;
    return std::any_of(moves.begin(), moves.end(), [&](const MovePath& m) {
        // A match needs the same square count and every square equal in order, so a prefix of a
        // longer capture is not accepted.
        if (m.count != path.size()) return false;
        for (std::size_t i = 0; i < path.size(); ++i) {
            if (m.squares[i] != static_cast<unsigned char>(path[i])) return false;
        }
        return true;
    });
}
