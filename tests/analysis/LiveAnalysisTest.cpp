/*
 * Tests that LiveAnalysis restarts its think for each new position, stops on Stop, and can be
 * destroyed while thinking. Reports gathers each callback's generation and depth under a mutex, so
 * the test thread can block until a chosen generation has reported at least once and then read
 * everything heard so far.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "analysis/LiveAnalysis.h"

namespace {

// What the analysis thread reported, and a wait for a report of one position.
class Reports {
  public:
    void Heard(std::uint64_t generation, const Analysis& a) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_heard.push_back({generation, a.depth});
        // Wakes any WaitFor so it can check the new report.
        m_changed.notify_all();
    }
    void WaitFor(std::uint64_t generation) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate also sees reports heard before the wait began. The wait never ends if that
        // generation never reports.
        m_changed.wait(lock, [&] {
            for (const auto& h : m_heard)
                if (h.first == generation) return true;
            return false;
        });
    }
    std::size_t Count() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_heard.size();
    }
    std::vector<std::pair<std::uint64_t, int>> Heard() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_heard;
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<std::uint64_t, int>> m_heard;
};

Position Start() {
    return Position{InitialBoard(), Side::User};
}

Position AfterFirstMove() {
    std::string error;
    // The start position with White's man moved from 21 to 17 and Black to move.
    return *ParsePosition("B:W21,22,23,24,25,26,27,28,29,30,31,17:B1,2,3,4,5,6,7,8,9,10,11,12",
                          error);
}

TEST(LiveAnalysis, NewPositionRestartsAndStopEnds) {
    Reports reports;
    LiveAnalysis live([&](std::uint64_t g, const Analysis& a) { reports.Heard(g, a); });
    live.Show(Start(), GameType::Normal, 1);
    reports.WaitFor(1);
    live.Show(AfterFirstMove(), GameType::Normal, 2);
    reports.WaitFor(2);
    live.Stop();
    EXPECT_FALSE(live.Thinking());
    // Nothing more is heard once Stop has returned, and the second position's reports follow
    // the first's without going back.
    const auto heard = reports.Heard();
    // The count taken after the copy still matches it, so no report arrived after Stop returned.
    EXPECT_EQ(reports.Count(), heard.size());
    bool second = false;
    for (const auto& h : heard) {
        if (h.first == 2) second = true;
        // Once a report of generation 2 is seen, every later one must also be generation 2.
        EXPECT_TRUE(!second || h.first == 2);
    }
}

TEST(LiveAnalysis, StopWithoutAThinkReturns) {
    LiveAnalysis live([](std::uint64_t, const Analysis&) {});
    live.Stop();
    EXPECT_FALSE(live.Thinking());
}

// The destructor ends a think without end.
TEST(LiveAnalysis, ClosesWhileThinking) {
    Reports reports;
    {
        LiveAnalysis live([&](std::uint64_t g, const Analysis& a) { reports.Heard(g, a); });
        live.Show(Start(), GameType::Normal, 7);
        reports.WaitFor(7);
    }
    // The test passes as long as the destructor returns.
    SUCCEED();
}

}  // namespace
