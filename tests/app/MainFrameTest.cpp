// The main window: its menu bar, shortcuts, command states and size.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <memory>
#include <vector>

#include "app/MainFrame.h"
#include "tests/support/RecordedSeams.h"
#include "tests/support/SoundDoubles.h"
#include "view/CommandIds.h"
#include "view/ComputerPlayer.h"
#include "view/KorvexView.h"
#include "view/MoveListPanel.h"

namespace {

// A computer that thinks for ever, so a reply stays awaited.
class SilentPlayer : public ComputerPlayer {
  public:
    // Hands out a fresh id and never delivers a move, so the computer's turn lasts until the test
    // ends.
    std::uint64_t StartComputerMove() override { return ++m_id; }
    // Counts requests so a test can see whether a press of H reached the computer.
    std::uint64_t StartHint() override {
        ++hints;
        return ++m_id;
    }
    void StopComputerMove() override {}
    // Counts calls so a test can see whether Space reached the computer.
    void MoveNow() override { ++moveNows; }
    int moveNows = 0;
    int hints = 0;

  private:
    std::uint64_t m_id = 0;
};

// A frame around a real view whose computer is a SilentPlayer. File commands are caught by a
// recording callback instead of running.
struct FrameHarness {
    FrameHarness() : board(InitialBoard()) {
        // The factory records each computer it makes in player, so tests reach the one the view is
        // using at that moment.
        auto* view = new KorvexView(
            game,
            [this](const Board*, const ThinkOptions*, ThinkingThread::Deliver) {
                auto silent = std::make_unique<SilentPlayer>();
                player = silent.get();
                return silent;
            },
            RecordedSeams(sounds));
        // Exit and any id outside the range ID_FILE_NEW to ID_FILE_MRU_FILE4 get false and are not
        // recorded. Ids inside that range are recorded and reported as handled, so Open and Save
        // show no dialogs.
        frame = std::make_unique<MainFrame>(view, [this](int id) {
            if (id == ID_APP_EXIT || id < ID_FILE_NEW || id > ID_FILE_MRU_FILE4) return false;
            shellCommands.push_back(id);
            return true;
        });
        view->StartGameOnBoard();
        frame->show();
        // Window shortcuts only fire in the active window, so Press would do nothing until the
        // frame is active.
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    KorvexView* view() const { return frame->GetView(); }
    // The user plays 21-17 (c3-d4), and the computer starts thinking.
    void UserMoves() {
        // A press on square 21 and a release on square 17 drag the man; the computer then starts
        // its reply.
        view()->OnLButtonDown(view()->SquareCentre(21));
        view()->OnLButtonUp(view()->SquareCentre(17));
        ASSERT_TRUE(view()->AwaitingReply());
    }
    // Sends only the first key combination of the sequence, with its modifiers. "Ctrl+O" becomes
    // the key O with Ctrl held.
    void Press(const char* keys) {
        const QKeySequence seq(keys);
        QTest::keyClick(frame.get(), seq[0].key(), seq[0].keyboardModifiers());
    }

    RecordingSoundPlayer sounds;
    Board board;
    CGame game{board};
    // Null until the view first asks the factory for a computer.
    SilentPlayer* player = nullptr;
    std::unique_ptr<MainFrame> frame;
    std::vector<int> shellCommands;
};

// One flattened menu entry. For an entry read from the menu, id stays 0 and action points at the
// QAction.
struct Row {
    QString path;  // menu titles and the item's text, joined by '/'
    int id;
    QString shortcut;
    bool checkable;
    // Set only for real items read from the menu. Separators and the expected rows keep null.
    QAction* action = nullptr;
};

// Walks the menu depth first and joins titles into the path, as in "&Game/&Difficulty Level/1
// Novice". A separator becomes prefix + "/-" and a submenu adds its title to the prefix.
void Collect(QMenu* menu, const QString& prefix, std::vector<Row>& rows) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            rows.push_back({prefix + "/-", 0, {}, false});
        } else if (a->menu()) {
            Collect(a->menu(), prefix + "/" + a->text(), rows);
        } else {
            rows.push_back(
                {prefix + "/" + a->text(), 0, a->shortcut().toString(), a->isCheckable(), a});
        }
    }
}

}  // namespace

// The expected rows are in menu order, so an item added, removed or moved fails the size check or
// the path at its index.
TEST(MainFrame, MenuBarHoldsEveryItemWithItsCommandAndShortcut) {
    FrameHarness h;
    const std::vector<Row> expected = {
        {"&File/&Open...", ID_FILE_OPEN, "Ctrl+O", false},
        {"&File/&Save", ID_FILE_SAVE, "Ctrl+S", false},
        {"&File/Save &As...", ID_FILE_SAVE_AS, "", false},
        {"&File/-", 0, "", false},
        {"&File/&Copy Position", ID_COPY_POSITION, "Ctrl+C", false},
        {"&File/&Paste Position", ID_PASTE_POSITION, "Ctrl+V", false},
        {"&File/-", 0, "", false},
        {"&File/E&xit", ID_APP_EXIT, "Ctrl+Q", false},
        {"&Game/&New Game", ID_NEW_GAME, "F2", false},
        {"&Game/New Game &As/&White (red, first to move)", ID_PLAY_WHITE, "", true},
        {"&Game/New Game &As/&Black (green)", ID_PLAY_BLACK, "", true},
        {"&Game/Move &Now", ID_MOVE_NOW, "Space", false},
        {"&Game/&Hint", ID_HINT, "H", false},
        {"&Game/Re&view Game", ID_REVIEW_GAME, "", false},
        {"&Game/&Difficulty Level/1 Novice", ID_LEVEL_1, "", true},
        {"&Game/&Difficulty Level/2 Beginner", ID_LEVEL_1 + 1, "", true},
        {"&Game/&Difficulty Level/3 Easy", ID_LEVEL_1 + 2, "", true},
        {"&Game/&Difficulty Level/4 Medium", ID_LEVEL_1 + 3, "", true},
        {"&Game/&Difficulty Level/5 Hard", ID_LEVEL_1 + 4, "", true},
        {"&Game/&Difficulty Level/6 Challenge", ID_LEVEL_1 + 5, "", true},
        {"&Game/&Difficulty Level/7 Champion", ID_LEVEL_7, "", true},
        {"&Game/&Difficulty Level/8 Master", ID_LEVEL_8, "", true},
        {"&Game/Set &Time Limit...", ID_TIME_LIMIT, "", false},
        {"&Game/Take &Back", ID_TAKE_BACK, "Ctrl+Z", false},
        {"&Game/&Replay", ID_REPLAY, "Ctrl+Y", false},
        {"&Game/&Setup Board/&Arrange Pieces", ID_ARRANGE_PIECES, "", false},
        {"&Game/&Setup Board/Human &Color/&Red", ID_HUMAN_RED, "", true},
        {"&Game/&Setup Board/Human &Color/&Green", ID_HUMAN_GREEN, "", true},
        {"&Game/&Setup Board/&First To Go/&Human", ID_HUMAN_FIRST, "", true},
        {"&Game/&Setup Board/&First To Go/&Computer", ID_COMPUTER_FIRST, "", true},
        {"&Game/S&witch Sides", ID_SWITCH_SIDES, "", false},
        {"&Game/&Game Type/&Korvex", ID_NORMAL_GAME, "", true},
        {"&Game/&Game Type/&Reverse Korvex", ID_REVERSE_GAME, "", true},
        {"&Game/Conserve Memory", ID_CONSERVE_MEMORY, "", true},
        {"&Game/Master &Threads/1", ID_THREADS_1, "", true},
        {"&Game/Master &Threads/2", ID_THREADS_1 + 1, "", true},
        {"&Game/Master &Threads/3", ID_THREADS_1 + 2, "", true},
        {"&Game/Master &Threads/4", ID_THREADS_1 + 3, "", true},
        {"&Game/Master &Threads/5", ID_THREADS_1 + 4, "", true},
        {"&Game/Master &Threads/6", ID_THREADS_1 + 5, "", true},
        {"&Game/Master &Threads/7", ID_THREADS_1 + 6, "", true},
        {"&Game/Master &Threads/8", ID_THREADS_LAST, "", true},
        {"&Game/&Endgame Tables...", ID_ENDGAME_TABLES, "", false},
        {"&Game/&Play Sounds", ID_PLAY_SOUNDS, "", true},
        {"&Game/Show &Last Move", ID_SHOW_LAST_MOVE, "", true},
        {"&View/&Move List", ID_MOVE_LIST, "", true},
        {"&View/&Analysis", ID_ANALYSIS, "A", true},
        {"&View/-", 0, "", false},
        {"&View/&Coordinates", ID_COORDINATES, "", true},
        {"&View/&Flip Board", ID_FLIP_BOARD, "", true},
        {"&View/Show &Possible Moves", ID_SHOW_TARGETS, "", true},
        {"&View/-", 0, "", false},
        {"&View/F&ull Screen", ID_FULL_SCREEN, "F11", true},
        {"&Network/&Create Game", ID_CREATE_GAME, "", false},
        {"&Network/C&onnect to a Game", ID_CONNECT_GAME, "", false},
        {"&Network/Offer a &Tie", ID_OFFER_TIE, "", false},
        {"&Network/&End Networking", ID_END_NETWORKING, "", false},
        {"&Help/&Get Help", ID_GET_HELP, "F1", false},
        {"&Help/&About Korvex...", ID_APP_ABOUT, "", false},
    };
    std::vector<Row> actual;
    // The text of each top-level action is its menu's title and starts that menu's paths.
    for (QAction* top : h.frame->menuBar()->actions()) Collect(top->menu(), top->text(), actual);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Row& e = expected[i];
        EXPECT_EQ(actual[i].path, e.path) << i;
        EXPECT_EQ(actual[i].shortcut, e.shortcut) << qPrintable(e.path);
        EXPECT_EQ(actual[i].checkable, e.checkable) << qPrintable(e.path);
        // Separators have id 0 and are skipped. For the others, ActionFor must return the very
        // QAction found in the menu.
        if (e.id != 0) {
            EXPECT_EQ(h.frame->ActionFor(e.id), actual[i].action) << qPrintable(e.path);
        }
    }
    // Ctrl+N has no menu item.
    ASSERT_NE(h.frame->ActionFor(ID_FILE_NEW), nullptr);
    // Ctrl+N belongs to an action that appears in no menu, which is why the expected list lacks
    // it.
    EXPECT_EQ(h.frame->ActionFor(ID_FILE_NEW)->shortcut(), QKeySequence("Ctrl+N"));
}

TEST(MainFrame, MenusShowTheGameWindowsStatesWhenOpened) {
    FrameHarness h;
    // Index 1 is the Game menu, second on the menu bar after File.
    QMenu* game = h.frame->menuBar()->actions().at(1)->menu();
    // The command goes straight to the view, so the frame's action stays stale until the menu is
    // about to show.
    h.view()->OnCommand(ID_LEVEL_7);  // behind the menu's back
    QAction* level7 = h.frame->ActionFor(ID_LEVEL_7);
    EXPECT_FALSE(level7->isChecked());
    // Emitting aboutToShow runs the refresh without opening the menu.
    emit game->aboutToShow();
    EXPECT_TRUE(level7->isChecked());
    // Level 5 loses its check, as the levels are exclusive.
    EXPECT_FALSE(h.frame->ActionFor(ID_LEVEL_1 + 4)->isChecked());
    // These three options are on by default and must show as checked once the menu refreshes.
    EXPECT_TRUE(h.frame->ActionFor(ID_CONSERVE_MEMORY)->isChecked());
    EXPECT_TRUE(h.frame->ActionFor(ID_PLAY_SOUNDS)->isChecked());
    EXPECT_TRUE(h.frame->ActionFor(ID_HUMAN_RED)->isChecked());
}

// Shortcuts ask the game window first: while the computer thinks, Ctrl+O and Ctrl+S do nothing.
TEST(MainFrame, DisabledCommandsIgnoreTheirShortcuts) {
    // Before any move all three shortcuts reach the recording callback, in the order pressed.
    FrameHarness h;
    h.Press("Ctrl+O");
    h.Press("Ctrl+S");
    h.Press("Ctrl+N");
    EXPECT_EQ(h.shellCommands, (std::vector<int>{ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_NEW}));

    h.shellCommands.clear();
    h.UserMoves();  // no menu is opened after this: only the shortcut path can see the change
    h.Press("Ctrl+O");
    h.Press("Ctrl+S");
    EXPECT_TRUE(h.shellCommands.empty());
    EXPECT_FALSE(h.frame->ActionFor(ID_FILE_OPEN)->isEnabled());
    // Hovered in the menu, the entry says why it is off.
    EXPECT_EQ(h.frame->ActionFor(ID_FILE_OPEN)->toolTip(), "The computer is thinking.");
    // The same state check applies to a command run directly: Save As while the computer thinks
    // never reaches the callback.
    h.frame->ExecuteCommand(ID_FILE_SAVE_AS);
    EXPECT_TRUE(h.shellCommands.empty());
}

TEST(MainFrame, SpaceMakesTheComputerMoveNowOnlyWhileItThinks) {
    FrameHarness h;
    // Before the user moves there is no computer thinking, so Space calls no MoveNow.
    h.Press("Space");
    EXPECT_EQ(h.player->moveNows, 0);
    h.UserMoves();
    // During the computer's reply Space calls MoveNow exactly once.
    h.Press("Space");
    EXPECT_EQ(h.player->moveNows, 1);
}

TEST(MainFrame, HAsksForAHintOnlyOnTheUsersTurnAndOneAtATime) {
    FrameHarness h;
    // The first H starts a hint on the silent computer; it stays pending because that computer
    // never answers.
    h.Press("H");
    EXPECT_EQ(h.player->hints, 1);
    h.Press("H");  // still being thought out
    EXPECT_EQ(h.player->hints, 1);
    h.UserMoves();  // lifting a piece gives the Hint up
    // On the computer's turn H asks for no hint.
    h.Press("H");
    EXPECT_EQ(h.player->hints, 1);
}

// The levels are one exclusive choice, the Master's included.
TEST(MainFrame, TheMasterLevelIsOneOfTheExclusiveLevels) {
    FrameHarness h;
    // Level 5 was checked; choosing Master must uncheck it and set the view's level, read here
    // with load().
    h.frame->ActionFor(ID_LEVEL_8)->trigger();
    EXPECT_TRUE(h.frame->ActionFor(ID_LEVEL_8)->isChecked());
    EXPECT_FALSE(h.frame->ActionFor(ID_LEVEL_1 + 4)->isChecked());
    EXPECT_EQ(h.view()->Options().level.load(), Level::Master);
    // Choosing level 7 takes the check back from Master.
    h.frame->ActionFor(ID_LEVEL_7)->trigger();
    EXPECT_FALSE(h.frame->ActionFor(ID_LEVEL_8)->isChecked());
    EXPECT_TRUE(h.frame->ActionFor(ID_LEVEL_7)->isChecked());
}

// The keys players know from other programs: F1 help, F2 a new game, Ctrl+Z and Ctrl+Y through
// the moves, Ctrl+Q to leave.
TEST(MainFrame, StandardShortcutsRunTheirCommands) {
    FrameHarness h;
    // Counts triggers of the Get Help action, so the F1 check does not depend on a help window
    // opening.
    QSignalSpy help(h.frame->ActionFor(ID_GET_HELP), &QAction::triggered);
    h.Press("F1");
    EXPECT_EQ(help.count(), 1);
    h.UserMoves();
    const Board moved = h.board;
    // Ctrl+Z during the silent reply restores the initial board and gives the turn back to the
    // user.
    h.Press("Ctrl+Z");
    EXPECT_EQ(h.board, InitialBoard());
    EXPECT_TRUE(h.view()->HumanToMove());
    // Ctrl+Y replays the user's move, giving the same board as after it.
    h.Press("Ctrl+Y");
    EXPECT_EQ(h.board, moved);
    h.Press("Ctrl+Z");
    h.UserMoves();
    // F2 starts a new game even though the computer is thinking after the second move.
    h.Press("F2");
    EXPECT_EQ(h.board, InitialBoard());
    EXPECT_TRUE(h.view()->HumanToMove());
    EXPECT_TRUE(h.frame->isVisible());
    // The callback refuses Exit, and the window closes.
    h.Press("Ctrl+Q");
    EXPECT_FALSE(h.frame->isVisible());
}

TEST(MainFrame, GameCommandsGoToTheGameWindow) {
    FrameHarness h;
    // ID_LEVEL_1 + 2 is level 3. It must be checked both in the view's state and on the action,
    // and it must not reach the file-command callback.
    h.frame->ExecuteCommand(ID_LEVEL_1 + 2);
    EXPECT_TRUE(h.view()->QueryCommand(ID_LEVEL_1 + 2).checked);
    EXPECT_TRUE(h.frame->ActionFor(ID_LEVEL_1 + 2)->isChecked());
    // Sounds are on by default, so this command turns them off.
    h.frame->ExecuteCommand(ID_PLAY_SOUNDS);
    EXPECT_FALSE(h.view()->QueryCommand(ID_PLAY_SOUNDS).checked);
    EXPECT_FALSE(h.frame->ActionFor(ID_PLAY_SOUNDS)->isChecked());
    EXPECT_TRUE(h.shellCommands.empty());
}

TEST(MainFrame, OpensAt528SquareAndTheBoardFillsAResizedWindow) {
    FrameHarness h;
    // As at start-up, the board area is 528 by 528, which is 8 cells of 66 pixels.
    h.frame->PlaceOnScreen();
    QWidget* client = h.frame->centralWidget();
    EXPECT_EQ(client, h.view());
    EXPECT_EQ(client->size(), QSize(528, 528));
    // The status bar sits under the board: the window grows by its height.
    EXPECT_EQ(h.frame->height(),
              528 + h.frame->menuBar()->height() + h.frame->statusBar()->height());
    // Unequal minimum and maximum sizes, plus the maximize button, mean the window can be resized.
    EXPECT_NE(h.frame->minimumSize(), h.frame->maximumSize());
    EXPECT_TRUE(h.frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The board follows the client height: the cell size is that height divided by 8, and the
    // height excludes the menu bar and status bar.
    h.frame->resize(800, 700);
    EXPECT_EQ(client->width(), 800);
    EXPECT_EQ(h.view()->Geometry().Cell(), client->height() / 8);
    // Made small, the board stops at a readable size.
    h.frame->resize(100, 100);
    // At 100 by 100 there is too little room, yet the cell size stays at MinimumCell or above.
    EXPECT_GE(h.view()->Geometry().Cell(), KorvexView::MinimumCell);
    EXPECT_EQ(h.frame->windowTitle(), "Korvex:    your turn");
}

TEST(MainFrame, FullScreenIsACommandAndTheBoardFillsIt) {
    FrameHarness h;
    h.frame->ExecuteCommand(ID_FULL_SCREEN);
    EXPECT_TRUE(h.frame->isFullScreen());
    EXPECT_TRUE(h.frame->ActionFor(ID_FULL_SCREEN)->isChecked());
    // In full screen the cell size is the view height divided by 8, and the view takes more than
    // half the screen's height.
    const QSize screen = h.frame->screen()->size();
    EXPECT_EQ(h.view()->Geometry().Cell(), h.view()->height() / 8);
    EXPECT_GT(h.view()->height(), screen.height() / 2);
    h.frame->ExecuteCommand(ID_FULL_SCREEN);
    EXPECT_FALSE(h.frame->isFullScreen());
    // A maximized window comes back maximized.
    h.frame->showMaximized();
    h.frame->ExecuteCommand(ID_FULL_SCREEN);
    EXPECT_TRUE(h.frame->isFullScreen());
    h.frame->ExecuteCommand(ID_FULL_SCREEN);
    EXPECT_FALSE(h.frame->isFullScreen());
    EXPECT_TRUE(h.frame->isMaximized());
}

// The window asks for the board's nominal size, cut down to the screen's room.
TEST(MainFrame, NeverLargerThanTheScreen) {
    // Each side is the smaller of the wanted and available sizes. For example, {754, 1132} on
    // {784, 460} keeps the width 754 and cuts the height to 460.
    const struct {
        QSize available, wanted, expected;
    } cases[] = {
        {{1024, 740}, {534, 600}, {534, 600}},
        {{784, 460}, {754, 1132}, {754, 460}},
        {{500, 300}, {754, 566}, {500, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainFrame::FitOnScreen(c.available, c.wanted), c.expected) << c.wanted.height();
}

// Shown, the move list widens the window to the right of the board; hidden, the window is the
// board alone again.
TEST(MainFrame, TheMoveListGrowsTheWindowToTheRight) {
    FrameHarness h;
    // PlaceOnScreen gives the size the window opens at. The move list adds to that size, and
    // hiding the list must give back exactly the same size.
    h.frame->PlaceOnScreen();  // as the program opens it
    const QSize alone = h.frame->size();
    EXPECT_FALSE(h.frame->MoveListShown());
    h.frame->ExecuteCommand(ID_MOVE_LIST);
    EXPECT_TRUE(h.frame->MoveListShown());
    EXPECT_TRUE(h.frame->ActionFor(ID_MOVE_LIST)->isChecked());
    // The board keeps its 528 square at the left edge, while the list sits to its right and adds
    // at least PanelWidth to the width.
    EXPECT_EQ(h.view()->size(), QSize(528, 528));
    EXPECT_EQ(h.view()->mapTo(h.frame.get(), QPoint(0, 0)).x(), 0);
    EXPECT_GE(h.frame->MoveList()->mapTo(h.frame.get(), QPoint(0, 0)).x(), 528);
    EXPECT_GE(h.frame->width(), alone.width() + MoveListPanel::PanelWidth);
    EXPECT_EQ(h.frame->height(), alone.height());
    h.frame->ExecuteCommand(ID_MOVE_LIST);
    EXPECT_FALSE(h.frame->MoveListShown());
    EXPECT_EQ(h.frame->size(), alone);
    EXPECT_EQ(h.frame->centralWidget(), h.view());
}

// The offsets are centred and rounded down within the screen's origin. From the cases: 1024 by 768
// gives ((1024-534)/2, (768-575)/2) = (245, 96). A screen 601 high still centres at y 13, while
// one 600 high puts the window at the top although 25 pixels are spare. On the second screen, x is
// 1920 + (1280-535)/2 = 2292.
TEST(MainFrame, WindowIsCentredOrAtTheTopOfSmallScreens) {
    const struct {
        QRect screen;
        QSize window;
        QPoint expected;
    } cases[] = {
        {{0, 0, 1024, 768}, {534, 575}, {245, 96}},
        {{0, 0, 800, 601}, {534, 575}, {133, 13}},
        {{0, 0, 800, 600}, {534, 575}, {133, 0}},
        {{0, 0, 640, 480}, {534, 575}, {53, 0}},
        {{1920, 0, 1280, 1024}, {535, 576}, {1920 + 372, 224}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainFrame::WindowPosition(c.screen, c.window), c.expected) << c.screen.height();
}
