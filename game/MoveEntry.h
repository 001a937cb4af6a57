// The user's move being entered square by square: a piece lifted, landings dropped one at a time,
// each checked against the moves the generator lists for the position the move started from. A
// wrong landing in the middle of a capture costs only that landing; the piece waits on the last
// accepted one. Plain C++: the window feeds it squares and draws what it says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/MovePath.h"

// Why a piece cannot be lifted or a drop was refused, for the window to put in words.
enum class EntryRefusal : std::uint8_t {
    None,               // nothing to explain (not the user's piece; the piece only put back)
    CaptureCompulsory,  // another piece (or another way) must capture
    NoMove,             // the piece has no move
    MustGoOnCapturing,  // a capture in progress cannot stop or turn there
    KingMove,           // not a landing a king's move can have
    ManMove,            // not a landing a man's step can have
};

// What a drop did.
enum class DropOutcome : std::uint8_t {
    Continues,  // an accepted landing; the capture goes on from there
    Completes,  // the move is complete (DropResult::move)
    Held,       // the piece waits on its last accepted landing (a capture in progress)
    PutBack,    // the entry is over, nothing played
};

struct DropResult {
    DropOutcome outcome = DropOutcome::PutBack;
    EntryRefusal why = EntryRefusal::None;
    bool crowned = false;  // a man reached the far row with this landing
    std::string move;      // the completed move as a path string (Completes)
};

class MoveEntry {
  public:
    // The user's legal moves in position (kept until the position changes).
    const std::vector<MovePath>& Moves(const Board& position);
    // Whether the user's piece on s has a move in position.
    bool CanLift(const Board& position, int s);
    // Why the user's piece on s cannot be lifted; None for a piece that can, or for no user piece.
    EntryRefusal LiftRefusal(const Board& position, int s);
    // The user's pieces that must capture in position, in square order.
    std::vector<int> CapturingPieces(const Board& position);

    // Lifts the piece on s; false (and nothing changes) when it cannot be lifted.
    bool Lift(const Board& position, int s);
    // A drop of the lifted piece on s (NoSquare or any square off the board included).
    DropResult Drop(int s);
    // The piece waiting on its last landing is taken up again.
    void TakeUp() { m_resting = false; }
    // The entry ends, nothing played.
    void Cancel();

    bool Active() const { return !m_path.empty(); }
    // The piece waits on its last accepted landing instead of following the pointer.
    bool Resting() const { return Active() && m_resting; }
    // The start and the landings accepted so far.
    const std::string& Path() const { return m_path; }
    int LastLanding() const;
    // The lifted piece as it is now (a man crowned on the way is a king).
    bool MovingKing() const { return (m_movingCode & KingBit) != 0; }
    // The squares the lifted piece may land on next.
    std::vector<int> Targets() const;

  private:
    // 0: path and s start no listed move; 1: they start one that goes on; 2: they complete one.
    int ListedPrefix(int s) const;
    std::string CompletedMove(int s) const;
    EntryRefusal DropRefusal(int s) const;

    std::vector<MovePath> m_moves;  // cache for m_movesBoard
    Board m_movesBoard{};
    bool m_movesValid = false;

    std::string m_path;
    bool m_resting = false;
    std::uint8_t m_liftedCode = 0;
    std::uint8_t m_movingCode = 0;
    Board m_liftedFrom{};               // the position the move started from
    Board m_liftedBoard{};              // the same with the lifted piece off its square
    std::vector<MovePath> m_liftMoves;  // the moves listed when the piece was lifted
};
