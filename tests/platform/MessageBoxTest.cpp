#include <gtest/gtest.h>

#include <QWidget>

#include "platform/MessageBox.h"
#include "tests/support/MessageBoxDoubles.h"

TEST(MessageBox, ScriptedResponderRecordsAndAnswers) {
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDNO);
    QWidget owner;
    EXPECT_EQ(ShowMessageBox(&owner, "Play again?", "Korvex", MessageButtons::YesNo,
                             MessageIcon::Question),
              IDNO);
    // Out of script: the first button.
    EXPECT_EQ(ShowMessageBox(nullptr, "You Won!", "Korvex", MessageButtons::Ok, MessageIcon::None),
              IDOK);
    EXPECT_EQ(
        ShowMessageBox(nullptr, "Sure?", "Korvex", MessageButtons::YesNoCancel, MessageIcon::None),
        IDYES);
    ASSERT_EQ(boxes.Calls().size(), 3u);
    EXPECT_EQ(boxes.Calls()[0].text, "Play again?");
    EXPECT_EQ(boxes.Calls()[0].caption, "Korvex");
    EXPECT_EQ(boxes.Calls()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(boxes.Calls()[0].icon, MessageIcon::Question);
    EXPECT_TRUE(boxes.Calls()[0].hadParent);
    EXPECT_FALSE(boxes.Calls()[1].hadParent);
}

TEST(MessageBox, ErrorBoxIsWarningWithOkAndProgramCaption) {
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(ShowErrorBox("Unable to connect"), IDOK);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].caption, "Korvex");
    EXPECT_EQ(boxes.Calls()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(boxes.Calls()[0].icon, MessageIcon::Warning);
}

TEST(MessageBox, HookSeesTheCallWhileTheBoxIsUp) {
    ScriptedMessageBoxes boxes;
    QString seen;
    boxes.OnShow([&](const MessageBoxCall& call) { seen = call.text; });
    ShowMessageBox(nullptr, "You Lost!", "Korvex", MessageButtons::Ok, MessageIcon::None);
    EXPECT_EQ(seen, "You Lost!");
}
