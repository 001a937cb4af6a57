// How quickly the thinking thread lets go: the time StopComputerMove waits (a cancel), the time
// from Move Now to the answer, the time a think takes beyond its limit, the time closing the
// window waits for the thread, and the resident memory left after a think. Level 7 (with the
// level's Conserve Memory) or the Master (level 8) over the bench suite and some king endings.
// Usage: korvex_engine_stop_bench [SECONDS [LEVEL [THREADS]]]   (the time limit, default 1;
// level 7 or 8; the Master's threads, default 1)
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/ThinkingThread.h"
#include "rules/Notation.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::vector<std::string> Positions() {
    std::vector<std::string> all;
    std::ifstream in(KORVEX_ENGINE_POSITIONS);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') all.push_back(line);
    // King endings: level 7 takes minutes on them when nothing stops it.
    for (const char* p : {"B:WKa1,Kc1,Ke1,Kg1,c3:BKb8,Kd8,Kf8,Kh8,f6",
                          "B:WKa1,Kc1,Ke1,Kg1:BKb8,Kd8,Kf8,Kh8", "B:WKc1,Ke1,a3,g3:BKd8,Kf8,b6,h6",
                          "B:WKa1,Kc1,e3,g3:BKb8,Kd8,d6,f6", "B:WKb2,Kg3,c3:BKc7,Kf6,Kh8"})
        all.push_back(p);
    return all;
}

// Resident memory of the process now, in KiB.
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// One thread on one board, with its deliveries and summaries awaited as events.
class Harness {
  public:
    Harness(const Board& board, int level) : m_board(board) {
        m_options.level = level == 8 ? Level::Master : Level::Seven;
        m_options.conserveMemory = level != 8;
        ThinkHooks hooks;
        hooks.onEnd = [this](const ThinkSummary& s) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_summary = s;
        };
        m_thread = std::make_unique<ThinkingThread>(
            &m_board, &m_options,
            [this](std::uint64_t id, const std::string&) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_delivered = id;
                m_deliveredAt = Clock::now();
                m_changed.notify_all();
            },
            1u, std::move(hooks));
    }
    ThinkOptions& Options() { return m_options; }
    ThinkingThread& Thread() { return *m_thread; }
    std::unique_ptr<ThinkingThread>& Owned() { return m_thread; }
    // The delivery time of think id, or nothing if it did not come within wait.
    std::optional<Clock::time_point> Await(std::uint64_t id, Clock::duration wait) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_changed.wait_for(lock, wait, [&] { return m_delivered == id; })) return std::nullopt;
        return m_deliveredAt;
    }
    bool Delivered(std::uint64_t id) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_delivered == id;
    }
    ThinkSummary Summary() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_summary;
    }
    // Waits until the thread has cleared up after its last think: it takes thinks in turn, so
    // the answer to a position with no move comes only after that.
    void AwaitIdle() {
        const Board kept = m_board;
        m_board = EmptyBoard();
        Await(m_thread->StartComputerMove(), 60s);
        m_board = kept;
    }

  private:
    Board m_board;
    ThinkOptions m_options;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_delivered = 0;
    Clock::time_point m_deliveredAt;
    ThinkSummary m_summary;
    std::unique_ptr<ThinkingThread> m_thread;
};

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Figures {
    std::vector<double> values;
    void Add(double v) { values.push_back(v); }
    void Print(const char* what) {
        if (values.empty()) {
            std::printf("%-34s no samples\n", what);
            return;
        }
        std::sort(values.begin(), values.end());
        std::printf("%-34s n %3zu  median %8.2f ms  max %8.2f ms\n", what, values.size(),
                    values[values.size() / 2], values.back());
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const int level = argc > 2 && std::atoi(argv[2]) == 8 ? 8 : 7;
    const int threads = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
    Figures cancel, moveNow, overrun, close;
    long residentMax = 0, leftMax = 0;
    std::printf("%-50s %9s %9s %9s %9s %8s\n", "position", "stop ms", "now ms", "over ms",
                "close ms", "left KiB");
    for (const std::string& text : Positions()) {
        std::string error;
        auto position = ParsePosition(text, error);
        if (!position || position->toMove != Side::Opponent) continue;
        Harness h(position->board, level);
        h.Options().masterThreads = threads;
        double stopMs = -1, nowMs = -1, overMs = -1, closeMs = -1;
        // A cancel at several moments: early, in the middle iterations, deep.
        for (auto delay : {20ms, 150ms, 700ms}) {
            const std::uint64_t id = h.Thread().StartComputerMove();
            std::this_thread::sleep_for(delay);
            const auto asked = Clock::now();
            h.Thread().StopComputerMove();
            const double ms = Ms(Clock::now() - asked);
            if (!h.Delivered(id)) {  // it was still thinking
                cancel.Add(ms);
                stopMs = std::max(stopMs, ms);
            }
            h.AwaitIdle();
        }
        // Move Now half a second in.
        {
            const std::uint64_t id = h.Thread().StartComputerMove();
            std::this_thread::sleep_for(500ms);
            const auto asked = Clock::now();
            h.Thread().MoveNow();
            const auto at = h.Await(id, 600s);
            if (at && h.Summary().ended == SearchStop::Reason::MoveNow) {
                nowMs = Ms(*at - asked);
                moveNow.Add(nowMs);
            }
            h.AwaitIdle();
        }
        // The time limit.
        {
            h.Options().timeLimitOn = true;
            h.Options().timeLimitSeconds = seconds;
            const auto began = Clock::now();
            const std::uint64_t id = h.Thread().StartComputerMove();
            const auto at = h.Await(id, 600s);
            residentMax = std::max(residentMax, ResidentKiB());
            // The Master uses all its time; level 7 may end early on its own.
            if (at && (level == 8 || h.Summary().ended == SearchStop::Reason::TimeUp)) {
                overMs = Ms(*at - began) - 1000.0 * seconds;
                overrun.Add(overMs);
            }
            h.AwaitIdle();
            leftMax = std::max(leftMax, ResidentKiB());
            h.Options().timeLimitOn = false;
        }
        // Closing the window during a deep think.
        {
            h.Thread().StartComputerMove();
            std::this_thread::sleep_for(700ms);
            const auto asked = Clock::now();
            const bool running = h.Thread().IsThinking();
            h.Owned().reset();
            if (running) {
                closeMs = Ms(Clock::now() - asked);
                close.Add(closeMs);
            }
        }
        const long left = ResidentKiB();
        std::printf("%-50s %9.2f %9.2f %9.2f %9.2f %8ld\n", text.c_str(), stopMs, nowMs, overMs,
                    closeMs, left);
        std::fflush(stdout);
    }
    std::printf("\n(-1: the think had ended before the request)\n");
    cancel.Print("StopComputerMove wait");
    moveNow.Print("Move Now to answer");
    overrun.Print("answer after the time limit");
    close.Print("closing during a think");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "resident at a limited think's end: max %ld KiB; after it was cleared: max %ld "
        "KiB; process peak %ld KiB\n",
        residentMax, leftMax, usage.ru_maxrss);
    return 0;
}
