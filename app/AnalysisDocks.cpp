/*
 * Creates the analysis and review panels and puts each in a hidden dock with no title bar and no
 * dock features. It also answers and runs their two commands. The analysis dock goes on the left;
 * the review dock goes on the right, split under the move list's dock. Query and Run treat
 * ID_ANALYSIS as the analysis and any other id as the review.
 */
#include "app/AnalysisDocks.h"

#include <QDockWidget>
#include <QMainWindow>

#include "view/AnalysisPanel.h"
#include "view/KorvexView.h"
#include "view/ReviewPanel.h"

namespace {

// An empty widget as the title bar hides the dock's title, and with no features the user cannot
// close, move or float it.
QDockWidget* FixedDock(QMainWindow& frame, const char* name, QWidget* content) {
    auto* dock = new QDockWidget(&frame);
    dock->setObjectName(name);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setWidget(content);
    dock->hide();
    return dock;
}

}  // namespace

CAnalysisDocks::CAnalysisDocks(QMainWindow& frame, KorvexView& view, MoveListPanel& moveList,
                               QDockWidget& moveListDock)
    : m_view(view), m_analysis(new AnalysisPanel(view)), m_review(new ReviewPanel(view, moveList)) {
    m_analysisDock = FixedDock(frame, "analysisDock", m_analysis);
    frame.addDockWidget(Qt::LeftDockWidgetArea, m_analysisDock);
    m_reviewDock = FixedDock(frame, "reviewDock", m_review);
    frame.addDockWidget(Qt::RightDockWidgetArea, m_reviewDock);
    // moveListDock must already be in the frame for the review dock to be split under it.
    frame.splitDockWidget(&moveListDock, m_reviewDock, Qt::Vertical);
}

CommandState CAnalysisDocks::Query(int id) const {
    if (id == ID_ANALYSIS)
        return CommandState{!m_view.IsNetGame() || m_analysis->IsOn(), m_analysis->IsOn()};
    return CommandState{m_review->CanStart(), false};
}

void CAnalysisDocks::Run(int id, void (*showMoveList)(QMainWindow&)) {
    if (id == ID_ANALYSIS) {
        const bool on = !m_analysis->IsOn();
        m_analysis->SetOn(on);
        // A window of the player's size keeps its board: it grows or shrinks by the panel.
        auto* frame = static_cast<QMainWindow*>(m_analysisDock->parentWidget());
        // A maximized or full-screen window keeps its size; only a window of the player's size is
        // resized.
        const bool sized = !(frame->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
        // The width is read once and added on show or taken away on hide, so two toggles bring the
        // window back to its width.
        const int width = m_analysisDock->sizeHint().width();
        m_analysisDock->setVisible(on);
        if (sized && frame->isVisible())
            frame->resize(frame->width() + (on ? width : -width), frame->height());
        return;
    }
    if (!m_review->CanStart()) return;
    showMoveList(*static_cast<QMainWindow*>(m_analysisDock->parentWidget()));
    m_reviewDock->show();
    m_review->Start();
}
