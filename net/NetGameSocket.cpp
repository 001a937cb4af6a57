// Setting up a connection: listening, accepting, connecting and the greeting exchange.
#include "net/NetGameSocket.h"

#include <QHostAddress>
#include <QHostInfo>

#include "net/NetDialogs.h"
#include "net/NetTexts.h"

namespace {

int& GreetingTimeoutMs() {
    static int ms = 10000;
    return ms;
}

int& AnswerTimeoutMs() {
    static int ms = 60000;
    return ms;
}

// Listening on every address gives IPv4 clients as "::ffff:a.b.c.d"; players know them by the
// dotted address.
QHostAddress PlainAddress(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : address;
}

}  // namespace

PeerSocket::PeerSocket(NetGameSocket* owner) : QTcpSocket(owner), m_owner(owner) {
    connect(this, &QTcpSocket::readyRead, this, &PeerSocket::OnReceive);
}

void PeerSocket::OnReceive() {
    m_owner->HandleIncoming();
}

NetGameSocket::NetGameSocket(INetGameHost& host, INetGameEvents& events, const CGame& game,
                             QObject* parent)
    : QTcpServer(parent), m_host(host), m_events(events), m_game(game) {
    m_greetingTimer.setSingleShot(true);
    connect(&m_greetingTimer, &QTimer::timeout, this, &NetGameSocket::GreetingTimedOut);
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, &NetGameSocket::AnswerTimedOut);
}

void NetGameSocket::SetGreetingTimeout(int ms) {
    GreetingTimeoutMs() = ms;
}

void NetGameSocket::SetAnswerTimeout(int ms) {
    AnswerTimeoutMs() = ms;
}

int NetGameSocket::AnswerTimeout() {
    return AnswerTimeoutMs();
}

NetGameSocket::~NetGameSocket() {
    // The window is going away: tell the other program, without touching the window any more.
    m_session.End();
    if (m_peer) {
        m_peer->disconnect(this);
        m_peer->disconnect(m_peer);
        if (m_state != NetState::NoPeer) Write(MakeEmptyRecord(MSG_DISCONNECT));
        m_peer->disconnectFromHost();
    }
    HideWait();
}

bool NetGameSocket::Busy() const {
    // The question about a client holds the slot until it is answered, even once it has left.
    return m_state != NetState::NoPeer || m_connecting || m_peer != nullptr || m_asking;
}

void NetGameSocket::Play(int resource) {
    if (m_playSoundsCopy) m_host.NetSound(resource);
}

void NetGameSocket::Write(const NetMessage& message) {
    SendBytes(Encode(message));
}

void NetGameSocket::AttachPeer(PeerSocket* peer) {
    m_peer = peer;
    // We read everything as it comes; the bound keeps a flood from piling up inside Qt.
    peer->setReadBufferSize(16 * 1024);
    ++m_peerSerial;
    m_session.End();
    m_helloReceived = m_nameKnown = m_asking = m_peerGone = false;
    connect(peer, &QTcpSocket::disconnected, this, &NetGameSocket::OnPeerGone);
    connect(peer, &QTcpSocket::errorOccurred, this, &NetGameSocket::OnPeerError);
}

void NetGameSocket::DropPeer(bool abort) {
    if (!m_peer) return;
    PeerSocket* peer = m_peer;
    m_peer = nullptr;
    ++m_peerSerial;
    m_greetingTimer.stop();
    m_session.End();
    peer->disconnect(this);
    peer->disconnect(peer);  // no more OnReceive
    if (abort || peer->state() != QAbstractSocket::ConnectedState) {
        peer->abort();
        peer->deleteLater();
        return;
    }
    peer->flush();
    // What is still buffered (a refusal, a disconnect) goes out before the close.
    connect(peer, &QTcpSocket::disconnected, peer, &QObject::deleteLater);
    peer->disconnectFromHost();
    if (peer->state() == QAbstractSocket::UnconnectedState) peer->deleteLater();
}

// ---- server -------------------------------------------------------------------------------

bool NetGameSocket::CreateGame() {
    if (Busy()) return false;
    m_state = NetState::NoPeer;
    int port = 8182;
    if (!m_host.RunCreateGameDlg(port)) return false;
    close();
    if (port < 1 || port > 65535 || !listen(QHostAddress::Any, static_cast<quint16>(port))) {
        const bool inUse = serverError() == QAbstractSocket::AddressInUseError;
        m_host.NetErrorBox(inUse ? NetTr(NetText::PortInUse).arg(port)
                                 : NetTr(NetText::SocketCreationError));
        return false;
    }
    m_isServer = true;
    m_turnedAway = 0;
    m_lastTurnedAway = nullptr;
    m_host.NetStatusChanged();
    return true;
}

void NetGameSocket::incomingConnection(qintptr descriptor) {
    OnAccept(descriptor);
}

void NetGameSocket::TurnAway(qintptr descriptor) {
    // Room for one connection only: the newcomer hears a refusal, the waiting client nothing.
    auto* socket = new QTcpSocket(this);
    NoteStranger(NetText::StrangerBusy);
    if (!socket->setSocketDescriptor(descriptor)) {
        socket->deleteLater();
        return;
    }
    const std::string refuse = Encode(MakeEmptyRecord(MSG_REFUSE));
    socket->write(refuse.data(), static_cast<qint64>(refuse.size()));
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

void NetGameSocket::OnAccept(qintptr descriptor) {
    if (Busy()) return TurnAway(descriptor);
    auto* peer = new PeerSocket(this);
    if (!peer->setSocketDescriptor(descriptor)) {
        delete peer;
        NoteStranger(NetText::StrangerNotTaken);
        return;
    }
    AttachPeer(peer);
    m_isServer = true;
    m_state = NetState::Accepted;
    // The reverse lookup may take long; the greeting is read meanwhile.
    const QString address = PlainAddress(peer->peerAddress()).toString();
    m_peerName = address;
    const std::uint64_t serial = m_peerSerial;
    QHostInfo::lookupHost(address, this, [this, serial, address](const QHostInfo& info) {
        if (serial == m_peerSerial) OnPeerNameFound(info, address);
    });
    m_greetingTimer.start(GreetingTimeoutMs());
    ServerReceive();  // bytes may have come with the connection
}

void NetGameSocket::OnPeerNameFound(const QHostInfo& info, const QString& address) {
    const QString name = info.hostName();
    if (info.error() == QHostInfo::NoError && !name.isEmpty() && name != address) {
        m_peerName = name + " (" + address + ")";
    }
    m_nameKnown = true;
    if (m_helloReceived) ServerHandshake();
}

void NetGameSocket::ServerReceive() {
    if (!m_peer) return;
    const QByteArray bytes = m_peer->readAll();
    RecordReader& reader = m_session.Reader();
    reader.Append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (m_helloReceived) {
        // Anything more belongs to the game, if there is one; a client keeping to the protocol
        // sends nothing before our answer.
        if (reader.Buffered() > MaxGreetingBytes) TurnAwayPeer(NetText::StrangerFlood);
        return;
    }
    if (!CouldBeGreeting(reader.Unread(), false)) return TurnAwayPeer(NetText::StrangerForeign);
    NetMessage hello;
    const auto result = reader.Next(hello);
    if (result == RecordReader::Result::NeedMore) return;
    if (result == RecordReader::Result::Refused || !IsValidHello(hello)) {
        return TurnAwayPeer(NetText::StrangerForeign);
    }
    m_greetingTimer.stop();
    m_helloReceived = true;
    m_clientGameType = hello.gameType;
    if (reader.Buffered() > MaxGreetingBytes) return TurnAwayPeer(NetText::StrangerFlood);
    if (m_nameKnown) ServerHandshake();
}

// The client is told no and the connection closed at once; listening goes on. Whoever connects
// costs a count in the status bar, never a box: a stranger must not be able to fill the screen.
void NetGameSocket::TurnAwayPeer(const char* why) {
    Write(MakeEmptyRecord(MSG_REFUSE));
    DropPeer();
    m_state = NetState::NoPeer;
    if (m_asking) {
        m_asking = false;
        m_host.NetWithdrawQuestion();
    }
    NoteStranger(why);
}

void NetGameSocket::NoteStranger(const char* why) {
    ++m_turnedAway;
    m_lastTurnedAway = why;
    m_host.NetStatusChanged();
}

void NetGameSocket::GreetingTimedOut() {
    if (m_state == NetState::Accepted && !m_helloReceived) TurnAwayPeer(NetText::StrangerSilent);
}

void NetGameSocket::ServerHandshake() {
    if (m_state != NetState::Accepted || m_asking) return;
    const QString question = NetTr(m_clientGameType != NetOrdinaryGame ? NetText::QuestionReverse
                                                                       : NetText::QuestionOrdinary)
                                 .arg(m_peerName);
    Play(SoundNetQuestion);
    const std::uint64_t serial = m_peerSerial;
    m_asking = true;
    m_host.NetQuestion(question, this, [this, serial](bool yes) { ServerAnswered(serial, yes); });
    m_host.NetStatusChanged();
}

void NetGameSocket::ServerAnswered(std::uint64_t serial, bool yes) {
    if (!m_asking) return;  // withdrawn
    m_asking = false;
    m_host.NetStatusChanged();
    if (m_peerGone) {
        // The client gave up while the question was open; its connection is long closed.
        m_peerGone = false;
        if (yes) m_host.NetInfoBox(NetTr(NetText::PeerDisconnected));
        return;
    }
    if (serial != m_peerSerial || m_state != NetState::Accepted) return;  // ended meanwhile
    if (!yes) {
        Write(MakeEmptyRecord(MSG_REFUSE));
        DropPeer();
        m_state = NetState::NoPeer;
        return;
    }
    m_firstMoveBit = (m_host.NetRandom() % 2) != 0 ? 1 : 0;
    Write(MakeHello(m_firstMoveBit));
    close();  // one game at a time: nobody else is accepted
    m_state = NetState::Playing;
    m_session.Begin();
    m_events.GameStarting(m_clientGameType);
    Play(SoundNetGameStarts);
}

// ---- client -------------------------------------------------------------------------------

bool NetGameSocket::ConnectToGame() {
    if (Busy() || isListening()) return false;
    m_state = NetState::NoPeer;
    ConnectRequest request;
    request.host = "localhost";
    if (!m_host.RunConnectDlg(request)) return false;
    m_gameTypeByte = request.gameType == 0 ? NetOrdinaryGame : NetReverseGame;
    if (request.host.trimmed().isEmpty()) {
        m_host.NetErrorBox(NetTr(NetText::NoHostName));
        return false;
    }
    if (request.port < 1 || request.port > 65535) {
        m_host.NetErrorBox(NetTr(NetText::CouldNotConnect));
        return false;
    }
    auto* peer = new PeerSocket(this);
    AttachPeer(peer);
    connect(peer, &QTcpSocket::connected, this, &NetGameSocket::ClientConnected);
    m_isServer = false;
    m_connecting = true;
    ShowWait(NetText::Connecting);
    m_answerTimer.start(AnswerTimeoutMs());
    m_host.NetStatusChanged();
    peer->connectToHost(request.host, static_cast<quint16>(request.port));
    return true;
}

void NetGameSocket::ClientConnected() {
    if (!m_connecting || !m_peer) return;
    m_state = NetState::Connected;
    ShowWait(NetText::WaitingForAnswer);
    m_answerTimer.start(AnswerTimeoutMs());
    m_host.NetStatusChanged();
    // Both sides draw a bit; only the server's counts.
    const auto bit = static_cast<std::uint8_t>(m_host.NetRandom() % 2);
    Write(MakeHello(bit, static_cast<std::uint8_t>(m_gameTypeByte)));
}

void NetGameSocket::ClientReceive() {
    if (!m_peer) return;
    const QByteArray bytes = m_peer->readAll();
    RecordReader& reader = m_session.Reader();
    reader.Append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    ClientHandshake();
}

void NetGameSocket::ClientHandshake() {
    if (m_state != NetState::Connected) return;
    if (!CouldBeGreeting(m_session.Reader().Unread(), true))
        return FailConnect(NetText::ServerForeign);
    NetMessage answer;
    const auto result = m_session.Reader().Next(answer);
    if (result == RecordReader::Result::NeedMore) return;
    if (result == RecordReader::Result::Record && answer.type == MSG_REFUSE) {
        return FailConnect(NetText::ServerRefused);
    }
    if (result == RecordReader::Result::Refused || !IsValidHello(answer)) {
        return FailConnect(NetText::ServerForeign);
    }
    m_firstMoveBit = answer.firstMoveBit != 0 ? 1 : 0;
    m_answerTimer.stop();
    m_connecting = false;
    HideWait();
    m_state = NetState::Playing;
    m_session.Begin();  // takes whatever came after the greeting
    Play(SoundNetGameStarts);
    m_events.GameStarting(m_gameTypeByte);
}

void NetGameSocket::AnswerTimedOut() {
    if (!m_connecting) return;
    FailConnect(m_state == NetState::Connected ? NetText::ServerSilent : NetText::CouldNotConnect);
}

// The user asked for this connection, so its failure is told in a box, one cause each.
void NetGameSocket::FailConnect(const char* message) {
    m_answerTimer.stop();
    m_connecting = false;
    HideWait();
    DropPeer();
    m_state = NetState::NoPeer;
    m_host.NetStatusChanged();
    m_host.NetErrorBox(NetTr(message));
}

void NetGameSocket::CancelConnect() {
    if (!m_connecting) return;
    m_answerTimer.stop();
    m_connecting = false;
    HideWait();
    DropPeer(true);
    m_state = NetState::NoPeer;
    m_host.NetStatusChanged();
}

// ---- both ---------------------------------------------------------------------------------

void NetGameSocket::HandleIncoming() {
    switch (m_state) {
        case NetState::Accepted:
            return ServerReceive();
        case NetState::Connected:
            return ClientReceive();
        case NetState::Playing: {
            const QByteArray bytes = m_peer ? m_peer->readAll() : QByteArray();
            return m_session.Receive(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        }
        case NetState::NoPeer:
            return;
    }
}

void NetGameSocket::OnPeerGone() {
    // What came before the close is handled first.
    if (m_peer && m_peer->isReadable()) HandleIncoming();
    if (!m_peer && m_state == NetState::NoPeer && !m_connecting) return;  // handled already
    switch (m_state) {
        case NetState::Accepted:
            // Its connection goes at once; while the question is open, the user is told once
            // it is answered. Either way listening goes on.
            m_peerGone = m_asking;
            DropPeer();
            m_state = NetState::NoPeer;
            if (!m_peerGone) NoteStranger(NetText::StrangerClosed);
            return;
        case NetState::Connected:
            return FailConnect(NetText::ServerClosed);
        case NetState::Playing:
            return m_session.ConnectionClosed();
        case NetState::NoPeer:
            if (m_connecting) FailConnect(NetText::CouldNotConnect);
            return;
    }
}

void NetGameSocket::OnPeerError(QAbstractSocket::SocketError) {
    if (m_connecting && m_state == NetState::NoPeer) return FailConnect(NetText::CouldNotConnect);
    // Reset, closed, network gone: whatever the cause, this connection is of no more use.
    OnPeerGone();
}
