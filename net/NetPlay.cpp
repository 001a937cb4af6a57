#include "net/NetPlay.h"

#include <QTimer>

#include "net/NetTexts.h"

NetPlay::NetPlay(CGame& game, INetGameHost& host)
    : m_game(game), m_host(host), m_net(host, *this, game) {}

void NetPlay::Later(std::function<void()> work) {
    // The socket owns nothing that outlives it: work still queued when it goes is dropped.
    QTimer::singleShot(0, &m_net, std::move(work));
}

// The move answers the turn the remote player holds now; the model refuses it if that turn has
// passed by the time it is shown and played (a new game, the computer in its place, ...).
void NetPlay::OpponentMoved(const std::string& move) {
    m_host.NetMoveArrived(move);
    const std::uint64_t turn = m_remote.Turn();
    Later([this, turn, move] {
        if (NetGame() && m_game.AcceptsOpponentMove(turn, move))
            m_host.ShowOpponentMove(turn, move);
    });
}

void NetPlay::GameStarting(int gameTypeByte) {
    Later([this, gameTypeByte] { GameStart(gameTypeByte); });
}

void NetPlay::ConnectionEnded(bool peerLeft) {
    Later([this, peerLeft] { NetEnded(peerLeft); });
}

void NetPlay::TieSettled() {
    Later([this] { NextGame(); });
}

void NetPlay::CreateGame() {
    if (!m_net.CreateGame()) return;
    m_netConnected = true;
    m_peerLeft = false;
}

void NetPlay::ConnectGame() {
    if (m_net.ConnectToGame()) m_peerLeft = false;
}

void NetPlay::EndNetworking() {
    m_net.EndNetworking();
    NetEnded();
}

void NetPlay::OfferTie() {
    m_net.OfferTie();
}

bool NetPlay::CanCreateOrConnect() const {
    // Not while the user is still asked what becomes of a game the other player left.
    return !m_netConnected && !m_net.IsConnecting() && !NetGame();
}

bool NetPlay::CanEndNetworking() const {
    return m_netConnected || m_net.IsConnecting();
}

bool NetPlay::CanOfferTie() const {
    // One offer at a time, and only in a game that is on.
    return NetGame() && m_net.Turn() != NetTurn::BetweenGames && !m_net.TieOfferOpen();
}

void NetPlay::GameStart(int gameTypeByte) {
    // Networking may have ended while this notification was on its way.
    if (m_net.State() != NetState::Playing || NetGame()) return;
    m_netConnected = true;
    SetNetGame(true);
    m_game.SetType(GameTypeOfNetByte(gameTypeByte));
    Begin(m_net.UserBeginsFirstGame());
}

void NetPlay::NetEnded(bool peerLeft) {
    // A server that was only listening leaves the local game alone: a reply the computer is
    // working on still arrives and is played.
    m_netConnected = false;
    if (!peerLeft || !NetGame() || m_game.Result().Over()) {
        if (NetGame()) LeaveNetGame(true);
        if (peerLeft) m_host.NetInfoBox(NetTr(NetText::PeerDisconnected));
        return;
    }
    // The position stays and nobody moves for the other side until the user chooses: the
    // computer plays on, or the game is kept as it is (the computer answers the user's next
    // move, or the user starts a new game).
    m_host.NetQuestion(NetTr(NetText::PeerLeftQuestion), &m_net, [this](bool yes) {
        if (!NetGame()) return;
        m_peerLeft = !yes;
        LeaveNetGame(yes);
        m_host.NetStatusChanged();
    });
}

void NetPlay::LeaveNetGame(bool handOver) {
    SetNetGame(false);
    if (handOver) m_game.Resume();
}

void NetPlay::NextGame() {
    if (!NetGame()) return;  // networking ended while a result box was open
    m_net.GameOver();        // records of the next game wait until it is on the board
    Begin(m_opponentStarted);
}

void NetPlay::Begin(bool userBegins) {
    m_opponentStarted = !userBegins;
    // The player who begins plays red, the other green: each sees their own colour.
    m_game.NewGame(true, userBegins ? Side::User : Side::Opponent, userBegins);
    m_net.GameStarted(userBegins);
}

void NetPlay::SetNetGame(bool on) {
    if (on == NetGame()) return;
    if (on) m_localOpponent = m_game.Opponent();
    m_game.SetOpponent(on ? &m_remote : m_localOpponent);
}

QString NetPlay::StatusText() const {
    QString text;
    if (m_net.IsConnecting()) {
        text = NetTr(m_net.State() == NetState::Connected ? NetText::StatusWaiting
                                                          : NetText::StatusConnecting);
    } else if (NetGame() && m_net.State() == NetState::Playing) {
        const char* state = NetText::StatusPlaying;
        if (m_net.TieAgreedShown()) state = NetText::StatusTieAgreed;
        if (m_net.TieQuestionOpen()) state = NetText::StatusTieQuestion;
        if (m_net.TieOfferOpen())
            state = m_net.MoveHeld() ? NetText::StatusTieOfferedHeld : NetText::StatusTieOffered;
        text = NetTr(state);
    } else if (m_net.isListening()) {
        text = m_net.Asking() ? NetTr(NetText::StatusAsking)
                              : NetTr(NetText::StatusListening).arg(m_net.serverPort());
    }
    // Gone, and the user is asked (a network game without a connection) or kept the game.
    const bool gone = m_peerLeft || (NetGame() && m_net.State() == NetState::NoPeer);
    if (text.isEmpty() && gone) text = NetTr(NetText::StatusPeerLeft);
    if (m_net.TurnedAway() > 0 && m_netConnected) {
        const QString strangers = NetTr(NetText::StatusTurnedAway)
                                      .arg(m_net.TurnedAway())
                                      .arg(NetTr(m_net.LastTurnedAway()));
        text = text.isEmpty() ? strangers : text + QStringLiteral(" - ") + strangers;
    }
    return text;
}
