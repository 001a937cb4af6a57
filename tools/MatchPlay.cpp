#include "MatchPlay.h"

#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

#include "ExternalPlayer.h"
#include "engine/Engine.h"
#include "engine/master/MasterSearch.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"

namespace {

// A level of this build, through the engine the game's thread uses. The Master counts its time on
// the thread's processor clock unless the player says the wall's.
class EnginePlayer : public MatchPlayer {
  public:
    explicit EnginePlayer(const PlayerSpec& spec) {
        m_request.level = static_cast<Level>(spec.level);
        m_request.time.seconds = spec.seconds;
        if (IsMaster(m_request.level)) {
            m_request.time.seconds = spec.seconds.value_or(MasterDefaultSeconds);
            m_request.time.clock = spec.wallClock ? ThinkClock::Wall : ThinkClock::Processor;
        }
        m_request.threads = spec.threads.value_or(1);
        m_request.useBook = spec.book;
        m_request.useTables = spec.tables;
    }
    std::optional<MovePath> Choose(const Position& pos, const MasterHistory& game, GameType type,
                                   unsigned seed, std::string&) override {
        EngineRequest request = m_request;
        request.board = pos.board;
        request.toMove = pos.toMove;
        request.gameType = type;
        request.history = game;
        request.seed = seed;
        request.bookDraw = seed;
        const EngineAnswer answer = m_engine.Think(request);
        m_engine.Tidy();
        return answer.move;
    }

  private:
    EngineRequest m_request;
    Engine m_engine;
};

// Another build's think, a process a move or one serving process for them all; it is given what
// a think would need and a while more, then counted as having failed to answer.
class ExternalPlayer : public MatchPlayer {
  public:
    explicit ExternalPlayer(const PlayerSpec& spec) : m_spec(spec), m_server(spec.exe) {}
    std::optional<MovePath> Choose(const Position& pos, const MasterHistory&, GameType type,
                                   unsigned, std::string& failure) override {
        const auto command =
            ExternalThinkArguments(m_spec.exe, pos, m_spec.level, m_spec.seconds, type);
        const double timeout = 30 + 10 * m_spec.seconds.value_or(MasterDefaultSeconds);
        ExternalAnswer answer =
            m_spec.serve ? m_server.Think(command, timeout) : RunExternalThink(command, timeout);
        failure = answer.failure;
        return answer.move;
    }

  private:
    PlayerSpec m_spec;
    ServedThinks m_server;
};

bool IsLegal(const Position& pos, const MovePath& move) {
    for (const MovePath& m : LegalMoves(pos.board, pos.toMove))
        if (m == move) return true;
    return false;
}

}  // namespace

std::optional<PlayerSpec> ParsePlayerSpec(const std::string& text, std::string& error) {
    PlayerSpec spec;
    spec.text = text;
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        const auto eq = item.find('=');
        const std::string key = item.substr(0, eq),
                          value = eq == std::string::npos ? "" : item.substr(eq + 1);
        if (key == "clock" && (value == "wall" || value == "cpu")) {
            spec.wallClock = value == "wall";
            continue;
        }
        if (key == "exe" && !value.empty()) {
            spec.exe = value;
            continue;
        }
        if (key == "book" && (value == "0" || value == "1")) {
            spec.book = value == "1";
            continue;
        }
        if (key == "tables" && (value == "0" || value == "1")) {
            spec.tables = value == "1";
            continue;
        }
        if (key == "serve" && (value == "0" || value == "1")) {
            spec.serve = value == "1";
            continue;
        }
        char* end = nullptr;
        const double n = std::strtod(value.c_str(), &end);
        if (value.empty() || *end != '\0' || !std::isfinite(n)) {
            error = "'" + item + "' is not KEY=NUMBER";
            return std::nullopt;
        }
        if (key == "level" && n >= 1 && n <= 8 && n == std::floor(n)) {
            spec.level = static_cast<int>(n);
        } else if (key == "time" && n > 0 && n <= 600) {
            spec.seconds = n;
        } else if (key == "threads" && n >= 1 && n <= MasterMaxThreads && n == std::floor(n)) {
            spec.threads = static_cast<int>(n);
        } else {
            error = "'" + item +
                    "': expected level=1..8, time=SECONDS, threads=N, clock=cpu|wall, book=0|1, "
                    "tables=0|1 "
                    "or exe=PATH [serve=1]";
            return std::nullopt;
        }
    }
    if (spec.level < 8 && spec.seconds && *spec.seconds != std::floor(*spec.seconds)) {
        error = "levels 1 to 7 take whole seconds";
        return std::nullopt;
    }
    // The other build counts its own time on the wall clock and has its own book, if any.
    if (!spec.exe.empty() &&
        (text.find("clock=") != std::string::npos || text.find("book=") != std::string::npos ||
         text.find("tables=") != std::string::npos)) {
        error = "exe= takes only level=, time= and serve=";
        return std::nullopt;
    }
    if (spec.serve && spec.exe.empty()) {
        error = "serve=1 needs exe=";
        return std::nullopt;
    }
    return spec;
}

std::unique_ptr<MatchPlayer> MakePlayer(const PlayerSpec& spec) {
    if (!spec.exe.empty()) return std::make_unique<ExternalPlayer>(spec);
    return std::make_unique<EnginePlayer>(spec);
}

namespace {

// The rules judge: a side without a move loses the ordinary game and wins the reverse one,
// before any draw rule is asked. True when the game is over; g then says how.
bool EndedByRules(const DrawTracker& draws, GameType type, PlayedGame& g) {
    const Judgement judged = JudgeGame(draws, type);
    switch (judged.verdict) {
        case Verdict::Playing:
            return false;
        case Verdict::Drawn:
            g.reason = DrawRuleText(judged.rule);
            return true;
        case Verdict::UserWins:
        case Verdict::OpponentWins:
            g.end = judged.verdict == Verdict::UserWins ? GameEnd::WhiteWins : GameEnd::BlackWins;
            g.reason = "no move";
            return true;
    }
    return false;
}

}  // namespace

PlayedGame PlayGame(const std::vector<MovePath>& opening, MatchPlayer& white, MatchPlayer& black,
                    GameType type, unsigned seed) {
    PlayedGame g;
    Position pos{InitialBoard(), Side::User};
    DrawTracker draws(pos.board, pos.toMove);
    MasterHistory history;
    history.Reset(pos.board, pos.toMove);
    for (int ply = 0;; ++ply) {
        if (EndedByRules(draws, type, g)) return g;
        if (ply == MatchPlyCap) break;
        MatchPlayer& player = pos.toMove == Side::User ? white : black;
        const std::size_t k = static_cast<std::size_t>(ply);
        std::string failure;
        const std::optional<MovePath> chosen =
            k < opening.size()
                ? opening[k]
                : player.Choose(pos, history, type, seed + static_cast<unsigned>(ply), failure);
        if (!chosen || !IsLegal(pos, *chosen)) {
            const bool whiteFails = pos.toMove == Side::User;
            g.end = whiteFails ? GameEnd::BlackWins : GameEnd::WhiteWins;
            g.reason = std::string(whiteFails ? "white" : "black") + " forfeits: " +
                       (chosen ? "illegal move " + MoveText(*chosen, pos.board) : failure);
            return g;
        }
        const MovePath move = *chosen;
        g.before.push_back(pos.board);
        g.moves.push_back(move);
        Board after = pos.board;
        ApplyMove(after, move, pos.toMove);
        history.Played(pos.board, move, after, pos.toMove);
        draws.Record(move);
        pos = Position{after, Other(pos.toMove)};
    }
    g.reason = "move cap";
    return g;
}

std::optional<std::vector<std::vector<MovePath>>> ReadOpenings(const std::string& file,
                                                               std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return std::nullopt;
    }
    std::vector<std::vector<MovePath>> openings;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<MovePath> moves;
        Position pos{InitialBoard(), Side::User};
        std::string word;
        while (words >> word) {
            const auto move = ParseMoveText(word);
            if (!move || !IsLegal(pos, *move)) {
                error =
                    file + ":" + std::to_string(number) + ": '" + word + "' is not a legal move";
                return std::nullopt;
            }
            ApplyMove(pos.board, *move, pos.toMove);
            pos.toMove = Other(pos.toMove);
            moves.push_back(*move);
        }
        if (!moves.empty()) openings.push_back(std::move(moves));
    }
    if (openings.empty()) {
        error = file + " holds no opening";
        return std::nullopt;
    }
    return openings;
}
