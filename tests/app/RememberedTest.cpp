// What the window keeps between runs and shows besides the board: the recent files in the File
// menu, the Game menu's options, and the status bar.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <thread>

#include "AppFixture.h"
#include "app/GameStatusBar.h"
#include "engine/master/MasterSearch.h"
#include "view/CommandIds.h"
#include "view/TimeLimitDlg.h"

namespace {

class Remembered : public AppTest {
  protected:
    MainFrame& Frame() { return *m_app->GetMainFrame(); }
    // The File menu's entries as shown: texts, "-" for a separator.
    QStringList FileMenu() {
        QStringList texts;
        QMenu* file = Frame().menuBar()->actions().at(0)->menu();
        for (QAction* a : file->actions()) texts << (a->isSeparator() ? "-" : a->text());
        return texts;
    }
    void SaveAs(const QString& name) {
        m_dialogs.Answer(Path(name));
        ASSERT_TRUE(m_app->OnFileSaveAs());
    }
    // The program closed and started again on the same settings.
    void Restart() {
        m_app.reset();
        m_app = MakeApp();
        ASSERT_TRUE(m_app->InitInstance({}));
    }
    GameStatusBar& Status() { return *Frame().StatusBar(); }
};

TEST_F(Remembered, TheFileMenuListsTheFourLatestFilesAboveExit) {
    const QStringList top{"&Open...",        "&Save", "Save &As...", "-", "&Copy Position",
                          "&Paste Position", "-"};
    EXPECT_EQ(FileMenu(), top + QStringList{"E&xit"});
    for (const char* name : {"a.kvx", "b.kvx", "c.kvx", "d.kvx", "e&f.kvx"}) SaveAs(name);
    const QStringList recent{"&1 e&&f.kvx", "&2 d.kvx", "&3 c.kvx", "&4 b.kvx", "-", "E&xit"};
    EXPECT_EQ(FileMenu(), top + recent);
    EXPECT_EQ(Frame().ActionFor(ID_FILE_MRU_FILE1)->statusTip(), Path("e&f.kvx"));
    // The next run shows them too.
    Restart();
    EXPECT_EQ(FileMenu().mid(7, 4),
              (QStringList{"&1 e&&f.kvx", "&2 d.kvx", "&3 c.kvx", "&4 b.kvx"}));
}

TEST_F(Remembered, ARecentFileOpensAndComesFirst) {
    const Board saved = Fixture("W:Wa1,Kc3:Bh8");
    board() = saved;
    SaveAs("first.kvx");
    m_app->OnFileNew();
    board() = InitialBoard();
    SaveAs("second.kvx");
    Frame().ExecuteCommand(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(board(), saved);
    EXPECT_TRUE(view().HumanToMove());
    EXPECT_EQ(m_app->GetDocument()->GetPathName(), Path("first.kvx"));
    EXPECT_EQ(FileMenu().mid(7, 2), (QStringList{"&1 first.kvx", "&2 second.kvx"}));
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(Remembered, AMissingRecentFileIsRefusedAndLeavesTheList) {
    SaveAs("kept.kvx");
    SaveAs("gone.kvx");
    QFile::remove(Path("gone.kvx"));
    const Board before = board();
    Frame().ExecuteCommand(ID_FILE_MRU_FILE1);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_TRUE(m_boxes.Calls()[0].text.contains("gone.kvx"));
    EXPECT_EQ(board(), before);
    EXPECT_EQ(KorvexApp::RecentFiles(), QStringList{Path("kept.kvx")});
    EXPECT_EQ(FileMenu().mid(7), (QStringList{"&1 kept.kvx", "-", "E&xit"}));
}

TEST_F(Remembered, RecentFilesAreOffWhileOpenIs) {
    SaveAs("a.kvx");
    view().OnLButtonDown(view().SquareCentre(21));
    view().OnLButtonUp(view().SquareCentre(17));
    ASSERT_TRUE(view().AwaitingReply());
    Frame().UpdateCommandStates();
    EXPECT_FALSE(Frame().ActionFor(ID_FILE_MRU_FILE1)->isEnabled());
    Frame().ExecuteCommand(ID_FILE_MRU_FILE1);
    EXPECT_TRUE(view().AwaitingReply());
}

void ExpectDefaults(const GameOptions& o) {
    EXPECT_EQ(o.level, 5);
    EXPECT_FALSE(o.timeLimitOn);
    EXPECT_EQ(o.timeLimitSeconds, 3);
    EXPECT_TRUE(o.normalGame);
    EXPECT_FALSE(o.conserveMemory);
    EXPECT_TRUE(o.playSounds);
    EXPECT_TRUE(o.showLastMove);
    EXPECT_TRUE(o.playWhite);
    EXPECT_EQ(o.masterThreads, std::min(MasterDefaultThreads(), MaxThreadsChoice));
}

TEST_F(Remembered, TheFirstStartUsesTheDefaults) {
    ExpectDefaults(view().CurrentOptions());
    EXPECT_FALSE(Frame().MoveListShown());
}

TEST_F(Remembered, OptionsChosenInTheMenusComeBackAtTheNextStart) {
    Frame().ExecuteCommand(ID_LEVEL_7);  // conserves memory too
    Frame().ExecuteCommand(ID_REVERSE_GAME);
    Frame().ExecuteCommand(ID_PLAY_SOUNDS);
    Frame().ExecuteCommand(ID_SHOW_LAST_MOVE);
    Frame().ExecuteCommand(ID_MOVE_LIST);
    Frame().ExecuteCommand(ID_PLAY_BLACK);
    // Another count than the default where the machine has the cores for it.
    const int threads = std::thread::hardware_concurrency() >= 3 ? 3 : 1;
    Frame().ExecuteCommand(ID_THREADS_1 + threads - 1);
    m_timeLimitDriver = [](TimeLimitDlg& dlg) {
        dlg.EnableBox()->click();
        dlg.SecondsBox()->setValue(42);
        dlg.OkButton()->click();
    };
    Frame().ExecuteCommand(ID_TIME_LIMIT);
    m_timeLimitDriver = nullptr;
    Restart();
    GameOptions o = view().CurrentOptions();
    EXPECT_EQ(o.level, 7);
    EXPECT_TRUE(o.conserveMemory);
    EXPECT_FALSE(o.normalGame);
    EXPECT_FALSE(o.playSounds);
    EXPECT_TRUE(o.timeLimitOn);
    EXPECT_EQ(o.timeLimitSeconds, 42);
    EXPECT_FALSE(o.showLastMove);
    EXPECT_FALSE(o.playWhite);
    EXPECT_FALSE(game().UserRed());  // the first game is played as Black too
    EXPECT_TRUE(Frame().MoveListShown());
    // The menus show them, and the computer plays by them.
    Frame().UpdateCommandStates();
    EXPECT_TRUE(Frame().ActionFor(ID_LEVEL_7)->isChecked());
    EXPECT_TRUE(Frame().ActionFor(ID_REVERSE_GAME)->isChecked());
    EXPECT_FALSE(Frame().ActionFor(ID_PLAY_SOUNDS)->isChecked());
    EXPECT_FALSE(Frame().ActionFor(ID_SHOW_LAST_MOVE)->isChecked());
    EXPECT_TRUE(Frame().ActionFor(ID_MOVE_LIST)->isChecked());
    EXPECT_EQ(view().Options().gameType.load(), GameType::Reverse);
    EXPECT_EQ(view().Options().level.load(), Level::Seven);
    EXPECT_EQ(o.masterThreads, threads);
    EXPECT_EQ(view().Options().masterThreads, threads);
    EXPECT_TRUE(Frame().ActionFor(ID_THREADS_1 + threads - 1)->isChecked());

    // Conserve Memory toggled on its own after a level is kept as toggled.
    Frame().ExecuteCommand(ID_CONSERVE_MEMORY);
    Restart();
    o = view().CurrentOptions();
    EXPECT_EQ(o.level, 7);
    EXPECT_FALSE(o.conserveMemory);
}

// Coordinates and the possible moves are kept; the board turned round is a look for the moment
// and opens the usual way round.
TEST_F(Remembered, TheViewOptionsComeBackButTheBoardOpensTheUsualWayRound) {
    EXPECT_TRUE(view().CurrentViewOptions().showCoordinates);
    EXPECT_TRUE(view().CurrentViewOptions().showTargets);
    Frame().ExecuteCommand(ID_COORDINATES);
    Frame().ExecuteCommand(ID_SHOW_TARGETS);
    Frame().ExecuteCommand(ID_FLIP_BOARD);
    EXPECT_TRUE(view().IsFlipped());
    Restart();
    EXPECT_FALSE(view().CurrentViewOptions().showCoordinates);
    EXPECT_FALSE(view().CurrentViewOptions().showTargets);
    EXPECT_FALSE(view().IsFlipped());
    Frame().UpdateCommandStates();
    EXPECT_FALSE(Frame().ActionFor(ID_COORDINATES)->isChecked());
    EXPECT_FALSE(Frame().ActionFor(ID_FLIP_BOARD)->isChecked());
}

TEST_F(Remembered, TheMasterLevelComesBackAtTheNextStart) {
    Frame().ExecuteCommand(ID_LEVEL_8);
    EXPECT_EQ(Status().LevelText(), "Level 8 Master");
    EXPECT_FALSE(view().Options().conserveMemory);  // the Master's table has its own size
    Restart();
    EXPECT_EQ(view().CurrentOptions().level, 8);
    EXPECT_EQ(view().Options().level.load(), Level::Master);
    Frame().UpdateCommandStates();
    EXPECT_TRUE(Frame().ActionFor(ID_LEVEL_8)->isChecked());
    EXPECT_FALSE(Frame().ActionFor(ID_LEVEL_7)->isChecked());
    EXPECT_EQ(Status().LevelText(), "Level 8 Master");
}

TEST_F(Remembered, ASettingsFileWithNonsenseFallsBackToTheDefaults) {
    {
        QSettings s("Korvex", "Korvex");
        s.setValue("Options/Level", 99);
        s.setValue("Options/TimeLimit", "maybe");
        s.setValue("Options/TimeLimitSeconds", -4);
        s.setValue("Options/GameType", "chess");
        s.setValue("Options/ConserveMemory", "yes please");
        s.setValue("Options/PlaySounds", QStringList{"a", "b"});
        s.setValue("Options/MasterThreads", 99);
    }
    Restart();
    ExpectDefaults(view().CurrentOptions());
}

TEST_F(Remembered, TheStatusBarSitsUnderTheBoardWhichKeepsItsSize) {
    EXPECT_EQ(view().size(), QSize(528, 528));
    EXPECT_TRUE(Status().isVisible());
    EXPECT_EQ(Frame().height(), Frame().menuBar()->height() + 528 + Status().height());
    EXPECT_GE(Status().geometry().top(), view().geometry().bottom());
}

TEST_F(Remembered, TheStatusBarShowsTurnLevelAndGameType) {
    EXPECT_EQ(Status().TurnText(), "Your move (red)");
    EXPECT_EQ(Status().LevelText(), "Level 5 Hard");
    EXPECT_EQ(Status().GameTypeText(), "Ordinary game");
    Frame().ExecuteCommand(ID_LEVEL_1 + 1);
    Frame().ExecuteCommand(ID_REVERSE_GAME);
    EXPECT_EQ(Status().LevelText(), "Level 2 Beginner");
    EXPECT_EQ(Status().GameTypeText(), "Reverse game");
    view().OnLButtonDown(view().SquareCentre(21));
    view().OnLButtonUp(view().SquareCentre(17));
    EXPECT_EQ(Status().TurnText(), "The computer is thinking");
    Frame().ExecuteCommand(ID_TAKE_BACK);
    EXPECT_EQ(Status().TurnText(), "Your move (red)");
    Frame().ExecuteCommand(ID_ARRANGE_PIECES);
    EXPECT_EQ(Status().TurnText(), "Arranging the pieces");
}

TEST_F(Remembered, ARefusedDropIsExplainedForAWhile) {
    view().OnLButtonDown(view().SquareCentre(21));
    view().OnLButtonUp(view().SquareCentre(13));
    EXPECT_EQ(Status().currentMessage(), "A man moves one square diagonally forward.");
    // The status bar's own timer takes the message away after RefusalMs: it is found and run
    // out at once rather than waited for.
    QTimer* timer = nullptr;
    for (QTimer* t : Status().findChildren<QTimer*>())
        if (t->isActive() && t->interval() == GameStatusBar::RefusalMs) timer = t;
    ASSERT_TRUE(timer) << "the message is not timed to go after RefusalMs";
    timer->start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Status().currentMessage().isEmpty(); }));
    EXPECT_EQ(Status().TurnText(), "Your move (red)");
}

}  // namespace
