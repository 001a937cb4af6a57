// Hint: the Master thinks out a move for the user on the thinking thread (ComputerOpponent), and
// the window marks it (HintMarks) until the user lifts a piece or the position changes.
#include <QPainter>

#include "view/ComputerOpponent.h"
#include "view/KorvexView.h"

bool KorvexView::HintThinking() const {
    return m_computer->HintPending();
}

void KorvexView::StartHint() {
    if (!CanHint().available) return;
    ClearHint();
    m_computer->StartHint(m_game);
    emit StatusChanged();
}

void KorvexView::ShowHint(const std::string& path) {
    // The answer belongs to the position it was asked for, which no change has touched since:
    // every change gives the think up.
    if (!m_game.UserToMove() || m_game.RemoteOpponent()) return;
    m_hint.Mark(path, m_entry.Moves(Position()));
    update();
    emit StatusChanged();
}

void KorvexView::ClearHint() {
    const bool thinking = HintThinking();
    m_computer->CancelHint();
    if (m_hint.Clear()) update();
    if (thinking) emit StatusChanged();  // no longer "thinking out a hint"
}

void KorvexView::DrawHint(QPainter& painter) const {
    m_hint.Draw(painter, Geometry());
}
