#include "view/ComputerOpponent.h"

#include "game/Game.h"

void CComputerOpponent::StartTurn(const CGame& game, std::uint64_t turn) {
    m_options.normalGame = game.NormalGame();
    m_turn = turn;
    m_awaitedThink = m_player.StartComputerMove();
}

void CComputerOpponent::CancelTurn() {
    m_player.StopComputerMove();
    m_awaitedThink = 0;
}

void CComputerOpponent::MoveNow() {
    if (Thinking()) m_player.MoveNow();
}

std::uint64_t CComputerOpponent::TurnAnswered(std::uint64_t thinkId) {
    if (thinkId == 0 || thinkId != m_awaitedThink) return 0;
    m_awaitedThink = 0;
    return m_turn;
}
