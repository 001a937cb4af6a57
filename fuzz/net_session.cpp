// An in-game endpoint fed arbitrary bytes from the other side: the session with a stand-in
// window that plays along (applies what arrives, answers with its first legal move, starts the
// next game when one ends). Whatever arrives, only legal moves may reach the board.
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
    CNetSession session{*this};
    Board board = InitialBoard();
    bool ended = false;
    bool nextGame = false;
    int answers = 0;

    void Start() {
        board = InitialBoard();
        session.GameStarted(m_userBegins);
        if (m_userBegins) PlayUser();
        m_userBegins = !m_userBegins;
    }
    void PlayUser() {
        const auto moves = LegalMoves(board, Side::User);
        if (moves.empty()) {
            session.SendNoMove();
            nextGame = true;
            return;
        }
        ApplyMove(board, moves.front(), 0);
        session.SendMove(PathToString(moves.front()));
    }

    void SendBytes(const std::string&) override {}
    const Board& SessionBoard() override { return board; }
    void MoveArrived(const std::string& move) override {
        if (!IsLegalOpponentMove(board, move)) std::abort();
        if (move.empty()) {
            nextGame = true;
            return;
        }
        MovePath p;
        if (!PathFromString(move, p)) std::abort();
        ApplyMove(board, p, 1);
        PlayUser();
    }
    void PeerLeft(bool) override { End(); }
    void PeerFault(NetFault) override { End(); }
    bool TieOffered() override { return ++answers % 2 == 0; }
    void TieAgreed() override { nextGame = true; }
    void TieAccepted() override { nextGame = true; }
    void TieDeclined() override {}

  private:
    void End() {
        ended = true;
        session.End();
    }
    bool m_userBegins;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Window window((data[0] & 1) != 0);
    const std::size_t chunk = 1 + (data[0] >> 1) % 8;
    window.session.Begin();
    window.Start();
    for (std::size_t i = 1; i < size && !window.ended; i += chunk) {
        window.session.Receive(reinterpret_cast<const char*>(data + i), std::min(chunk, size - i));
        // The window takes up the next game between reads, as the posted notice would.
        while (window.nextGame && !window.ended) {
            window.nextGame = false;
            window.Start();
            window.session.Dispatch();
        }
    }
    window.session.ConnectionClosed();
    return 0;
}
