/*
 * Runs one worker thread that waits for a job, takes it under the mutex and searches it with no
 * budget. Each finished iteration goes to the listener, tagged with the job's generation. Show
 * replaces any waiting job and cancels the running search. Stop drops the waiting job and blocks
 * on m_idle until m_busy clears. The mutex guards m_job, m_busy and m_quit.
 */
#include "LiveAnalysis.h"

LiveAnalysis::LiveAnalysis(Listener listener, int threads)
    : m_listener(std::move(listener)), m_analyst(threads), m_thread([this] { Run(); }) {}

// Quit and cancel are set under the lock before the wake, so the worker either sees m_quit when it
// wakes or has its search cancelled, and then returns to be joined.
LiveAnalysis::~LiveAnalysis() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
        m_job.reset();
        m_stop.RequestCancel();
    }
    m_wake.notify_all();
    m_thread.join();
}

void LiveAnalysis::Show(const Position& position, GameType type, std::uint64_t generation) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_job = Job{position, type, generation};
        m_stop.RequestCancel();
    }
    m_wake.notify_all();
}

void LiveAnalysis::Stop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_job.reset();
    m_stop.RequestCancel();
    // Returns at once when the worker is idle; otherwise it returns after Run clears m_busy.
    m_idle.wait(lock, [this] { return !m_busy; });
}

bool LiveAnalysis::Thinking() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_busy || m_job.has_value();
}

void LiveAnalysis::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || m_job.has_value(); });
            if (m_quit) return;
            job = *m_job;
            m_job.reset();
            // Taken under the lock, so a cancel for a later position is never cleared here.
            m_stop.ClearRequests();
            m_busy = true;
        }
        // Runs outside the lock so Show and Stop can cancel it meanwhile. The returned analysis is
        // not kept; only the iterations reach the listener.
        m_analyst.Analyse(job.position, job.type, AnalysisBudget{}, m_stop,
                          [&](const Analysis& a) { m_listener(job.generation, a); });
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_busy = false;
        }
        m_idle.notify_all();
    }
}
