// The window's handle on the computer player: the thinking thread in the program, a scripted
// stand-in in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ThinkingThread.h"
#include "engine/master/MasterHistory.h"
#include "rules/Board.h"

class ComputerPlayer {
  public:
    virtual ~ComputerPlayer() = default;
    // The game so far, for the thinks asked for from now on.
    virtual void SetGameHistory(const MasterHistory&) {}
    // Asks for a move in the board's position; returns the id the reply will carry.
    virtual std::uint64_t StartComputerMove() = 0;
    // Asks for the Master's move for the user (a Hint); the reply comes like a move's. 0: none.
    virtual std::uint64_t StartHint() { return 0; }
    // Cancels a think that has not been delivered and waits until the player has let go.
    virtual void StopComputerMove() = 0;
    // Asks a running think to answer at once with what it has found so far.
    virtual void MoveNow() {}
};

// Makes the player; deliver is called on the player's own thread with the think id and the move.
using ComputerPlayerFactory = std::function<std::unique_ptr<ComputerPlayer>(
    const Board* board, const ThinkOptions* options, ThinkingThread::Deliver deliver)>;

// The real one: a ThinkingThread (seed: a fixed seed for its draw among equal moves).
std::unique_ptr<ComputerPlayer> MakeThinkingThreadPlayer(
    const Board* board, const ThinkOptions* options, ThinkingThread::Deliver deliver,
    std::optional<unsigned> seed = std::nullopt);
