// The connection to another copy of Korvex: the listening socket (this object), the data
// connection (PeerSocket), the greeting exchange and the records of a game. Everything runs on
// the window's thread and nothing here waits: each step continues from a socket signal.
#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdint>
#include <string>

#include "net/NetGameHost.h"
#include "net/NetSession.h"

class CGame;
class NetGameSocket;
class NetWaitDlg;
class QHostInfo;

enum class NetState {
    NoPeer,     // no data connection (the listening socket may be open)
    Accepted,   // server: a client is connected, its greeting not yet answered
    Connected,  // client: connected, the server's answer not yet received
    Playing,    // greetings exchanged; game records flow
};

class PeerSocket : public QTcpSocket {
    Q_OBJECT
  public:
    explicit PeerSocket(NetGameSocket* owner);

  private:
    void OnReceive();
    NetGameSocket* m_owner;
};

class NetGameSocket : public QTcpServer, private INetSessionSink {
    Q_OBJECT
  public:
    // game: the position received moves are checked against.
    // events: network play, told of moves, starts and ends.
    NetGameSocket(INetGameHost& host, INetGameEvents& events, const CGame& game,
                  QObject* parent = nullptr);
    ~NetGameSocket() override;

    // Server: asks for the port and starts listening; true when listening has begun.
    bool CreateGame();
    // Client: asks for the server and starts connecting; true when connecting has begun. The
    // outcome arrives later: GameStarting on success, a box otherwise.
    bool ConnectToGame();
    // Gives up a connection attempt (or the wait for the server's answer) without a word.
    void CancelConnect();
    void EndNetworking(bool peerLeft = false);

    void SendMove(const std::string& path);
    void SendNoMove();
    // The game ended with the user's move that waited for a tie offer's answer: it goes now.
    void SendHeldMove();
    void OfferTie();
    // The game on this side is over; records wait for the next one.
    void GameOver();
    // The window has put a network game on the board; records held for it are handled next.
    void GameStarted(bool userBegins);

    // Handles every complete record that has arrived, in order.
    void HandleIncoming();

    NetState State() const { return m_state; }
    bool IsServer() const { return m_isServer; }
    bool IsConnecting() const { return m_connecting; }
    bool Busy() const;
    bool TieOfferOpen() const { return m_session.TieOfferOpen(); }
    bool TieQuestionOpen() const { return m_session.TieQuestionOpen(); }
    // Our move waits for the answer to our tie offer (see NetSession::SendMove).
    bool MoveHeld() const { return m_session.MoveHeld(); }
    // A tie was agreed and the next game has no move yet: the status bar says so.
    bool TieAgreedShown() const { return m_tieAgreed; }
    bool UserBeginsFirstGame() const { return m_isServer == (m_firstMoveBit == 1); }
    NetTurn Turn() const { return m_session.Turn(); }
    std::size_t WaitingRecords() const { return m_session.Waiting(); }
    void SetPlaySounds(bool on) { m_playSoundsCopy = on; }

    std::uint8_t m_firstMoveBit = 0;
    int m_gameTypeByte = NetOrdinaryGame;
    QString m_peerName;

    // How long a client may take over its greeting before its slot is given to the next.
    static void SetGreetingTimeout(int ms);
    // How long a client waits for the server to connect and then to answer (the server's user
    // is asked first): 60 s unless set.
    static void SetAnswerTimeout(int ms);
    static int AnswerTimeout();

    // Connections the listening server turned away (broken, silent, foreign, or while another
    // was being answered) since Create Game; each is counted, never shown in a box.
    int TurnedAway() const { return m_turnedAway; }
    // Why the last one was turned away (a NetText::Stranger* text), or null.
    const char* LastTurnedAway() const { return m_lastTurnedAway; }
    // Server: a client has greeted and the user is being asked.
    bool Asking() const { return m_asking; }
    // What a client may send before the greeting exchange is complete.
    static constexpr std::size_t MaxGreetingBytes = 4096;

  protected:
    void incomingConnection(qintptr descriptor) override;

  private:
    friend class PeerSocket;

    void OnAccept(qintptr descriptor);
    void TurnAway(qintptr descriptor);
    void OnPeerNameFound(const QHostInfo& info, const QString& address);
    void ServerHandshake();
    void ServerAnswered(std::uint64_t serial, bool yes);
    void ServerReceive();
    void TurnAwayPeer(const char* why);
    void NoteStranger(const char* why);
    void GreetingTimedOut();
    void AnswerTimedOut();
    void ClientConnected();
    void ClientHandshake();
    void ClientReceive();
    void OnPeerGone();
    void OnPeerError(QAbstractSocket::SocketError error);
    void FailConnect(const char* message);
    void DropPeer(bool abort = false);
    void AttachPeer(PeerSocket* peer);
    void Write(const NetMessage& message);
    void NoteNextMove();
    void Play(int resource);
    void ShowWait(const char* text);
    void HideWait();

    // INetSessionSink
    void SendBytes(const std::string& bytes) override;
    const Board& SessionBoard() override;
    void MoveArrived(const std::string& move) override;
    void PeerLeft(bool byRecord) override;
    void PeerFault(NetFault fault) override;
    void TieOffered() override;
    void TieWithdrawn() override;
    void TieAgreed() override;
    void TieAccepted() override;
    void TieDeclined() override;

    INetGameHost& m_host;
    INetGameEvents& m_events;
    const CGame& m_game;
    NetSession m_session{*this};
    PeerSocket* m_peer = nullptr;
    NetState m_state = NetState::NoPeer;
    bool m_isServer = false;
    bool m_connecting = false;
    bool m_playSoundsCopy = true;
    // Server, while a client waits: its greeting and the name lookup arrive in either order.
    bool m_helloReceived = false;
    bool m_nameKnown = false;
    bool m_asking = false;
    bool m_peerGone = false;
    std::uint8_t m_clientGameType = 0;
    std::uint64_t m_peerSerial = 0;
    QPointer<NetWaitDlg> m_waitDlg;
    QTimer m_greetingTimer;
    QTimer m_answerTimer;
    bool m_tieAgreed = false;
    int m_turnedAway = 0;
    const char* m_lastTurnedAway = nullptr;
};
