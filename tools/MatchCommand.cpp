// korvex-cli match: two engine configurations play each other from a file of openings, each
// opening twice with colours swapped, in up to --jobs processes; prints W-D-L, the score and the
// Elo difference with its 95 % interval, and can write the games as PDN.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "CliCommands.h"
#include "MatchPlay.h"
#include "MatchStats.h"
#include "engine/master/MasterSearch.h"

namespace {

struct MatchArguments {
    PlayerSpec a, b;
    bool reverse = false;
    int jobs = 1;
    std::string openings = KORVEX_OPENINGS;
    int games = 0;  // 0: each opening twice
    std::string pdn;
    std::string positions;
    int threads = MasterDefaultThreads();  // the Master's, where a SPEC does not say
    bool tables = true;                    // the Master's endgame tables
};

std::optional<int> ParseMatchArguments(const std::vector<std::string>& args, MatchArguments& m) {
    bool haveA = false, haveB = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--no-tables") {
            m.tables = false;
            continue;
        }
        if (a == "--reverse") {
            m.reverse = true;
            continue;
        }
        if (i + 1 >= args.size()) return CliError(a + " needs a value");
        const std::string& v = args[++i];
        std::string error;
        if (a == "--a" || a == "--b") {
            auto spec = ParsePlayerSpec(v, error);
            if (!spec) return CliError(a + ": " + error);
            (a == "--a" ? m.a : m.b) = *spec;
            (a == "--a" ? haveA : haveB) = true;
        } else if (a == "--jobs" || a == "--games" || a == "--threads") {
            char* end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || n < 1 || n > 100000) return CliError(a + " must be a count");
            (a == "--jobs" ? m.jobs : a == "--games" ? m.games : m.threads) = static_cast<int>(n);
        } else if (a == "--openings") {
            m.openings = v;
        } else if (a == "--pdn") {
            m.pdn = v;
        } else if (a == "--positions") {
            m.positions = v;
        } else {
            return CliError("unknown option '" + a + "'");
        }
    }
    if (!haveA || !haveB) return CliError("match needs --a SPEC and --b SPEC");
    m.jobs = std::min(m.jobs, 64);
    for (PlayerSpec* p : {&m.a, &m.b}) p->threads = p->threads.value_or(std::min(m.threads, 64));
    return std::nullopt;
}

const char* EndCode(GameEnd e) {
    return e == GameEnd::WhiteWins ? "W" : e == GameEnd::BlackWins ? "B" : "D";
}

// One line per game: index, result code, reason (blanks as '_'), moves in notation.
std::string GameLine(int index, const PlayedGame& g) {
    std::string reason = g.reason;
    for (char& c : reason)
        if (c == ' ') c = '_';
    std::string line = std::to_string(index) + " " + EndCode(g.end) + " " + reason;
    for (std::size_t k = 0; k < g.moves.size(); ++k) {
        line += ' ';
        line += MoveText(g.moves[k], g.before[k]);
    }
    line += '\n';
    return line;
}

void RunWorker(const MatchArguments& m, const std::vector<std::vector<MovePath>>& openings,
               int worker, int total, int fd) {
    auto a = MakePlayer(m.a);
    auto b = MakePlayer(m.b);
    for (int g = worker; g < total; g += m.jobs) {
        const auto& opening = openings[static_cast<std::size_t>(g / 2) % openings.size()];
        const bool aWhite = g % 2 == 0;
        const PlayedGame record = PlayGame(opening, aWhite ? *a : *b, aWhite ? *b : *a,
                                           m.reverse ? GameType::Reverse : GameType::Normal,
                                           7919u * static_cast<unsigned>(g) + 1u);
        const std::string line = GameLine(g, record);
        for (std::size_t done = 0; done < line.size();) {
            const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }
}

// Reads the workers' lines as they come; returns every game's line by index.
std::map<int, std::string> Collect(std::vector<int>& fds, MatchTally& tally) {
    std::map<int, std::string> lines;
    std::vector<std::string> partial(fds.size());
    std::size_t open = fds.size();
    while (open > 0) {
        std::vector<pollfd> polls;
        for (int fd : fds) polls.push_back({fd, POLLIN, 0});
        if (::poll(polls.data(), polls.size(), -1) < 0) continue;
        for (std::size_t w = 0; w < fds.size(); ++w) {
            if (fds[w] < 0 || !(polls[w].revents & (POLLIN | POLLHUP))) continue;
            char buf[4096];
            const ssize_t n = ::read(fds[w], buf, sizeof buf);
            if (n <= 0) {
                ::close(fds[w]);
                fds[w] = -1;
                --open;
                continue;
            }
            partial[w].append(buf, static_cast<std::size_t>(n));
            for (std::size_t eol; (eol = partial[w].find('\n')) != std::string::npos;) {
                const std::string line = partial[w].substr(0, eol);
                partial[w].erase(0, eol + 1);
                int index = -1;
                char code = 'D';
                std::string reason;
                std::istringstream in(line);
                in >> index >> code >> reason;
                if (index < 0) continue;
                lines[index] = line;
                const char* outcome = tally.Add(index % 2 == 0, code);
                std::printf("game %d: %s (%s)  %s\n", index + 1, outcome, reason.c_str(),
                            tally.Summary().c_str());
                std::fflush(stdout);
            }
        }
    }
    return lines;
}

}  // namespace

int RunMatch(const std::vector<std::string>& args) {
    MatchArguments m;
    if (auto status = ParseMatchArguments(args, m)) return *status;
    std::string error;
    const auto openings = ReadOpenings(m.openings, error);
    if (!openings) return CliError(error);
    // Loaded once before the workers start, so that they share them.
    if (m.tables) LoadEndgameTables(true, m.reverse ? GameType::Reverse : GameType::Normal);
    const int total = m.games ? m.games : static_cast<int>(2 * openings->size());
    std::printf("A: %s\nB: %s\n%s game, %d games from %zu openings\n", m.a.text.c_str(),
                m.b.text.c_str(), m.reverse ? "reverse" : "ordinary", total, openings->size());
    std::fflush(stdout);
    std::vector<int> fds;
    std::vector<pid_t> pids;
    for (int w = 0; w < std::min(m.jobs, total); ++w) {
        int p[2];
        if (::pipe(p) != 0) return CliError("cannot make a pipe");
        const pid_t pid = ::fork();
        if (pid < 0) return CliError("cannot start a worker");
        if (pid == 0) {
            ::close(p[0]);
            for (int fd : fds) ::close(fd);
            RunWorker(m, *openings, w, total, p[1]);
            ::close(p[1]);
            std::_Exit(0);
        }
        ::close(p[1]);
        fds.push_back(p[0]);
        pids.push_back(pid);
    }
    MatchTally tally;
    const auto lines = Collect(fds, tally);
    for (pid_t pid : pids) ::waitpid(pid, nullptr, 0);
    std::printf("%s\n", tally.Report().c_str());
    if (!m.pdn.empty() && !WriteMatchPdn(m.pdn, lines, m.a.text, m.b.text, m.reverse))
        return CliError("cannot write " + m.pdn);
    if (!m.positions.empty() && !WritePositions(m.positions, lines, 8))
        return CliError("cannot write " + m.positions);
    return static_cast<int>(lines.size()) == total ? 0 : 1;
}
