// Get Help writes the help text and opens it; About shows the program's name and version.
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "AppFixture.h"
#include "KorvexVersion.h"
#include "app/AboutDlg.h"
#include "app/DesktopOpener.h"
#include "app/HelpText.h"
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
                              "I. DISCLAIMER",
                              "",
                              "",
                              "II. GAME RULES"};
    EXPECT_EQ(lines.mid(0, head.size()), head);
}

TEST(HelpText, SectionsAreLaidOutAsParagraphsWithBlankLinesBetween) {
    const QStringList lines = Lines(HelpText());
    const qsizetype rules = lines.lastIndexOf("II. GAME RULES");
    const qsizetype ui = lines.lastIndexOf("III. USER INTERFACE");
    const qsizetype net = lines.lastIndexOf("IV. NETWORK GAME");
    ASSERT_GT(rules, 0);
    ASSERT_EQ(ui, rules + 3);
    ASSERT_GT(net, ui);
    EXPECT_TRUE(
        lines[rules + 1].startsWith("Did you actually expect to find the long rule list "
                                    "here? Find them somewhere online. One place is http"));
    // Section III: 14 paragraphs, each followed by an empty line.
    EXPECT_EQ(net - ui - 1, 2 * 14);
    for (qsizetype i = ui + 1; i < net; i += 2) {
        EXPECT_FALSE(lines[i].isEmpty()) << i;
        EXPECT_EQ(lines[i + 1], "") << i;
    }
    // Section IV: an empty line, six paragraphs, and a line of one blank that ends the file.
    EXPECT_EQ(lines[net + 1], "");
    EXPECT_EQ(lines.size() - net - 2, 6 * 2);
    EXPECT_EQ(lines.last(), " ");
    EXPECT_EQ(lines[lines.size() - 2], "To disconnect from your friend, chose 'End Networking'.");
    EXPECT_EQ(lines[net + 2],
              "Yes, you can actually bztc yhqhxu with your friend across the Internet!");
}

TEST(HelpText, KeepsItsWordingToTheLetter) {
    const QString text = QString::fromLatin1(HelpText());
    for (const char* exact : {
             "\nSome explanation of the \"Game\" menu:\n",
             "\nNew game -> Starts a new game - duh!\n",
             "See the note on \"Conserve memory\" below.\n",
             "\nSet time limit -> The game is no too careful not to go over the limit you set, but "
             "it does take it into account.\n",
             "Chose \"Start playing\" to play with your new setup.\n",
             "\nGame type -> setting it to \"Reverse korvex,\" makes the object of the game just "
             "the opposite - to leave yourself no possible move. (",
             "\nReplay -> use after 'Take back' to navigate forward through your current game\n",
             "\nPlay Sounds -> When checked will augment the game with sound effects.\n",
             "\nIn the \"File\" menu, you can save and restore games.\n",
             "\nAt any time you can offer a tie to your opponent, by selecting 'Offer a Tie' from "
             "the 'Network' menu.\n",
         })
        EXPECT_TRUE(text.contains(exact)) << exact;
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

TEST_F(AppTest, GetHelpWritesTheFileToTheTemporaryFolderAndOpensItEachTime) {
    RecordingDesktopOpener opener;
    const QString expected = QDir(QDir::tempPath()).filePath("KorvexReadme.txt");
    QFile::remove(expected);
    m_app->GetMainFrame()->ExecuteCommand(ID_GET_HELP);
    m_app->GetMainFrame()->ExecuteCommand(ID_GET_HELP);
    EXPECT_EQ(opener.Opened(), (QStringList{expected, expected}));
    EXPECT_EQ(ReadFile(expected), HelpText());
    EXPECT_TRUE(m_boxes.Calls().empty());
    QFile::remove(expected);
}

TEST(AboutBox, ShowsTheIconNameAndVersionWithOneOkButton) {
    CAboutDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "About Korvex");
    auto* text = dialog.findChild<QLabel*>("aboutText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Korvex Version " KORVEX_VERSION);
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
        auto* dialog = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        dialog->findChild<QPushButton*>()->click();
    });
    m_app->GetMainFrame()->ExecuteCommand(ID_APP_ABOUT);
    EXPECT_TRUE(seen);
}
