// An in-game endpoint fed arbitrary bytes from the other side: the session with a stand-in
// window that plays along (applies what arrives, answers with its first legal move, starts the
// next game when one ends). Its boxes do not wait: the tie question and the result stay open
// until the input says to answer them, between any two pieces of input. Whatever arrives, only
// legal moves may reach the board, and nothing is handled for a game that is not on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/NetMoveCheck.h"
#include "net/NetSession.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"

namespace {

class Window : public INetSessionSink {
  public:
    explicit Window(bool userBegins) : m_userBegins(userBegins) {}
    NetSession session{*this};
    Board board = InitialBoard();
    bool ended = false;
    bool nextGame = false;  // a result or a tie: the next game is to be put on the board
    bool question = false;  // the tie question is open

    void Start() {
        board = InitialBoard();
        m_inGame = true;
        session.GameStarted(m_userBegins);
        if (m_userBegins) PlayUser();
        m_userBegins = !m_userBegins;
    }
    void PlayUser() {
        const auto moves = LegalMoves(board, Side::User);
        if (moves.empty()) {
            session.SendNoMove();
            Finished();
            return;
        }
        ApplyMove(board, moves.front(), Side::User);
        session.SendMove(PathToString(moves.front()));
    }
    // What the input asks of the user between two reads.
    void Act(std::uint8_t choice) {
        switch (choice % 8) {
            case 0:
                if (question) {
                    question = false;
                    session.AnswerTie((choice & 8) != 0);
                }
                break;
            case 1:
                if (nextGame && !ended) {  // the result box answered, or the tie notice posted
                    nextGame = false;
                    Start();
                    session.Dispatch();
                }
                break;
            case 2:
                if (m_inGame && !session.TieOfferOpen()) session.OfferTie();
                break;
            default:
                break;
        }
    }

    void SendBytes(const std::string&) override {}
    const Board& SessionBoard() override { return board; }
    void MoveArrived(const std::string& move) override {
        if (!m_inGame || !IsLegalOpponentMove(board, move)) std::abort();
        if (move.empty()) return Finished();
        MovePath p;
        if (!PathFromString(move, p)) std::abort();
        ApplyMove(board, p, Side::Opponent);
        PlayUser();
    }
    void PeerLeft(bool) override { End(); }
    void PeerFault(NetFault) override { End(); }
    void TieOffered() override {
        if (question || !m_inGame) std::abort();  // one question, and only in a game
        question = true;
    }
    void TieWithdrawn() override { question = false; }
    void TieAgreed() override { Finished(); }
    void TieAccepted() override { Finished(); }
    void TieDeclined() override {
        if (!m_inGame) std::abort();
    }

  private:
    void Finished() {
        m_inGame = false;
        nextGame = true;
    }
    void End() {
        ended = true;
        m_inGame = false;
        session.End();
    }
    bool m_userBegins;
    bool m_inGame = false;
};

}  // namespace

// data[0]: who begins and how the rest is cut up; then, before each piece, one byte of what the
// user does meanwhile.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Window window((data[0] & 1) != 0);
    const std::size_t chunk = 1 + (data[0] >> 1) % 8;
    window.session.Begin();
    window.Start();
    for (std::size_t i = 1; i < size && !window.ended;) {
        window.Act(data[i++]);
        if (i >= size || window.ended) break;
        const std::size_t n = std::min(chunk, size - i);
        window.session.Receive(reinterpret_cast<const char*>(data + i), n);
        i += n;
    }
    // Every box answered at last, then the other side goes away.
    for (std::uint8_t choice = 0; choice < 2 && !window.ended; ++choice) window.Act(choice);
    window.session.ConnectionClosed();
    return 0;
}
