// A whole game as players keep it: where it started, its moves, its result and its tags.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/DrawRules.h"
#include "rules/MovePath.h"
#include "rules/Notation.h"

// Squares and sides are the window's: the side at the bottom (Side::User, "W" in position
// strings) is White in PDN, and square s is the algebraic square SquareName(s), a1 = 28. See
// DESIGN.md, "Games in PDN".
// The result a record holds for the rules' verdict: "1-0" when the user's side (White) has won,
// "*" while the game goes on.
const char* ResultOf(Verdict verdict);

struct GameRecord {
    // Every tag as read (or to be written besides the standard ones), in order.
    std::vector<std::pair<std::string, std::string>> tags;
    Position start{InitialBoard(), Side::User};
    std::vector<MovePath> moves;  // each legal in the position before it
    GameType type = GameType::Normal;
    std::string result = "*";  // "1-0", "0-1", "1/2-1/2" or "*", White first
    // Comments, variations, NAGs and marks as written: notes[i] after the i-th move, notes[0]
    // before the first; empty, or one more than the moves.
    std::vector<std::string> notes;

    // The note after `count` moves, or empty.
    const std::string& NoteAfter(std::size_t count) const;
    // Adds text to the note after `count` moves.
    void AddNote(std::size_t count, const std::string& text);
    // The value of a tag, or empty.
    std::string Tag(const std::string& name) const;
    void SetTag(const std::string& name, const std::string& value);
    // The position after the first `count` moves (all of them by default).
    Position PositionAfter(std::size_t count) const;
    Position Final() const { return PositionAfter(moves.size()); }
};
