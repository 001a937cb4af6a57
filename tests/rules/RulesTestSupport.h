// Small helpers shared by the rules tests: boards from square lists, generator runs as plain data.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "rules/Board.h"
#include "rules/Generate.h"
#include "rules/MovePath.h"
#include "rules/MovePool.h"

using Squares = std::vector<int>;

struct Placement {
    std::uint8_t code;
    Squares squares;
};

// An otherwise empty board with the given pieces (square numbers 0..31 as on the board table).
inline Board BoardWith(std::initializer_list<Placement> pieces) {
    Board board = EmptyBoard();
    for (const Placement& p : pieces)
        for (const int s : p.squares) board[s] = p.code;
    return board;
}

inline MovePath PathOf(const Squares& squares) {
    MovePath path;
    for (const int s : squares) path.squares[path.count++] = static_cast<std::uint8_t>(s);
    return path;
}

inline Squares SquaresOf(const MovePath& path) {
    return Squares(path.squares, path.squares + path.count);
}

// What one generator call produced: the capture paths in list order, or the quiet bytes.
struct Generated {
    std::vector<Squares> paths;
    std::vector<std::uint8_t> quiet;
    bool quietFlag = false;
    bool overflow = false;
    bool boardRestored = true;
};

inline Generated RunGenerator(const Board& position, Side side) {
    auto list = std::make_unique<MoveList>();
    list->Prepare();
    Board board = position;
    std::uint8_t* mark = MovePoolMark();
    GenerateMoves(side, *list, board);
    Generated g;
    g.quietFlag = list->QuietFlag != 0;
    g.overflow = list->Overflow != 0;
    g.boardRestored = board == position;
    for (int i = 0; i < list->count; ++i) g.paths.push_back(SquaresOf(list->records[i]));
    if (g.quietFlag) g.quiet.assign(list->quietStart, ThePool().cursor);
    RewindMovePool(mark);
    return g;
}
