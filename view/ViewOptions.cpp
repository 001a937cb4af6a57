// The View menu's board commands: coordinates, turning the board round, the squares a lifted piece
// may go to; and what those marks show.
#include <algorithm>

#include "view/KorvexView.h"

ViewOptions CKorvexView::CurrentViewOptions() const {
    ViewOptions options;
    options.showCoordinates = m_showCoordinates;
    options.showTargets = m_showTargets;
    return options;
}

void CKorvexView::ApplyViewOptions(const ViewOptions& options) {
    m_showCoordinates = options.showCoordinates;
    m_showTargets = options.showTargets;
    update();
}

bool CKorvexView::IsViewCommand(int id) {
    return id == ID_COORDINATES || id == ID_FLIP_BOARD || id == ID_SHOW_TARGETS;
}

// Only the look changes: they are on in every state, a move being made or shown included.
CommandState CKorvexView::QueryViewCommand(int id) const {
    switch (id) {
        case ID_COORDINATES:
            return CommandState{true, m_showCoordinates, nullptr};
        case ID_FLIP_BOARD:
            return CommandState{true, m_flipped, nullptr};
        case ID_SHOW_TARGETS:
            return CommandState{true, m_showTargets, nullptr};
        default:
            return CommandState{};
    }
}

void CKorvexView::OnViewCommand(int id) {
    if (id == ID_COORDINATES) m_showCoordinates = !m_showCoordinates;
    if (id == ID_FLIP_BOARD) m_flipped = !m_flipped;
    if (id == ID_SHOW_TARGETS) m_showTargets = !m_showTargets;
    update();
}

std::vector<int> CKorvexView::TargetSquares() const {
    std::vector<int> targets;
    if (!m_showTargets || !m_dragging) return targets;
    for (int s = 0; s < NumSquares; ++s)
        if (ListedPrefix(s) != 0 && s != LastLanding()) targets.push_back(s);
    return targets;
}

namespace {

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

std::vector<int> CKorvexView::CapturingPieces() {
    std::vector<int> pieces;
    if (!m_showTargets || m_dragging || m_animating || m_game.InSetup() || !m_game.UserToMove())
        return pieces;
    for (const MovePath& move : UserMoves())
        if (IsCapture(Position(), move) &&
            std::find(pieces.begin(), pieces.end(), move.first()) == pieces.end())
            pieces.push_back(move.first());
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}
