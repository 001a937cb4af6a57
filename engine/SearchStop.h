// How a running search learns that it must end early, for levels 1 to 7 and the Master alike.
// Three things end it: the think was cancelled (it then delivers nothing), the user asked for the
// move now, or the time limit ran out. The last two only end it once there is an answer to give
// (AllowEarlyAnswer), so a think always finishes its first iteration unless it is cancelled.
//
// The requests may be raised from any thread at any time. Everything else belongs to the
// searching thread, which asks PollSchedule when to look (every PollIntervalNodes nodes) and then
// calls Poll: a stop is seen well within a millisecond, and the search unwinds without storing
// what it was working on. Poll is the one place a search reads its clock.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

// Which clock a think's time runs on: the wall's, or the searching thread's processor time
// (matches side by side on a shared machine get a fair share that way).
enum class ThinkClock : std::uint8_t { Wall, Processor };

class SearchStop {
  public:
    using Clock = std::chrono::steady_clock;
    enum class Reason : std::uint8_t { None, Cancelled, MoveNow, TimeUp };
    // A thousand nodes take a fraction of a millisecond in either engine; a look at the clock
    // costs tens of nanoseconds, so polling this often is free.
    static constexpr std::uint64_t PollIntervalNodes = 1024;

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
    // A think begins, its time counted on clock from now: no deadline, no answer yet, nothing
    // latched. The requests stay as they are.
    void Begin(ThinkClock clock = ThinkClock::Wall) {
        m_processor = clock == ThinkClock::Processor;
        m_started = Now();
        m_deadline = Clock::time_point::max();
        m_answerReady = false;
        m_reason = Reason::None;
    }
    // The think's time: this many seconds (fractions too) from Begin; none, zero or less: no
    // limit. Levels 1 to 7 set it again before every root move, as the user may change it.
    void SetTimeLimit(std::optional<double> seconds) {
        if (!seconds || *seconds <= 0)
            ClearDeadline();
        else
            m_deadline = m_started + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(*seconds));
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

    // The think's clock: a test's, else the one Begin chose.
    Clock::time_point Now() const;
    // Seconds on the think's clock since Begin.
    double Elapsed() const { return std::chrono::duration<double>(Now() - m_started).count(); }
    // Tests put in a clock of their own; empty: the clock Begin chooses.
    void SetClock(std::function<Clock::time_point()> clock) { m_clock = std::move(clock); }

  private:
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_moveNow{false};
    bool m_processor = false;
    Clock::time_point m_started{};
    Clock::time_point m_deadline = Clock::time_point::max();
    bool m_answerReady = false;
    Reason m_reason = Reason::None;
    std::function<Clock::time_point()> m_clock;
};

// When a searching thread looks at its stop: once every PollIntervalNodes of its own nodes. Both
// engines count their nodes and ask this, so they answer a stop equally soon.
class PollSchedule {
  public:
    void Restart() { m_next = 0; }
    bool Due(std::uint64_t nodes) {
        if (nodes < m_next) [[likely]]
            return false;
        m_next = nodes + SearchStop::PollIntervalNodes;
        return true;
    }

  private:
    std::uint64_t m_next = 0;
};
