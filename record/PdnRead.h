// Reading PDN: tolerant of what other programs write, strict about the moves. Reading runs in
// two steps, so that one broken game does not hide the others: the text is cut into games, then
// a game's moves are checked against the generator one by one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GameRecord.h"
#include "rules/Phrase.h"

constexpr std::size_t MaxPdnBytes = std::size_t{16} << 20;

// One game as written, its moves not yet checked.
struct PdnGameText {
    int number = 0;  // its place in the file, from 1
    std::vector<std::pair<std::string, std::string>> tags;
    std::vector<std::string> moves;  // as written, move numbers and marks left out
    std::string terminator;          // the result written at its end, or empty
    Phrase fault;                    // what is wrong with its text, or empty
    // What was written around the moves, verbatim (comments, variations, NAGs, marks): notes[i]
    // follows the i-th move, notes[0] comes before the first. Empty when there is none.
    std::vector<std::string> notes;
    // Where the game stands in the text (byte offsets, its end just after its result).
    std::size_t begin = 0;
    std::size_t end = 0;

    std::string Tag(const std::string& name) const;
};

// Cuts the text (a byte-order mark, CRLF, comments, variations, NAGs and marks allowed) into
// games; faults stay with the game they belong to.
std::vector<PdnGameText> SplitPdn(std::string_view text);

// Checks the game's moves against the generator. On failure, error names the game, and for a
// move its number, the side and the move as written.
std::optional<GameRecord> ReadPdnGame(const PdnGameText& game, Phrase& error);
std::optional<GameRecord> ReadPdnGame(const PdnGameText& game, std::string& error);

// The bytes of a file of at most MaxPdnBytes; error names the file.
std::optional<std::string> ReadPdnBytes(const std::string& fileName, Phrase& error);
// Whether the text can be a PDN file: no control bytes but blanks and line ends (any 8-bit
// encoding passes), so a picture or a program is not cut into games.
bool LooksLikeText(std::string_view text);
// Whether the games cut from a text are games at all: each has tags, or its first written move
// is squares; a letter or a list of words is not.
bool LooksLikeGames(const std::vector<PdnGameText>& games);

// Reads a file of at most MaxPdnBytes holding at least one game; error names the file.
// PdnGamesOf: the same for a file's text already read.
std::optional<std::vector<PdnGameText>> PdnGamesOf(std::string_view text,
                                                   const std::string& fileName, Phrase& error);
std::optional<std::vector<PdnGameText>> ReadPdnFile(const std::string& fileName, Phrase& error);
std::optional<std::vector<PdnGameText>> ReadPdnFile(const std::string& fileName,
                                                    std::string& error);

// Every game of the text, checked; fails at the first fault.
std::optional<std::vector<GameRecord>> ReadPdnText(std::string_view text, std::string& error);

// The squares of a written move ("c3-d4", "11x18", "c3:e5:g3", "c3e5"), or nothing.
std::optional<std::vector<int>> WrittenSquares(const std::string& move);

// "1-0", "0-1", "1/2-1/2" or "*" for any result other programs write ("2-0", "1-1", ...), or
// empty when the text is no result.
std::string NormalResult(const std::string& text);
