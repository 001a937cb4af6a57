/*
 * Draws the review's score graph and runs a game review off the interface thread. Start copies the
 * game's start position and parsed moves into the input, launches a thread that calls ReviewGame,
 * and starts a timer; the thread reports progress through atomics and sets a finished flag. On
 * each tick, Poll updates the bar and, once the flag is set, joins the thread before taking its
 * result. ShowReview then feeds the scores to the graph and the marks to the move list. Cancel and
 * the destructor request a stop and join first.
 */
#include "view/ReviewPanel.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/ReviewText.h"
#include "game/BoardSides.h"
#include "rules/MakeMove.h"
#include "view/KorvexView.h"
#include "view/MoveListPanel.h"

namespace {

constexpr int PollMs = 100;
// The graph shows leads up to this many hundredths of a man; a forced result touches the edge.
constexpr int GraphRange = 300;

}  // namespace

CReviewGraph::CReviewGraph(QWidget* parent) : QWidget(parent) {
    setObjectName("reviewGraph");
    setMinimumHeight(110);
    setCursor(Qt::PointingHandCursor);
}

void CReviewGraph::SetScores(std::vector<int> scores) {
    m_scores = std::move(scores);
    update();
}

void CReviewGraph::SetCurrent(std::size_t index) {
    m_current = index;
    update();
}

// Entries spread evenly between 4-pixel margins, and last is at least 1 so a single score does not
// divide by zero. With width 208 and 11 scores, entry 5 lands at 4 + 200 * 5 / 10 = 104.
double CReviewGraph::XOf(std::size_t index) const {
    const double last = std::max<double>(1, static_cast<double>(m_scores.size()) - 1);
    return 4 + (width() - 8) * static_cast<double>(index) / last;
}

// Inverts XOf and rounds to the nearest entry, clamped to the first and last. With width 208 and
// 11 scores, x 104 gives 5.0, then 5; x 113 gives 5.45, still 5.
std::size_t CReviewGraph::EntryAt(QPoint point) const {
    if (m_scores.empty()) return 0;
    const double last = std::max<double>(1, static_cast<double>(m_scores.size()) - 1);
    const double at = (point.x() - 4) * last / std::max(1, width() - 8);
    return static_cast<std::size_t>(std::clamp(at + 0.5, 0.0, last));
}

void CReviewGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(60, 60, 60));
    const double middle = height() / 2.0;
    // Scores are clamped to plus or minus GraphRange and scaled so the limit sits 4 pixels from
    // the edge, positive upwards. At height 110 the middle is 55, and a score of 150 gives 55 -
    // 150 * 51 / 300 = 29.5.
    const auto yOf = [&](int score) {
        return middle - std::clamp(score, -GraphRange, GraphRange) * (middle - 4) / GraphRange;
    };
    // With no scores only the background is painted.
    if (m_scores.empty()) return;
    // White's lead filled light from the middle line, Black's dark.
    QPainterPath area(QPointF(XOf(0), middle));
    for (std::size_t i = 0; i < m_scores.size(); ++i) area.lineTo(XOf(i), yOf(m_scores[i]));
    // Dropping back to the middle at the last point and closing makes the filled area lie between
    // the curve and the middle line.
    area.lineTo(XOf(m_scores.size() - 1), middle);
    area.closeSubpath();
    painter.fillPath(area, QColor(235, 235, 225, 170));
    painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    painter.drawLine(QPointF(0, middle), QPointF(width(), middle));
    painter.setPen(QPen(QColor(255, 190, 0), 2));
    painter.drawLine(QPointF(XOf(m_current), 0), QPointF(XOf(m_current), height()));
}

void CReviewGraph::mousePressEvent(QMouseEvent* event) {
    if (onClick && !m_scores.empty()) onClick(EntryAt(event->position().toPoint()));
}

CReviewPanel::CReviewPanel(CKorvexView& view, CMoveListPanel& moveList, QWidget* parent)
    : QWidget(parent), m_view(view), m_moveList(moveList) {
    setObjectName("reviewPanel");
    m_seconds = new QDoubleSpinBox(this);
    m_seconds->setObjectName("reviewSeconds");
    m_seconds->setRange(0.1, 60);
    m_seconds->setSingleStep(0.1);
    m_seconds->setDecimals(1);
    m_seconds->setValue(ReviewDefaultSeconds);
    m_seconds->setSuffix(tr(" s"));
    m_progress = new QProgressBar(this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    m_graph = new CReviewGraph(this);
    auto* settings = new QHBoxLayout;
    settings->addWidget(new QLabel(tr("Time a position:"), this));
    settings->addWidget(m_seconds);
    auto* running = new QHBoxLayout;
    running->addWidget(m_progress, 1);
    running->addWidget(m_cancel);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->addLayout(settings);
    column->addLayout(running);
    column->addWidget(m_summary);
    column->addWidget(m_graph, 1);
    m_progress->hide();
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &CReviewPanel::Cancel);
    connect(&m_timer, &QTimer::timeout, this, &CReviewPanel::Poll);
    // A graph click goes through the move list, so it shows a position the same way as clicking a
    // move.
    m_graph->onClick = [this](std::size_t index) { m_moveList.ClickEntry(index); };
    // Every status change moves the graph's marker to the entry the board shows.
    connect(&m_view, &CKorvexView::StatusChanged, this,
            [this] { m_graph->SetCurrent(m_view.Game().Shown()); });
}

// The thread uses this object's members, so it is stopped and joined before they are destroyed.
CReviewPanel::~CReviewPanel() {
    m_stop.RequestCancel();
    Join();
}

// More than one history entry means at least one move after the start position; setup mode is
// excluded.
bool CReviewPanel::CanStart() const {
    return !Running() && !m_view.IsNetGame() && m_view.Game().History().size() > 1 &&
           !m_view.Game().InSetup();
}

void CReviewPanel::Start() {
    if (!CanStart()) return;
    const auto& history = m_view.Game().History();
    m_input = ReviewGameInput{BoardPosition(history.front()), {}, m_view.Game().Type()};
    m_moves.clear();
    for (std::size_t i = 1; i < history.size(); ++i) {
        MovePath path;
        // A move that fails to parse ends Start before the thread, timer or progress bar is
        // started.
        if (!PathFromString(BoardMove(history[i]), path)) return;
        m_input.moves.push_back(path);
        // Each move's text is built against the board before it, entry i - 1.
        m_moves.push_back(MoveText(path, BoardPosition(history[i - 1]).board));
    }
    if (!m_analyst) m_analyst = std::make_unique<MasterAnalyst>();
    m_stop.ClearRequests();
    m_done = 0;
    // Every position is scored, the start included: three moves make four.
    m_total = m_input.moves.size() + 1;
    m_finished = false;
    m_result.reset();
    m_progress->setRange(0, static_cast<int>(m_total));
    m_progress->setValue(0);
    m_progress->show();
    m_cancel->show();
    m_summary->setText(tr("Reviewing the game..."));
    // A depth set for tests replaces the clock, so the seconds are passed as 0; otherwise the
    // depth is 0 and the spin box's seconds apply.
    const AnalysisBudget budget{m_depth > 0 ? 0 : m_seconds->value(), m_depth};
    // The thread writes m_result before setting m_finished, and the interface thread reads
    // m_result only after joining.
    m_thread = std::thread([this, budget] {
        m_result = ReviewGame(m_input, budget, m_stop, *m_analyst,
                              [this](std::size_t done, std::size_t) { m_done = done; });
        m_finished = true;
    });
    m_timer.start(PollMs);
}

void CReviewPanel::Cancel() {
    if (!Running()) return;
    // Requesting the stop before joining lets the search end early instead of running on; whatever
    // the thread left in m_result is not shown, and Start clears it next time.
    m_stop.RequestCancel();
    Join();
    m_timer.stop();
    m_progress->hide();
    m_cancel->hide();
    m_summary->setText(tr("Review cancelled."));
    emit Done();
}

void CReviewPanel::Join() {
    if (m_thread.joinable()) m_thread.join();
}

void CReviewPanel::Poll() {
    // Taken once: the timer and a caller may both ask after the end.
    if (!Running()) return;
    m_progress->setValue(static_cast<int>(m_done.load()));
    if (!m_finished.load()) return;
    // Joining makes Running false, so later calls return at the top. It also ensures the thread's
    // write to m_result is complete before it is moved.
    Join();
    m_timer.stop();
    m_progress->hide();
    m_cancel->hide();
    m_review = std::move(m_result);
    m_result.reset();
    ShowReview();
    emit Done();
}

void CReviewPanel::ShowReview() {
    if (!m_review) return;
    std::vector<int> scores;
    for (const Analysis& a : m_review->positions) scores.push_back(a.score);
    m_graph->SetScores(std::move(scores));
    m_graph->SetCurrent(m_view.Game().Shown());
    std::vector<QString> marks, tips;
    int mistakes = 0, blunders = 0;
    for (std::size_t i = 0; i < m_review->moves.size(); ++i) {
        const ReviewedMove& m = m_review->moves[i];
        marks.push_back(QString::fromStdString(MarkText(m.mark)));
        QString tip;
        if (m.mark != MoveMark::None && m.best) {
            // The board before move i, replayed from the start with the side to move alternating,
            // so the better move's text reads against the right position.
            const Board before = [&] {
                Position p = m_input.start;
                for (std::size_t k = 0; k < i; ++k) {
                    ApplyMove(p.board, m_input.moves[k], p.toMove);
                    p.toMove = p.toMove == Side::User ? Side::Opponent : Side::User;
                }
                return p.board;
            }();
            // The loss is in hundredths of a man: a loss of 150 shows as 1.50.
            tip = (m.mark == MoveMark::Blunder ? tr("Blunder: loses %1 men; better %2")
                                               : tr("Mistake: loses %1 men; better %2"))
                      .arg(static_cast<double>(m.loss) / 100, 0, 'f', 2)
                      .arg(QString::fromStdString(MoveText(*m.best, before)));
            (m.mark == MoveMark::Blunder ? blunders : mistakes) += 1;
        }
        tips.push_back(tip);
    }
    // The listed move texts go with the marks, so the list can show them only while its moves
    // still begin with the reviewed ones.
    m_moveList.SetMarks(m_moves, marks, tips);
    // The question marks are written with a backslash so the source never holds the trigraph that
    // turns two question marks and a parenthesis into a bracket.
    m_summary->setText(tr("Mistakes (?): %1, blunders (?\?): %2").arg(mistakes).arg(blunders));
}
