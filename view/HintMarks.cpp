#include "view/HintMarks.h"

#include <QPainter>
#include <algorithm>

#include "view/BoardGeometry.h"

namespace {
// Amber with a dark edge stands out on the dark squares, the light ones and the pieces alike,
// and differs from the blue frames of a move being entered.
const QColor HintColour(255, 190, 0);
const QColor HintEdge(40, 30, 0);
}  // namespace

bool HintMarks::Mark(const std::string& path, const std::vector<MovePath>& legal) {
    const bool listed = std::any_of(legal.begin(), legal.end(),
                                    [&path](const MovePath& m) { return PathToString(m) == path; });
    if (listed) m_path = path;
    return listed;
}

bool HintMarks::Clear() {
    if (m_path.empty()) return false;
    m_path.clear();
    return true;
}

void HintMarks::Draw(QPainter& painter, const BoardGeometry& geometry) const {
    if (m_path.empty()) return;
    const double k = geometry.Scale();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < m_path.size(); ++i) {
        const QRectF r = QRectF(geometry.SquareRect(static_cast<std::uint8_t>(m_path[i])));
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
