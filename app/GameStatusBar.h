// The status bar under the board: whose turn it is, the network state, the level and the game
// type, and for a few seconds why a piece went back.
#pragma once

#include <QStatusBar>

class KorvexView;
class QLabel;

class GameStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    static constexpr int RefusalMs = 5000;

    explicit GameStatusBar(QWidget* parent = nullptr);

    // levelName: the checked level's menu text, e.g. "5 Hard".
    void Refresh(const KorvexView& view, const QString& levelName);
    // Shown in place of the turn for a few seconds.
    void ShowRefusal(const QString& why);

    QString TurnText() const;
    QString LevelText() const;
    QString GameTypeText() const;
    QString NetText() const;

  private:
    QLabel* m_turn;
    QLabel* m_level;
    QLabel* m_type;
    QLabel* m_net;  // the network state, hidden when not networking
};
