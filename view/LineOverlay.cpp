/*
 * Draws a list of move paths as numbered, fading arrows in a transparent child widget laid over
 * the view. ShowLine stores the paths, matches the view's size, shows the overlay only for a
 * non-empty list, raises it above the view's other children and repaints. The filter installed on
 * the view follows its resizes. paintEvent maps each square to the view's centre for it, turning
 * the numbering round when the user is not red.
 */
#include "view/LineOverlay.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "view/KorvexView.h"

namespace {

// The first moves stand out, the later ones fade.
const QColor ArrowColour(30, 110, 220);
constexpr int MaxArrows = 8;

}  // namespace

LineOverlay::LineOverlay(KorvexView& view) : QWidget(&view), m_view(view) {
    setObjectName("lineOverlay");
    // Clicks pass through to the view beneath, so the board stays playable while the arrows show.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    view.installEventFilter(this);
    setGeometry(view.rect());
    hide();
}

void LineOverlay::ShowLine(const std::vector<MovePath>& line) {
    m_line = line;
    setGeometry(m_view.rect());
    setVisible(!m_line.empty());
    raise();
    update();
}

bool LineOverlay::eventFilter(QObject* watched, QEvent* event) {
    // The event is only watched, never consumed: the base filter's answer lets the view handle it
    // as usual.
    if (watched == &m_view && event->type() == QEvent::Resize) setGeometry(m_view.rect());
    return QWidget::eventFilter(watched, event);
}

void LineOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The board's numbering has White at the bottom; the window's has the user's pieces there.
    const bool turned = !m_view.Game().UserRed();
    const auto centre = [&](int s) {
        return QPointF(m_view.SquareCentre(turned ? TurnedSquare(s) : s));
    };
    // Pen width, head size and label all scale with the width of a square, taken from square 0.
    const double cell = m_view.SquareRect(0).width();
    for (std::size_t i = 0; i < m_line.size() && i < MaxArrows; ++i) {
        const MovePath& m = m_line[i];
        QColor colour = ArrowColour;
        // Opacity falls by 0.08 per arrow from 0.9, with a floor of 0.35: the third arrow (i = 2)
        // gets 0.74, and the eighth would get 0.34, so it is held at 0.35.
        colour.setAlphaF(std::max(0.35f, 0.9f - 0.08f * static_cast<float>(i)));
        painter.setPen(QPen(colour, cell / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        QPainterPath path(centre(m.squares[0]));
        for (int k = 1; k < m.count; ++k) path.lineTo(centre(m.squares[k]));
        painter.drawPath(path);
        // The head at the last landing, and the move's number at its start.
        const QPointF to = centre(m.squares[m.count - 1]);
        const QPointF from = centre(m.squares[m.count - 2]);
        // The head points along the last hop: two barbs a quarter square long, 0.45 radians either
        // side of the direction back from the tip.
        const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
        const double head = cell / 4;
        QPolygonF tip;
        tip << to << to - QPointF(head * std::cos(angle - 0.45), head * std::sin(angle - 0.45))
            << to - QPointF(head * std::cos(angle + 0.45), head * std::sin(angle + 0.45));
        painter.setBrush(colour);
        painter.drawPolygon(tip);
        const QPointF start = centre(m.squares[0]);
        const QRectF label(start.x() - cell / 5, start.y() - cell / 5, cell / 2.5, cell / 2.5);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(label);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(std::max(8, static_cast<int>(cell / 4)));
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(label, Qt::AlignCenter, QString::number(i + 1));
    }
}
