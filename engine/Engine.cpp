#include "engine/Engine.h"

#include <algorithm>
#include <ctime>
#include <random>
#include <string>

#include "endgame/EndgameDemand.h"
#include "engine/ThinkingThread.h"
#include "engine/classic/Think.h"
#include "engine/master/MasterBook.h"
#include "engine/master/MasterSearch.h"
#include "rules/MovePool.h"

namespace {

// The least time the Master is given when making it has used up the rest: its first iteration
// always finishes anyway.
constexpr double LeastSeconds = 0.005;

double SecondsSince(SearchStop::Clock::time_point began) {
    return std::chrono::duration<double>(SearchStop::Clock::now() - began).count();
}

std::int64_t MillisecondsSince(SearchStop::Clock::time_point began) {
    return static_cast<std::int64_t>(SecondsSince(began) * 1000);
}

// Levels 1 to 7 always play the side at the top: a position with the user to move is turned
// round for them and their moves turned back.
MovePath Unturned(MovePath path, bool turned) {
    if (turned)
        for (int k = 0; k < path.count; ++k)
            path.squares[k] = static_cast<std::uint8_t>(TurnedSquare(path.squares[k]));
    return path;
}

void SetOptions(ThinkOptions& options, const EngineRequest& request) {
    options.level = request.level;
    options.gameType = request.gameType;
    options.conserveMemory = request.conserveMemory.value_or(request.level >= Level::Six);
    options.timeLimitOn = request.time.seconds.has_value();
    options.timeLimitSeconds = static_cast<int>(request.time.seconds.value_or(3));
}

}  // namespace

static_assert(EngineMaxThreads == MasterMaxThreads);

int EngineDefaultThreads() {
    return MasterDefaultThreads();
}

Engine::Engine(std::size_t masterTableBytes)
    : m_masterTableBytes(masterTableBytes ? masterTableBytes : MasterTableDefaultBytes) {}

Engine::~Engine() = default;

void Engine::PrepareMaster() {
    if (!m_master) m_master = std::make_unique<MasterSearch>(m_masterTableBytes);
}

void Engine::ForgetMaster() {
    if (m_master) m_master->Clear();
}

std::size_t Engine::MasterTableBytes() const {
    return m_master ? m_master->TableBytes() : 0;
}

void Engine::Tidy() {
    if (m_classic) m_classic->table.ClearPositionTable();
    ResetMovePool();
}

EngineAnswer Engine::Think(const EngineRequest& request, SearchStop* stop, const ThinkHooks& hooks,
                           std::uint64_t thinkId) {
    return IsMaster(request.level) ? ThinkMaster(request, stop, hooks, thinkId)
                                   : ThinkClassic(request, stop, hooks, thinkId);
}

EngineAnswer Engine::ThinkClassic(const EngineRequest& request, SearchStop* stop,
                                  const ThinkHooks& hooks, std::uint64_t thinkId) {
    if (!m_classic) m_classic = std::make_unique<SearchState>();
    const bool turned = request.toMove == Side::User;
    const Board board = turned ? TurnedBoard(request.board) : request.board;
    ThinkOptions own;
    SetOptions(own, request);
    const ThinkOptions& options = request.liveOptions ? *request.liveOptions : own;

    EngineAnswer answer;
    ThinkContext context;
    context.thinkId = thinkId;
    context.stop = stop;
    context.clock = request.time.clock;
    context.clockSeconds = hooks.clockSeconds;
    if (!context.clockSeconds)
        context.clockSeconds = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    context.seed = request.seed;
    std::vector<MovePath> shownMoves;  // the root moves as the caller's board has them
    context.onIteration = [&](const IterationReport& report) {
        answer.depth = report.depth;
        answer.nodes = report.nodes;
        if (!hooks.onIteration) return;
        IterationReport shown = report;
        if (turned) {
            shownMoves.clear();
            for (const MovePath& m : *report.rootMoves) shownMoves.push_back(Unturned(m, true));
            shown.rootMoves = &shownMoves;
        }
        const auto best = std::max_element(shown.scores.begin(), shown.scores.end());
        if (best != shown.scores.end()) {
            shown.score = *best;
            shown.pv = {(*shown.rootMoves)[static_cast<std::size_t>(best - shown.scores.begin())]};
        }
        hooks.onIteration(shown);
    };
    context.onEnd = [&](const ThinkSummary& summary) {
        answer.depth = summary.depth;
        answer.ended = summary.ended;
        answer.milliseconds = summary.milliseconds;
        if (hooks.onEnd) hooks.onEnd(summary);
    };
    const std::optional<std::string> move = ThinkMove(*m_classic, board, options, context);
    answer.cancelled = !move.has_value();
    MovePath path;
    if (move && !move->empty() && PathFromString(*move, path)) {
        answer.move = Unturned(path, turned);
        answer.pv = {*answer.move};
    }
    return answer;
}

EngineAnswer Engine::ThinkMaster(const EngineRequest& request, SearchStop* stop,
                                 const ThinkHooks& hooks, std::uint64_t thinkId) {
    const auto began = request.time.since.value_or(SearchStop::Clock::now());
    // The tables of this game type load in the background from the first think on, book moves
    // included, so that they are ready by the ending.
    endgame::Want(request.gameType);
    EngineAnswer answer;
    std::optional<MovePath> book;
    if (request.useBook)
        book = MasterBookMove(request.board, request.toMove, request.gameType,
                              request.bookDraw.value_or(std::random_device{}()));
    MasterResult result;
    if (book) {
        result.move = book;
        answer.fromBook = true;
    } else {
        PrepareMaster();
        MasterRequest search;
        search.board = request.board;
        search.toMove = request.toMove;
        search.gameType = request.gameType;
        double seconds = request.time.seconds.value_or(request.maxDepth ? 0 : MasterDefaultSeconds);
        // The wait since the request is wall time: it shortens a wall-clock budget only, since
        // a processor-clock budget counts the searching thread's own work from its start.
        if (request.time.since && request.time.clock == ThinkClock::Wall && seconds > 0)
            seconds = std::max(seconds - SecondsSince(began), LeastSeconds);
        search.limits.seconds = seconds;
        search.limits.clock = request.time.clock;
        if (request.maxDepth) search.limits.maxDepth = *request.maxDepth;
        search.history = &request.history;
        search.stop = stop;
        search.threads = request.threads;
        search.useTables = request.useTables;
        search.contempt = request.contempt;
        if (hooks.onIteration)
            search.onIteration = [&](const MasterIteration& it) {
                IterationReport report;
                report.thinkId = thinkId;
                report.depth = it.depth;
                report.score = it.score;
                report.pv = it.line.empty() ? std::vector<MovePath>{it.best} : it.line;
                report.nodes = it.nodes;
                report.milliseconds = it.milliseconds;
                hooks.onIteration(report);
            };
        result = m_master->Think(search);
    }
    answer.cancelled = stop && stop->CancelRequested();
    answer.ended = book || !stop ? SearchStop::Reason::None : stop->StopReason();
    answer.move = result.move;
    answer.pv = result.line;
    if (answer.pv.empty() && result.move) answer.pv = {*result.move};
    answer.score = result.score;
    answer.depth = result.depth;
    answer.nodes = result.nodes;
    answer.milliseconds = MillisecondsSince(began);
    if (hooks.onEnd) {
        ThinkSummary summary;
        summary.thinkId = thinkId;
        summary.depth = result.depth;
        summary.ended = answer.ended;
        summary.peakMemory = MasterTableBytes();
        summary.memoryCap = summary.peakMemory;
        summary.milliseconds = answer.milliseconds;
        hooks.onEnd(summary);
    }
    if (answer.cancelled) answer.move.reset();
    return answer;
}
