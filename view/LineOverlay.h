// The analysis's expected line drawn over the board as numbered arrows, the game untouched.
#pragma once

#include <QWidget>
#include <vector>

#include "rules/MovePath.h"

class KorvexView;

class LineOverlay : public QWidget {
  public:
    explicit LineOverlay(KorvexView& view);
    // The moves in the board's numbering (White at the bottom); empty hides the arrows.
    void ShowLine(const std::vector<MovePath>& line);
    bool Showing() const { return !m_line.empty(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    KorvexView& m_view;
    std::vector<MovePath> m_line;
};
