// korvex-cli endgame: building the endgame tables, probing them, and their balance sheet.
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "CliCommands.h"
#include "CliPosition.h"
#include "endgame/EndgameBuild.h"
#include "endgame/EndgameMoves.h"
#include "endgame/EndgameSolver.h"
#include "endgame/EndgameTables.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"

namespace {

std::atomic<bool> Interrupted{false};

void OnInterrupt(int) {
    Interrupted = true;
}

struct EndgameArgs {
    int pieces = 5;
    int threads = 2;
    std::string dir = endgame::DefaultDirectory();
    bool normal = true, reverse = true;
    std::vector<std::string> rest;
};

bool ReadArgs(const std::vector<std::string>& args, EndgameArgs& out, std::string& error) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if ((a == "--pieces" || a == "--threads") && hasValue) {
            const std::string& v = args[++i];
            const int n = (v.size() == 1 && v[0] >= '1' && v[0] <= '9') ? v[0] - '0' : 0;
            if (a == "--pieces" && (n < 2 || n > endgame::MaxTablePieces)) {
                error = "--pieces takes 2 to 6";
                return false;
            }
            if (a == "--threads" && n < 1) {
                error = "--threads takes 1 to 9";
                return false;
            }
            (a == "--pieces" ? out.pieces : out.threads) = n;
        } else if (a == "--dir" && hasValue) {
            out.dir = args[++i];
        } else if (a == "--reverse") {
            out.normal = false;
        } else if (a == "--normal") {
            out.reverse = false;
        } else if (!a.empty() && a[0] == '-') {
            error = "unknown option " + a;
            return false;
        } else {
            out.rest.push_back(a);
        }
    }
    if (!out.normal && !out.reverse) out.normal = out.reverse = true;
    return true;
}

void DrawBar(const endgame::BuildProgress& p, const char* game) {
    const double share = p.total ? static_cast<double>(p.done) / static_cast<double>(p.total) : 1;
    const int filled = static_cast<int>(share * 30);
    std::fprintf(stderr, "\r%-7s [%s%s] %3d%%  %-40s", game, std::string(filled, '#').c_str(),
                 std::string(30 - filled, '.').c_str(), static_cast<int>(share * 100),
                 p.current.c_str());
}

int Build(const EndgameArgs& a) {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    for (const GameType type : {GameType::Normal, GameType::Reverse}) {
        if (!(IsNormal(type) ? a.normal : a.reverse)) continue;
        const char* game = IsNormal(type) ? "normal" : "reverse";
        endgame::BuildOptions options;
        options.pieces = a.pieces;
        options.threads = a.threads;
        options.directory = a.dir;
        options.stop = &Interrupted;
        options.progress = [&](const endgame::BuildProgress& p) { DrawBar(p, game); };
        endgame::TableSet set;
        const auto start = std::chrono::steady_clock::now();
        const endgame::BuildReport report = endgame::BuildGame(type, options, set);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fputc('\n', stderr);
        for (const std::string& m : report.messages) std::fprintf(stderr, "%s\n", m.c_str());
        if (!report.complete) {
            if (Interrupted) return CliError("interrupted; run the same command to resume");
            return CliError("the tables could not be written to " + a.dir);
        }
        std::printf(
            "%s game, up to %d pieces: %llu positions (%llu solved now) in %.1f s, "
            "%llu bytes in %s\n",
            game, a.pieces, static_cast<unsigned long long>(report.positions),
            static_cast<unsigned long long>(report.solved), seconds,
            static_cast<unsigned long long>(report.bytesOnDisk), a.dir.c_str());
    }
    return 0;
}

std::string ValueText(const endgame::TableValue& v) {
    switch (v.outcome) {
        case endgame::Outcome::Draw:
            return "draw";
        case endgame::Outcome::Win:
            return "win in " + std::to_string(v.plies) + " plies";
        case endgame::Outcome::Loss:
            return "loss in " + std::to_string(v.plies) + " plies";
    }
    return "";
}

// Tables from the folder, or solved in memory for 4 pieces or fewer.
bool LoadFor(const EndgameArgs& a, int pieces, GameType type) {
    const endgame::LoadReport report = endgame::LoadFromDisk(a.dir, a.pieces, type);
    for (const std::string& m : report.messages) std::fprintf(stderr, "%s\n", m.c_str());
    if (endgame::Pieces(type) < pieces && pieces <= 4) endgame::SolveSmallInMemory(type);
    return endgame::Pieces(type) >= pieces;
}

int Probe(const EndgameArgs& a) {
    if (a.rest.size() != 1) return CliError("endgame probe needs POSITION");
    std::string error;
    const auto pos = LoadCliPosition(a.rest[0], error);
    if (!pos) return CliError(error);
    const GameType type = GameTypeOf(a.normal);
    const int pieces = std::popcount(endgame::PiecesOf(pos->board).Occupied());
    if (pieces <= endgame::MaxTablePieces) LoadFor(a, pieces, type);
    const auto value = endgame::Probe(pos->board, pos->toMove, type);
    if (!value)
        return CliError("no table holds this position (build them with korvex-cli endgame build)");
    std::printf("%s to move: %s\n", pos->toMove == Side::User ? "White" : "Black",
                ValueText(*value).c_str());
    const Side other = pos->toMove == Side::User ? Side::Opponent : Side::User;
    for (const MovePath& move : LegalMoves(pos->board, pos->toMove)) {
        Board after = pos->board;
        ApplyMove(after, move, pos->toMove);
        const auto reply = endgame::Probe(after, other, type);
        std::printf(
            "  %-12s %s\n", MoveText(move, pos->board).c_str(),
            reply ? ("then " + ValueText(*reply) + " for the other side").c_str() : "(game over)");
    }
    return 0;
}

// Won, drawn and lost shares of each material for the side to move, counting the positions
// where neither side has a capture; a lone king's positions also apart on the long diagonal.
int Stats(const EndgameArgs& a) {
    const GameType type = GameTypeOf(a.normal);
    if (!LoadFor(a, a.pieces, type)) return CliError("no complete tables; build them first");
    std::printf("%-14s %-9s %10s %7s %7s %7s\n", "material", "lone king", "positions", "win%",
                "draw%", "loss%");
    for (int n = 2; n <= a.pieces; ++n) {
        for (const endgame::Material& m : endgame::MaterialsOf(n)) {
            long long count[3][3] = {};  // anywhere / on the diagonal / off it; win, draw, loss
            const std::uint64_t size = endgame::TableSize(m);
            for (std::uint64_t i = 0; i < size; ++i) {
                endgame::Pieces4 p;
                if (!endgame::PositionAt(m, i, p)) continue;
                if (endgame::UserCanCapture(p) || endgame::UserCanCapture(endgame::Turned(p)))
                    continue;
                const auto v =
                    endgame::Probe(p.userMen, p.userKings, p.oppMen, p.oppKings, Side::User, type);
                if (!v) continue;
                const int o = static_cast<int>(v->outcome);
                const std::uint32_t lone = m.Opp() == 1    ? p.oppKings
                                           : m.User() == 1 ? p.userKings
                                                           : 0;
                ++count[0][o];
                if (lone) ++count[(lone & LongDiagonalMask) ? 1 : 2][o];
            }
            const char* where[3] = {"", "a1-h8", "elsewhere"};
            for (int w = 0; w < 3; ++w) {
                const long long total = count[w][0] + count[w][1] + count[w][2];
                if (total == 0) continue;
                const auto pct = [&](int o) {
                    return 100.0 * static_cast<double>(count[w][o]) / static_cast<double>(total);
                };
                std::printf("%-14s %-9s %10lld %7.2f %7.2f %7.2f\n", m.Name().c_str(), where[w],
                            total, pct(0), pct(1), pct(2));
            }
        }
    }
    return 0;
}

}  // namespace

int RunEndgame(const std::vector<std::string>& args) {
    EndgameArgs a;
    std::string error;
    if (args.empty()) return CliError("endgame needs build, probe or stats");
    if (!ReadArgs(args, a, error)) return CliError(error);
    if (args[0] == "build")
        return a.rest.empty() ? Build(a) : CliError("endgame build takes no POSITION");
    if (args[0] == "probe") return Probe(a);
    if (args[0] == "stats") return Stats(a);
    return CliError("endgame needs build, probe or stats");
}

void LoadEndgameTables(bool solveSmall, GameType type) {
    endgame::Prepare(solveSmall, type, [](const endgame::LoadReport& report) {
        for (const std::string& message : report.messages)
            std::fprintf(stderr, "korvex-cli: %s (the Master plays on without it)\n",
                         message.c_str());
    });
}
