// Options > Endgame Tables: builds the Master's endgame tables onto disk on a thread of its own,
// with the time it will take, a progress bar and Cancel; the window stays in play meanwhile.
#pragma once

#include <QDialog>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;

class EndgameDialog : public QDialog {
    Q_OBJECT
  public:
    // pieces and directory: what to build where (the program: 5, the user's data folder).
    EndgameDialog(QWidget* parent, int pieces, std::string directory);
    // Stops a build in progress and waits for its thread (a stop is seen within a moment).
    ~EndgameDialog() override;

    void StartBuild();
    void CancelBuild();
    bool Building() const { return m_thread.joinable() && !m_finished; }

  signals:
    // The build has ended: complete, or stopped (by Cancel, or a file that could not be
    // written; the reason is in the dialog's text).
    void BuildEnded(bool complete);

  private:
    void ShowProgress(double share, const QString& material);
    void Finish(bool complete, const QString& text);
    QString Estimate() const;

    int m_pieces;
    std::string m_directory;
    QLabel* m_text = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_build = nullptr;
    QPushButton* m_close = nullptr;
    std::atomic<bool> m_stop{false};
    bool m_finished = false;
    std::thread m_thread;
};
