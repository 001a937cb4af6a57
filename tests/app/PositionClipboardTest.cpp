// Copy Position and Paste Position: the clipboard in the form korvex-cli reads.
#include <QTest>

#include "AppFixture.h"
#include "tests/support/ClipboardDouble.h"
#include "view/CommandIds.h"

namespace {

class PositionClipboard : public AppTest {
  protected:
    // Shortcuts are sent as key clicks, so the main window must be active before a test presses
    // Ctrl+C or Ctrl+V.
    void SetUp() override {
        AppTest::SetUp();
        m_app->GetMainFrame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_app->GetMainFrame()));
    }
    // Only the first key combination of the sequence is sent; each key string used here holds one.
    void Press(const char* keys) {
        const QKeySequence seq(keys);
        QTest::keyClick(m_app->GetMainFrame(), seq[0].key(), seq[0].keyboardModifiers());
    }
    // Paste goes through the clipboard double and the shortcut, not by calling the handler
    // directly.
    void Paste(const QString& text) {
        m_clipboard.SetText(text);
        Press("Ctrl+V");
    }
};

TEST_F(PositionClipboard, CopyWritesThePositionShownWithTheSideToMove) {
    Press("Ctrl+C");
    EXPECT_EQ(m_clipboard.Text(),
              "W:Wa3,c3,e3,g3,b2,d2,f2,h2,a1,c1,e1,g1"
              ":Bb8,d8,f8,h8,a7,c7,e7,g7,b6,d6,f6,h6");
    // Dragging from square 21 to 17 moves the man on c3 to d4, which the copied text below shows
    // as Wd4.
    view().OnLButtonDown(view().SquareCentre(21));
    view().OnLButtonUp(view().SquareCentre(17));
    ASSERT_TRUE(view().AwaitingReply());
    Press("Ctrl+C");  // while the computer thinks
    // Copy still works while the computer thinks, and it gives Black (B) to move.
    EXPECT_TRUE(m_clipboard.Text().startsWith("B:Wd4,a3,e3,g3,"));
}

// A pasted position starts a game as an opened saved game does; its side to move is kept.
TEST_F(PositionClipboard, PasteStartsAGameOnThePositionWithItsSideToMove) {
    // The raw bytes of InitialBoard are written as a .kvx file and opened, so the document has a
    // path before the paste.
    WriteFile(Path("opened.kvx"), QByteArray(reinterpret_cast<const char*>(InitialBoard().data()),
                                             static_cast<qsizetype>(InitialBoard().size())));
    ASSERT_TRUE(m_app->OpenDocumentFile(Path("opened.kvx")));
    // Leading spaces and the trailing newline are trimmed, and the text is taken.
    Paste("  W:WKa1,c3:Bh8,f6\n");
    EXPECT_TRUE(m_boxes.Calls().empty());
    EXPECT_EQ(board(), Fixture("W:WKa1,c3:Bh8,f6"));
    EXPECT_TRUE(view().HumanToMove());
    EXPECT_EQ(game().History().size(), 1u);
    EXPECT_TRUE(game().UserRed());
    // Save must not write the pasted game over the file opened before.
    EXPECT_EQ(m_app->GetDocument()->GetPathName(), QString());

    // With B to move it is the computer's turn, so the game waits for its reply.
    Paste("B:WKa1,c3:Bh8,f6");
    EXPECT_EQ(board(), Fixture("W:WKa1,c3:Bh8,f6"));
    EXPECT_TRUE(view().AwaitingReply());
    Press("Ctrl+C");
    // Copy does not echo the pasted text: it writes c3 before Ka1.
    EXPECT_EQ(m_clipboard.Text(), "B:Wc3,Ka1:Bh8,f6");
    // Like Open, Paste waits while the computer thinks.
    Paste("W:Wa3:Bh8");
    // While the computer thinks, a paste is ignored without a box.
    EXPECT_EQ(board(), Fixture("W:WKa1,c3:Bh8,f6"));
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(PositionClipboard, ABadStringIsRefusedWithABoxAndNothingChanges) {
    view().OnLButtonDown(view().SquareCentre(21));
    view().OnLButtonUp(view().SquareCentre(17));
    // A move that is taken back leaves something to replay, so Replay must stay enabled after each
    // refusal.
    view().OnCommand(ID_TAKE_BACK);
    const Board before = board();
    const auto history = game().History();
    const struct {
        QString text;
        const char* why;
    } cases[] = {
        {"", "it is empty"},
        {"hello", "a position starts with W or B"},
        {"W:Wz9:Bh8", "'z9' is not a dark square"},
        {"W:Wa1,a1:Bh8", "square a1 is given twice"},
        {"W:Wa1:Xh8", "piece list 'Xh8' must start with W or B"},
        {"W:Wa1:B" + QString(300, 'h'), "too long"},
    };
    for (const auto& c : cases) {
        // The boxes are cleared for each case, so exactly one refusal is counted per string.
        m_boxes.Clear();
        Paste(c.text);
        ASSERT_EQ(m_boxes.Calls().size(), 1u) << c.why;
        EXPECT_TRUE(m_boxes.Calls()[0].text.contains(c.why)) << qPrintable(m_boxes.Calls()[0].text);
        // Every refusal box also shows the example W:Wa1,c3,Kd4:Bb8,h8.
        EXPECT_TRUE(m_boxes.Calls()[0].text.contains("W:Wa1,c3,Kd4:Bb8,h8"));
        EXPECT_EQ(board(), before) << c.why;
        EXPECT_EQ(game().History(), history) << c.why;
        EXPECT_TRUE(view().QueryCommand(ID_REPLAY).enabled) << c.why;
    }
}

}  // namespace
