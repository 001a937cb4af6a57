/*
 * Slides one piece along a path of squares, each hop taking time in proportion to the rows it
 * crosses. Start sums those rows into m_hopStartRows and runs a QVariantAnimation from 0 to the
 * total. Each value goes to Step, which moves m_hop past finished hops and sets m_t within the
 * current one. Centre turns m_hop and m_t into a point at paint time. Finish completes any hops
 * left, crowning where due, then calls done once.
 */
#include "view/MoveAnimation.h"

#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "rules/Generate.h"

namespace {
// Shared by every instance; SetSpeed clamps negative values to 0.
int g_msPerRow = 150;

int Square(char c) {
    return static_cast<std::uint8_t>(c);
}
}  // namespace

void MoveAnimation::SetSpeed(int msPerRow) {
    g_msPerRow = msPerRow < 0 ? 0 : msPerRow;
}

void MoveAnimation::Start(const std::string& path, int code, std::function<void()> done) {
    Abort();
    m_path = path;
    m_done = std::move(done);
    m_code = code;
    m_crowned = false;
    m_hop = 0;
    // Entry k holds the rows crossed before hop k. For squares on rows 2, 4, 2 the entries are {0,
    // 2, 4}, so at 150 ms a row the move lasts 600 ms.
    m_hopStartRows.assign(1, 0.0);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const int rows = std::abs(RowOf(Square(path[i + 1])) - RowOf(Square(path[i])));
        m_hopStartRows.push_back(m_hopStartRows.back() + rows);
    }
    m_running = true;
    m_t = 0;
    const double totalRows = m_hopStartRows.back();
    if (g_msPerRow == 0 || totalRows <= 0) {
        Finish();
        return;
    }
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(totalRows);
    m_animation->setDuration(static_cast<int>(totalRows * g_msPerRow));
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { Step(value.toDouble()); });
    connect(m_animation, &QVariantAnimation::finished, this, [this] { Finish(); });
    m_animation->start();
}

void MoveAnimation::Step(double rows) {
    const int hops = static_cast<int>(m_path.size()) - 1;
    while (m_hop < hops - 1 && rows >= m_hopStartRows[m_hop + 1]) FinishHop(m_hop++);
    const double start = m_hopStartRows[m_hop], length = m_hopStartRows[m_hop + 1] - start;
    // With {0, 2, 4}, rows = 3 gives hop 1, start 2 and length 2, so m_t is 0.5.
    m_t = length > 0 ? std::clamp((rows - start) / length, 0.0, 1.0) : 1.0;
    emit Stepped();
}

QPointF MoveAnimation::Centre(const std::function<QPointF(int)>& squareCentre) const {
    const int hops = static_cast<int>(m_path.size()) - 1;
    // After Finish, m_hop equals the hop count; the clamp keeps the last hop in range, and a
    // one-square path stays on its square.
    const int hop = std::min(m_hop, std::max(0, hops - 1));
    const QPointF a = squareCentre(Square(m_path[hop]));
    if (hops < 1) return a;
    const QPointF b = squareCentre(Square(m_path[hop + 1]));
    return a + (b - a) * m_t;
}

void MoveAnimation::FinishHop(int hop) {
    if (m_code == OpponentKing) return;
    if (IsPromotionSquare(Side::Opponent, Square(m_path[hop + 1]))) {
        m_code = OpponentKing;
        if (!m_crowned) emit Crowned();
        m_crowned = true;
    }
}

void MoveAnimation::Finish() {
    const int hops = static_cast<int>(m_path.size()) - 1;
    while (m_hop < hops) FinishHop(m_hop++);
    if (m_animation) {
        m_animation->deleteLater();
        m_animation = nullptr;
    }
    m_running = false;
    // done is moved out first, so a done that calls Start again sets a fresh m_done instead of
    // replacing the function that is running.
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done) done();
}

void MoveAnimation::Abort() {
    if (!m_running) return;
    if (m_animation) {
        // Disconnected before stopping, so no later signal from the animation reaches Step or
        // Finish.
        m_animation->disconnect(this);
        m_animation->stop();
        m_animation->deleteLater();
        m_animation = nullptr;
    }
    m_running = false;
    m_done = nullptr;
}
