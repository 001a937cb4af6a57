#include "engine/ThinkingThread.h"

#include <ctime>
#include <mutex>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/ManualResetEvent.h"
#include "engine/classic/Think.h"
#include "engine/master/MasterThink.h"
#include "rules/MovePool.h"

// The default thread stack (8 MiB here) is far more than the searches need: the seven levels nest
// at most fourteen plies of small frames, the Master at most MaxMasterPly with its move lists
// kept on the heap, so no stack size is asked for.
struct ThinkingThread::Impl {
    const Board* board;
    const ThinkOptions* options;
    Deliver deliver;
    std::optional<unsigned> seed;
    ThinkHooks hooks;

    ManualResetEvent thinkEvent;        // a move is wanted and neither delivered nor cancelled
    ManualResetEvent stoppedEvent;      // the thread has given up a cancelled think
    ManualResetEvent quitEvent;         // the thread is to end
    ManualResetEvent threadEndedEvent;  // the thread has ended
    // Reaches into the running search: a cancel or a move-now request is seen within a
    // millisecond, so the window never waits long for the thread.
    SearchStop stop;

    // Makes the test-and-reset of the think signal at delivery and in StopComputerMove one
    // step each, so that a think is delivered or acknowledged as stopped, never both.
    std::mutex signalLock;
    std::uint64_t lastId = 0;  // guarded by signalLock
    bool taken = false;        // the thread works on the current think; guarded by signalLock
    bool hintWanted = false;   // the current think is a Hint; guarded by signalLock
    SearchStop::Clock::time_point asked{};  // when it was asked for; guarded by signalLock
    MasterHistory history;                  // for the next think; guarded by signalLock
    // The position of the think asked for, copied when it is asked for, on the asking thread:
    // the window may change its board at once (Take Back after a Hint), the search never sees
    // it. Guarded by signalLock.
    Board position{};

    std::thread thread;

    // What the thread took of a request, under the lock.
    struct Taken {
        Board position{};
        std::uint64_t id = 0;
        bool hint = false;
        SearchStop::Clock::time_point asked{};
        MasterHistory history;
    };

    void Run();
    std::uint64_t Start(bool hint);
    bool WantsMaster();
    bool TakeThink(Taken& think);
    std::optional<std::string> ThinkMaster(std::unique_ptr<MasterSearch>& master,
                                           const Taken& think, const ThinkContext& context);
    void Finish(std::uint64_t id, const std::optional<std::string>& move);
};

bool ThinkingThread::Impl::WantsMaster() {
    std::lock_guard<std::mutex> lock(signalLock);
    return thinkEvent.IsSet() && (hintWanted || options->searchDepth.load() == MasterSearchDepth);
}

bool ThinkingThread::Impl::TakeThink(Taken& think) {
    std::lock_guard<std::mutex> lock(signalLock);
    // Cancelled before we got to it: StopComputerMove did not wait for us. The window closing
    // sets the think signal only to wake us: that is no think to take.
    if (!thinkEvent.IsSet() || quitEvent.IsSet()) return false;
    taken = true;
    think.id = lastId;
    think.hint = hintWanted;
    think.asked = asked;
    think.history = history;
    think.position = position;
    return true;
}

// Level 8 and the Hint: the Master, with the time limit if one is set (its own default if not),
// the Hint with its own short think.
std::optional<std::string> ThinkingThread::Impl::ThinkMaster(std::unique_ptr<MasterSearch>& master,
                                                             const Taken& think,
                                                             const ThinkContext& context) {
    MasterThinkRequest request;
    request.board = think.position;
    request.toMove = think.hint ? Side::User : Side::Opponent;
    request.normalGame = options->normalGame.load();
    if (think.hint)
        request.seconds = options->hintMilliseconds.load() / 1000.0;
    else if (options->timeLimitOn.load())
        request.seconds = options->timeLimitSeconds.load();
    request.history = &think.history;
    request.asked = think.asked;
    request.threads = options->masterThreads.load();
    if (context.seed) request.bookDraw = *context.seed + think.id;  // a fixed seed, a fixed game
    return MasterThinkMove(master, request, stop, think.id, context.onEnd);
}

void ThinkingThread::Impl::Finish(std::uint64_t id, const std::optional<std::string>& move) {
    std::lock_guard<std::mutex> lock(signalLock);
    taken = false;
    if (move && thinkEvent.IsSet()) {
        thinkEvent.Reset();
        deliver(id, *move);
    } else {
        thinkEvent.Reset();
        stoppedEvent.Set();
    }
}

namespace {

// The C library keeps what a think freed for later use, hundreds of megabytes after a deep one;
// it goes back to the system so that a finished, stopped or abandoned think leaves none behind.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

void ThinkingThread::Impl::Run() {
    auto state = std::make_unique<SearchState>();
    state->table.CreateBuckets();
    // Made at the first think that needs it, then kept: its table serves the next moves.
    std::unique_ptr<MasterSearch> master;
    ThinkContext context;
    context.stop = &stop;
    context.clockSeconds = hooks.clockSeconds;
    if (!context.clockSeconds)
        context.clockSeconds = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    context.seed = seed;
    context.onIteration = hooks.onIteration;
    context.onEnd = hooks.onEnd;
    stop.SetClock(hooks.stopClock);
    for (;;) {
        thinkEvent.Wait();
        if (quitEvent.IsSet()) break;
        // Making the Master (its table) takes a moment the first time. It is made before the think
        // is taken, so a cancel meanwhile does not wait for it.
        if (!master && WantsMaster()) master = std::make_unique<MasterSearch>();
        Taken think;
        if (!TakeThink(think)) {
            // Quitting while the Master was being made: the signal that woke us is spent.
            if (quitEvent.IsSet()) break;
            continue;
        }
        context.thinkId = think.id;
        if (think.hint || options->searchDepth.load() == MasterSearchDepth)
            Finish(think.id, ThinkMaster(master, think, context));
        else
            Finish(think.id, ThinkMove(*state, think.position, *options, context));
        // After the answer, so that neither the window nor the user waits for it.
        state->table.ClearPositionTable();
        ResetMovePool();
        // Giving memory back takes tens of milliseconds; a window that is closing waits for
        // this thread, and the system takes it all back soon anyway.
        if (!quitEvent.IsSet()) GiveBackFreedMemory();
    }
    state.reset();
    master.reset();
    FreeMovePool();
    threadEndedEvent.Set();
}

ThinkingThread::ThinkingThread(const Board* board, const ThinkOptions* options, Deliver deliver,
                               std::optional<unsigned> seed)
    : ThinkingThread(board, options, std::move(deliver), seed, ThinkHooks{}) {}

ThinkingThread::ThinkingThread(const Board* board, const ThinkOptions* options, Deliver deliver,
                               std::optional<unsigned> seed, ThinkHooks hooks)
    : m_impl(std::make_unique<Impl>()) {
    m_impl->board = board;
    m_impl->options = options;
    m_impl->deliver = std::move(deliver);
    m_impl->seed = seed;
    m_impl->hooks = std::move(hooks);
    m_impl->thread = std::thread([impl = m_impl.get()] { impl->Run(); });
}

ThinkingThread::~ThinkingThread() {
    // Quit first, so that the thread, once it has let go of a cancelled think, ends at once.
    m_impl->quitEvent.Set();
    StopComputerMove();
    m_impl->thinkEvent.Set();
    m_impl->threadEndedEvent.Wait();
    m_impl->thread.join();
}

void ThinkingThread::SetGameHistory(const MasterHistory& history) {
    std::lock_guard<std::mutex> lock(m_impl->signalLock);
    m_impl->history = history;
}

std::uint64_t ThinkingThread::Impl::Start(bool hint) {
    std::lock_guard<std::mutex> lock(signalLock);
    const std::uint64_t id = ++lastId;
    hintWanted = hint;
    asked = SearchStop::Clock::now();
    position = *board;
    position[NoSquare] = OffBoard;
    stop.ClearRequests();
    stoppedEvent.Reset();
    thinkEvent.Set();
    return id;
}

std::uint64_t ThinkingThread::StartComputerMove() {
    return m_impl->Start(false);
}

std::uint64_t ThinkingThread::StartHint() {
    return m_impl->Start(true);
}

void ThinkingThread::StopComputerMove() {
    {
        std::lock_guard<std::mutex> lock(m_impl->signalLock);
        if (!m_impl->thinkEvent.IsSet()) return;  // delivered already, or nothing asked
        m_impl->thinkEvent.Reset();
        m_impl->stop.RequestCancel();
        if (!m_impl->taken) return;  // the thread never started on it and will not
    }
    m_impl->stoppedEvent.Wait();
    m_impl->stoppedEvent.Reset();
}

void ThinkingThread::MoveNow() {
    std::lock_guard<std::mutex> lock(m_impl->signalLock);
    if (m_impl->thinkEvent.IsSet()) m_impl->stop.RequestMoveNow();
}

bool ThinkingThread::IsThinking() const {
    return m_impl->thinkEvent.IsSet();
}
