#include "net/NetSession.h"

#include "net/NetMoveCheck.h"

void NetSession::Begin() {
    ++m_generation;
    m_queue.clear();
    m_turn = NetTurn::BetweenGames;
    m_active = true;
    m_closedSeen = false;
    m_ourOffer = Offer::None;
    m_questionOpen = false;
    m_mayCross = false;
    m_tookDoubtfulMove = false;
    m_heldMove.reset();
    TakeBuffered();
}

void NetSession::End() {
    ++m_generation;
    m_active = false;
    m_queue.clear();
    m_reader.Clear();
    m_turn = NetTurn::BetweenGames;
    m_ourOffer = Offer::None;
    m_questionOpen = false;
    m_mayCross = false;
    m_tookDoubtfulMove = false;
    m_heldMove.reset();
}

void NetSession::Receive(const char* data, std::size_t size) {
    if (!m_active || m_closedSeen) return;
    m_reader.Append(data, size);
    TakeBuffered();
    Dispatch();
    // Checked after handling: what a game can use is gone by now, what is left is held back.
    if (m_active && Held() > MaxHeldBytes) {
        End();
        m_sink.PeerFault(NetFault::TooMuch);
    }
}

std::size_t NetSession::Held() const {
    std::size_t held = m_reader.Buffered();
    for (const Entry& entry : m_queue) held += 4 + entry.message.text.size();
    return held;
}

void NetSession::ConnectionClosed() {
    if (!m_active || m_closedSeen) return;
    m_closedSeen = true;
    m_queue.push_back(Entry{Entry::Closed, {}});
    Dispatch();
}

void NetSession::TakeBuffered() {
    for (;;) {
        Entry entry;
        const auto result = m_reader.Next(entry.message);
        if (result == RecordReader::Result::NeedMore) return;
        if (result == RecordReader::Result::Refused) {
            // Reported once, in its place among the records before it.
            if (m_queue.empty() || m_queue.back().kind != Entry::Refused) {
                entry.kind = Entry::Refused;
                m_queue.push_back(std::move(entry));
            }
            return;
        }
        m_queue.push_back(std::move(entry));
    }
}

void NetSession::Dispatch() {
    if (m_dispatching) return;  // called from inside a handler; the loop below picks it up
    m_dispatching = true;
    for (;;) {
        const std::uint64_t generation = m_generation;
        while (m_active && generation == m_generation && !m_queue.empty() &&
               m_turn != NetTurn::BetweenGames) {
            const Entry entry = std::move(m_queue.front());
            m_queue.pop_front();
            Handle(entry);
        }
        // A new connection began from inside a handler: serve it as well.
        if (generation == m_generation) break;
    }
    m_dispatching = false;
}

void NetSession::Handle(const Entry& entry) {
    if (entry.kind == Entry::Closed) return m_sink.PeerLeft(false);
    if (entry.kind == Entry::Refused) return m_sink.PeerFault(NetFault::Unreadable);
    const NetMessage& m = entry.message;
    switch (m.type) {
        case MSG_MOVE:
            return HandleMove(m.text);
        case MSG_DISCONNECT:
            return m_sink.PeerLeft(true);
        case MSG_TIE_OFFER:
            return HandleTieOffer();
        case MSG_TIE_ACCEPT:
            return HandleTieAnswer(true);
        case MSG_TIE_DECLINE:
            return HandleTieAnswer(false);
        default:
            return m_sink.PeerFault(NetFault::UnexpectedRecord);
    }
}

void NetSession::HandleMove(const std::string& text) {
    const auto move = ConvertPeerMove(text);
    if (move && CrossedOurAcceptance(*move)) return;  // it belongs to the finished game
    if (m_turn != NetTurn::PeerToMove) {
        return m_sink.PeerFault(m_tookDoubtfulMove ? NetFault::CrossedTie : NetFault::OutOfTurn);
    }
    if (!move || !IsLegalOpponentMove(m_sink.SessionBoard(), *move)) {
        return m_sink.PeerFault(NetFault::IllegalMove);
    }
    if (move->empty()) {
        GameOver();
    } else {
        m_turn = NetTurn::UserToMove;
    }
    m_sink.MoveArrived(*move);
}

// Only the first move after our acceptance can have been sent in the finished game. It is that
// game's when it fits its last position and is not the move this game expects now.
bool NetSession::CrossedOurAcceptance(const std::string& move) {
    if (!m_mayCross) return false;
    m_mayCross = false;
    if (!IsLegalOpponentMove(m_finishedPosition, move)) return false;
    if (m_turn != NetTurn::PeerToMove || !IsLegalOpponentMove(m_sink.SessionBoard(), move))
        return true;
    // Either; a copy of today never sends a move while its offer is open, so it is the next
    // game's. An older copy may have crossed: then its next move comes out of turn, told apart.
    m_tookDoubtfulMove = true;
    return false;
}

void NetSession::HandleTieOffer() {
    // One question at a time: a second offer before the first is answered has no place.
    if (m_questionOpen) return m_sink.PeerFault(NetFault::UnexpectedRecord);
    m_questionOpen = true;
    m_sink.TieOffered();
}

void NetSession::HandleTieAnswer(bool accepted) {
    if (m_ourOffer == Offer::None) return m_sink.PeerFault(NetFault::UnexpectedRecord);
    const bool stale = m_ourOffer == Offer::Stale;
    m_ourOffer = Offer::None;
    if (stale) return;  // an answer to an offer whose game has ended: nothing to agree to
    if (!accepted) {
        ReleaseHeldMove();
        return m_sink.TieDeclined();
    }
    // A move we made meanwhile belongs to the finished game, which the other side never saw.
    m_heldMove.reset();
    GameOver();
    m_sink.TieAccepted();
}

void NetSession::AnswerTie(bool accept) {
    if (!m_active || !m_questionOpen) return;  // the question lost its game
    m_questionOpen = false;
    if (!accept) return SendRecord(MakeEmptyRecord(MSG_TIE_DECLINE));
    SendRecord(MakeEmptyRecord(MSG_TIE_ACCEPT));
    // Our own offer crossed theirs and our move waited for its answer: the other side never
    // had the turn, so nothing of its can cross; the held move goes with the game.
    const bool peerToMove = m_turn == NetTurn::PeerToMove && !m_heldMove;
    m_heldMove.reset();
    const Board finished = m_sink.SessionBoard();
    GameOver();
    m_mayCross = peerToMove;
    m_finishedPosition = finished;
    m_sink.TieAgreed();
}

void NetSession::GameOver() {
    if (m_turn == NetTurn::BetweenGames) return;  // told already (the window tells it again)
    // Our held move ended the game here (a result, a draw by the rules): the other side has to
    // see it to reach the same end.
    ReleaseHeldMove();
    m_turn = NetTurn::BetweenGames;
    m_mayCross = false;
    m_tookDoubtfulMove = false;
    if (m_ourOffer == Offer::Open) m_ourOffer = Offer::Stale;
    if (m_questionOpen) {
        m_questionOpen = false;
        m_sink.TieWithdrawn();
    }
}

void NetSession::GameStarted(bool userBegins) {
    if (!m_active) return;
    m_turn = userBegins ? NetTurn::UserToMove : NetTurn::PeerToMove;
}

void NetSession::SendMove(std::string_view path) {
    m_turn = NetTurn::PeerToMove;
    if (m_ourOffer == Offer::Open) {
        m_heldMove = std::string(path);
        return;
    }
    SendRecord(MakeMoveRecord(path));
}

void NetSession::ReleaseHeldMove() {
    if (!m_heldMove) return;
    const std::string path = std::move(*m_heldMove);
    m_heldMove.reset();
    SendRecord(MakeMoveRecord(path));
}

void NetSession::SendNoMove() {
    GameOver();
    SendRecord(MakeMoveRecord({}));
}

void NetSession::OfferTie() {
    if (!m_active || m_turn == NetTurn::BetweenGames || m_ourOffer == Offer::Open) return;
    m_ourOffer = Offer::Open;
    SendRecord(MakeEmptyRecord(MSG_TIE_OFFER));
}

void NetSession::SendRecord(const NetMessage& message) {
    if (m_active) m_sink.SendBytes(Encode(message));
}
