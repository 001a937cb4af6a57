// The Master's opening book: positions of the first plies with every move scored by a deep
// search of the project's own (korvex-cli book build), so the Master plays its openings at once
// and varies among moves of equal value instead of repeating one line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules/Board.h"
#include "rules/Generate.h"
#include "rules/MovePath.h"
#include "rules/Side.h"

// Moves scored within this many hundredths of a man of the best are taken as equal.
constexpr int MasterBookMargin = 4;

struct BookMove {
    MovePath move;
    int score = 0;  // hundredths of a man, for the side to move
};

class MasterBook {
  public:
    // The text of a book: '#' starts a comment; every other line is a position string
    // (W:Wa1,c3:Bb8) followed by moves and their scores ("c3-d4 +3 e3-f4 -1"). A line that
    // does not read, or names a move that is not legal there, refuses the book: error says where.
    static std::optional<MasterBook> Parse(std::string_view text, std::string& error);
    // The book built into the program for the ordinary game, or for the reverse game (empty:
    // deep searches showed no gain from one there).
    static const MasterBook& BuiltIn(GameType type);

    std::size_t Positions() const { return m_entries.size(); }
    // The scored moves, best first, of a position by its Zobrist key (the Master table's), or
    // by the position itself; null when the book does not hold it.
    const std::vector<BookMove>* Find(std::uint64_t key) const;
    const std::vector<BookMove>* Find(const Board& board, Side toMove) const;
    // A move among those within margin of the best, picked by random (any value: the caller's
    // source, so tests and matches can fix it). The position is also looked for with the sides
    // exchanged and the board turned round, the way the program shows a game the computer
    // opens. Nothing when the book does not hold the position.
    std::optional<MovePath> Choose(const Board& board, Side toMove, std::uint64_t random,
                                   int margin = MasterBookMargin) const;

  private:
    struct Entry {
        Board board{};
        Side toMove = Side::User;
        std::vector<BookMove> moves;  // best first
    };
    std::unordered_map<std::uint64_t, Entry> m_entries;
};

// What the Master's thinks call before searching: the built-in book's move for the position.
std::optional<MovePath> MasterBookMove(const Board& board, Side toMove, GameType type,
                                       std::uint64_t random);
