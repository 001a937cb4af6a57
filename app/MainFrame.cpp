#include "app/MainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "app/GameStatusBar.h"
#include "app/MenuTable.h"
#include "view/CommandIds.h"
#include "view/KorvexView.h"
#include "view/MoveListPanel.h"

MainFrame::MainFrame(KorvexView* view, CommandHandler appCommands)
    : m_view(view), m_appCommands(std::move(appCommands)) {
    setObjectName("mainFrame");
    setWindowTitle(QCoreApplication::translate("CGame", "Korvex:    your turn"));
    setCentralWidget(m_view);
    // The status bar goes under the board; the board takes whatever room the window has.
    m_status = new GameStatusBar(this);
    setStatusBar(m_status);
    connect(m_view, &KorvexView::StatusChanged, this, &MainFrame::UpdateStatus);
    connect(m_view, &KorvexView::MoveRefused, m_status, &GameStatusBar::ShowRefusal);
    // The move list docks to the right, fixed in place; hidden, the window is the board alone.
    m_moveList = new MoveListPanel(*m_view);
    m_moveListDock = new QDockWidget(this);
    m_moveListDock->setObjectName("moveListDock");
    m_moveListDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_moveListDock->setTitleBarWidget(new QWidget(m_moveListDock));
    m_moveListDock->setWidget(m_moveList);
    addDockWidget(Qt::RightDockWidgetArea, m_moveListDock);
    m_moveListDock->hide();
    m_analysisDocks =
        std::make_unique<CAnalysisDocks>(*this, *m_view, *m_moveList, *m_moveListDock);

    for (const MenuNode& top : MenuBarLayout()) {
        QMenu* menu = menuBar()->addMenu(MenuTable::tr(top.text));
        AddItems(menu, top.children);
    }
    for (const Accelerator& acc : ExtraAccelerators()) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(acc.shortcut));
        const int id = acc.id;
        connect(action, &QAction::triggered, this, [this, id] { OnTriggered(id); });
        addAction(action);
        m_actions[id] = action;
    }
    qApp->installEventFilter(this);
    UpdateCommandStates();
    UpdateStatus();
}

MainFrame::~MainFrame() {
    qApp->removeEventFilter(this);
}

void MainFrame::AddItems(QMenu* menu, const std::vector<MenuNode>& items) {
    menu->setToolTipsVisible(true);  // the reasons entries are off
    connect(menu, &QMenu::aboutToShow, this, &MainFrame::UpdateCommandStates);
    for (const MenuNode& node : items) {
        if (!node.text) {
            menu->addSeparator();
        } else if (node.id == 0) {
            AddItems(menu->addMenu(MenuTable::tr(node.text)), node.children);
        } else {
            menu->addAction(MakeAction(node));
            if (node.id == ID_APP_EXIT) {
                m_fileMenu = menu;
                m_exitAction = ActionFor(ID_APP_EXIT);
            }
        }
    }
}

namespace {

// The first id of the exclusive choice id belongs to, or 0.
int ExclusiveGroupOf(int id) {
    if (LevelOfCommand(id) != 0) return ID_LEVEL_1;
    for (const auto& [first, second] :
         {std::pair{ID_NORMAL_GAME, ID_REVERSE_GAME}, std::pair{ID_HUMAN_RED, ID_HUMAN_GREEN},
          std::pair{ID_HUMAN_FIRST, ID_COMPUTER_FIRST}, std::pair{ID_PLAY_WHITE, ID_PLAY_BLACK}})
        if (id == first || id == second) return first;
    return 0;
}

}  // namespace

QAction* MainFrame::MakeAction(const MenuNode& node) {
    auto* action = new QAction(MenuTable::tr(node.text), this);
    action->setCheckable(node.checkable);
    if (const int group = ExclusiveGroupOf(node.id); group != 0 && node.checkable) {
        QActionGroup*& actions = m_groups[group];
        if (!actions) actions = new QActionGroup(this);
        actions->addAction(action);
    }
    if (node.shortcut) action->setShortcut(QKeySequence(node.shortcut));
    const int id = node.id;
    connect(action, &QAction::triggered, this, [this, id] { OnTriggered(id); });
    m_actions[id] = action;
    m_defaultTexts[id] = MenuTable::tr(node.text);
    return action;
}

QAction* MainFrame::ActionFor(int id) const {
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void MainFrame::UpdateCommandStates() {
    for (const auto& [id, action] : m_actions) {
        const bool recent = id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4;
        const CommandState state = id == ID_MOVE_LIST         ? CommandState{true, MoveListShown()}
                                   : CAnalysisDocks::Owns(id) ? m_analysisDocks->Query(id)
                                   : id == ID_FULL_SCREEN
                                       ? CommandState{true, isFullScreen()}
                                       : m_view->QueryCommand(recent ? ID_FILE_OPEN : id);
        action->setEnabled(state.enabled);
        // Hovered, an entry that is off says why.
        action->setToolTip(!state.enabled && state.whyNot
                               ? QCoreApplication::translate("Availability", state.whyNot)
                               : QString());
        if (action->isCheckable()) action->setChecked(state.checked);
        const auto text = m_defaultTexts.find(id);
        if (text != m_defaultTexts.end())
            action->setText(state.text && *state.text ? MenuTable::tr(state.text) : text->second);
    }
}

void MainFrame::ExecuteCommand(int id) {
    UpdateCommandStates();
    QAction* action = ActionFor(id);
    if (action && action->isEnabled()) OnTriggered(id);
}

void MainFrame::OnTriggered(int id) {
    if (m_appCommands && m_appCommands(id)) {
        // handled by the application
    } else if (id == ID_APP_EXIT) {
        close();
    } else if (id == ID_MOVE_LIST) {
        ShowMoveList(!MoveListShown());
    } else if (id == ID_FULL_SCREEN) {
        SetFullScreen(!isFullScreen());
    } else if (CAnalysisDocks::Owns(id)) {
        m_analysisDocks->Run(
            id, [](QMainWindow& frame) { static_cast<MainFrame&>(frame).ShowMoveList(true); });
    } else {
        m_view->OnCommand(id);
    }
    // A checkable action flips itself when chosen; the game window has the last word.
    UpdateCommandStates();
    UpdateStatus();
    emit CommandDone(id);
}

void MainFrame::UpdateStatus() {
    const int level = LevelNumber(m_view->Options().level.load());
    const QAction* levelAction = ActionFor(LevelCommand(level));
    m_status->Refresh(*m_view, levelAction ? levelAction->text() : QString::number(level));
}

void MainFrame::ShowMoveList(bool shown) {
    const bool was = MoveListShown();
    const int boardWidth = m_view->width();
    m_moveListDock->setVisible(shown);
    if (QAction* action = ActionFor(ID_MOVE_LIST)) action->setChecked(shown);
    if (!isVisible()) {
        adjustSize();
        return;
    }
    // A window of the player's size keeps its board: it widens or narrows by what the list takes
    // or gives back, within the screen. Maximized or full screen, the board makes room instead.
    if (shown == was || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    layout()->activate();
    resize(FittedSize(QSize(width() + boardWidth - m_view->width(), height())));
    layout()->activate();  // the board's new place is known at once, not at the next event
}

QSize MainFrame::FittedSize(QSize wanted) const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return wanted;
    // The frame's decoration counts too; until shown it is not known, and the margin stands in.
    const QSize decoration = isVisible() ? frameGeometry().size() - size() : QSize(16, 40);
    return FitOnScreen(screen->availableGeometry().size() - decoration, wanted);
}

QSize MainFrame::FitOnScreen(QSize available, QSize wanted) {
    return wanted.boundedTo(available).expandedTo(QSize(1, 1));
}

// Only the full-screen flag changes: a maximized window leaving full screen is maximized again.
void MainFrame::SetFullScreen(bool on) {
    setWindowState(on ? windowState() | Qt::WindowFullScreen
                      : windowState() & ~Qt::WindowFullScreen);
}

bool MainFrame::MoveListShown() const {
    return !m_moveListDock->isHidden();
}

void MainFrame::SetRecentFiles(const QStringList& files) {
    for (QAction* action : m_recentActions) {
        m_actions.erase(action->data().toInt());
        delete action;
    }
    m_recentActions.clear();
    if (!m_fileMenu || files.isEmpty()) return;
    const int count =
        std::min<int>(static_cast<int>(files.size()), ID_FILE_MRU_FILE4 - ID_FILE_MRU_FILE1 + 1);
    for (int i = 0; i < count; ++i) {
        // The name is shown, the whole path in the status bar; an ampersand in a name is no
        // mnemonic.
        QString name = QFileInfo(files[i]).fileName();
        auto* action = new QAction(QString("&%1 %2").arg(i + 1).arg(name.replace('&', "&&")), this);
        action->setStatusTip(files[i]);
        const int id = ID_FILE_MRU_FILE1 + i;
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { OnTriggered(id); });
        m_fileMenu->insertAction(m_exitAction, action);
        m_actions[id] = action;
        m_recentActions.push_back(action);
    }
    QAction* separator = m_fileMenu->insertSeparator(m_exitAction);
    separator->setData(0);
    m_recentActions.push_back(separator);
    UpdateCommandStates();
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        UpdateCommandStates();
    return QMainWindow::eventFilter(watched, event);
}

QPoint MainFrame::WindowPosition(const QRect& screen, const QSize& window) {
    const int x = (screen.width() - window.width()) / 2;
    const int y = screen.height() > 600 ? (screen.height() - window.height()) / 2 : 0;
    return screen.topLeft() + QPoint(x, y);
}

void MainFrame::PlaceOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    // Never larger than the screen's free room: a large scale factor shrinks the board instead
    // of pushing its bottom row and the status bar off the screen.
    resize(FittedSize(sizeHint()));
    // The frame's decoration is known only once shown; until then count the client area and menu.
    const QSize outer = frameGeometry().size().expandedTo(size());
    const QRect available = screen->availableGeometry();
    move(WindowPosition(available, outer));
}
