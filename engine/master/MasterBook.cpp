/*
 * Reads the scored opening book into a map from Zobrist key to the position's board, side to move
 * and moves, with the moves sorted best first. Find confirms a key hit against the stored side and
 * squares. Choose looks the position up as given, and failing that turned round with the sides
 * exchanged, turning the chosen path back in that case. BuiltIn parses the embedded text once, on
 * its first call.
 */
#include "engine/master/MasterBook.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/master/MasterEval.h"
#include "engine/master/MasterTable.h"
#include "rules/MoveListing.h"
#include "rules/Notation.h"

// The text of engine/master/book/master-book.txt, one line an element, generated at build time
// (cmake/EmbedText.cmake) so that neither the installed program nor the build tree needs a path.
extern const char* const KorvexMasterBookLines[];
extern const std::size_t KorvexMasterBookLineCount;

namespace {

std::uint64_t KeyOf(const Board& board, Side toMove) {
    return ZobristKey(PieceSetsOf(board), toMove);
}

bool SameSquares(const Board& a, const Board& b) {
    return std::equal(a.begin(), a.begin() + NumSquares, b.begin());
}

// strtol takes a leading sign, so "+3" reads as 3 and "-1" as -1; an empty word, a trailing
// character ("3x") or a value beyond MasterWin either way is refused.
std::optional<int> Score(const std::string& word) {
    char* end = nullptr;
    const long n = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || n < -MasterWin || n > MasterWin) return std::nullopt;
    return static_cast<int>(n);
}

// One position's line; false with the reason in error.
bool ReadLine(const std::string& line, Position& pos, std::vector<BookMove>& moves,
              std::string& error) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    auto parsed = ParsePosition(word, error);
    if (!parsed) return false;
    pos = *parsed;
    const std::vector<MovePath> legal = LegalMoves(pos.board, pos.toMove);
    std::string moveWord, scoreWord;
    while (words >> moveWord) {
        const auto move = ParseMoveText(moveWord);
        if (!move || std::find(legal.begin(), legal.end(), *move) == legal.end()) {
            error = "'" + moveWord + "' is not a legal move there";
            return false;
        }
        // A move with no word after it fails the read, so it is reported the same as a move whose
        // score does not parse.
        const auto score = words >> scoreWord ? Score(scoreWord) : std::nullopt;
        if (!score) {
            error = "'" + moveWord + "' has no score";
            return false;
        }
        moves.push_back({*move, *score});
    }
    if (moves.empty()) {
        error = "no move";
        return false;
    }
    // Stable, so moves of equal score keep the book's order and a given random value always picks
    // the same move.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const BookMove& a, const BookMove& b) { return a.score > b.score; });
    return true;
}

// Undoes the turn of the board made in Choose, square by square, so the path is given on the board
// the caller holds.
MovePath TurnedPath(MovePath path) {
    for (int k = 0; k < path.count; ++k)
        path.squares[k] = static_cast<std::uint8_t>(TurnedSquare(path.squares[k]));
    return path;
}

std::string BuiltInText() {
    std::string text;
    for (std::size_t i = 0; i < KorvexMasterBookLineCount; ++i) text += KorvexMasterBookLines[i];
    return text;
}

}  // namespace

std::optional<MasterBook> MasterBook::Parse(std::string_view text, std::string& error) {
    MasterBook book;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Everything from '#' on is dropped, but the line still counts toward the number given in
        // an error.
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        Entry entry;
        Position pos;
        if (!ReadLine(line, pos, entry.moves, error)) {
            error = "line " + std::to_string(number) + ": " + error;
            return std::nullopt;
        }
        entry.board = pos.board;
        entry.toMove = pos.toMove;
        // A later line for the same key replaces the earlier entry.
        book.m_entries[KeyOf(pos.board, pos.toMove)] = std::move(entry);
    }
    return book;
}

const MasterBook& MasterBook::BuiltIn(GameType type) {
    static const MasterBook none;
    static const MasterBook ordinary = [] {
        std::string error;
        // The build's tests read the same text, so a bad book never reaches a release.
        return Parse(BuiltInText(), error).value_or(MasterBook{});
    }();
    return IsNormal(type) ? ordinary : none;
}

const std::vector<BookMove>* MasterBook::Find(std::uint64_t key) const {
    const auto it = m_entries.find(key);
    // Checks nothing but the key, so positions that share a key share an answer here.
    return it == m_entries.end() ? nullptr : &it->second.moves;
}

const std::vector<BookMove>* MasterBook::Find(const Board& board, Side toMove) const {
    const auto it = m_entries.find(KeyOf(board, toMove));
    // Two positions can share a key, so a hit counts only if side and squares match as well.
    if (it == m_entries.end() || it->second.toMove != toMove ||
        !SameSquares(it->second.board, board))
        return nullptr;
    return &it->second.moves;
}

std::optional<MovePath> MasterBook::Choose(const Board& board, Side toMove, std::uint64_t random,
                                           int margin) const {
    bool turned = false;
    const std::vector<BookMove>* moves = Find(board, toMove);
    if (!moves) {
        const Side other = toMove == Side::User ? Side::Opponent : Side::User;
        moves = Find(TurnedBoard(board), other);
        turned = true;
    }
    if (!moves) return std::nullopt;
    // With scores 10, 7, 5 and margin 4 the bar is 6: equal becomes 2 and random % 2 picks one of
    // the first two; the sort stops the count at the first move below the bar.
    std::size_t equal = 0;
    while (equal < moves->size() && (*moves)[equal].score >= moves->front().score - margin) ++equal;
    const MovePath& move = (*moves)[static_cast<std::size_t>(random % equal)].move;
    return turned ? TurnedPath(move) : move;
}

std::optional<MovePath> MasterBookMove(const Board& board, Side toMove, GameType type,
                                       std::uint64_t random) {
    return MasterBook::BuiltIn(type).Choose(board, toMove, random);
}
