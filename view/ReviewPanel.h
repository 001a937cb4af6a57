// Game > Review Game: every position of the game scored by the Master on a background thread
// with the time a position the user sets, a progress bar and Cancel; then an evaluation graph
// (a click on a point shows that position) and the mistakes and blunders marked in the move list.
#pragma once

#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "analysis/GameReview.h"

class KorvexView;
class MoveListPanel;

// The scores of the game's positions as a line, White's lead upwards.
class ReviewGraph : public QWidget {
  public:
    explicit ReviewGraph(QWidget* parent = nullptr);
    // White's score after each entry (0: the start), and the entry shown.
    void SetScores(std::vector<int> scores);
    void SetCurrent(std::size_t index);
    // The entry a point of the graph stands for.
    std::size_t EntryAt(QPoint point) const;
    std::function<void(std::size_t)> onClick;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    double XOf(std::size_t index) const;
    std::vector<int> m_scores;
    std::size_t m_current = 0;
};

class ReviewPanel : public QWidget {
    Q_OBJECT
  public:
    ReviewPanel(KorvexView& view, MoveListPanel& moveList, QWidget* parent = nullptr);
    ~ReviewPanel() override;

    // Whether a review can start: a game with moves, no review running, not in a network game.
    bool CanStart() const;
    // Reviews the game on the board as it stands now.
    void Start();
    void Cancel();
    bool Running() const { return m_thread.joinable(); }
    // Takes the review's progress and, when it is done, its result (a timer calls it; nothing
    // once the result is taken).
    void Poll();
    // The review's thread has finished (for tests, which then Poll).
    bool Finished() const { return m_finished.load(); }
    const std::optional<GameReview>& Review() const { return m_review; }
    void SetSecondsPerPosition(double seconds) { m_seconds->setValue(seconds); }
    // Plies in place of the clock (tests, for the same marks on any machine); 0: the clock.
    void SetDepthPerPosition(int plies) { m_depth = plies; }
    ReviewGraph& Graph() { return *m_graph; }

  signals:
    void Done();

  private:
    void Join();
    void ShowReview();

    KorvexView& m_view;
    MoveListPanel& m_moveList;
    QDoubleSpinBox* m_seconds;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    QLabel* m_summary;
    ReviewGraph* m_graph;
    QTimer m_timer;
    int m_depth = 0;

    std::vector<std::string> m_moves;  // the reviewed game's moves as listed
    ReviewGameInput m_input;
    std::unique_ptr<MasterAnalyst> m_analyst;
    SearchStop m_stop;
    std::atomic<std::size_t> m_done{0};
    std::atomic<std::size_t> m_total{0};
    std::atomic<bool> m_finished{false};
    std::optional<GameReview> m_result;  // the thread's, read once it has finished
    std::optional<GameReview> m_review;  // shown
    std::thread m_thread;
};
