#include "MasterAnalyst.h"

#include <algorithm>
#include <cstdlib>

#include "endgame/EndgameTables.h"
#include "engine/master/MasterEval.h"
#include "engine/master/MasterSearch.h"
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
Analysis NoMove(const Position& p, bool normalGame, int plies) {
    Analysis a;
    const bool whiteLoses = (p.toMove == Side::User) == normalGame;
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

MasterAnalyst::MasterAnalyst(int threads) : m_threads(std::clamp(threads, 1, MasterMaxThreads)) {}
MasterAnalyst::~MasterAnalyst() = default;

void MasterAnalyst::Clear() {
    if (m_master) m_master->Clear();
}

std::optional<Analysis> MasterAnalyst::Analyse(
    const Position& position, bool normalGame, AnalysisBudget budget, SearchStop& stop,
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
        Analysis a = NoMove(p, normalGame, plies);
        a.line = forced;
        if (onIteration) onIteration(a);
        return a;
    }
    if (!m_master) m_master = std::make_unique<MasterSearch>();
    const auto withForced = [&](const std::vector<MovePath>& line) {
        std::vector<MovePath> whole = forced;
        whole.insert(whole.end(), line.begin(), line.end());
        return whole;
    };
    MasterRequest request;
    request.board = p.board;
    request.toMove = p.toMove;
    request.normalGame = normalGame;
    request.limits.seconds = budget.seconds;
    if (budget.maxDepth > 0) request.limits.maxDepth = budget.maxDepth;
    request.history = &played;
    request.stop = &stop;
    request.threads = m_threads;
    std::optional<Analysis> last;
    request.onIteration = [&](const MasterIteration& it) {
        Analysis a;
        TakeScore(a, it.score, p.toMove, plies);
        a.depth = it.depth;
        a.nodes = it.nodes;
        a.milliseconds = it.milliseconds;
        a.line = withForced(it.line);
        last = a;
        if (onIteration) onIteration(a);
    };
    const MasterResult result = m_master->Think(request);
    if (stop.CancelRequested()) return last;
    if (!result.move) return NoMove(p, normalGame, plies);
    Analysis a = last.value_or(Analysis{});
    TakeScore(a, result.score, p.toMove, plies);
    a.depth = result.depth;
    a.nodes = result.nodes;
    a.line = withForced(result.line.empty() ? std::vector<MovePath>{*result.move} : result.line);
    return a;
}

std::optional<TableVerdict> TableVerdictOf(const Position& position, bool normalGame) {
    const auto value = endgame::Probe(position.board, position.toMove, normalGame);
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
