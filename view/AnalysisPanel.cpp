/*
 * Thinks without end on the position shown and paints the result: Refresh, run on the view's
 * StatusChanged signal and on SetOn, keys the shown position as text and, when the key changes,
 * clears the display and asks LiveAnalysis to think under a fresh generation number. The analysis
 * thread's callback only stores the latest report with its generation under m_mutex. Poll, on a
 * timer every PollMs, copies that report out and fills the labels, the bar and the overlay only if
 * its generation is current, so reports on an earlier position are dropped. ToggleLine draws or
 * removes the last shown line.
 */
#include "view/AnalysisPanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/ReviewText.h"
#include "game/BoardSides.h"
#include "view/KorvexView.h"
#include "view/LineOverlay.h"

namespace {

// The panel shows the thread's last report this often: more than twice a second.
constexpr int PollMs = 200;
// The bar is full at this lead (hundredths of a man).
constexpr int BarRange = 500;

}  // namespace

// The width is fixed at 14 pixels; the height follows the layout.
CEvalBar::CEvalBar(QWidget* parent) : QWidget(parent) {
    setObjectName("evalBar");
    setFixedWidth(14);
}

void CEvalBar::SetScore(std::optional<int> score) {
    m_score = score;
    update();
}

void CEvalBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(40, 40, 40));
    // With no score only the dark background is painted, without the white share or the centre
    // line.
    if (!m_score) return;
    // The score is clamped to ±BarRange and mapped to a share of the height: 250 gives 0.5 +
    // 250/1000 = 0.75, three quarters white from the bottom, and 800 clamps to 500 and fills it.
    const double share = 0.5 + std::clamp(*m_score, -BarRange, BarRange) / (2.0 * BarRange);
    const int white = static_cast<int>(share * height());
    painter.fillRect(QRect(0, height() - white, width(), white), QColor(235, 235, 225));
    painter.setPen(QColor(200, 60, 60));
    // The red line marks an even score, half-way up.
    painter.drawLine(0, height() / 2, width(), height() / 2);
}

// The overlay is made on the view, not on the panel, and held by a QPointer, so it reads as null
// once gone.
CAnalysisPanel::CAnalysisPanel(CKorvexView& view, QWidget* parent)
    : QWidget(parent), m_view(view), m_overlay(new CLineOverlay(view)) {
    setObjectName("analysisPanel");
    setFixedWidth(PanelWidth);
    m_bar = new CEvalBar(this);
    m_score = new QLabel(this);
    m_score->setObjectName("analysisScore");
    QFont big = m_score->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_score->setFont(big);
    m_depth = new QLabel(this);
    m_speed = new QLabel(this);
    m_verdict = new QLabel(this);
    m_verdict->setWordWrap(true);
    m_speed->setWordWrap(true);
    m_line = new QPushButton(this);
    m_line->setObjectName("analysisLine");
    m_line->setFlat(true);
    m_line->setStyleSheet("text-align: left;");
    m_line->setToolTip(tr("Click to draw the line on the board"));
    auto* text = new QVBoxLayout;
    text->addWidget(new QLabel(tr("Evaluation (White)"), this));
    text->addWidget(m_score);
    text->addWidget(m_depth);
    text->addWidget(m_speed);
    text->addWidget(m_verdict);
    text->addWidget(new QLabel(tr("Expected line:"), this));
    text->addWidget(m_line);
    text->addStretch();
    auto* row = new QHBoxLayout(this);
    row->addLayout(text, 1);
    row->addWidget(m_bar);  // next to the board
    connect(m_line, &QPushButton::clicked, this, &CAnalysisPanel::ToggleLine);
    connect(&m_view, &CKorvexView::StatusChanged, this, &CAnalysisPanel::Refresh);
    connect(&m_timer, &QTimer::timeout, this, &CAnalysisPanel::Poll);
    // m_on is still false, so Clear shows "Off".
    Clear();
}

CAnalysisPanel::~CAnalysisPanel() = default;

bool CAnalysisPanel::Allowed() const {
    return !m_view.IsNetGame() && !m_view.AwaitingReply();
}

// While arranging, the board and the side to move come from the setup; otherwise the history entry
// at Shown() is used, clamped to the last index. Empty history outside setup, or a position
// IsPlayablePosition rejects, gives none.
std::optional<Position> CAnalysisPanel::PositionShown() const {
    const CGame& game = m_view.Game();
    Position p;
    if (game.InSetup()) {
        p.board = ArrangedBoard(game.Position(), game.UserRed());
        p.toMove = BoardSide(game.HumanFirst() ? Side::User : Side::Opponent, game.UserRed());
    } else if (!game.History().empty()) {
        p = BoardPosition(game.History()[std::min(game.Shown(), game.History().size() - 1)]);
    } else {
        return std::nullopt;
    }
    Phrase why;
    if (!IsPlayablePosition(p, why)) return std::nullopt;
    return p;
}

// The LiveAnalysis is made on the first turn-on and kept; its callback runs on the analysis thread
// and only stores the report under the lock, touching no widget.
void CAnalysisPanel::SetOn(bool on) {
    m_on = on;
    if (on && !m_live)
        m_live =
            std::make_unique<LiveAnalysis>([this](std::uint64_t generation, const Analysis& a) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_latest = std::make_pair(generation, a);
            });
    Refresh();
}

void CAnalysisPanel::Refresh() {
    // p is none when the panel is off, the analysis is not allowed, or no playable position is
    // shown; the key is then empty.
    const std::optional<Position> p = m_on && Allowed() ? PositionShown() : std::nullopt;
    const std::string key =
        p ? PositionText(*p) + (IsNormal(m_view.Game().Type()) ? "" : " reverse") : std::string();
    // An unchanged key returns here, so repeated status signals for one position neither clear the
    // display nor restart the thread.
    if (key == m_key) return;
    m_key = key;
    Clear();
    if (!p) {
        // m_live is null if the panel was never turned on.
        if (m_live) m_live->Stop();
        m_timer.stop();
        return;
    }
    m_position = *p;
    // The generation is raised before Show, so every report stored for an older request fails
    // Poll's check.
    m_live->Show(*p, m_view.Game().Type(), ++m_generation);
    const auto verdict = TableVerdictOf(*p, m_view.Game().Type());
    // winner 0 is a draw, above 0 White, below 0 Black.
    if (verdict)
        m_verdict->setText(verdict->winner == 0 ? tr("The endgame tables: a draw")
                           : verdict->winner > 0
                               ? tr("White wins in %1 (endgame tables)").arg(verdict->moves)
                               : tr("Black wins in %1 (endgame tables)").arg(verdict->moves));
    m_timer.start(PollMs);
}

// m_latest is reset under the lock because the thread writes it; a stale report stored afterwards
// still fails Poll's generation check.
void CAnalysisPanel::Clear() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_latest.reset();
    }
    m_shown.reset();
    // The overlay may already be gone with the board.
    if (m_overlay) m_overlay->ShowLine({});
    m_bar->SetScore(std::nullopt);
    m_score->setText(m_on ? "..." : tr("Off"));
    m_depth->clear();
    m_speed->clear();
    m_verdict->clear();
    m_line->setText(QString());
}

void CAnalysisPanel::Poll() {
    std::optional<std::pair<std::uint64_t, Analysis>> latest;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        latest = m_latest;
    }
    // Nothing changes until a report for the current generation exists, nor while no position is
    // keyed.
    if (!latest || latest->first != m_generation || m_key.empty()) return;
    const Analysis& a = latest->second;
    m_shown = a;
    // A decided result fills the bar to the winner's end rather than using its score.
    m_bar->SetScore(a.decided ? (a.score > 0 ? BarRange : -BarRange) : a.score);
    m_score->setText(QString::fromStdString(::ScoreText(a)));
    if (a.decided)
        m_score->setToolTip(a.score > 0 ? tr("White wins by force") : tr("Black wins by force"));
    m_depth->setText(tr("Depth %1").arg(a.depth));
    // The elapsed time is floored at 1 ms against dividing by zero: 50000 nodes in 0 ms read as
    // 50000 thousand a second.
    const double seconds = static_cast<double>(std::max<std::int64_t>(a.milliseconds, 1)) / 1000;
    m_speed->setText(tr("%1 thousand nodes a second")
                         .arg(static_cast<double>(a.nodes) / seconds / 1000, 0, 'f', 0));
    // Four moves a row, so the line fits the panel's width.
    QStringList moves =
        QString::fromStdString(::LineText(m_position, a.line)).split(' ', Qt::SkipEmptyParts);
    // Ten moves make rows of 4, 4 and 2.
    QStringList rows;
    for (qsizetype i = 0; i < moves.size(); i += 4) rows << moves.mid(i, 4).join(' ');
    m_line->setText(rows.join('\n'));
    // A line already drawn follows each new report; a hidden one stays hidden until ToggleLine.
    if (m_overlay && m_overlay->Showing()) m_overlay->ShowLine(a.line);
}

// With no report yet, a click only clears the overlay.
void CAnalysisPanel::ToggleLine() {
    if (!m_overlay) return;
    if (m_overlay->Showing() || !m_shown)
        m_overlay->ShowLine({});
    else
        m_overlay->ShowLine(m_shown->line);
}
