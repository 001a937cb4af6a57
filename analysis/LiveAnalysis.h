// The Master thinking without end on the position shown, on a thread of its own: a new position
// cancels the think under way and starts another; Stop returns once nothing is thought.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "MasterAnalyst.h"

class LiveAnalysis {
  public:
    // Hears every finished iteration, on the analysis thread, with the number Show gave.
    using Listener = std::function<void(std::uint64_t generation, const Analysis&)>;

    explicit LiveAnalysis(Listener listener, int threads = 1);
    ~LiveAnalysis();  // stops and joins
    LiveAnalysis(const LiveAnalysis&) = delete;
    LiveAnalysis& operator=(const LiveAnalysis&) = delete;

    // Thinks on this position from now on; the think under way is cancelled.
    void Show(const Position& position, GameType type, std::uint64_t generation);
    // Cancels the think and returns when the search has unwound (well within a millisecond,
    // the search polls its stop every few thousand nodes).
    void Stop();
    bool Thinking() const;

  private:
    struct Job {
        Position position;
        GameType type = GameType::Normal;
        std::uint64_t generation = 0;
    };
    void Run();

    Listener m_listener;
    MasterAnalyst m_analyst;
    SearchStop m_stop;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;  // a job or the end
    std::condition_variable m_idle;  // the thread has finished a think
    std::optional<Job> m_job;        // waiting to be taken
    bool m_busy = false;             // a think is under way
    bool m_quit = false;
    std::thread m_thread;
};
