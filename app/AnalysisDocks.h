// The analysis panel (left of the board, its bar against it) and the game review (under the
// move list) as docks of the main window, and their two commands.
#pragma once

#include "view/CommandIds.h"

class AnalysisPanel;
class KorvexView;
class MoveListPanel;
class ReviewPanel;
class QDockWidget;
class QMainWindow;

class CAnalysisDocks {
  public:
    CAnalysisDocks(QMainWindow& frame, KorvexView& view, MoveListPanel& moveList,
                   QDockWidget& moveListDock);

    static bool Owns(int id) { return id == ID_ANALYSIS || id == ID_REVIEW_GAME; }
    CommandState Query(int id) const;
    // showMoveList: the review's marks are read in the move list, which it shows.
    void Run(int id, void (*showMoveList)(QMainWindow&));

    AnalysisPanel& Analysis() const { return *m_analysis; }
    ReviewPanel& Review() const { return *m_review; }

  private:
    KorvexView& m_view;
    AnalysisPanel* m_analysis;
    ReviewPanel* m_review;
    QDockWidget* m_analysisDock;
    QDockWidget* m_reviewDock;
};
