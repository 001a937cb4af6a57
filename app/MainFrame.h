// The main window: the frame round the game window, with the menu bar; resized, maximized or
// full screen, the board fills what room it gets.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/AnalysisDocks.h"

class GameStatusBar;
class KorvexView;
class MoveListPanel;
class QDockWidget;
class QAction;
class QActionGroup;
class QMenu;
struct MenuNode;

class MainFrame : public QMainWindow {
    Q_OBJECT
  public:
    // Runs the commands the game window does not own (file, help, exit); true when handled.
    using CommandHandler = std::function<bool(int id)>;

    MainFrame(KorvexView* view, CommandHandler appCommands);
    ~MainFrame() override;

    KorvexView* GetView() const { return m_view; }
    QAction* ActionFor(int id) const;

    // Asks the game window for the state of every command; runs before a menu opens and before
    // a shortcut is matched, so a disabled command never fires.
    void UpdateCommandStates();
    // Runs a command as the menu would: refreshed first, ignored when disabled.
    void ExecuteCommand(int id);

    // The File menu's recent files, most recent first, numbered above Exit; commands
    // ID_FILE_MRU_FILE1 and on, available when Open is.
    void SetRecentFiles(const QStringList& files);
    GameStatusBar* StatusBar() const { return m_status; }
    // The move list to the right of the board: shown, the window grows by its width.
    void ShowMoveList(bool shown);
    bool MoveListShown() const;
    MoveListPanel* MoveList() const { return m_moveList; }
    CAnalysisDocks& AnalysisDocks() const { return *m_analysisDocks; }

    // Centred; at the top when the screen is 600 pixels high or less.
    static QPoint WindowPosition(const QRect& screen, const QSize& window);
    // Sized to show the board at its nominal size, but never larger than the screen's free room,
    // and placed on it.
    void PlaceOnScreen();
    // wanted cut down to what fits in available (the screen's room less the window's frame).
    static QSize FitOnScreen(QSize available, QSize wanted);
    void SetFullScreen(bool on);

  signals:
    // Any command has run, from the menu or a shortcut.
    void CommandDone(int id);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AddItems(QMenu* menu, const std::vector<MenuNode>& items);
    QAction* MakeAction(const MenuNode& node);
    void OnTriggered(int id);
    void UpdateStatus();
    QSize FittedSize(QSize wanted) const;

    KorvexView* m_view;
    CommandHandler m_appCommands;
    std::map<int, QAction*> m_actions;
    std::map<int, QString> m_defaultTexts;
    // The exclusive choices (levels, game type, colours, who goes first), by their first id.
    std::map<int, QActionGroup*> m_groups;
    QMenu* m_fileMenu = nullptr;
    QAction* m_exitAction = nullptr;
    std::vector<QAction*> m_recentActions;  // the files, then their separator
    GameStatusBar* m_status;
    MoveListPanel* m_moveList;
    QDockWidget* m_moveListDock;
    std::unique_ptr<CAnalysisDocks> m_analysisDocks;
};
