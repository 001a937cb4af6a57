// The thinking thread's signalling: delivery, cancel, the race between them, and quitting.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "EngineTestSupport.h"
#include "engine/ThinkingThread.h"
#include "rules/MoveListing.h"

namespace {

using namespace std::chrono_literals;

class ThinkingThreadTest : public ::testing::Test {
  protected:
    void Make(const Board& b, Level level, ThinkHooks hooks = {}) {
        board = b;
        options.level = level;
        thread = std::make_unique<ThinkingThread>(
            &board, &options,
            [this](std::uint64_t id, const std::string& move) {
                std::lock_guard<std::mutex> lock(mutex);
                if (id <= stopReturnedFor.load()) ++lateDeliveries;
                delivered[id].push_back(move);
                changed.notify_all();
            },
            1u, std::move(hooks));
        raw = thread.get();
    }
    // The answer to think id, or nothing after a generous wait.
    std::optional<std::string> AwaitDelivery(std::uint64_t id) {
        std::unique_lock<std::mutex> lock(mutex);
        if (!changed.wait_for(lock, 60s, [&] { return delivered.count(id) > 0; }))
            return std::nullopt;
        return delivered[id].front();
    }
    std::size_t DeliveryCount() {
        std::lock_guard<std::mutex> lock(mutex);
        std::size_t n = 0;
        for (const auto& [id, moves] : delivered) n += moves.size();
        return n;
    }
    // Holds the thinking thread until the think has been cancelled (StopComputerMove clears
    // IsThinking before it waits for the thread), so the cancel is sure to find it running.
    void HoldUntilCancelled() {
        while (raw->IsThinking()) std::this_thread::yield();
    }
    // A hook that holds the first iteration until the think has been cancelled.
    ThinkHooks HoldFirstIteration() {
        ThinkHooks hooks;
        hooks.onIteration = [this](const IterationReport&) {
            started = true;
            started.notify_all();
            if (hold) HoldUntilCancelled();
        };
        return hooks;
    }
    void AwaitStarted() { started.wait(false); }

    Board board{};
    ThinkOptions options;
    std::unique_ptr<ThinkingThread> thread;
    ThinkingThread* raw = nullptr;  // for the hook, which may run while thread is being reset
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::uint64_t, std::vector<std::string>> delivered;
    std::atomic<std::uint64_t> stopReturnedFor{0};
    int lateDeliveries = 0;
    std::atomic<bool> started{false};
    std::atomic<bool> hold{true};
};

const Board Small = BoardOf("B:W21,22,23,26:B2,3,6,10");

TEST_F(ThinkingThreadTest, NoMoveGivesAnEmptyAnswer) {
    Make(BoardOf("B:W21:B"), Level::Seven);
    const std::uint64_t id = thread->StartComputerMove();
    EXPECT_EQ(AwaitDelivery(id), std::string());
    EXPECT_FALSE(thread->IsThinking());
}

TEST_F(ThinkingThreadTest, OneMoveIsDeliveredAtOnceAndIdsNameTheirThinks) {
    Make(BoardOf("B:W29:B4"), Level::Seven);
    const std::uint64_t first = thread->StartComputerMove();
    EXPECT_EQ(AwaitDelivery(first), std::string({3, 7}));
    const std::uint64_t second = thread->StartComputerMove();
    EXPECT_NE(first, second);
    EXPECT_EQ(AwaitDelivery(second), std::string({3, 7}));
    EXPECT_EQ(DeliveryCount(), 2u);
}

TEST_F(ThinkingThreadTest, SearchesAndLeavesTheWindowBoardAlone) {
    Make(Small, Level::Two);
    const std::uint64_t id = thread->StartComputerMove();
    const auto move = AwaitDelivery(id);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->size(), 2u);
    EXPECT_EQ(board, Small);
}

TEST_F(ThinkingThreadTest, CancelIsAcknowledgedAndNothingDelivered) {
    Make(Small, Level::Three, HoldFirstIteration());
    thread->StartComputerMove();
    AwaitStarted();
    thread->StopComputerMove();  // returns only once the thread has given the think up
    EXPECT_FALSE(thread->IsThinking());
    // The thread takes the next think as usual. It delivers in order, so a late answer to the
    // cancelled think would have come before this one.
    options.level = Level::One;
    hold = false;
    const std::uint64_t next = thread->StartComputerMove();
    EXPECT_TRUE(AwaitDelivery(next));
    EXPECT_EQ(DeliveryCount(), 1u);
}

TEST_F(ThinkingThreadTest, CancelRacingDeliveryNeverHangsNorDeliversTwice) {
    // Asked for, the hook holds a finished think between its search and its delivery until it
    // is cancelled: the cancel then meets an answer ready to go.
    std::atomic<bool> holdAnswer{false};
    std::atomic<bool> answerHeld{false};
    ThinkHooks hooks;
    hooks.onEnd = [&](const ThinkSummary&) {
        if (!holdAnswer) return;
        answerHeld = true;
        answerHeld.notify_all();
        HoldUntilCancelled();
    };
    Make(BoardOf("B:W21,22:B2,3"), Level::One, std::move(hooks));
    std::mt19937 rng(5);
    // Up to a hundred microseconds or so of spinning; a yield or a sleep would hand a loaded
    // machine's processor to others for milliseconds.
    std::uniform_int_distribution<int> pause(0, 30000);
    std::atomic<int> spin{0};
    const int rounds = 400;
    for (int i = 0; i < rounds; ++i) {
        holdAnswer = i % 8 == 3;
        answerHeld = false;
        const std::uint64_t id = thread->StartComputerMove();
        if (i % 8 == 7) {
            // Some rounds let the delivery land first: a stop after it must neither wait nor
            // bring a second answer.
            ASSERT_TRUE(AwaitDelivery(id));
        } else if (holdAnswer) {
            answerHeld.wait(false);
        } else {
            // The rest stop after a random pause: before the thread has taken the think, during
            // its search, or while it delivers.
            for (int n = pause(rng); n > 0; --n) spin.fetch_add(1, std::memory_order_relaxed);
        }
        thread->StopComputerMove();
        stopReturnedFor = id;
        EXPECT_FALSE(thread->IsThinking());
    }
    // One more think, answered: anything late from the stopped ones would have come before it.
    ASSERT_TRUE(AwaitDelivery(thread->StartComputerMove()));
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(lateDeliveries, 0);
    for (const auto& [id, moves] : delivered) EXPECT_EQ(moves.size(), 1u) << "think " << id;
    EXPECT_GE(delivered.size(), static_cast<std::size_t>(rounds / 8));
}

TEST_F(ThinkingThreadTest, QuitEndsTheThreadIdleOrThinking) {
    Make(Small, Level::One);
    thread.reset();  // idle
    Make(Small, Level::Three, HoldFirstIteration());
    thread->StartComputerMove();
    AwaitStarted();
    thread.reset();  // cancels the think, then ends the thread
    EXPECT_EQ(DeliveryCount(), 0u);
}

// Kings on both sides: a think at the top level runs for minutes unless something ends it.
const Board Kings = BoardOf("B:WKa1,Kc1,Ke1,Kg1,c3:BKb8,Kd8,Kf8,Kh8,f6");

// Hooks that note the finished iterations and the summary, and say when depth has finished.
ThinkHooks Observe(std::atomic<int>& lastDepth, ThinkSummary& summary, std::mutex& mutex) {
    ThinkHooks hooks;
    hooks.onIteration = [&](const IterationReport& r) {
        lastDepth = r.depth;
        lastDepth.notify_all();
    };
    hooks.onEnd = [&](const ThinkSummary& s) {
        std::lock_guard<std::mutex> lock(mutex);
        summary = s;
    };
    return hooks;
}

void AwaitDepth(const std::atomic<int>& lastDepth, int depth) {
    for (int seen = lastDepth; seen < depth; seen = lastDepth) lastDepth.wait(seen);
}

TEST_F(ThinkingThreadTest, StopReachesIntoTheSearch) {
    std::atomic<int> lastDepth{0};
    ThinkSummary summary;
    std::mutex summaryMutex;
    Make(Kings, Level::Seven, Observe(lastDepth, summary, summaryMutex));
    thread->StartComputerMove();
    AwaitDepth(lastDepth, 6);  // the next iteration takes seconds
    thread->StopComputerMove();
    EXPECT_FALSE(thread->IsThinking());
    EXPECT_EQ(DeliveryCount(), 0u);
    {
        std::lock_guard<std::mutex> lock(summaryMutex);
        EXPECT_EQ(summary.ended, SearchStop::Reason::Cancelled);
    }
    options.level = Level::Two;
    EXPECT_TRUE(AwaitDelivery(thread->StartComputerMove()));
}

TEST_F(ThinkingThreadTest, MoveNowAndTheTimeLimitAnswerFromFinishedIterations) {
    std::atomic<int> lastDepth{0};
    ThinkSummary summary;
    std::mutex summaryMutex;
    Make(Kings, Level::Seven, Observe(lastDepth, summary, summaryMutex));
    const auto legal = LegalMoves(Kings, Side::Opponent);
    auto isLegal = [&](const std::string& move) {
        for (const MovePath& m : legal)
            if (PathToString(m) == move) return true;
        return false;
    };
    const std::uint64_t first = thread->StartComputerMove();
    AwaitDepth(lastDepth, 6);
    thread->MoveNow();
    const auto move = AwaitDelivery(first);
    ASSERT_TRUE(move);
    EXPECT_TRUE(isLegal(*move));
    {
        std::lock_guard<std::mutex> lock(summaryMutex);
        EXPECT_EQ(summary.ended, SearchStop::Reason::MoveNow);
        EXPECT_GE(summary.depth, 6);
    }
    thread->MoveNow();  // no think: nothing happens, and the next think is not cut short by it
    options.timeLimitOn = true;
    options.timeLimitSeconds = 1;
    const std::uint64_t second = thread->StartComputerMove();
    const auto limited = AwaitDelivery(second);
    ASSERT_TRUE(limited);
    EXPECT_TRUE(isLegal(*limited));
    std::lock_guard<std::mutex> lock(summaryMutex);
    EXPECT_EQ(summary.ended, SearchStop::Reason::TimeUp);
    EXPECT_GE(summary.depth, 2);
}

bool IsLegalFor(const Board& b, Side side, const std::string& move) {
    for (const MovePath& m : LegalMoves(b, side))
        if (PathToString(m) == move) return true;
    return false;
}

// A middle game no opening book holds: the Master has to search it.
const Board Middle = BoardOf("B:Wa1,c1,e1,b2,d2,h2,c3,e3,g3,d4:Bb8,d8,h8,a7,c7,g7,b6,d6,f6,e5");

// Level 8 hands the think to the Master; Move Now ends it like any other think.
TEST_F(ThinkingThreadTest, TheMasterLevelThinksWithItsOwnTableAndAnswersAtMoveNow) {
    std::atomic<int> lastDepth{0};
    ThinkSummary summary;
    std::mutex summaryMutex;
    // The Master is made at its first think, with the think's time running: made first here
    // (no move to find), so that the think below cannot end on its own before Move Now.
    Make(BoardOf("B:W21:B"), Level::Master, Observe(lastDepth, summary, summaryMutex));
    EXPECT_EQ(AwaitDelivery(thread->StartComputerMove()), std::string());
    board = Middle;
    options.conserveMemory = true;
    const std::uint64_t id = thread->StartComputerMove();
    thread->MoveNow();  // the first iteration still finishes
    const auto move = AwaitDelivery(id);
    ASSERT_TRUE(move);
    EXPECT_TRUE(IsLegalFor(Middle, Side::Opponent, *move));
    std::lock_guard<std::mutex> lock(summaryMutex);
    EXPECT_EQ(summary.thinkId, id);
    EXPECT_EQ(summary.ended, SearchStop::Reason::MoveNow);
    EXPECT_GE(summary.depth, 1);
    EXPECT_GE(lastDepth, 1);  // the Master reports its iterations as the seven levels do
}

// The cancel reaches into the Master's search: it is sent once the search has looked at its
// clock, a clock that stands still, so that nothing but the cancel can end the think.
TEST_F(ThinkingThreadTest, AMasterThinkIsCancelledWithoutAnAnswer) {
    std::atomic<int> lastDepth{0};
    ThinkSummary summary;
    std::mutex summaryMutex;
    std::atomic<bool> searching{false};
    ThinkHooks hooks = Observe(lastDepth, summary, summaryMutex);
    hooks.stopClock = [&searching] {
        searching = true;
        searching.notify_all();
        return SearchStop::Clock::time_point{};
    };
    // The Master is made at the first think (no move to find), before the one cancelled.
    Make(BoardOf("B:W21:B"), Level::Master, std::move(hooks));
    EXPECT_EQ(AwaitDelivery(thread->StartComputerMove()), std::string());
    searching = false;
    board = Middle;  // out of the opening book, so the think searches
    thread->StartComputerMove();
    searching.wait(false);
    thread->StopComputerMove();
    EXPECT_FALSE(thread->IsThinking());
    {
        std::lock_guard<std::mutex> lock(summaryMutex);
        EXPECT_EQ(summary.ended, SearchStop::Reason::Cancelled);
    }
    options.level = Level::One;
    EXPECT_TRUE(AwaitDelivery(thread->StartComputerMove()));
    EXPECT_EQ(DeliveryCount(), 2u);  // the empty answer and the last think's
}

// The computer opening the game at level 8 plays from the Master's book, without a search.
TEST_F(ThinkingThreadTest, TheMasterOpensFromItsBook) {
    std::atomic<int> lastDepth{0};
    ThinkSummary summary;
    std::mutex summaryMutex;
    Make(InitialBoard(), Level::Master, Observe(lastDepth, summary, summaryMutex));
    const std::uint64_t id = thread->StartComputerMove();
    const auto move = AwaitDelivery(id);
    ASSERT_TRUE(move);
    EXPECT_TRUE(IsLegalFor(InitialBoard(), Side::Opponent, *move));
    std::lock_guard<std::mutex> lock(summaryMutex);
    EXPECT_EQ(summary.thinkId, id);
    EXPECT_EQ(summary.depth, 0);
    EXPECT_EQ(summary.ended, SearchStop::Reason::None);
}

// A Hint is the Master's move for the bottom side, the one the computer does not play.
TEST_F(ThinkingThreadTest, AHintIsAMoveOfTheUsersSide) {
    ThinkSummary summary;
    std::atomic<int> lastDepth{0};
    std::mutex summaryMutex;
    const Board b = BoardOf("W:Wc3,e3,g3,a1:Bb6,d6,f6,h8");
    // Only the seven levels report every root move with its score.
    std::atomic<bool> levelsSearched{false};
    ThinkHooks hooks = Observe(lastDepth, summary, summaryMutex);
    hooks.onIteration = [&levelsSearched, observe = hooks.onIteration](const IterationReport& r) {
        if (r.rootMoves) levelsSearched = true;
        observe(r);
    };
    Make(b, Level::One, std::move(hooks));
    options.hintMilliseconds = 100;
    const auto hint = AwaitDelivery(thread->StartHint());
    ASSERT_TRUE(hint);
    EXPECT_TRUE(IsLegalFor(b, Side::User, *hint));
    EXPECT_FALSE(levelsSearched);
    // The next request is the computer's own again, at its level.
    const auto reply = AwaitDelivery(thread->StartComputerMove());
    ASSERT_TRUE(reply);
    EXPECT_TRUE(IsLegalFor(b, Side::Opponent, *reply));
    EXPECT_TRUE(levelsSearched);
    EXPECT_EQ(lastDepth, 2);
}

// Take Back and Replay rewrite the window's board while a Hint is still thinking (its first
// iteration is held until the board has changed): the think works on the position it was asked
// for, never on the board as it now is. The sanitizer build runs this with the thread checker.
TEST_F(ThinkingThreadTest, AHintThinksOnThePositionItWasAskedFor) {
    const Board asked = BoardOf("W:Wc3,e3,g3,a1:Bb6,d6,f6,h8");
    const char* const rewrites[] = {
        "W:Wa3,c1:Bh6,f8",              // Take Back: an earlier position
        "W:Wd4,e3,g3,a1:Bc5,d6,f6,h8",  // Replay: a later one
    };
    for (const char* rewrite : rewrites) {
        SCOPED_TRACE(rewrite);
        std::atomic<bool> rewritten{false};
        ThinkHooks hooks;
        hooks.onIteration = [&rewritten](const IterationReport&) { rewritten.wait(false); };
        Make(asked, Level::One, std::move(hooks));
        options.hintMilliseconds = 50;
        const std::uint64_t id = thread->StartHint();
        board = BoardOf(rewrite);  // what Take Back or Replay does before the window stops it
        rewritten = true;
        rewritten.notify_all();
        const auto hint = AwaitDelivery(id);
        ASSERT_TRUE(hint);
        EXPECT_TRUE(IsLegalFor(asked, Side::User, *hint));
        thread.reset();
        raw = nullptr;
    }
}

// The window closing just after it asked for the Master's move: the thread may still be making
// the Master when it is told to quit, and must not take the wake-up for a think and wait on.
TEST_F(ThinkingThreadTest, ClosingWhileTheMasterIsMadeEndsTheThread) {
    for (int round = 0; round < 3; ++round) {
        Make(Middle, Level::Master);
        thread->StartComputerMove();
        thread.reset();  // returns: a hang here is the fault
        raw = nullptr;
    }
}

}  // namespace
