// The stop a search polls: what ends it, and when.
#include <gtest/gtest.h>

#include "engine/SearchStop.h"

namespace {

using namespace std::chrono_literals;
using Reason = SearchStop::Reason;

class SearchStopTest : public ::testing::Test {
  protected:
    SearchStopTest() {
        stop.SetClock([this] { return now; });
        stop.Begin();
    }
    SearchStop stop;
    SearchStop::Clock::time_point now{};
};

TEST_F(SearchStopTest, CancelEndsTheSearchEvenBeforeAnAnswerExists) {
    EXPECT_FALSE(stop.Poll());
    stop.RequestCancel();
    EXPECT_TRUE(stop.Poll());
    EXPECT_EQ(stop.StopReason(), Reason::Cancelled);
}

TEST_F(SearchStopTest, MoveNowAndTheDeadlineWaitForAnAnswer) {
    stop.SetDeadline(now + 1s);
    now += 2s;
    stop.RequestMoveNow();
    EXPECT_FALSE(stop.Poll());
    EXPECT_FALSE(stop.Stopped());
    stop.AllowEarlyAnswer();
    EXPECT_TRUE(stop.Poll());
    EXPECT_EQ(stop.StopReason(), Reason::MoveNow);

    stop.ClearRequests();
    stop.Begin();
    stop.SetDeadline(now + 1s);
    stop.AllowEarlyAnswer();
    now += 999ms;
    EXPECT_FALSE(stop.Poll());
    now += 1ms;
    EXPECT_TRUE(stop.Poll());
    EXPECT_EQ(stop.StopReason(), Reason::TimeUp);
}

TEST_F(SearchStopTest, TheReasonStaysUntilTheNextThinkButARequestOutlivesItsStart) {
    stop.AllowEarlyAnswer();
    stop.SetDeadline(now);
    EXPECT_TRUE(stop.Poll());
    stop.ClearDeadline();
    stop.RequestCancel();  // too late to change what ended this search
    EXPECT_TRUE(stop.Poll());
    EXPECT_EQ(stop.StopReason(), Reason::TimeUp);
    // A cancel raised before the searching thread begins its think still ends it.
    stop.Begin();
    EXPECT_TRUE(stop.CancelRequested());
    EXPECT_TRUE(stop.Poll());
    EXPECT_EQ(stop.StopReason(), Reason::Cancelled);
    stop.ClearRequests();
    stop.Begin();
    EXPECT_FALSE(stop.Poll());
}

// Both engines carry their time on the stop: the Master's fractions of a second and the levels'
// whole seconds, counted from the start of the think.
TEST_F(SearchStopTest, TheTimeLimitCountsFractionsFromTheStartOfTheThink) {
    now += 5s;
    stop.Begin();
    stop.AllowEarlyAnswer();
    stop.SetTimeLimit(0.25);
    now += 249ms;
    EXPECT_FALSE(stop.Poll());
    EXPECT_NEAR(stop.Elapsed(), 0.249, 1e-9);
    stop.SetTimeLimit(std::nullopt);  // the user turned the limit off during the think
    now += 10s;
    EXPECT_FALSE(stop.Poll());
    stop.SetTimeLimit(3);
    EXPECT_TRUE(stop.Poll());
    EXPECT_EQ(stop.StopReason(), Reason::TimeUp);
}

TEST(PollScheduleTest, LooksAtTheStartThenOnceEveryInterval) {
    PollSchedule poll;
    constexpr auto every = SearchStop::PollIntervalNodes;
    EXPECT_TRUE(poll.Due(1));
    EXPECT_FALSE(poll.Due(every));
    EXPECT_TRUE(poll.Due(every + 1));
    EXPECT_FALSE(poll.Due(2 * every));
    poll.Restart();  // a new think counts its nodes from zero again
    EXPECT_TRUE(poll.Due(0));
}

}  // namespace
