/*
 * Matches the squares of a written move against the legal moves of a position. An exact match wins
 * at once. Otherwise every move whose ends and in-between squares fit is collected, and all of
 * those must leave the same board.
 */
#include "MoveMatch.h"

#include "rules/KingLandings.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "rules/Notation.h"

namespace {

bool Matches(const Board& board, const MovePath& path, const std::vector<int>& written) {
    if (path.first() != written.front() || path.last() != written.back()) return false;
    int k = 1;
    // Each written in-between square must be accepted at some interior landing, with k only moving
    // forward, so they are found in order: with path a-b-c-d-e and written a-x-e, x is tried at
    // landings 1, 2 and 3.
    for (std::size_t i = 1; i + 1 < written.size(); ++i, ++k) {
        while (k + 1 < path.count && !AcceptsLanding(board, path, k, written[i])) ++k;
        if (k + 1 >= path.count) return false;
    }
    return true;
}

bool Exactly(const MovePath& path, const std::vector<int>& written) {
    if (path.count != written.size()) return false;
    for (int k = 0; k < path.count; ++k)
        if (path.squares[k] != written[k]) return false;
    return true;
}

}  // namespace

std::optional<MovePath> MatchWrittenMove(const Board& board, Side side,
                                         const std::vector<int>& written, Phrase& why) {
    why = KORVEX_TR_NOOP("PdnRead", "is not a legal move");
    if (written.size() < 2) return std::nullopt;
    Board walk = board;
    walk[written.front()] = Empty;  // the moving piece has left its square
    std::vector<MovePath> found;
    for (const MovePath& m : LegalMoves(board, side)) {
        if (Exactly(m, written)) return m;
        if (Matches(walk, m, written)) found.push_back(m);
    }
    if (found.empty()) return std::nullopt;
    // Moves that differ only in a king's stops between the same captures end alike.
    Board first = board;
    ApplyMove(first, found.front(), side);
    for (const MovePath& m : found) {
        Board other = board;
        ApplyMove(other, m, side);
        // Different boards mean the squares name different moves, so the move is refused with both
        // of them named.
        if (other != first) {
            why = KORVEX_TR_NOOP("PdnRead", "could be %1 or %2")
                      .Arg(MoveText(found.front(), board))
                      .Arg(MoveText(m, board));
            return std::nullopt;
        }
    }
    return found.front();
}
