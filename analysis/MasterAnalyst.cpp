#include "MasterAnalyst.h"

#include <algorithm>
#include <cstdlib>

#include "endgame/EndgameDemand.h"
#include "endgame/EndgameTables.h"
#include "engine/Engine.h"
#include "engine/master/MasterEval.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"

namespace {

// A line of forced moves longer than this (kings shuffling with one move each) is cut.
constexpr int MaxForcedPlies = 24;
constexpr int JudgedLimit = 2000;

Position After(const Position& p, const MovePath& move) {
    Position next = p;
    ApplyMove(next.board, move, p.toMove);
    next.toMove = Other(p.toMove);
    return next;
}

// The side to move has none: the ordinary game is lost for it, the reverse game won.
Analysis NoMove(const Position& p, GameType type, int plies) {
    Analysis a;
    const bool whiteLoses = (p.toMove == Side::User) == IsNormal(type);
    a.score = whiteLoses ? -AnalysisDecided : AnalysisDecided;
    a.decided = true;
    a.pliesToEnd = plies;
    return a;
}

// The Master's score (for the side to move) turned to White's side.
void TakeScore(Analysis& a, int score, Side toMove, int plies) {
    const int white = toMove == Side::User ? score : -score;
    if (std::abs(score) > MasterWinBound) {
        a.decided = true;
        a.pliesToEnd = plies + MasterWin - std::abs(score);
        a.score = white > 0 ? AnalysisDecided : -AnalysisDecided;
    } else {
        a.score = white;
    }
}

}  // namespace

MasterAnalyst::MasterAnalyst(int threads) : m_threads(std::clamp(threads, 1, EngineMaxThreads)) {}
MasterAnalyst::~MasterAnalyst() = default;

void MasterAnalyst::Clear() {
    if (m_engine) m_engine->ForgetMaster();
}

std::optional<Analysis> MasterAnalyst::Analyse(
    const Position& position, GameType type, AnalysisBudget budget, SearchStop& stop,
    const std::function<void(const Analysis&)>& onIteration, const MasterHistory* history) {
    if (stop.CancelRequested()) return std::nullopt;
    // Play the forced moves through: the Master answers a single move without a score.
    std::vector<MovePath> forced;
    Position p = position;
    MasterHistory played = history ? *history : MasterHistory{};
    if (!history) played.Reset(p.board, p.toMove);
    std::vector<MovePath> moves = LegalMoves(p.board, p.toMove);
    while (moves.size() == 1 && static_cast<int>(forced.size()) < MaxForcedPlies) {
        forced.push_back(moves[0]);
        const Position next = After(p, moves[0]);
        played.Played(p.board, moves[0], next.board, p.toMove);
        p = next;
        moves = LegalMoves(p.board, p.toMove);
    }
    const int plies = static_cast<int>(forced.size());
    if (moves.empty()) {
        Analysis a = NoMove(p, type, plies);
        a.line = forced;
        if (onIteration) onIteration(a);
        return a;
    }
    if (!m_engine) m_engine = std::make_unique<Engine>();
    const auto withForced = [&](const std::vector<MovePath>& line) {
        std::vector<MovePath> whole = forced;
        whole.insert(whole.end(), line.begin(), line.end());
        return whole;
    };
    EngineRequest request;
    request.board = p.board;
    request.toMove = p.toMove;
    request.gameType = type;
    request.level = Level::Master;
    request.time.seconds = budget.seconds;  // 0: no clock
    if (budget.maxDepth > 0) request.maxDepth = budget.maxDepth;
    request.history = std::move(played);
    request.threads = m_threads;
    request.useBook = false;  // the book has moves, not scores
    request.contempt = 0;     // a draw reads 0
    std::optional<Analysis> last;
    ThinkHooks hooks;
    hooks.onIteration = [&](const IterationReport& it) {
        Analysis a;
        TakeScore(a, it.score, p.toMove, plies);
        a.depth = it.depth;
        a.nodes = it.nodes;
        a.milliseconds = it.milliseconds;
        a.line = withForced(it.pv);
        last = a;
        if (onIteration) onIteration(a);
    };
    const EngineAnswer answer = m_engine->Think(request, &stop, hooks);
    if (answer.cancelled) return last;
    if (!answer.move) return NoMove(p, type, plies);
    Analysis a = last.value_or(Analysis{});
    TakeScore(a, answer.score, p.toMove, plies);
    a.depth = answer.depth;
    a.nodes = answer.nodes;
    a.line = withForced(answer.pv);
    return a;
}

std::optional<TableVerdict> TableVerdictOf(const Position& position, GameType type) {
    endgame::Want(type);  // the analysis may ask before any think has
    const auto value = endgame::Probe(position.board, position.toMove, type);
    if (!value) return std::nullopt;
    TableVerdict v;
    if (value->outcome != endgame::Outcome::Draw) {
        const bool moverWins = value->outcome == endgame::Outcome::Win;
        v.winner = moverWins == (position.toMove == Side::User) ? 1 : -1;
        // The winner's moves: on the winner's turn the first ply is its own.
        v.moves = moverWins ? (value->plies + 1) / 2 : value->plies / 2;
    }
    return v;
}

int JudgedScore(const Analysis& analysis) {
    return std::clamp(analysis.score, -JudgedLimit, JudgedLimit);
}
