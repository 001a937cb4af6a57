// The records the game model hands out: whose turn, how a game ended, one history entry.
#pragma once

#include <cstdint>
#include <string>

#include "rules/Board.h"
#include "rules/DrawRules.h"
#include "rules/Side.h"

enum class Outcome : std::uint8_t { None, UserWon, UserLost, Drawn };

// Why a game ended. Draws by rule (repetition, move counts) get their own reasons.
enum class EndReason : std::uint8_t {
    None,
    NoMoveLeft,  // the side to move had no legal move (or no piece)
    TieAgreed,   // both players agreed to a tie
    ByRule,      // drawn by a rule of the game (GameResult::rule says which)
    Recorded,    // the result a game file gives for its last position
};

struct GameResult {
    Outcome outcome = Outcome::None;
    EndReason reason = EndReason::None;
    DrawRule rule = DrawRule::None;  // which, for EndReason::ByRule

    bool Over() const { return outcome != Outcome::None; }
    bool operator==(const GameResult&) const = default;
};

// One position of the game, as it was shown: the position after each move (whoever is to move
// next) and the position the game started from.
struct HistoryEntry {
    Board position{};  // the user's side at the bottom
    Side toMove = Side::User;
    bool userRed = true;  // the user's pieces are drawn red
    // The move that led here from the entry before, as a path string in this entry's numbering;
    // empty for the start of a game.
    std::string move;

    bool operator==(const HistoryEntry&) const = default;
};

// What Start Playing found when leaving setup mode.
enum class SetupStart : std::uint8_t {
    Started,
    UserManOnTopRow,         // a man of the user's colour stands where it would have been crowned
    OpponentManOnBottomRow,  // the same for the opponent's colour
};
