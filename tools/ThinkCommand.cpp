// korvex-cli think: the computer's move in a position, through the engine the game uses.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "CliCommands.h"
#include "CliPosition.h"
#include "engine/Engine.h"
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

// Levels 1 to 7 print every root move's score, the Master its best move's.
void PrintIteration(const IterationReport& report, const Board& shown) {
    std::printf("depth %d:", report.depth);
    if (report.rootMoves) {
        for (std::size_t j = 0; j < report.scores.size(); ++j) {
            const std::string move = MoveText((*report.rootMoves)[j], shown);
            std::printf(" %s %d", move.c_str(), report.scores[j]);
        }
    } else if (!report.pv.empty()) {
        std::printf(" %s %d", MoveText(report.pv.front(), shown).c_str(), report.score);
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

// The Master's table for one think: about what a think of that length fills, so that a short one
// does not wait for the system to hand it the memory of a long one.
std::size_t TableBytesFor(const ThinkArguments& a) {
    if (!a.seconds) return MasterTableDefaultBytes;
    std::size_t bytes = std::size_t{4} << 20;
    while (bytes < MasterTableDefaultBytes &&
           static_cast<double>(bytes) < *a.seconds * static_cast<double>(std::size_t{128} << 20))
        bytes *= 2;
    return bytes;
}

EngineRequest RequestOf(const ThinkArguments& a) {
    EngineRequest request;
    request.board = a.position.board;
    request.toMove = a.position.toMove;
    request.gameType = a.reverse ? GameType::Reverse : GameType::Normal;
    request.level = static_cast<Level>(a.level);
    request.time.seconds = a.seconds;
    request.threads = a.threads;
    request.conserveMemory = a.conserveMemory;
    request.maxDepth = a.depth;
    request.useBook = a.book;
    request.seed = a.seed;
    if (a.seed) request.bookDraw = *a.seed;
    return request;
}

// The Master's think's wall time, for the overrun of a time limit, and the process's peak.
void PrintMasterMemory(const EngineAnswer& answer, const Engine& engine, double seconds) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("master nodes %llu ms %.1f nps %.0f table %zu KiB process peak %ld KiB\n",
                static_cast<unsigned long long>(answer.nodes), seconds * 1000,
                seconds > 0 ? static_cast<double>(answer.nodes) / seconds : 0.0,
                engine.MasterTableBytes() / 1024, usage.ru_maxrss);
}

}  // namespace

int RunThink(const std::vector<std::string>& args) {
    ThinkArguments a;
    if (auto status = ParseThinkArguments(args, a)) return *status;
    const EngineRequest request = RequestOf(a);
    const bool master = IsMaster(request.level);
    // Only a position near its end can reach the tables within a think: the others start at once.
    if (master && MaterialOf(a.position.board).Pieces() <= 10)
        LoadEndgameTables(false, request.gameType);
    Engine engine(master ? TableBytesFor(a) : 0);
    const Board& shown = a.position.board;
    ThinkHooks hooks;
    hooks.onIteration = [&](const IterationReport& r) { PrintIteration(r, shown); };
    ThinkSummary summary;
    if (!master)
        hooks.onEnd = [&](const ThinkSummary& s) {
            summary = s;
            PrintEnd(s);
        };
    const auto started = std::chrono::steady_clock::now();
    const EngineAnswer answer = engine.Think(request, nullptr, hooks);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::string move = answer.move ? MoveText(*answer.move, shown) : "none";
    if (answer.fromBook) std::printf("book %s\n", move.c_str());
    std::printf("%s\n", move.c_str());
    if (a.memory) master ? PrintMasterMemory(answer, engine, seconds) : PrintMemory(summary);
    return 0;
}
