// View > Analysis: the Master thinks without end on the position shown (the user's turn, a
// position looked back at, the board being arranged), never on the computer's turn nor in a
// network game. The panel shows the score in men from White's side and as a bar beside the
// board, the depth, the speed, the expected line (a click draws it on the board) and the
// endgame tables' verdict.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "analysis/LiveAnalysis.h"

class KorvexView;
class LineOverlay;

// The score as a bar: White's share from the bottom.
class EvalBar : public QWidget {
  public:
    explicit EvalBar(QWidget* parent = nullptr);
    void SetScore(std::optional<int> score);  // hundredths of a man, White's side; none: empty

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<int> m_score;
};

class AnalysisPanel : public QWidget {
    Q_OBJECT
  public:
    static constexpr int PanelWidth = 200;

    explicit AnalysisPanel(KorvexView& view, QWidget* parent = nullptr);
    ~AnalysisPanel() override;

    // Whether the analysis may run now: off in a network game and on the computer's turn.
    bool Allowed() const;
    bool IsOn() const { return m_on; }
    void SetOn(bool on);
    // The position or the turn may have changed: think on the new one, or stop.
    void Refresh();
    // Shows what the analysis thread last reported (a timer calls it several times a second).
    void Poll();
    // Draws the expected line on the board, or takes it away.
    void ToggleLine();

    // What is shown, for tests and the window's screenshots.
    QString ScoreText() const { return m_score->text(); }
    QString LineText() const { return m_line->text(); }
    QString VerdictText() const { return m_verdict->text(); }
    bool Thinking() const { return m_live && m_live->Thinking(); }
    std::uint64_t Generation() const { return m_generation; }
    // The last report of the position shown; none yet.
    std::optional<Analysis> Shown() const { return m_shown; }

  private:
    // The position on the board with White at the bottom; none when it cannot be played.
    std::optional<Position> PositionShown() const;
    void Clear();

    KorvexView& m_view;
    bool m_on = false;
    std::string m_key;  // the position being thought on, as text; empty: none
    Position m_position;
    std::uint64_t m_generation = 0;

    mutable std::mutex m_mutex;
    std::optional<std::pair<std::uint64_t, Analysis>> m_latest;  // written by the thread
    std::optional<Analysis> m_shown;

    EvalBar* m_bar;
    QLabel* m_score;
    QLabel* m_depth;
    QLabel* m_speed;
    QLabel* m_verdict;
    QPushButton* m_line;
    QTimer m_timer;
    QPointer<LineOverlay> m_overlay;       // a child of the board, which may go first
    std::unique_ptr<LiveAnalysis> m_live;  // made when first turned on
};
