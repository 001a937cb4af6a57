// Hint: the Master thinks out a move for the user on the thinking thread, and the window marks
// its start and every landing until the user lifts a piece or the position changes.
#include <QPainter>
#include <algorithm>

#include "view/ComputerOpponent.h"
#include "view/KorvexView.h"

namespace {
// Amber with a dark edge stands out on the dark squares, the light ones and the pieces alike,
// and differs from the blue frames of a move being entered.
const QColor HintColour(255, 190, 0);
const QColor HintEdge(40, 30, 0);
}  // namespace

bool CKorvexView::HintAllowed() const {
    return !m_game.RemoteOpponent() && m_game.UserToMove() && !m_animating && !m_entry.Active() &&
           !m_computer->Thinking() && !m_computer->HintPending();
}

void CKorvexView::StartHint() {
    if (!HintAllowed()) return;
    ClearHint();
    m_computer->StartHint(m_game);
    emit StatusChanged();
}

void CKorvexView::ShowHint(const std::string& path) {
    // The answer belongs to the position it was asked for, which no change has touched since:
    // every change gives the think up. It is still checked, as every move is.
    if (!m_game.UserToMove() || m_game.RemoteOpponent()) return;
    const auto& moves = m_entry.Moves(Position());
    const bool legal = std::any_of(moves.begin(), moves.end(),
                                   [&path](const MovePath& m) { return PathToString(m) == path; });
    if (legal) m_hintPath = path;
    update();
    emit StatusChanged();
}

void CKorvexView::ClearHint() {
    m_computer->CancelHint();
    if (m_hintPath.empty()) return;
    m_hintPath.clear();
    update();
}

void CKorvexView::DrawHint(QPainter& painter) const {
    if (m_hintPath.empty()) return;
    const BoardGeometry geometry = Geometry();
    const double k = geometry.Scale();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < m_hintPath.size(); ++i) {
        const QRectF r = QRectF(geometry.SquareRect(static_cast<std::uint8_t>(m_hintPath[i])));
        const QRectF ring = r.adjusted(5 * k, 5 * k, -5 * k, -5 * k);
        // A ring round the square: amber between two dark lines.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(HintEdge, 7 * k));
        painter.drawRoundedRect(ring, 8 * k, 8 * k);
        painter.setPen(QPen(HintColour, 4 * k));
        painter.drawRoundedRect(ring, 8 * k, 8 * k);
        if (i == 0) continue;
        // Every landing also gets a dot, so the path reads from its start.
        painter.setPen(QPen(HintEdge, 2 * k));
        painter.setBrush(HintColour);
        painter.drawEllipse(r.center(), 7.0 * k, 7.0 * k);
    }
    painter.restore();
}
