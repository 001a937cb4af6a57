// The View menu's board commands: coordinates, turning the board round, the squares a lifted piece
// may go to; and what those marks show.
#include "view/KorvexView.h"

ViewOptions KorvexView::CurrentViewOptions() const {
    ViewOptions options;
    options.showCoordinates = m_showCoordinates;
    options.showTargets = m_showTargets;
    return options;
}

void KorvexView::ApplyViewOptions(const ViewOptions& options) {
    m_showCoordinates = options.showCoordinates;
    m_showTargets = options.showTargets;
    update();
}

bool KorvexView::IsViewCommand(int id) {
    return id == ID_COORDINATES || id == ID_FLIP_BOARD || id == ID_SHOW_TARGETS;
}

// Only the look changes: they are on in every state, a move being made or shown included.
CommandState KorvexView::QueryViewCommand(int id) const {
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

void KorvexView::OnViewCommand(int id) {
    if (id == ID_COORDINATES) m_showCoordinates = !m_showCoordinates;
    if (id == ID_FLIP_BOARD) m_flipped = !m_flipped;
    if (id == ID_SHOW_TARGETS) m_showTargets = !m_showTargets;
    update();
}

std::vector<int> KorvexView::TargetSquares() const {
    if (!m_showTargets) return {};
    return m_entry.Targets();
}

std::vector<int> KorvexView::CapturingPieces() {
    if (!m_showTargets || m_entry.Active() || IsAnimating() || m_game.InSetup() ||
        !m_game.UserToMove())
        return {};
    return m_entry.CapturingPieces(Position());
}
