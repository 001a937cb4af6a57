// The Time Limit dialog as the user meets it through the Game menu.
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

#include "ViewTestSupport.h"
#include "view/TimeLimitDlg.h"

namespace {

class TimeLimit : public ViewTest {
  protected:
    // Opens the dialog from the menu; play acts as the user while it is open.
    void Open(const std::function<void(TimeLimitDlg&)>& play) {
        opened = 0;
        timeLimitDriver = [&](TimeLimitDlg& dlg) {
            ++opened;
            play(dlg);
        };
        view->OnCommand(ID_TIME_LIMIT);
    }
    // Types into the seconds field as the user does, the field having the focus.
    static void Type(TimeLimitDlg& dlg, const QString& text) {
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        dlg.SecondsBox()->setFocus();
        dlg.SecondsBox()->clear();
        QTest::keyClicks(dlg.SecondsBox(), text);
    }
    // A real click: the button is pressed and released under the mouse.
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    bool LimitOn() const { return view->Options().timeLimitOn; }
    int Seconds() const { return view->Options().timeLimitSeconds; }
    int opened = 0;
};

TEST_F(TimeLimit, ShowsTheCurrentValuesAndOkUnchangedKeepsThem) {
    Open([](TimeLimitDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Time Limit");
        EXPECT_EQ(dlg.EnableBox()->text(), "Enable time limit");
        EXPECT_FALSE(dlg.EnableBox()->isChecked());
        EXPECT_EQ(dlg.SecondsBox()->value(), 3);
        EXPECT_TRUE(dlg.OkButton()->isDefault());
        QTest::keyClick(&dlg, Qt::Key_Return);  // the default button
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(LimitOn());
    EXPECT_EQ(Seconds(), 3);
    EXPECT_TRUE(boxes.Calls().empty());
}

// The seconds can be changed only while the limit is on.
TEST_F(TimeLimit, TheSecondsFieldFollowsTheCheckBox) {
    Open([](TimeLimitDlg& dlg) {
        EXPECT_FALSE(dlg.SecondsBox()->isEnabled());
        dlg.EnableBox()->click();
        EXPECT_TRUE(dlg.SecondsBox()->isEnabled());
        dlg.EnableBox()->click();
        EXPECT_FALSE(dlg.SecondsBox()->isEnabled());
        dlg.EnableBox()->click();
        Click(dlg.OkButton());
    });
    EXPECT_TRUE(LimitOn());
    Open([](TimeLimitDlg& dlg) { EXPECT_TRUE(dlg.SecondsBox()->isEnabled()); });
}

TEST_F(TimeLimit, OkTakesTheNewValues) {
    Open([](TimeLimitDlg& dlg) {
        dlg.EnableBox()->click();
        Type(dlg, "600");
        Click(dlg.OkButton());
    });
    EXPECT_TRUE(LimitOn());
    EXPECT_EQ(Seconds(), 600);
    // Opened again it shows them, and switching the limit off keeps the seconds.
    Open([](TimeLimitDlg& dlg) {
        EXPECT_TRUE(dlg.EnableBox()->isChecked());
        EXPECT_EQ(dlg.SecondsBox()->value(), 600);
        dlg.EnableBox()->click();
        Click(dlg.OkButton());
    });
    EXPECT_FALSE(LimitOn());
    EXPECT_EQ(Seconds(), 600);
}

TEST_F(TimeLimit, CancelChangesNothing) {
    Open([](TimeLimitDlg& dlg) {
        dlg.EnableBox()->click();
        Type(dlg, "45");
        Click(dlg.CancelButton());
    });
    EXPECT_FALSE(LimitOn());
    EXPECT_EQ(Seconds(), 3);
    // Escape is Cancel too.
    Open([](TimeLimitDlg& dlg) {
        dlg.EnableBox()->click();
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    EXPECT_FALSE(LimitOn());
}

// The field takes no key that would leave the range behind; what is typed shows what stays.
TEST_F(TimeLimit, TheFieldRefusesKeysOutsideTheRange) {
    const std::vector<std::pair<QString, int>> typed = {
        {"601", 60}, {"6000", 600}, {"-5", 5}, {"12x", 12}, {"99999", 99}};
    Open([&](TimeLimitDlg& dlg) {
        dlg.EnableBox()->click();
        for (const auto& [keys, kept] : typed) {
            Type(dlg, keys);
            EXPECT_EQ(dlg.SecondsBox()->text(), QString::number(kept)) << keys.toStdString();
        }
        Click(dlg.OkButton());
    });
    EXPECT_EQ(Seconds(), 99);
}

TEST_F(TimeLimit, AnEmptyOrZeroFieldIsRefusedWithTheRangeAndTheDialogStaysOpen) {
    Open([&](TimeLimitDlg& dlg) {
        dlg.EnableBox()->click();
        for (const QString text : {"", "0", "00"}) {
            boxes.Clear();
            Type(dlg, text);
            Click(dlg.OkButton());  // the mouse, which must not tidy the field away first
            EXPECT_TRUE(dlg.isVisible()) << text.toStdString();
            ASSERT_EQ(boxes.Calls().size(), 1u) << text.toStdString();
            EXPECT_TRUE(boxes.Calls()[0].text.contains("1")) << text.toStdString();
            EXPECT_TRUE(boxes.Calls()[0].text.contains("600")) << text.toStdString();
            EXPECT_TRUE(boxes.Calls()[0].hadParent);
            // The same with the Enter key.
            boxes.Clear();
            Type(dlg, text);
            QTest::keyClick(dlg.SecondsBox(), Qt::Key_Return);
            EXPECT_TRUE(dlg.isVisible()) << text.toStdString();
            EXPECT_EQ(boxes.Calls().size(), 1u) << text.toStdString();
        }
        // The user corrects the number and tries again.
        Type(dlg, "1");
        Click(dlg.OkButton());
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_TRUE(LimitOn());
    EXPECT_EQ(Seconds(), 1);
}

// With the limit off the seconds are not asked about: the number the field last held stands.
TEST_F(TimeLimit, AHalfTypedFieldLeftWhenTheLimitIsOffIsNotRefused) {
    Open([](TimeLimitDlg& dlg) {
        dlg.EnableBox()->click();
        Type(dlg, "");
        dlg.EnableBox()->click();
        Click(dlg.OkButton());
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_FALSE(LimitOn());
    EXPECT_EQ(Seconds(), 3);
}

TEST_F(TimeLimit, ARefusedDialogLeftWithCancelChangesNothing) {
    Open([](TimeLimitDlg& dlg) {
        dlg.EnableBox()->click();
        Type(dlg, "0");
        Click(dlg.OkButton());
        Click(dlg.CancelButton());
    });
    EXPECT_FALSE(LimitOn());
    EXPECT_EQ(Seconds(), 3);
}

}  // namespace
