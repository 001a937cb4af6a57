/*
 * Tests the scripted message-box double that the window tests answer boxes with. Show records each
 * call's text, caption, buttons, icon and whether it had a parent, and answers from the script or
 * else with the box's first button. ShowError is a Warning box with Ok under the program's
 * caption. OnShow runs a hook while a box is up. Open is for boxes that do not wait: it answers
 * later from the event loop, and Close, the owner's destruction or the double's own destruction
 * stop that answer.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/MessageBox.h"
#include "tests/support/MessageBoxDoubles.h"

TEST(MessageBox, ScriptedResponderRecordsAndAnswers) {
    ScriptedMessageBoxes boxes;
    // The scripted No goes to the first box only; the two later boxes fall back to their first
    // buttons, Ok and then Yes.
    boxes.Answer(AnswerNo);
    QWidget owner;
    EXPECT_EQ(
        boxes.Show(&owner, "Play again?", "Korvex", MessageButtons::YesNo, MessageIcon::Question),
        AnswerNo);
    // Out of script: the first button.
    EXPECT_EQ(boxes.Show(nullptr, "You Won!", "Korvex", MessageButtons::Ok, MessageIcon::None),
              AnswerOk);
    EXPECT_EQ(
        boxes.Show(nullptr, "Sure?", "Korvex", MessageButtons::YesNoCancel, MessageIcon::None),
        AnswerYes);
    ASSERT_EQ(boxes.Calls().size(), 3u);
    EXPECT_EQ(boxes.Calls()[0].text, "Play again?");
    EXPECT_EQ(boxes.Calls()[0].caption, "Korvex");
    EXPECT_EQ(boxes.Calls()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(boxes.Calls()[0].icon, MessageIcon::Question);
    // hadParent records only whether an owner widget was passed: &owner here, nullptr in the
    // second call.
    EXPECT_TRUE(boxes.Calls()[0].hadParent);
    EXPECT_FALSE(boxes.Calls()[1].hadParent);
}

TEST(MessageBox, ErrorBoxIsWarningWithOkAndProgramCaption) {
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(boxes.ShowError("Unable to connect"), AnswerOk);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].caption, "Korvex");
    EXPECT_EQ(boxes.Calls()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(boxes.Calls()[0].icon, MessageIcon::Warning);
}

TEST(MessageBox, HookSeesTheCallWhileTheBoxIsUp) {
    ScriptedMessageBoxes boxes;
    QString seen;
    boxes.OnShow([&](const MessageBoxCall& call) { seen = call.text; });
    boxes.Show(nullptr, "You Lost!", "Korvex", MessageButtons::Ok, MessageIcon::None);
    EXPECT_EQ(seen, "You Lost!");
}

namespace {
// Runs what has been queued for the event loop, answers of boxes that do not wait among it.
void RunQueued() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}
}  // namespace

TEST(MessageBox, BoxThatDoesNotWaitIsAnsweredFromTheEventLoop) {
    ScriptedMessageBoxes boxes;
    boxes.Answer(AnswerNo);
    std::vector<int> answers;
    // Open returns a handle for BoxIsOpen and Close, takes an owner object (none here), and hands
    // the answer to the callback.
    const int box = boxes.Open(nullptr, "Tie?", "Korvex", MessageButtons::YesNo, MessageIcon::None,
                               nullptr, [&](int a) { answers.push_back(a); });
    // The scripted answer is queued, so the box stays open until the event loop runs.
    EXPECT_TRUE(answers.empty()) << "never from inside Open";
    EXPECT_TRUE(boxes.BoxIsOpen(box));
    RunQueued();
    EXPECT_EQ(answers, std::vector<int>{AnswerNo});
    EXPECT_FALSE(boxes.BoxIsOpen(box));
}

// A box taken away, a box whose owner has gone, and the answers queued by boxes that have gone
// themselves: nobody is called back.
TEST(MessageBox, NoAnswerReachesABoxClosedOrItsOwnerOrItsBoxesGone) {
    int calls = 0;
    auto count = [&](int) { ++calls; };
    ScriptedMessageBoxes boxes;
    // First case: a box closed by its handle before the loop runs.
    const int closed =
        boxes.Open(nullptr, "a", "Korvex", MessageButtons::Ok, MessageIcon::None, nullptr, count);
    boxes.Close(closed);
    EXPECT_FALSE(boxes.BoxIsOpen(closed));
    auto owner = std::make_unique<QObject>();
    // Second case: the owner object is destroyed while its box is still queued.
    boxes.Open(nullptr, "b", "Korvex", MessageButtons::Ok, MessageIcon::None, owner.get(), count);
    owner.reset();
    auto gone = std::make_unique<ScriptedMessageBoxes>();
    // Third case: the whole double is destroyed with a box still queued.
    gone->Open(nullptr, "c", "Korvex", MessageButtons::Ok, MessageIcon::None, nullptr, count);
    gone.reset();
    RunQueued();
    // None of the three callbacks may run once the queued work is processed.
    EXPECT_EQ(calls, 0);
}
