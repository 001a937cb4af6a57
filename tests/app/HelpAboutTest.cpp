// Get Help writes the help text and opens it; About shows the program's name and version.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>

#include "AppFixture.h"
#include "KorvexVersion.h"
#include "app/AboutDlg.h"
#include "app/DesktopOpener.h"
#include "app/HelpText.h"
#include "app/HelpWindow.h"
#include "tests/support/AppDoubles.h"
#include "view/CommandIds.h"

namespace {

QStringList Lines(const QByteArray& text) {
    QStringList lines = QString::fromLatin1(text).split('\n');
    EXPECT_EQ(lines.takeLast(), "");  // every piece, the last too, ends with a line break
    return lines;
}

}  // namespace

TEST(HelpText, OpensWithTheTitleAndTheTableOfContents) {
    const QStringList lines = Lines(HelpText());
    const QStringList head = {"Welcome to the world of Korvex!",
                              "",
                              "  I. DISCLAIMER",
                              " II. GAME RULES",
                              "III. USER INTERFACE",
                              " IV. NETWORK GAME",
                              "",
                              "I. DISCLAIMER"};
    EXPECT_EQ(lines.mid(0, head.size()), head);
    // The disclaimer is one plain sentence, then the rules.
    EXPECT_TRUE(lines[head.size()].endsWith('.'));
    EXPECT_EQ(lines.mid(head.size() + 1, 2), (QStringList{"", "II. GAME RULES"}));
}

TEST(HelpText, SectionsAreLaidOutAsParagraphsWithBlankLinesBetween) {
    const QStringList lines = Lines(HelpText());
    const qsizetype rules = lines.lastIndexOf("II. GAME RULES");
    const qsizetype ui = lines.lastIndexOf("III. USER INTERFACE");
    const qsizetype net = lines.lastIndexOf("IV. NETWORK GAME");
    ASSERT_GT(rules, 0);
    // The rules: board, moves, captures, promotion, the end, the draws.
    ASSERT_EQ(ui, rules + 1 + 2 * 6);
    ASSERT_GT(net, ui);
    const char* starts[] = {
        "The board:", "Moves:", "Captures:", "Promotion:", "The end:", "Draws by the rules"};
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(lines[rules + 1 + 2 * i].startsWith(starts[i])) << i;
    for (const char* rule : {"third time", "15 moves with kings only", "lone king",
                             "long diagonal a1-h8", "4 or 5 pieces", "60 moves with 6 or 7 pieces"})
        EXPECT_TRUE(lines[rules + 11].contains(rule)) << rule;
    // Section III: 24 paragraphs, each followed by an empty line; PDN, FEN, Hint, Review Game,
    // Move Now and the Master's threads among them.
    EXPECT_EQ(net - ui - 1, 2 * 24);
    for (const char* topic : {"PDN -> ", "FEN -> ", "Hint -> ", "Review Game -> ", "Move Now -> ",
                              "Master Threads -> "})
        EXPECT_EQ(lines.mid(ui, net - ui)
                      .filter(QRegularExpression(QString("^") + QRegularExpression::escape(topic)))
                      .size(),
                  1)
            << topic;
    for (qsizetype i = ui + 1; i < net; i += 2) {
        EXPECT_FALSE(lines[i].isEmpty()) << i;
        EXPECT_EQ(lines[i + 1], "") << i;
    }
    // Section IV: an empty line, six paragraphs, and a line of one blank that ends the file.
    EXPECT_EQ(lines[net + 1], "");
    EXPECT_EQ(lines.size() - net - 2, 6 * 2);
    EXPECT_EQ(lines.last(), " ");
    EXPECT_EQ(lines[lines.size() - 2], "To disconnect from your friend, choose 'End Networking'.");
}

// The slips a reader trips over are mended; the protocol's greeting is no word of the help.
TEST(HelpText, ReadsPlainly) {
    const QString text = QString::fromLatin1(HelpText());
    for (const char* slip : {"no too careful", "Chose ", "chose ", "bztc", "yhqhxu"})
        EXPECT_FALSE(text.contains(slip)) << slip;
    EXPECT_TRUE(
        text.contains("\nYes, you can actually play with your friend across the Internet!\n"));
    EXPECT_TRUE(text.contains("The game is not too careful not to go over the limit"));
    EXPECT_FALSE(text.contains('\r'));
}

TEST(HelpText, WritingReplacesTheFileEveryTime) {
    QTemporaryDir dir;
    const QString path = dir.filePath(HelpFileName);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(20000, 'x'));
    }
    QString error;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(WriteHelpFile(dir.path(), error), path) << qPrintable(error);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), HelpText());
    }
}

// The temporary folder is shared: a link planted under the help file's name is replaced, not
// followed into the file it points at.
TEST(HelpText, DoesNotWriteThroughALinkInTheTemporaryFolder) {
    QTemporaryDir dir;
    const QString victim = dir.filePath("victim.txt");
    {
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("precious");
    }
    ASSERT_TRUE(QFile::link(victim, dir.filePath(HelpFileName)));
    QString error;
    ASSERT_FALSE(WriteHelpFile(dir.path(), error).isEmpty()) << qPrintable(error);
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), "precious");
    EXPECT_FALSE(QFileInfo(dir.filePath(HelpFileName)).isSymLink());
}

class GetHelp : public AppTest {
  protected:
    void TearDown() override {
        qputenv("TMPDIR", m_savedTmp);
        QFile::remove(HelpPath());
    }
    static QString HelpPath() { return QDir(QDir::tempPath()).filePath("KorvexReadme.txt"); }
    HelpWindow* Help() {
        m_app->GetMainFrame()->ExecuteCommand(ID_GET_HELP);
        return m_app->GetHelpWindow();
    }
    static QByteArray ShownText(HelpWindow* help) {
        return help->TextView()->toPlainText().toLatin1();
    }
    QByteArray m_savedTmp = qgetenv("TMPDIR");
    QString m_savedCwd = QDir::currentPath();
};

TEST_F(GetHelp, ShowsTheTextInAReadOnlyWindowAndWritesTheFileEachTime) {
    QFile::remove(HelpPath());
    HelpWindow* help = Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());  // the game goes on beside it
    EXPECT_TRUE(help->TextView()->isReadOnly());
    EXPECT_EQ(ShownText(help), ReadFile(HelpPath()));
    EXPECT_EQ(ReadFile(HelpPath()), HelpText());
    EXPECT_TRUE(m_opener.Opened().empty());  // nothing else starts unasked
    // Again after closing it: the same window comes back, and the file is written anew.
    help->close();
    QFile::remove(HelpPath());
    EXPECT_EQ(Help(), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(ReadFile(HelpPath()), HelpText());
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(GetHelp, HandsTheFileToTheDesktopOnRequestAndSaysWhenThatFails) {
    HelpWindow* help = Help();
    help->OpenFileButton()->click();
    EXPECT_EQ(m_opener.Opened(), QStringList{HelpPath()});
    EXPECT_TRUE(m_boxes.Calls().empty());

    m_opener.SetViewerStarts(false);  // no viewer on this desktop
    help->OpenFileButton()->click();
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_TRUE(m_boxes.Calls()[0].text.contains(HelpPath()));
    EXPECT_EQ(m_boxes.Calls()[0].caption, "Korvex");
    EXPECT_TRUE(help->isVisible());
}

// A temporary folder that is missing, or a file where it should be: the user is told, nothing is
// written anywhere else (the folder Korvex was started from included), and the text still shows.
TEST_F(GetHelp, AFileThatCannotBeWrittenIsReportedAndTheTextStillShown) {
    WriteFile(Path("a-file"), "x");
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    for (const QString& tmp : {Path("no-such-folder"), Path("a-file")}) {
        m_boxes.Clear();
        qputenv("TMPDIR", tmp.toLocal8Bit());
        HelpWindow* help = Help();
        ASSERT_EQ(m_boxes.Calls().size(), 1u) << tmp.toStdString();
        EXPECT_TRUE(m_boxes.Calls()[0].text.contains("KorvexReadme.txt"));
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(ShownText(help), HelpText());
        EXPECT_FALSE(help->OpenFileButton()->isEnabled());
        EXPECT_FALSE(QFile::exists(Path("KorvexReadme.txt")));
    }
    QDir::setCurrent(m_savedCwd);
}

TEST(AboutBox, ShowsTheIconNameAndVersionWithOneOkButton) {
    AboutDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "About Korvex");
    auto* text = dialog.findChild<QLabel*>("aboutText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Korvex Version " KORVEX_VERSION);
    auto* purpose = dialog.findChild<QLabel*>("aboutPurpose");
    ASSERT_NE(purpose, nullptr);
    EXPECT_TRUE(purpose->text().contains("draughts", Qt::CaseInsensitive));
    EXPECT_NE(dialog.findChild<QLabel*>("aboutAuthors"), nullptr);
    // The licence the project declares (LICENSE, README): GPL-3.0-or-later.
    auto* licence = dialog.findChild<QLabel*>("aboutLicence");
    ASSERT_NE(licence, nullptr);
    EXPECT_TRUE(licence->text().contains("GNU General Public License"));
    EXPECT_TRUE(licence->text().contains("version 3 or any later version"));
    auto* icon = dialog.findChild<QLabel*>("aboutIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    const auto buttons = dialog.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text().remove('&'), "OK");
    EXPECT_TRUE(buttons[0]->isDefault());
}

TEST_F(AppTest, AboutCommandRunsTheBoxUntilOk) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<AboutDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        dialog->findChild<QPushButton*>()->click();
    });
    m_app->GetMainFrame()->ExecuteCommand(ID_APP_ABOUT);
    EXPECT_TRUE(seen);
}

// The accepting button comes first in every box, on any desktop.
TEST(ButtonOrder, AcceptingButtonFirst) {
    for (auto buttons : {QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                         QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel}) {
        QDialogButtonBox box(buttons);
        box.resize(400, 60);
        box.show();
        QList<QAbstractButton*> shown = box.buttons();
        std::sort(shown.begin(), shown.end(),
                  [](auto* a, auto* b) { return a->geometry().x() < b->geometry().x(); });
        const auto role = box.buttonRole(shown.first());
        EXPECT_TRUE(role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole)
            << shown.first()->text().toStdString();
        EXPECT_EQ(box.buttonRole(shown.last()), QDialogButtonBox::RejectRole);
    }
}
