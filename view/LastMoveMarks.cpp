// The opponent's last move stays marked on the board until the user takes up a piece: where it
// started and landed, and, lighter, where the pieces it took stood.
#include <QPainter>

#include "view/KorvexView.h"

namespace {
const QColor LastMoveColour(170, 140, 60);
const QColor TakenMark(135, 122, 88);
}  // namespace

KorvexView::MoveMarks KorvexView::LastMoveMarks() const {
    MoveMarks marks;
    if (!m_showLastMove || m_entry.Active() || m_game.InSetup()) return marks;
    const auto& history = m_game.History();
    const std::size_t shown = m_game.Shown();
    if (shown == 0 || shown >= history.size()) return marks;
    const HistoryEntry& entry = history[shown];
    // The position after the user's own move marks nothing: the user knows it.
    if (entry.toMove != Side::User || entry.move.empty()) return marks;
    for (char c : entry.move) marks.visited.push_back(static_cast<std::uint8_t>(c));
    const Board& before = history[shown - 1].position;
    for (int s = 0; s < NumSquares; ++s)
        if ((before[s] & UserBit) && entry.position[s] == Empty) marks.taken.push_back(s);
    return marks;
}

void KorvexView::DrawLastMove(QPainter& painter) const {
    const MoveMarks marks = LastMoveMarks();
    for (int s : marks.taken) painter.fillRect(SquareRect(s), TakenMark);
    for (int s : marks.visited) painter.fillRect(SquareRect(s), LastMoveColour);
}
