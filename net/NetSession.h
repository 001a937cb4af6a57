// The in-game half of a network connection: turns records into game events, in arrival order,
// and only when the game on this side is ready for them. Plain C++: the Qt socket feeds it bytes
// and carries out what it asks for through INetSessionSink.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "net/NetMessage.h"
#include "net/RecordReader.h"
#include "rules/Board.h"

// Why the other program was cut off.
enum class NetFault {
    Unreadable,        // a length we never send, the stream cannot be followed any more
    UnexpectedRecord,  // a record type that has no place in a game
    IllegalMove,       // not one of the opponent's legal moves in the position on the board
    OutOfTurn,         // a move while the other side was not to move
    TooMuch,           // more held back than a game ever needs
    // A move out of turn just after we took a move that might have crossed our tie acceptance
    // for the next game's first (only a copy that sends moves while its offer is open does so).
    CrossedTie,
};

// Whose move it is as far as the connection can tell.
enum class NetTurn {
    BetweenGames,  // the game on this side has not started yet (or is over): records wait
    UserToMove,
    PeerToMove,
};

class INetSessionSink {
  public:
    virtual ~INetSessionSink() = default;
    virtual void SendBytes(const std::string& bytes) = 0;
    // The position a received move is checked against.
    virtual const Board& SessionBoard() = 0;
    // A checked move in our numbering; empty means the other side has no move.
    virtual void MoveArrived(const std::string& move) = 0;
    // The other side said goodbye (byRecord) or the connection went away without a word.
    virtual void PeerLeft(bool byRecord) = 0;
    virtual void PeerFault(NetFault fault) = 0;
    // Asks this side's player without waiting; the answer comes back through AnswerTie.
    virtual void TieOffered() = 0;
    // The question about the other's offer has lost its game: take it away unanswered.
    virtual void TieWithdrawn() = 0;
    // This side accepted the other's offer (the acceptance has already been sent).
    virtual void TieAgreed() = 0;
    virtual void TieAccepted() = 0;
    virtual void TieDeclined() = 0;
};

// A record is at most a type, the longest length form, the longest text we accept and two bytes.
inline constexpr std::size_t MaxRecordBytes = 1 + 7 + MaxNetText + 2;
// What a session holds back at most, read and unread: a peer keeping to the protocol never has
// more than a few short records on their way.
inline constexpr std::size_t MaxHeldBytes = 4 * MaxRecordBytes;

class NetSession {
  public:
    explicit NetSession(INetSessionSink& sink) : m_sink(sink) {}

    // The reader that the greeting exchange also uses; whatever is left in it after the greeting
    // belongs to the game.
    RecordReader& Reader() { return m_reader; }

    // Greetings exchanged: records are taken from now on; they wait until GameStarted.
    void Begin();
    // Nothing more is taken or handled; safe to call from inside a handler.
    void End();
    bool Active() const { return m_active; }

    void Receive(const char* data, std::size_t size);
    void ConnectionClosed();
    // Handles what is queued and ready. Returns at once when called from inside a handler.
    void Dispatch();

    // The game window has put the new game on the board; records waiting for it may now be
    // handled (call Dispatch afterwards, outside the window's own handler).
    void GameStarted(bool userBegins);
    // The game on this side is over (a result, a tie, a draw by the rules): records wait for the
    // next one, our open offer and the question about the other's lose their place.
    void GameOver();
    // The user's move. While our tie offer waits for its answer the move waits with it: sent if
    // the offer is declined or its game ends otherwise, dropped if it is accepted (the tie
    // stands). So no move of ours can cross the other side's acceptance, which the other side
    // could not tell from the next game's first move.
    void SendMove(std::string_view path);
    // The game ended on this side with our held move (the other side has no answer): send it.
    void ReleaseHeldMove();
    bool MoveHeld() const { return m_heldMove.has_value(); }
    void SendNoMove();
    void OfferTie();
    // This side's player answered the question about the other's offer.
    void AnswerTie(bool accept);
    void SendRecord(const NetMessage& message);

    NetTurn Turn() const { return m_turn; }
    std::size_t Waiting() const { return m_queue.size(); }
    // Our offer waits for its answer: no second one goes out.
    bool TieOfferOpen() const { return m_ourOffer == Offer::Open; }
    bool TieQuestionOpen() const { return m_questionOpen; }

  private:
    struct Entry {
        enum Kind { Record, Closed, Refused } kind = Record;
        NetMessage message;
    };

    // Our tie offer: none, waiting for its answer, or outlived by its game (the answer, when it
    // comes, is dropped).
    enum class Offer { None, Open, Stale };

    void TakeBuffered();
    std::size_t Held() const;
    void Handle(const Entry& entry);
    void HandleMove(const std::string& text);
    bool CrossedOurAcceptance(const std::string& move);
    void HandleTieOffer();
    void HandleTieAnswer(bool accepted);

    INetSessionSink& m_sink;
    RecordReader m_reader;
    std::deque<Entry> m_queue;
    NetTurn m_turn = NetTurn::BetweenGames;
    bool m_active = false;
    bool m_closedSeen = false;
    bool m_dispatching = false;
    std::uint64_t m_generation = 0;
    Offer m_ourOffer = Offer::None;
    bool m_questionOpen = false;
    // We accepted a tie while the other side was to move: its move may already be on its way,
    // sent in the finished game, whose last position this is.
    bool m_mayCross = false;
    Board m_finishedPosition{};
    // We took the first move after that acceptance as the next game's though it also fitted the
    // finished game: a move out of turn next means it had crossed after all.
    bool m_tookDoubtfulMove = false;
    std::optional<std::string> m_heldMove;
};
