// korvex-cli think: the computer's move in a position, through the same thread the game uses.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <optional>
#include <random>
#include <string>

#include "CliCommands.h"
#include "CliPosition.h"
#include "engine/ThinkingThread.h"
#include "engine/master/MasterBook.h"
#include "engine/master/MasterSearch.h"
#include "rules/DrawRules.h"
#include "rules/MovePath.h"

namespace {

struct ThinkArguments {
    Position position{InitialBoard(), Side::User};
    int level = 5;
    std::optional<double> seconds;
    bool reverse = false;
    std::optional<bool> conserveMemory;  // otherwise as the level has it
    std::optional<unsigned> seed;
    bool memory = false;                   // report the peak memory
    std::optional<int> depth;              // the Master's depth budget, in place of the clock
    int threads = MasterDefaultThreads();  // the Master's searching threads
    bool book = true;                      // the Master answers from its opening book where it can
};

std::optional<long long> Number(const std::string& text) {
    try {
        std::size_t used = 0;
        const long long n = std::stoll(text, &used);
        if (used != text.size()) return std::nullopt;
        return n;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<double> Seconds(const std::string& text) {
    try {
        std::size_t used = 0;
        const double t = std::stod(text, &used);
        if (used != text.size()) return std::nullopt;
        return t;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Returns an exit status when the arguments are refused.
std::optional<int> ParseThinkArguments(const std::vector<std::string>& args, ThinkArguments& out) {
    bool havePosition = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue =
            a == "--level" || a == "--time" || a == "--seed" || a == "--depth" || a == "--threads";
        if (takesValue && i + 1 >= args.size()) return CliError(a + " needs a value");
        if (a == "--level") {
            const auto n = Number(args[++i]);
            if (!n || *n < 1 || *n > 8) return CliError("--level must be 1 to 8");
            out.level = static_cast<int>(*n);
        } else if (a == "--time") {
            const auto t = Seconds(args[++i]);
            if (!t || *t <= 0 || *t > 600) return CliError("--time must be 1 to 600 seconds");
            out.seconds = *t;
        } else if (a == "--seed") {
            const auto n = Number(args[++i]);
            if (!n || *n < 0 || *n > 0xffffffffLL)
                return CliError("--seed must be 0 to 4294967295");
            out.seed = static_cast<unsigned>(*n);
        } else if (a == "--depth") {
            const auto n = Number(args[++i]);
            if (!n || *n < 1 || *n > 60) return CliError("--depth must be 1 to 60");
            out.depth = static_cast<int>(*n);
        } else if (a == "--threads") {
            const auto n = Number(args[++i]);
            if (!n || *n < 1 || *n > MasterMaxThreads)
                return CliError("--threads must be 1 to " + std::to_string(MasterMaxThreads));
            out.threads = static_cast<int>(*n);
        } else if (a == "--reverse") {
            out.reverse = true;
        } else if (a == "--conserve-memory") {
            out.conserveMemory = true;
        } else if (a == "--no-conserve-memory") {
            out.conserveMemory = false;
        } else if (a == "--memory") {
            out.memory = true;
        } else if (a == "--no-book") {
            out.book = false;
        } else if (a.starts_with("--")) {
            return CliError("unknown option '" + a + "'");
        } else if (havePosition) {
            return CliError("think takes at most one POSITION");
        } else {
            std::string error;
            auto loaded = LoadCliPosition(a, error);
            if (!loaded) return CliError(error);
            out.position = *loaded;
            havePosition = true;
        }
    }
    // The seven levels count time in whole seconds; the Master takes fractions.
    if (out.level < 8 && out.seconds &&
        (*out.seconds < 1 || *out.seconds != static_cast<int>(*out.seconds)))
        return CliError("--time must be 1 to 600 seconds");
    return std::nullopt;
}

// The computer always plays the side at the top; a position with the user to move is turned
// round for the think and its moves turned back for printing.
MovePath Unturned(const MovePath& path, bool turned) {
    MovePath p = path;
    if (turned)
        for (int k = 0; k < p.count; ++k)
            p.squares[k] = static_cast<std::uint8_t>(TurnedSquare(p.squares[k]));
    return p;
}

void PrintIteration(const IterationReport& report, const Board& shown, bool turned) {
    std::printf("depth %d:", report.depth);
    for (std::size_t j = 0; j < report.scores.size(); ++j) {
        const std::string move = MoveText(Unturned((*report.rootMoves)[j], turned), shown);
        std::printf(" %s %d", move.c_str(), report.scores[j]);
    }
    std::printf(" nodes %llu ms %lld\n", static_cast<unsigned long long>(report.nodes),
                static_cast<long long>(report.milliseconds));
    std::fflush(stdout);
}

// Before the move: a think the time limit cut short says where.
void PrintEnd(const ThinkSummary& summary) {
    if (summary.ended == SearchStop::Reason::TimeUp)
        std::printf("time limit reached in depth %d\n", summary.depth + 2);
}

// After the move: what the table and the pool held at most, and the whole process.
void PrintMemory(const ThinkSummary& summary) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("memory peak %zu KiB of table and pool (cap %zu KiB%s), process peak %ld KiB\n",
                summary.peakMemory / 1024, summary.memoryCap / 1024,
                summary.capReached ? ", cap reached" : "", usage.ru_maxrss);
}

// The opening book's move, printed as "book MOVE" and then as the answer; false when the book
// does not hold the position (or is not wanted).
bool ThinkFromBook(const ThinkArguments& a) {
    if (!a.book) return false;
    const auto move = MasterBookMove(a.position.board, a.position.toMove, !a.reverse,
                                     a.seed.value_or(std::random_device{}()));
    if (!move) return false;
    const std::string text = MoveText(*move, a.position.board);
    std::printf("book %s\n%s\n", text.c_str(), text.c_str());
    return true;
}

// The Master plays either side as it stands; it prints its iterations and the move.
// The table for one think: about what a think of that length fills, so that a short one does not
// wait for the system to hand it the memory of a long one.
std::size_t TableBytesFor(const ThinkArguments& a) {
    if (!a.seconds) return MasterTableDefaultBytes;
    std::size_t bytes = std::size_t{4} << 20;
    while (bytes < MasterTableDefaultBytes &&
           static_cast<double>(bytes) < *a.seconds * static_cast<double>(std::size_t{128} << 20))
        bytes *= 2;
    return bytes;
}

int ThinkMaster(const ThinkArguments& a) {
    if (ThinkFromBook(a)) return 0;
    // Only a position near its end can reach the tables within a think: the others start at once.
    if (MaterialOf(a.position.board).Pieces() <= 10) LoadEndgameTables(false, !a.reverse);
    const Board& board = a.position.board;
    MasterSearch master(TableBytesFor(a));
    MasterRequest request;
    request.board = board;
    request.toMove = a.position.toMove;
    request.normalGame = !a.reverse;
    request.limits.seconds = a.seconds.value_or(a.depth ? 0 : MasterDefaultSeconds);
    if (a.depth) request.limits.maxDepth = *a.depth;
    request.threads = a.threads;
    request.onIteration = [&](const MasterIteration& it) {
        std::printf("depth %d: %s %d nodes %llu ms %lld\n", it.depth,
                    MoveText(it.best, board).c_str(), it.score,
                    static_cast<unsigned long long>(it.nodes),
                    static_cast<long long>(it.milliseconds));
        std::fflush(stdout);
    };
    const auto started = std::chrono::steady_clock::now();
    const MasterResult result = master.Think(request);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s\n", result.move ? MoveText(*result.move, board).c_str() : "none");
    if (a.memory) {
        // The think's wall time, for the overrun of a time limit, and the process's peak.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("master nodes %llu ms %.1f nps %.0f table %zu KiB process peak %ld KiB\n",
                    static_cast<unsigned long long>(result.nodes), seconds * 1000,
                    seconds > 0 ? static_cast<double>(result.nodes) / seconds : 0.0,
                    master.TableBytes() / 1024, usage.ru_maxrss);
    }
    return 0;
}

}  // namespace

int RunThink(const std::vector<std::string>& args) {
    ThinkArguments a;
    if (auto status = ParseThinkArguments(args, a)) return *status;
    if (a.level == 8) return ThinkMaster(a);

    const bool turned = a.position.toMove == Side::User;
    const Board shown = a.position.board;
    const Board board = turned ? TurnedBoard(shown) : shown;

    ThinkOptions options;
    options.searchDepth = static_cast<std::uint8_t>(2 * a.level);
    options.conserveMemory = a.conserveMemory.value_or(a.level >= 6);
    options.timeLimitOn = a.seconds.has_value();
    options.timeLimitSeconds = static_cast<int>(a.seconds.value_or(3));
    options.normalGame = !a.reverse;

    std::promise<std::string> answer;
    ThinkHooks hooks;
    hooks.onIteration = [&](const IterationReport& r) { PrintIteration(r, shown, turned); };
    ThinkSummary summary;
    hooks.onEnd = [&](const ThinkSummary& s) {
        summary = s;
        PrintEnd(s);
    };
    ThinkingThread thread(
        &board, &options, [&](std::uint64_t, const std::string& move) { answer.set_value(move); },
        a.seed, std::move(hooks));
    thread.StartComputerMove();
    const std::string move = answer.get_future().get();

    MovePath path;
    if (move.empty() || !PathFromString(move, path))
        std::printf("none\n");
    else
        std::printf("%s\n", MoveText(Unturned(path, turned), shown).c_str());
    if (a.memory) PrintMemory(summary);
    return 0;
}
