#include "net/NetPlay.h"

CNetPlay::CNetPlay(CGame& game, INetGameHost& host) : m_game(game), m_net(host, game) {}

void CNetPlay::CreateGame() {
    if (m_net.CreateGame()) m_netConnected = true;
}

void CNetPlay::ConnectGame() {
    m_net.ConnectToGame();
}

void CNetPlay::EndNetworking() {
    m_net.EndNetworking();
    NetEnded();
}

void CNetPlay::OfferTie() {
    m_net.OfferTie();
}

bool CNetPlay::CanCreateOrConnect() const {
    return !m_netConnected && !m_net.IsConnecting();
}

bool CNetPlay::CanEndNetworking() const {
    return m_netConnected || m_net.IsConnecting();
}

bool CNetPlay::CanOfferTie() const {
    // One offer at a time, and only in a game that is on.
    return NetGame() && m_net.Turn() != NetTurn::BetweenGames && !m_net.TieOfferOpen();
}

void CNetPlay::GameStart(int gameTypeByte) {
    // Networking may have ended while this notification was on its way.
    if (m_net.State() != NetState::Playing || NetGame()) return;
    m_netConnected = true;
    SetNetGame(true);
    m_game.SetNormalGame((gameTypeByte & 0xFF) == NetOrdinaryGame);
    Begin(m_net.UserBeginsFirstGame());
}

void CNetPlay::NetEnded() {
    if (NetGame()) {
        // The position stays: the computer takes the other player's place, and the user plays
        // on from here or starts a new game.
        SetNetGame(false);
        ++m_gameSerial;
        m_game.Resume();
    }
    // A server that was only listening leaves the local game alone: a reply the computer is
    // working on still arrives and is played.
    m_netConnected = false;
}

void CNetPlay::NextGame() {
    if (!NetGame()) return;  // networking ended while a result box was open
    m_net.GameOver();        // records of the next game wait until it is on the board
    Begin(m_opponentStarted);
}

void CNetPlay::Begin(bool userBegins) {
    ++m_gameSerial;
    m_opponentStarted = !userBegins;
    m_game.NewGame(true, userBegins ? Mover::User : Mover::Opponent);
    m_net.GameStarted(userBegins);
}

void CNetPlay::SetNetGame(bool on) {
    if (on == NetGame()) return;
    if (on) m_localOpponent = m_game.Opponent();
    m_game.SetOpponent(on ? &m_remote : m_localOpponent);
}

std::uint64_t CNetPlay::TurnForMove(std::uint64_t serial) const {
    return serial == m_gameSerial && NetGame() ? m_remote.Turn() : 0;
}
