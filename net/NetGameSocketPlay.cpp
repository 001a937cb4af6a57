// A network game in progress: sending, the records received and the ending of networking.
#include <QTimer>

#include "game/Game.h"
#include "net/NetDialogs.h"
#include "net/NetGameSocket.h"
#include "net/NetTexts.h"

void NetGameSocket::SendMove(const std::string& path) {
    if (m_state != NetState::Playing) return;
    m_session.SendMove(path);
    NoteNextMove();
}

// The notice of an agreed tie stays until the next game's first move.
void NetGameSocket::NoteNextMove() {
    if (m_session.MoveHeld() || m_tieAgreed) {
        m_tieAgreed = false;
        m_host.NetStatusChanged();
    }
}

void NetGameSocket::SendNoMove() {
    if (m_state == NetState::Playing) m_session.SendNoMove();
}

void NetGameSocket::SendHeldMove() {
    if (m_state == NetState::Playing) m_session.ReleaseHeldMove();
}

void NetGameSocket::OfferTie() {
    if (m_state != NetState::Playing) return;
    m_session.OfferTie();
    m_host.NetStatusChanged();
}

void NetGameSocket::GameOver() {
    if (m_state == NetState::Playing) m_session.GameOver();
}

void NetGameSocket::GameStarted(bool userBegins) {
    if (m_state != NetState::Playing) return;
    m_session.GameStarted(userBegins);
    // Held records are handled from the event loop, not inside the window's own handler.
    QTimer::singleShot(0, this, [this] { m_session.Dispatch(); });
}

void NetGameSocket::EndNetworking(bool peerLeft) {
    if (m_asking || m_session.TieQuestionOpen()) {
        m_asking = false;
        m_peerGone = false;
        m_host.NetWithdrawQuestion();
    }
    if (m_connecting) {
        m_answerTimer.stop();
        m_connecting = false;
        HideWait();
    }
    if (m_peer && m_state != NetState::NoPeer) {
        Write(MakeEmptyRecord(MSG_DISCONNECT));
        DropPeer();
        m_state = NetState::NoPeer;
        Play(SoundNetEnded);
    } else if (m_peer) {
        DropPeer(true);  // still connecting: nothing to say yet
    }
    m_session.End();
    close();
    m_state = NetState::NoPeer;
    m_tieAgreed = false;
    m_events.ConnectionEnded(peerLeft);
    m_host.NetStatusChanged();
}

void NetGameSocket::SendBytes(const std::string& bytes) {
    // A broken connection takes nothing more; its end is being handled already.
    if (!m_peer || m_peer->state() != QAbstractSocket::ConnectedState) return;
    m_peer->write(bytes.data(), static_cast<qint64>(bytes.size()));
    m_peer->flush();
}

const Board& NetGameSocket::SessionBoard() {
    return m_game.Position();
}

void NetGameSocket::MoveArrived(const std::string& move) {
    m_events.OpponentMoved(move);
    NoteNextMove();
}

// The game stays as it is; the window asks its user whether the computer plays on.
void NetGameSocket::PeerLeft(bool) {
    EndNetworking(true);
}

void NetGameSocket::PeerFault(NetFault fault) {
    EndNetworking();
    const char* text = NetText::FaultUnexpected;
    switch (fault) {
        case NetFault::Unreadable:
            text = NetText::FaultUnreadable;
            break;
        case NetFault::UnexpectedRecord:
            text = NetText::FaultUnexpected;
            break;
        case NetFault::IllegalMove:
            text = NetText::FaultIllegalMove;
            break;
        case NetFault::OutOfTurn:
            text = NetText::FaultOutOfTurn;
            break;
        case NetFault::TooMuch:
            text = NetText::FaultTooMuch;
            break;
        case NetFault::CrossedTie:
            text = NetText::FaultCrossedTie;
            break;
    }
    m_host.NetErrorBox(NetTr(text));
}

void NetGameSocket::TieOffered() {
    Play(SoundNetQuestion);
    const std::uint64_t serial = m_peerSerial;
    m_host.NetQuestion(NetTr(NetText::TieOffer), this, [this, serial](bool yes) {
        if (serial != m_peerSerial) return;
        m_session.AnswerTie(yes);
        m_host.NetStatusChanged();
    });
    m_host.NetStatusChanged();
}

void NetGameSocket::TieWithdrawn() {
    m_host.NetWithdrawQuestion();
    m_host.NetStatusChanged();
}

void NetGameSocket::TieAgreed() {
    m_tieAgreed = true;
    Play(SoundTieAgreed);
    m_events.TieSettled();
}

void NetGameSocket::TieAccepted() {
    // The next game starts at once; the box is only a notice over it.
    m_tieAgreed = true;
    Play(SoundTieAgreed);
    m_events.TieSettled();
    m_host.NetInfoBox(NetTr(NetText::TieAccepted));
}

void NetGameSocket::TieDeclined() {
    m_host.NetStatusChanged();
    m_host.NetErrorBox(NetTr(NetText::TieDeclined));
}

void NetGameSocket::ShowWait(const char* text) {
    QWidget* window = m_host.NetWindow();
    if (!window) return;
    if (!m_waitDlg) {
        m_waitDlg = new NetWaitDlg(window);
        connect(m_waitDlg, &QDialog::rejected, this, &NetGameSocket::CancelConnect);
    }
    m_waitDlg->SetText(NetTr(text));
    m_waitDlg->show();
}

void NetGameSocket::HideWait() {
    if (!m_waitDlg) return;
    m_waitDlg->disconnect(this);
    m_waitDlg->hide();
    m_waitDlg->deleteLater();
    m_waitDlg = nullptr;
}
