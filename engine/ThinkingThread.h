// The computer player's background thread: the window asks for a move, the thread searches and
// hands the answer back through a callback. (Interface agreed with the window; implementation
// in ThinkingThread.cpp.)
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ThinkReport.h"
#include "engine/master/MasterHistory.h"
#include "rules/Board.h"

// searchDepth for the Master (level 8), which searches by time instead.
constexpr std::uint8_t MasterSearchDepth = 16;

// The option values the thread reads while the window may change them.
struct ThinkOptions {
    std::atomic<std::uint8_t> searchDepth{10};  // twice the level: 2..14, or MasterSearchDepth
    std::atomic<bool> conserveMemory{false};
    std::atomic<bool> timeLimitOn{false};
    std::atomic<int> timeLimitSeconds{3};
    std::atomic<bool> normalGame{true};
    // The Master's searching threads (1 to 64; the window sets the machine's cores less one).
    std::atomic<int> masterThreads{1};
    // The length of a Hint's think (tests shorten it).
    std::atomic<int> hintMilliseconds{1000};
};

class ThinkingThread {
  public:
    // Called on the thinking thread when a think is delivered: the think's id and the move as a
    // path string (one character per square, start first; empty: the computer has no move).
    // It runs inside the exclusion against StopComputerMove, so it must only hand the move on
    // (post it) and never call StartComputerMove or StopComputerMove itself.
    using Deliver = std::function<void(std::uint64_t thinkId, const std::string& move)>;

    // board: the window's board, copied when a think is asked for (on the asking thread) and
    // never read by the thread itself, so the window may change it at any time. seed: a fixed seed
    // for the draw among equal moves (otherwise the clock in whole seconds at each draw).
    ThinkingThread(const Board* board, const ThinkOptions* options, Deliver deliver,
                   std::optional<unsigned> seed = std::nullopt);
    // The same with an observer of the iterations and a clock of our choosing (tool, tests).
    ThinkingThread(const Board* board, const ThinkOptions* options, Deliver deliver,
                   std::optional<unsigned> seed, ThinkHooks hooks);
    // Cancels a think, tells the thread to quit, waits for it and clears the position table.
    ~ThinkingThread();
    ThinkingThread(const ThinkingThread&) = delete;
    ThinkingThread& operator=(const ThinkingThread&) = delete;

    // The game so far, for the Master's repetitions and counts in the next think asked for.
    void SetGameHistory(const MasterHistory& history);
    // Resets the stopped signal and sets the think signal; returns the id of this think.
    std::uint64_t StartComputerMove();
    // The same for the Master's move for the user's side (the bottom one), thought over for
    // options.hintMilliseconds; delivered, stopped and cut short like the computer's move.
    std::uint64_t StartHint();
    // If a think is wanted and not yet delivered: cancels it and waits until the thread has
    // stopped. Excluded against delivery, so a think is either delivered or stopped, never both.
    void StopComputerMove();
    // Ends a think early: it answers at once with the move chosen from its finished iterations
    // (after the first, which takes microseconds). Nothing happens when no think is wanted.
    void MoveNow();
    // A think is wanted and neither delivered nor cancelled.
    bool IsThinking() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
