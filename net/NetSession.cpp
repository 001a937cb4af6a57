#include "net/NetSession.h"

#include "net/NetMoveCheck.h"

void CNetSession::Begin() {
    ++m_generation;
    m_queue.clear();
    m_turn = NetTurn::BetweenGames;
    m_active = true;
    m_closedSeen = false;
    TakeBuffered();
}

void CNetSession::End() {
    ++m_generation;
    m_active = false;
    m_queue.clear();
    m_reader.Clear();
    m_turn = NetTurn::BetweenGames;
}

void CNetSession::Receive(const char* data, std::size_t size) {
    if (!m_active || m_closedSeen) return;
    m_reader.Append(data, size);
    TakeBuffered();
    Dispatch();
}

void CNetSession::ConnectionClosed() {
    if (!m_active || m_closedSeen) return;
    m_closedSeen = true;
    m_queue.push_back(Entry{Entry::Closed, {}});
    Dispatch();
}

void CNetSession::TakeBuffered() {
    for (;;) {
        Entry entry;
        const auto result = m_reader.Next(entry.message);
        if (result == CRecordReader::Result::NeedMore) return;
        if (result == CRecordReader::Result::Refused) {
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

void CNetSession::Dispatch() {
    if (m_dispatching) return;  // a box of ours is open; the loop below picks the rest up
    m_dispatching = true;
    for (;;) {
        const std::uint64_t generation = m_generation;
        while (m_active && generation == m_generation && !m_queue.empty() &&
               m_turn != NetTurn::BetweenGames) {
            const Entry entry = std::move(m_queue.front());
            m_queue.pop_front();
            Handle(entry);
        }
        // A new connection began while one of our boxes was open: serve it as well.
        if (generation == m_generation) break;
    }
    m_dispatching = false;
}

void CNetSession::Handle(const Entry& entry) {
    if (entry.kind == Entry::Closed) return m_sink.PeerLeft(false);
    if (entry.kind == Entry::Refused) return m_sink.PeerFault(NetFault::Unreadable);
    const CNetMessage& m = entry.message;
    switch (m.type) {
        case MSG_MOVE:
            return HandleMove(m.text);
        case MSG_DISCONNECT:
            return m_sink.PeerLeft(true);
        case MSG_TIE_OFFER:
            return HandleTieOffer();
        case MSG_TIE_ACCEPT:
            m_turn = NetTurn::BetweenGames;  // the next game waits for the window
            return m_sink.TieAccepted();
        case MSG_TIE_DECLINE:
            return m_sink.TieDeclined();
        default:
            return m_sink.PeerFault(NetFault::UnexpectedRecord);
    }
}

void CNetSession::HandleMove(const std::string& text) {
    if (m_turn != NetTurn::PeerToMove) return m_sink.PeerFault(NetFault::OutOfTurn);
    const auto move = ConvertPeerMove(text);
    if (!move || !IsLegalOpponentMove(m_sink.SessionBoard(), *move)) {
        return m_sink.PeerFault(NetFault::IllegalMove);
    }
    m_turn = move->empty() ? NetTurn::BetweenGames : NetTurn::UserToMove;
    m_sink.MoveArrived(*move);
}

void CNetSession::HandleTieOffer() {
    const std::uint64_t generation = m_generation;
    const bool accepted = m_sink.TieOffered();
    if (!m_active || generation != m_generation) return;  // networking ended meanwhile
    if (!accepted) return SendRecord(MakeEmptyRecord(MSG_TIE_DECLINE));
    SendRecord(MakeEmptyRecord(MSG_TIE_ACCEPT));
    m_turn = NetTurn::BetweenGames;
    m_sink.TieAgreed();
}

void CNetSession::GameStarted(bool userBegins) {
    if (!m_active) return;
    m_turn = userBegins ? NetTurn::UserToMove : NetTurn::PeerToMove;
}

void CNetSession::SendMove(std::string_view path) {
    m_turn = NetTurn::PeerToMove;
    SendRecord(MakeMoveRecord(path));
}

void CNetSession::SendNoMove() {
    m_turn = NetTurn::BetweenGames;
    SendRecord(MakeMoveRecord({}));
}

void CNetSession::OfferTie() {
    SendRecord(MakeEmptyRecord(MSG_TIE_OFFER));
}

void CNetSession::SendRecord(const CNetMessage& message) {
    if (m_active) m_sink.SendBytes(Encode(message));
}
