#include "game/MoveEntry.h"

#include <algorithm>

#include "rules/Generate.h"
#include "rules/KingLandings.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"

namespace {

bool OnBoard(int s) {
    return s >= 0 && s < NumSquares;
}

int Square(char c) {
    return static_cast<std::uint8_t>(c);
}

// Whether the drops so far (start and accepted landings in path, then s) follow move landing by
// landing: each drop is the listed landing, or another stop of a king's capture that goes on
// straight ahead between the same two pieces.
bool FollowsMove(const Board& lifted, const MovePath& move, const std::string& path, int s) {
    const std::size_t length = path.size() + 1;
    if (move.count < length || move.squares[0] != Square(path[0])) return false;
    for (std::size_t k = 1; k < length; ++k) {
        const int square = k < path.size() ? Square(path[k]) : s;
        if (!AcceptsLanding(lifted, move, static_cast<int>(k), square)) return false;
    }
    return true;
}

int OpponentPieces(const Board& board) {
    return static_cast<int>(std::count_if(board.begin(), board.begin() + NumSquares,
                                          [](std::uint8_t code) { return code & OpponentBit; }));
}

// The generator lists only captures when there is one, so the first listed move tells.
bool CapturesListed(const Board& position, const std::vector<MovePath>& moves) {
    if (moves.empty()) return false;
    Board after = position;
    ApplyMove(after, moves.front(), Side::User);
    return OpponentPieces(after) < OpponentPieces(position);
}

// Whether move jumps a piece on its first hop (a capture's every hop does; a quiet move never).
bool IsCapture(const Board& board, const MovePath& move) {
    const int d = DirectionBetween(move.squares[0], move.squares[1]);
    if (d == NoDirection) return false;
    for (int s = NeighborTable[d][move.squares[0]]; s != move.squares[1] && s != NoSquare;
         s = NeighborTable[d][s])
        if (board[s] & OpponentBit) return true;
    return false;
}

}  // namespace

const std::vector<MovePath>& MoveEntry::Moves(const Board& position) {
    if (!m_movesValid || m_movesBoard != position) {
        m_moves = LegalMoves(position, Side::User);
        m_movesBoard = position;
        m_movesValid = true;
    }
    return m_moves;
}

bool MoveEntry::CanLift(const Board& position, int s) {
    if (!OnBoard(s) || (position[s] != UserMan && position[s] != UserKing)) return false;
    const auto& moves = Moves(position);
    return std::any_of(moves.begin(), moves.end(),
                       [s](const MovePath& m) { return m.first() == s; });
}

EntryRefusal MoveEntry::LiftRefusal(const Board& position, int s) {
    if (!OnBoard(s) || (position[s] != UserMan && position[s] != UserKing)) return {};
    if (CanLift(position, s)) return {};
    return CapturesListed(position, Moves(position)) ? EntryRefusal::CaptureCompulsory
                                                     : EntryRefusal::NoMove;
}

std::vector<int> MoveEntry::CapturingPieces(const Board& position) {
    std::vector<int> pieces;
    for (const MovePath& move : Moves(position))
        if (IsCapture(position, move) &&
            std::find(pieces.begin(), pieces.end(), move.first()) == pieces.end())
            pieces.push_back(move.first());
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

bool MoveEntry::Lift(const Board& position, int s) {
    if (!CanLift(position, s)) return false;
    m_liftMoves = Moves(position);
    m_liftedFrom = position;
    m_liftedBoard = position;
    m_liftedBoard[s] = Empty;
    m_path.assign(1, static_cast<char>(s));
    m_movingCode = m_liftedCode = position[s];
    m_resting = false;
    return true;
}

DropResult MoveEntry::Drop(int s) {
    DropResult result;
    if (!Active()) return result;
    if (m_path.size() > 1 && s == LastLanding()) {
        m_resting = true;  // put down where it stands: nothing to explain
        result.outcome = DropOutcome::Held;
        return result;
    }
    const int listed = ListedPrefix(s);
    if (listed != 0 && m_movingCode == UserMan && IsPromotionSquare(Side::User, s)) {
        m_movingCode = UserKing;
        result.crowned = true;
    }
    if (listed == 1) {
        m_path.push_back(static_cast<char>(s));
        result.outcome = DropOutcome::Continues;
        return result;
    }
    if (listed == 2) {
        result.outcome = DropOutcome::Completes;
        result.move = CompletedMove(s);
        Cancel();
        return result;
    }
    result.why = DropRefusal(s);
    // A wrong landing in the middle of a capture costs only that landing.
    if (m_path.size() > 1) {
        m_resting = true;
        result.outcome = DropOutcome::Held;
    } else {
        Cancel();
    }
    return result;
}

void MoveEntry::Cancel() {
    m_path.clear();
    m_resting = false;
    m_liftMoves.clear();
}

int MoveEntry::LastLanding() const {
    return m_path.empty() ? NoSquare : Square(m_path.back());
}

std::vector<int> MoveEntry::Targets() const {
    std::vector<int> targets;
    if (!Active()) return targets;
    for (int s = 0; s < NumSquares; ++s)
        if (ListedPrefix(s) != 0 && s != LastLanding()) targets.push_back(s);
    return targets;
}

// The listed moves land only on free squares (the lifted piece's own counts as free).
int MoveEntry::ListedPrefix(int s) const {
    if (!Active() || !OnBoard(s)) return 0;
    int found = 0;
    for (const MovePath& move : m_liftMoves) {
        if (!FollowsMove(m_liftedBoard, move, m_path, s)) continue;
        if (move.count > m_path.size() + 1) return 1;  // the capture must go on from s
        found = 2;
    }
    return found;
}

// The listed move the drops complete with s, as the model takes it: the drops themselves when
// they are listed (the generator may list two stops of one capture).
std::string MoveEntry::CompletedMove(int s) const {
    const std::string entered = m_path + static_cast<char>(s);
    std::string found;
    for (const MovePath& move : m_liftMoves) {
        if (move.count != entered.size() || !FollowsMove(m_liftedBoard, move, m_path, s)) continue;
        std::string listed = PathToString(move);
        if (listed == entered) return listed;
        if (found.empty()) found = std::move(listed);
    }
    return found;
}

EntryRefusal MoveEntry::DropRefusal(int s) const {
    if (m_path.size() == 1 && s == Square(m_path[0])) return EntryRefusal::None;
    if (m_path.size() > 1) return EntryRefusal::MustGoOnCapturing;
    if (CapturesListed(m_liftedFrom, m_liftMoves)) return EntryRefusal::CaptureCompulsory;
    if (m_liftedCode == UserKing) return EntryRefusal::KingMove;
    return EntryRefusal::ManMove;
}
