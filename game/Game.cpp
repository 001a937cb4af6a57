// Turns, answers, results and the history of the game in progress.
#include "game/Game.h"

#include <algorithm>

#include "rules/MakeMove.h"
#include "rules/MoveListing.h"

namespace {

// The move as one of the side's legal moves, or false.
bool IsLegal(const Board& board, Side side, const std::string& text, MovePath& path) {
    // A path shorter than two characters cannot hold both a start and a landing, so it is refused
    // before parsing. Legality is decided by equality with a listed move, so a path that parses
    // but differs in any stop from every listed one is refused.
    if (text.size() < 2 || !PathFromString(text, path)) return false;
    const auto moves = LegalMoves(board, side);
    return std::find(moves.begin(), moves.end(), path) != moves.end();
}

// Each character of a path is a square number. Mapping every one through TurnedSquare gives the
// same move in the numbering of the turned board, and the empty start move stays empty.
std::string TurnedPath(const std::string& path) {
    std::string turned = path;
    for (char& c : turned) c = static_cast<char>(TurnedSquare(static_cast<std::uint8_t>(c)));
    return turned;
}

}  // namespace

CGame::CGame(Board& board) : m_board(board) {}

void CGame::SetOpponent(IPlayer* player) {
    // Setting the same player again changes nothing and cancels nothing.
    if (player == m_opponent) return;
    // A pending turn is cancelled only when the old opponent holds it. The new opponent waits for
    // the next Settle to be asked.
    if (m_asked && m_asked == m_opponent) Interrupt();
    m_opponent = player;
}

void CGame::Resume() {
    // Outside a game in progress this only repaints, so a finished game keeps its result.
    if (m_setupMode || m_result.Over() || m_history.empty()) {
        if (m_listener) m_listener->GameChanged();
        return;
    }
    // Cancelling first and then settling gives a new turn number, so an answer to the old request
    // no longer matches.
    Interrupt();
    Settle(true);
}

bool CGame::UserToMove() const {
    return !m_setupMode && !m_result.Over() && !m_history.empty() && m_toMove == Side::User;
}

bool CGame::OpponentToMove() const {
    // While looking back, the opponent's move is not awaited even though the opponent is to move
    // in the shown entry.
    return !m_setupMode && !m_result.Over() && !m_history.empty() && m_toMove == Side::Opponent &&
           !m_lookingBack;
}

Phrase CGame::TitlePhrase() const {
    // The order of checks decides the title: setup first, then the result, then looking back, and
    // only then whose turn it is.
    if (m_setupMode) return KORVEX_TR_NOOP("CGame", "Korvex:    setup");
    switch (m_result.outcome) {
        case Outcome::UserWon:
            return KORVEX_TR_NOOP("CGame", "Korvex:    you won");
        case Outcome::UserLost:
            return KORVEX_TR_NOOP("CGame", "Korvex:    you lost");
        case Outcome::Drawn:
            return KORVEX_TR_NOOP("CGame", "Korvex:    drawn game");
        case Outcome::None:
            break;
    }
    if (m_lookingBack) return KORVEX_TR_NOOP("CGame", "Korvex:    looking back");
    if (m_toMove == Side::User) return KORVEX_TR_NOOP("CGame", "Korvex:    your turn");
    return RemoteOpponent() ? KORVEX_TR_NOOP("CGame", "Korvex:    waiting for opponent's move")
                            : KORVEX_TR_NOOP("CGame", "Korvex:    thinking...");
}

std::string CGame::Title() const {
    return TitlePhrase().English();
}

void CGame::SetUserRed(bool red) {
    // The colour can change only while arranging; at any other time the call is ignored.
    if (m_setupMode) m_userRed = red;
}

void CGame::SetHumanFirst(bool first) {
    m_humanFirst = first;
}

void CGame::NewGame(bool initialPosition, Side first, bool userRed) {
    Interrupt();
    // A new game number marks the start of another game, even when the position stays the same.
    ++m_gameNumber;
    m_setupMode = false;
    m_recordEnd = NoRecord;
    m_recordedResult = Outcome::None;
    // With false, m_board stays as it stands, which is how NewGameOn passes its position in.
    if (initialPosition) m_board = InitialBoard();
    m_userRed = userRed;
    m_history.clear();
    // The start entry carries an empty move string.
    Append(first, std::string());
    Settle(true);
}

void CGame::NewGameOn(const Board& position, Side first) {
    Interrupt();  // nobody may be reading the board when it changes
    m_board = position;
    NewGame(false, first);
}

bool CGame::LoadGame(const Board& start, Side first, const std::vector<std::string>& moves,
                     Outcome result) {
    // The entries are built aside, so an illegal move returns false before any member of the model
    // has changed.
    std::vector<HistoryEntry> entries{HistoryEntry{start, first, true, std::string()}};
    Board board = start;
    Side toMove = first;
    for (const std::string& move : moves) {
        MovePath path;
        if (!IsLegal(board, toMove, move, path)) return false;
        ApplyMove(board, path, toMove);
        toMove = Other(toMove);
        entries.push_back(HistoryEntry{board, toMove, true, move});
    }
    Interrupt();
    ++m_gameNumber;
    m_setupMode = false;
    m_history = std::move(entries);
    // The record ends at the last loaded entry. Settle(false) reports the file's result through
    // EndGame without announcing it to the players.
    m_recordEnd = m_history.size() - 1;
    m_recordedResult = result;
    Show(m_recordEnd);
    Settle(false);
    return true;
}

bool CGame::PlayUserMove(const std::string& text) {
    MovePath path;
    if (!UserToMove() || !IsLegal(m_board, Side::User, text, path)) return false;
    // Cleared here because the turn is answered, so no later Interrupt sends CancelTurn to the
    // user's player.
    m_asked = nullptr;  // answered
    // Moving from a taken-back entry throws away the entries after it.
    CutAfterShown();
    ApplyMove(m_board, path, Side::User);
    Append(Side::Opponent, text);
    // The opponent hears of the move before Settle asks it to answer.
    if (m_opponent) m_opponent->OtherSideMoved(text);
    Settle(true);
    return true;
}

bool CGame::AcceptsOpponentMove(std::uint64_t turn, const std::string& move) const {
    // Every Settle and every EndGame advances m_turn, so an answer asked for before a take back,
    // an interrupt or the end of the game is refused.
    if (turn != m_turn || !OpponentToMove()) return false;
    // Only a player on another machine can say it has no move where we would not know it.
    if (move.empty()) return RemoteOpponent() || !SideHasMove(Side::Opponent);
    MovePath path;
    return IsLegal(m_board, Side::Opponent, move, path);
}

bool CGame::PlayOpponentMove(std::uint64_t turn, const std::string& move) {
    if (!AcceptsOpponentMove(turn, move)) return false;
    m_asked = nullptr;
    if (move.empty()) {
        // An opponent without a move loses in a Normal game, so the user wins. In any other game
        // type the user loses.
        EndGame(IsNormal(m_type) ? Outcome::UserWon : Outcome::UserLost, EndReason::NoMoveLeft,
                true);
        return true;
    }
    MovePath path;
    // AcceptsOpponentMove has already parsed and checked this path, so the result of the parse is
    // not checked again.
    PathFromString(move, path);
    CutAfterShown();  // after Take Back and Switch Sides the answer follows the shown
    ApplyMove(m_board, path, Side::Opponent);
    Append(Side::User, move);
    if (m_user) m_user->OtherSideMoved(move);
    Settle(true);
    return true;
}

void CGame::AgreeTie() {
    if (m_setupMode || m_result.Over() || m_history.empty()) return;
    Interrupt();
    EndGame(Outcome::Drawn, EndReason::TieAgreed, true);
}

bool CGame::CanTakeBack() const {
    if (m_setupMode || RemoteOpponent()) return false;
    // The scan looks for an earlier entry with the user to move. Example: with entries [User,
    // Opponent, User] and shown 2, entry 0 qualifies.
    for (std::size_t i = 0; i < m_shown && i < m_history.size(); ++i)
        if (m_history[i].toMove == Side::User) return true;
    return false;
}

void CGame::TakeBack() {
    if (!CanTakeBack()) return;
    std::size_t i = m_shown;
    // CanTakeBack guarantees a match below m_shown, so the loop stops. Example: shown 2 in [User,
    // Opponent, User] gives i=1 (Opponent) and then i=0 (User), so entry 0 is shown.
    while (m_history[--i].toMove != Side::User) {
    }
    Interrupt();
    Show(i);
    Settle(false);
}

bool CGame::CanReplay() const {
    return !m_setupMode && !RemoteOpponent() && m_shown + 1 < m_history.size();
}

void CGame::Replay() {
    if (!CanReplay()) return;
    std::size_t i = m_shown + 1;
    while (i + 1 < m_history.size() && m_history[i].toMove != Side::User) ++i;
    Interrupt();
    Show(i);
    Settle(false);
}

bool CGame::CanShowEntry(std::size_t index) const {
    return !m_setupMode && !RemoteOpponent() && index < m_history.size();
}

void CGame::ShowEntry(std::size_t index) {
    if (!CanShowEntry(index) || index == m_shown) return;
    Interrupt();
    Show(index);
    // The computer is not set thinking by a look at the list: it would replace what follows.
    m_lookingBack = m_toMove == Side::Opponent && index + 1 < m_history.size();
    Settle(false);
}

bool CGame::CanSwitchSides() const {
    return !m_setupMode && !RemoteOpponent() && !m_history.empty();
}

void CGame::SwitchSides() {
    if (!CanSwitchSides()) return;
    Interrupt();
    // Every entry turns, not just the shown one, so taking back or replaying after the switch
    // finds consistent positions and moves.
    for (HistoryEntry& entry : m_history) {
        entry.position = TurnedBoard(entry.position);
        entry.toMove = Other(entry.toMove);
        entry.userRed = !entry.userRed;
        entry.move = TurnedPath(entry.move);
    }
    // A recorded win or loss is stated from the user's side, so it is exchanged. A draw stays as
    // it is.
    if (m_recordedResult == Outcome::UserWon || m_recordedResult == Outcome::UserLost)
        m_recordedResult =
            m_recordedResult == Outcome::UserWon ? Outcome::UserLost : Outcome::UserWon;
    // Showing the entry again reloads the board, the side to move and the colours from the turned
    // entry.
    Show(m_shown);
    Settle(true);
}

void CGame::Interrupt() {
    if (!m_asked) return;
    IPlayer* asked = m_asked;
    // m_asked is cleared before CancelTurn is called, so the model already holds no pending turn
    // while the player is cancelling.
    m_asked = nullptr;
    asked->CancelTurn();
}

void CGame::Settle(bool announce) {
    // The turn advances and the result is cleared, so the result is derived afresh for the
    // position now shown.
    ++m_turn;
    m_result = GameResult{};
    if (!m_setupMode && !m_history.empty()) {
        // The file's result applies only at the last recorded entry. On any other entry, the rules
        // judge.
        if (m_shown == m_recordEnd && m_recordedResult != Outcome::None) {
            EndGame(m_recordedResult, EndReason::Recorded, false);
            return;
        }
        // A player on another machine tells us itself that it cannot move; we wait for its word.
        const bool waitForWord = m_toMove == Side::Opponent && RemoteOpponent();
        // The rules judge: a side without a move first, then the draws. Both programs of a
        // network game apply the same rules to the same moves.
        const Judgement judged = JudgeShown();
        if (judged.verdict == Verdict::Drawn) {
            EndGame(Outcome::Drawn, EndReason::ByRule, announce, judged.rule);
            return;
        }
        // A draw by rule ends the game even while a remote opponent is to move. A win or loss from
        // having no move waits for that opponent's word.
        if (judged.verdict != Verdict::Playing && !waitForWord) {
            EndGame(judged.verdict == Verdict::UserWins ? Outcome::UserWon : Outcome::UserLost,
                    EndReason::NoMoveLeft, announce);
            return;
        }
        IPlayer* player = m_toMove == Side::User ? m_user : m_opponent;
        if (player && !m_lookingBack) {
            m_asked = player;
            player->StartTurn(*this, m_turn);
        }
    }
    // The paths that end the game return early, because EndGame notifies the listener itself.
    if (m_listener) m_listener->GameChanged();
}

void CGame::EndGame(Outcome outcome, EndReason reason, bool announce, DrawRule rule) {
    ++m_turn;
    m_result = GameResult{outcome, reason, rule};
    // When announce is false (walking the history), neither the players nor the listener's
    // GameEnded hear of the result, but GameChanged still runs.
    if (announce) {
        if (m_opponent) m_opponent->GameEnded(m_result);
        if (m_user) m_user->GameEnded(m_result);
    }
    if (m_listener) {
        m_listener->GameChanged();
        if (announce) m_listener->GameEnded(m_result);
    }
}

void CGame::Append(Side toMove, const std::string& move) {
    m_lookingBack = false;
    m_toMove = toMove;
    // The entry records m_board after the move and the colours current at that moment. The newest
    // entry becomes the shown one.
    m_history.push_back(HistoryEntry{m_board, toMove, m_userRed, move});
    m_shown = m_history.size() - 1;
}

void CGame::Show(std::size_t index) {
    m_lookingBack = false;
    m_shown = index;
    const HistoryEntry& entry = m_history[index];
    // The entry's position is copied into the document's board in place.
    m_board = entry.position;
    m_toMove = entry.toMove;
    m_userRed = entry.userRed;
}

bool CGame::SideHasMove(Side side) const {
    return !LegalMoves(m_board, side).empty();
}

Judgement CGame::JudgeShown() const {
    // A recorded game is another program's: its rules held up to its last recorded move, so
    // the counts start where it ends.
    const std::size_t first = m_recordEnd == NoRecord ? 0 : std::min(m_recordEnd, m_shown);
    // Example: with the record ending at 10, showing 14 counts moves 11 to 14, and showing 7
    // counts nothing and judges entry 7 as it stands.
    DrawTracker tracker(m_history[first].position, m_history[first].toMove);
    for (std::size_t i = first + 1; i <= m_shown; ++i) {
        MovePath path;
        // A move that does not parse breaks the chain of moves, so the counts are dropped and the
        // current board is judged alone.
        if (!PathFromString(m_history[i].move, path)) {
            tracker.Reset(m_board, m_toMove);
            break;
        }
        tracker.Record(path);
    }
    // The board is the truth: where the history does not lead to it (a position set up over the
    // game), it is judged as it stands, without the counts.
    if (tracker.board() != m_board || tracker.toMove() != m_toMove)
        tracker.Reset(m_board, m_toMove);
    return JudgeGame(tracker, m_type);
}

void CGame::CutAfterShown() {
    m_history.resize(m_shown + 1);
    // When the cut falls inside the record, the record now ends at the shown entry and its file
    // result no longer holds.
    if (m_recordEnd != NoRecord && m_recordEnd > m_shown) {
        m_recordEnd = m_shown;  // the game now leaves the record here
        m_recordedResult = Outcome::None;
    }
}
