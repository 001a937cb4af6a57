#include "net/RemotePlayer.h"

#include "game/Game.h"
#include "net/NetGameSocket.h"

void RemotePlayer::OtherSideMoved(const std::string& path) {
    m_net.SendMove(path);
}

// The other program learns that this side has no move before the result is shown here.
void RemotePlayer::GameEnded(const GameResult& result) {
    m_net.SendHeldMove();  // our last move ended it; it waited for a tie offer's answer
    if (result.reason == EndReason::NoMoveLeft && m_game.ToMove() == Side::User) m_net.SendNoMove();
}
