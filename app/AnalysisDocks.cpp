#include "app/AnalysisDocks.h"

#include <QDockWidget>
#include <QMainWindow>

#include "view/AnalysisPanel.h"
#include "view/KorvexView.h"
#include "view/ReviewPanel.h"

namespace {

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

CAnalysisDocks::CAnalysisDocks(QMainWindow& frame, CKorvexView& view, CMoveListPanel& moveList,
                               QDockWidget& moveListDock)
    : m_view(view),
      m_analysis(new CAnalysisPanel(view)),
      m_review(new CReviewPanel(view, moveList)) {
    m_analysisDock = FixedDock(frame, "analysisDock", m_analysis);
    frame.addDockWidget(Qt::LeftDockWidgetArea, m_analysisDock);
    m_reviewDock = FixedDock(frame, "reviewDock", m_review);
    frame.addDockWidget(Qt::RightDockWidgetArea, m_reviewDock);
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
        m_analysisDock->setVisible(on);
        return;
    }
    if (!m_review->CanStart()) return;
    showMoveList(*static_cast<QMainWindow*>(m_analysisDock->parentWidget()));
    m_reviewDock->show();
    m_review->Start();
}
