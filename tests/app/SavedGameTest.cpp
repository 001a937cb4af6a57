// Saving and opening games through the File commands.
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "AppFixture.h"
#include "view/CommandIds.h"

namespace {

QByteArray InitialBytes() {
    QByteArray bytes(12, 2);
    bytes += QByteArray(8, 8);
    bytes += QByteArray(12, 1);
    bytes += char(0x20);
    return bytes;
}

}  // namespace

TEST_F(AppTest, InitialPositionSavesAsItsThirtyThreeBytes) {
    m_dialogs.Answer(Path("start.kvx"));
    ASSERT_TRUE(m_app->OnFileSave());
    EXPECT_EQ(ReadFile(Path("start.kvx")), InitialBytes());
    EXPECT_EQ(m_dialogs.Shown(), QStringList{"save:Untitled.pdn"});
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(AppTest, SaveAndOpenRoundTripWithTheUserToMove) {
    const Board saved = Fixture("B:Wa1,c3,Kd4:Bb8,h8,Kf2");
    board() = saved;
    m_app->OnFileNew();
    m_dialogs.Answer(Path("game.kvx"));
    ASSERT_TRUE(m_app->OnFileSaveAs());

    view().OnCommand(ID_NEW_GAME);  // back to the start position
    ASSERT_NE(board(), saved);
    m_dialogs.Answer(Path("game.kvx"));
    m_app->OnFileOpen();

    EXPECT_EQ(board(), saved);
    EXPECT_TRUE(view().HumanToMove());
    EXPECT_FALSE(view().AwaitingReply());
    ASSERT_EQ(game().History().size(), 1u);
    EXPECT_EQ(game().History()[0].position, saved);
    EXPECT_EQ(m_app->GetMainFrame()->windowTitle(), "game.kvx[*] - Korvex:    your turn");
    EXPECT_EQ(m_app->GetDocument()->GetPathName(), Path("game.kvx"));
    EXPECT_TRUE(m_boxes.Calls().empty());
}

// The title names the game's file and marks it once the game differs from what the file holds.
TEST_F(AppTest, TitleNamesTheFileAndMarksTheGameChangedSinceSaved) {
    MainFrame& frame = *m_app->GetMainFrame();
    EXPECT_EQ(frame.windowTitle(), "Korvex:    your turn");  // a game of no file
    EXPECT_FALSE(frame.isWindowModified());

    m_dialogs.Answer(Path("title.pdn"));
    ASSERT_TRUE(m_app->OnFileSaveAs());
    EXPECT_EQ(frame.windowTitle(), "title.pdn[*] - Korvex:    your turn");
    EXPECT_FALSE(frame.isWindowModified());

    view().OnLButtonDown(view().SquareCentre(21));
    view().OnLButtonUp(view().SquareCentre(17));
    ASSERT_EQ(game().History().size(), 2u);
    EXPECT_TRUE(frame.windowTitle().startsWith("title.pdn[*] - "));
    EXPECT_TRUE(frame.isWindowModified());

    // Read again, the file's game is the game: no mark.
    view().OnCommand(ID_NEW_GAME);
    EXPECT_EQ(frame.windowTitle(), "Korvex:    your turn");
    EXPECT_FALSE(frame.isWindowModified());
    m_dialogs.Answer(Path("title.pdn"));
    m_app->OnFileOpen();
    EXPECT_EQ(frame.windowTitle(), "title.pdn[*] - Korvex:    your turn");
    EXPECT_FALSE(frame.isWindowModified());
    // Saved over its own file after a move, the mark goes.
    view().OnLButtonDown(view().SquareCentre(21));
    view().OnLButtonUp(view().SquareCentre(17));
    EXPECT_TRUE(frame.isWindowModified());
    ASSERT_TRUE(m_app->OnFileSave());
    EXPECT_FALSE(frame.isWindowModified());
}

TEST_F(AppTest, SaveAsAddsThePdnExtensionToABareName) {
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"bare", "bare.pdn"}, {"has.kvx", "has.kvx"}, {"other.ext", "other.ext"}};
    for (const auto& c : cases) {
        m_dialogs.Answer(Path(c.typed));
        ASSERT_TRUE(m_app->OnFileSaveAs()) << c.typed;
        EXPECT_TRUE(QFileInfo::exists(Path(c.written))) << c.typed;
        EXPECT_EQ(m_app->GetDocument()->GetPathName(), Path(c.written));
    }
    EXPECT_FALSE(QFileInfo::exists(Path("bare")));
}

TEST_F(AppTest, SaveAsksForANameOnlyTheFirstTime) {
    m_dialogs.Answer(Path("once.kvx"));
    ASSERT_TRUE(m_app->OnFileSave());
    board() = Fixture("W:Wc3:Bf6");
    ASSERT_TRUE(m_app->OnFileSave());
    EXPECT_EQ(m_dialogs.Shown().size(), 1);
    EXPECT_EQ(ReadFile(Path("once.kvx")), m_app->GetDocument()->Serialize());
}

TEST_F(AppTest, CancelledDialogsChangeNothing) {
    const Board before = Fixture("W:Wc3,e3:Bd6");
    board() = before;
    m_app->OnFileOpen();  // cancelled: the script has no answer
    EXPECT_EQ(board(), before);
    EXPECT_FALSE(m_app->OnFileSaveAs());
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
    EXPECT_TRUE(m_boxes.Calls().empty());
}

// Regression: Open ran New before its dialog, so Cancel or a refused file threw the game away.
TEST_F(AppTest, CancelledOrRefusedOpenKeepsTheGameItsHistoryAndItsName) {
    m_dialogs.Answer(Path("named.kvx"));
    ASSERT_TRUE(m_app->OnFileSaveAs());
    view().OnCommand(ID_LEVEL_1);
    ASSERT_TRUE(game().PlayUserMove(std::string{21, 17}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view().HumanToMove(); }, 30000));
    const std::vector<HistoryEntry> history = game().History();
    ASSERT_EQ(history.size(), 3u);
    const Board position = board();
    WriteFile(Path("bad.kvx"), "not a game");
    for (const QString& answer : {QString(), Path("bad.kvx")}) {
        m_boxes.Clear();
        if (!answer.isEmpty()) m_dialogs.Answer(answer);
        m_app->OnFileOpen();
        EXPECT_EQ(m_boxes.Calls().size(), answer.isEmpty() ? 0u : 1u);
        EXPECT_EQ(board(), position);
        EXPECT_EQ(game().History(), history);
        EXPECT_TRUE(view().HumanToMove());
        EXPECT_EQ(m_app->GetDocument()->GetPathName(), Path("named.kvx"));
    }
}

TEST_F(AppTest, OpeningTheOpenFileAgainReadsItFromDisk) {
    m_dialogs.Answer(Path("g.kvx"));
    ASSERT_TRUE(m_app->OnFileSaveAs());
    const Board other = Fixture("W:WKa1:Bh8");
    WriteFile(Path("g.kvx"), QByteArray(reinterpret_cast<const char*>(other.data()), 33));
    m_dialogs.Answer(Path("g.kvx"));
    m_app->OnFileOpen();
    EXPECT_EQ(board(), other);
}

// Every kind of damaged file is refused with a message naming it; the game goes on untouched.
TEST_F(AppTest, DamagedFilesAreRefusedAndTheBoardIsUntouched) {
    QByteArray badCode = InitialBytes();
    badCode[17] = 3;
    QByteArray badSentinel = InitialBytes();
    badSentinel[32] = 0;
    QByteArray zeroCode = InitialBytes();
    zeroCode[0] = 0;
    const struct {
        const char* name;
        QByteArray bytes;
        const char* why;
    } cases[] = {
        {"short.kvx", InitialBytes().left(32), "32 bytes"},
        {"long.kvx", InitialBytes() + 'x', "longer than 33"},
        {"empty.kvx", QByteArray(), "0 bytes"},
        {"code.kvx", badCode, "square 17"},
        {"zero.kvx", zeroCode, "square 0"},
        {"sentinel.kvx", badSentinel, "last byte"},
    };
    const Board before = Fixture("W:Wc3,Ke5:Bd6,Kh8");
    for (const auto& c : cases) {
        board() = before;
        m_app->OnFileNew();
        m_boxes.Clear();
        WriteFile(Path(c.name), c.bytes);
        m_dialogs.Answer(Path(c.name));
        m_app->OnFileOpen();
        EXPECT_EQ(board(), before) << c.name;
        ASSERT_EQ(m_boxes.Calls().size(), 1u) << c.name;
        const MessageBoxCall& box = m_boxes.Calls()[0];
        EXPECT_TRUE(box.text.contains(Path(c.name))) << qPrintable(box.text);
        EXPECT_TRUE(box.text.contains(c.why)) << qPrintable(box.text);
        EXPECT_EQ(box.caption, "Korvex");
        EXPECT_EQ(box.icon, MessageIcon::Warning);
        EXPECT_TRUE(view().HumanToMove());
        EXPECT_EQ(game().History().size(), 1u);
    }
    // A directory and a missing file are refused the same way.
    for (const QString& path : {m_dir.path(), Path("missing.kvx")}) {
        m_boxes.Clear();
        m_dialogs.Answer(path);
        m_app->OnFileOpen();
        EXPECT_EQ(board(), before) << qPrintable(path);
        ASSERT_EQ(m_boxes.Calls().size(), 1u);
        EXPECT_TRUE(m_boxes.Calls()[0].text.contains(path)) << qPrintable(m_boxes.Calls()[0].text);
    }
}

// A save that cannot be written says so and leaves whatever stood there whole.
TEST_F(AppTest, FailedSaveLeavesNoDamagedFile) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.kvx"));
    const QStringList targets = {Path("folder.kvx"), Path("no/such/dir/game.kvx")};
    for (const QString& target : targets) {
        m_boxes.Clear();
        m_dialogs.Answer(target);
        EXPECT_FALSE(m_app->OnFileSaveAs());
        ASSERT_EQ(m_boxes.Calls().size(), 1u);
        EXPECT_TRUE(m_boxes.Calls()[0].text.contains(target))
            << qPrintable(m_boxes.Calls()[0].text);
        EXPECT_TRUE(m_app->GetDocument()->GetPathName().isEmpty());
    }
    EXPECT_TRUE(QFileInfo(Path("folder.kvx")).isDir());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"folder.kvx"});
}

TEST_F(AppTest, OverwritingSaveReplacesTheWholeFile) {
    WriteFile(Path("old.kvx"), QByteArray(100, 'z'));
    m_dialogs.Answer(Path("old.kvx"));
    ASSERT_TRUE(m_app->OnFileSaveAs());
    EXPECT_EQ(ReadFile(Path("old.kvx")), InitialBytes());
}

TEST_F(AppTest, RecentFilesKeepTheFourLatestNewestFirst) {
    for (const char* name : {"a.kvx", "b.kvx", "c.kvx", "d.kvx", "e.kvx", "c.kvx"}) {
        m_dialogs.Answer(Path(name));
        ASSERT_TRUE(m_app->OnFileSaveAs());
    }
    EXPECT_EQ(KorvexApp::RecentFiles(),
              (QStringList{Path("c.kvx"), Path("e.kvx"), Path("d.kvx"), Path("b.kvx")}));
    EXPECT_EQ(QSettings("Korvex", "Korvex").value("Recent File List").toStringList().size(), 4);
}

TEST_F(AppTest, CommandLineOpensTheNamedFile) {
    const Board saved = Fixture("W:Wa1,Kc3:Bh8");
    WriteFile(Path("cli.kvx"), QByteArray(reinterpret_cast<const char*>(saved.data()), 33));
    m_app = MakeApp();
    ASSERT_TRUE(m_app->InitInstance({Path("cli.kvx")}));
    EXPECT_EQ(board(), saved);
    EXPECT_TRUE(m_app->GetMainFrame()->isVisible());
    EXPECT_EQ(m_app->GetDocument()->GetPathName(), Path("cli.kvx"));
}

TEST_F(AppTest, StartUpFailsWhenTheNamedFileCannotBeOpened) {
    WriteFile(Path("bad.kvx"), "not a game");
    for (const QString& arg : {Path("bad.kvx"), Path("absent.kvx")}) {
        m_boxes.Clear();
        m_app = MakeApp();
        EXPECT_FALSE(m_app->InitInstance({arg}));
        EXPECT_EQ(m_app->GetMainFrame(), nullptr);
        ASSERT_EQ(m_boxes.Calls().size(), 1u);
        EXPECT_TRUE(m_boxes.Calls()[0].text.contains(arg)) << qPrintable(m_boxes.Calls()[0].text);
    }
}

// Ctrl+N keeps the pieces where they stand and starts a new game on them with the user to move.
TEST_F(AppTest, NewKeepsThePositionAndHandsTheTurnToTheUser) {
    const Board standing = Fixture("W:Wc3,e3:Bd6");
    board() = standing;
    m_dialogs.Answer(Path("named.kvx"));
    ASSERT_TRUE(m_app->OnFileSaveAs());
    m_app->GetMainFrame()->ExecuteCommand(ID_FILE_NEW);
    EXPECT_EQ(board(), standing);
    EXPECT_TRUE(view().HumanToMove());
    EXPECT_TRUE(m_app->GetDocument()->GetPathName().isEmpty());
    EXPECT_EQ(game().History().size(), 1u);
}
