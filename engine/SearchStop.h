// How a running search learns that it must end early. Three things end it: the think was
// cancelled (it then delivers nothing), the user asked for the move now, or the time limit ran
// out. The last two only end it once there is an answer to give (AllowEarlyAnswer), so a think
// always finishes its first iteration unless it is cancelled.
//
// The requests may be raised from any thread at any time. Everything else belongs to the
// searching thread, which calls Poll every PollIntervalNodes nodes or so: a stop is then seen
// well within a millisecond, and the search unwinds without storing what it was working on.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

class SearchStop {
  public:
    using Clock = std::chrono::steady_clock;
    enum class Reason : std::uint8_t { None, Cancelled, MoveNow, TimeUp };
    // A few thousand nodes take well under a millisecond; a look at the clock costs tens of
    // nanoseconds, so polling this often is free.
    static constexpr std::uint64_t PollIntervalNodes = 4096;

    // --- Any thread.
    void RequestCancel() { m_cancel.store(true, std::memory_order_relaxed); }
    void RequestMoveNow() { m_moveNow.store(true, std::memory_order_relaxed); }
    // Forgets the requests of the last think. Called when a new think is asked for, before the
    // searching thread takes it, so that a cancel arriving in between is not lost.
    void ClearRequests() {
        m_cancel.store(false, std::memory_order_relaxed);
        m_moveNow.store(false, std::memory_order_relaxed);
    }
    bool CancelRequested() const { return m_cancel.load(std::memory_order_relaxed); }

    // --- The searching thread.
    // A think begins: no deadline, no answer yet, nothing latched. The requests stay as they are.
    void Begin() {
        m_deadline = Clock::time_point::max();
        m_answerReady = false;
        m_reason = Reason::None;
    }
    void SetDeadline(Clock::time_point deadline) { m_deadline = deadline; }
    void ClearDeadline() { m_deadline = Clock::time_point::max(); }
    // An answer exists (the first iteration is complete): from now on a move-now request and the
    // deadline end the search too.
    void AllowEarlyAnswer() { m_answerReady = true; }
    // True when the search must unwind now. The reason stays latched until the next Begin.
    bool Poll() {
        if (m_reason != Reason::None) return true;
        if (m_cancel.load(std::memory_order_relaxed))
            m_reason = Reason::Cancelled;
        else if (m_answerReady && m_moveNow.load(std::memory_order_relaxed))
            m_reason = Reason::MoveNow;
        else if (m_answerReady && m_deadline != Clock::time_point::max() && Now() >= m_deadline)
            m_reason = Reason::TimeUp;
        return m_reason != Reason::None;
    }
    bool Stopped() const { return m_reason != Reason::None; }
    Reason StopReason() const { return m_reason; }

    Clock::time_point Now() const { return m_clock ? m_clock() : Clock::now(); }
    // Tests put in a clock of their own; empty: the steady clock.
    void SetClock(std::function<Clock::time_point()> clock) { m_clock = std::move(clock); }

  private:
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_moveNow{false};
    Clock::time_point m_deadline = Clock::time_point::max();
    bool m_answerReady = false;
    Reason m_reason = Reason::None;
    std::function<Clock::time_point()> m_clock;
};
