// Showing the opponent's move: the piece slides hop by hop at a fixed speed, whatever the
// machine, while the window goes on painting and ignores the mouse and the board commands.
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "platform/SoundPlayer.h"
#include "rules/Generate.h"
#include "view/KorvexView.h"

namespace {
int g_msPerRow = 150;
}

void CKorvexView::SetAnimationSpeed(int msPerRow) {
    g_msPerRow = msPerRow < 0 ? 0 : msPerRow;
}

void CKorvexView::AnimateMove(const std::string& path, std::function<void()> done) {
    AbortAnimation();
    if (m_playSounds) m_seams.sounds->PlayIfIdle(155);
    m_animPath = path;
    m_animDone = std::move(done);
    m_animCode = m_game.Position()[static_cast<std::uint8_t>(path[0])];
    m_animPromoted = false;
    m_animHop = 0;
    m_hopStartRows.assign(1, 0.0);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const int rows = std::abs(RowOf(static_cast<std::uint8_t>(path[i + 1])) -
                                  RowOf(static_cast<std::uint8_t>(path[i])));
        m_hopStartRows.push_back(m_hopStartRows.back() + rows);
    }
    m_animating = true;
    m_animT = 0;
    EraseSquare(static_cast<std::uint8_t>(path[0]));
    const double totalRows = m_hopStartRows.back();
    if (g_msPerRow == 0 || totalRows <= 0) {
        FinishAnimation();
        return;
    }
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(totalRows);
    m_animation->setDuration(static_cast<int>(totalRows * g_msPerRow));
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { AnimationStep(value.toDouble()); });
    connect(m_animation, &QVariantAnimation::finished, this, [this] { FinishAnimation(); });
    m_animation->start();
}

// rows: how far along the whole move the piece has come, counted in rows crossed.
void CKorvexView::AnimationStep(double rows) {
    const int hops = static_cast<int>(m_animPath.size()) - 1;
    while (m_animHop < hops - 1 && rows >= m_hopStartRows[m_animHop + 1]) FinishHop(m_animHop++);
    const double start = m_hopStartRows[m_animHop], length = m_hopStartRows[m_animHop + 1] - start;
    m_animT = length > 0 ? std::clamp((rows - start) / length, 0.0, 1.0) : 1.0;
    update();
}

// Counted from the squares at every paint, so the piece stays on its way when the window is
// resized or the board turned round in the middle of a move.
QPointF CKorvexView::AnimatedCentre() const {
    const int hops = static_cast<int>(m_animPath.size()) - 1;
    const int hop = std::min(m_animHop, std::max(0, hops - 1));
    const QPointF a = SquareCentre(static_cast<std::uint8_t>(m_animPath[hop]));
    if (hops < 1) return a;
    const QPointF b = SquareCentre(static_cast<std::uint8_t>(m_animPath[hop + 1]));
    return a + (b - a) * m_animT;
}

// A man that reaches the far row goes on as a king; the sound plays once a move.
void CKorvexView::FinishHop(int hop) {
    if (m_animCode == OpponentKing) return;
    if (IsPromotionSquare(Side::Opponent, static_cast<std::uint8_t>(m_animPath[hop + 1]))) {
        m_animCode = OpponentKing;
        if (!m_animPromoted && m_playSounds) m_seams.sounds->Play(163);
        m_animPromoted = true;
    }
}

void CKorvexView::FinishAnimation() {
    const int hops = static_cast<int>(m_animPath.size()) - 1;
    while (m_animHop < hops) FinishHop(m_animHop++);
    if (m_animation) {
        m_animation->deleteLater();
        m_animation = nullptr;
    }
    // The board is the model's: done has it play the move.
    m_animating = false;
    m_erased.erase(static_cast<std::uint8_t>(m_animPath.front()));
    update();
    auto done = std::move(m_animDone);
    m_animDone = nullptr;
    if (done) done();
}

// A new game or the window's end while a move is shown: the move is dropped unfinished.
void CKorvexView::AbortAnimation() {
    if (!m_animating) return;
    if (m_animation) {
        m_animation->disconnect(this);
        m_animation->stop();
        m_animation->deleteLater();
        m_animation = nullptr;
    }
    m_animating = false;
    m_animDone = nullptr;
    m_erased.clear();
    update();
}
