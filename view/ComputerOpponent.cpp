#include "view/ComputerOpponent.h"

#include "game/Game.h"
#include "rules/MovePath.h"

namespace {

// The game up to the position shown, as the Master counts repetitions and king moves.
MasterHistory HistoryOf(const CGame& game) {
    MasterHistory history;
    const auto& entries = game.History();
    if (entries.empty()) return history;
    history.Reset(entries[0].position, entries[0].toMove);
    for (std::size_t i = 1; i <= game.Shown() && i < entries.size(); ++i) {
        MovePath move;
        if (!PathFromString(entries[i].move, move)) {
            history.Reset(entries[i].position, entries[i].toMove);
            continue;
        }
        history.Played(entries[i - 1].position, move, entries[i].position, entries[i - 1].toMove);
    }
    return history;
}

}  // namespace

void CComputerOpponent::StartTurn(const CGame& game, std::uint64_t turn) {
    CancelHint();
    m_options.gameType = game.Type();
    m_player.SetGameHistory(HistoryOf(game));
    m_turn = turn;
    m_awaitedThink = m_player.StartComputerMove();
}

void CComputerOpponent::CancelTurn() {
    m_player.StopComputerMove();
    m_awaitedThink = 0;
    m_hintThink = 0;
}

void CComputerOpponent::MoveNow() {
    if (Thinking()) m_player.MoveNow();
}

std::uint64_t CComputerOpponent::TurnAnswered(std::uint64_t thinkId) {
    if (thinkId == 0 || thinkId != m_awaitedThink) return 0;
    m_awaitedThink = 0;
    return m_turn;
}

bool CComputerOpponent::StartHint(const CGame& game) {
    if (Thinking() || HintPending()) return false;
    m_options.gameType = game.Type();
    m_player.SetGameHistory(HistoryOf(game));
    m_hintThink = m_player.StartHint();
    return HintPending();
}

void CComputerOpponent::CancelHint() {
    if (!HintPending()) return;
    m_player.StopComputerMove();
    m_hintThink = 0;
}

bool CComputerOpponent::HintAnswered(std::uint64_t thinkId) {
    if (thinkId == 0 || thinkId != m_hintThink) return false;
    m_hintThink = 0;
    return true;
}
