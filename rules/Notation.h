// Squares, moves and positions as text: for the command-line tool, the tests and diagnostics.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Board.h"
#include "Generate.h"
#include "MovePath.h"
#include "Phrase.h"

struct Position {
    Board board;
    Side toMove = Side::User;
};

// "b8" for square 0, "a1" for square 28.
std::string SquareName(int square);
// Accepts a1..h8 (dark squares only) or 1..32 counted row by row from the top left.
std::optional<int> ParseSquare(const std::string& text);

// "c3-d4" for a quiet move, "e3:c5:a3" for a capture; board is the position before the move.
std::string MoveText(const MovePath& path, const Board& board);
// Reads back what MoveText writes (either separator is accepted).
std::optional<MovePath> ParseMoveText(const std::string& text);

// "W:Wa1,c3,Kd4:Bb8,h8": the side to move, then the user's (W) and the opponent's (B) pieces.
// Also reads the FEN of PDN files: ranges of numbers ("W21-32"), a closing period and lidraughts'
// counters at the end ("W:W21,22:B5,6:H0:F1").
// On failure returns nothing and says why in error.
std::optional<Position> ParsePosition(const std::string& text, Phrase& error);
std::optional<Position> ParsePosition(const std::string& text, std::string& error);
std::string PositionText(const Position& position);

constexpr int MaxPiecesASide = 12;
// Whether a game can start on the position, by the rules Setup keeps: no man on the row where it
// would have been crowned, at most 12 pieces a side, at least one each. why says what is wrong.
bool IsPlayablePosition(const Position& position, Phrase& why);
