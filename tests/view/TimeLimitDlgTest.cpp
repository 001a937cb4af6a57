// The Time Limit dialog as the user meets it through the Game menu.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "ViewTestSupport.h"
#include "view/TimeLimitDlg.h"

namespace {

class TimeLimit : public ViewTest {
  protected:
    ~TimeLimit() override { SetTimeLimitDlgDriver(nullptr); }
    // Opens the dialog from the menu; play acts as the user while it is open.
    void Open(const std::function<void(CTimeLimitDlg&)>& play) {
        opened = 0;
        SetTimeLimitDlgDriver([&](CTimeLimitDlg& dlg) {
            ++opened;
            play(dlg);
        });
        view->OnCommand(ID_TIME_LIMIT);
    }
    static void Type(CTimeLimitDlg& dlg, const QString& text) {
        dlg.SecondsEdit()->clear();
        QTest::keyClicks(dlg.SecondsEdit(), text);
    }
    bool LimitOn() const { return view->Options().timeLimitOn; }
    int Seconds() const { return view->Options().timeLimitSeconds; }
    int opened = 0;
};

TEST_F(TimeLimit, ShowsTheCurrentValuesAndOkUnchangedKeepsThem) {
    Open([](CTimeLimitDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Time Limit");
        EXPECT_EQ(dlg.EnableBox()->text(), "Enable time limit");
        EXPECT_FALSE(dlg.EnableBox()->isChecked());
        EXPECT_EQ(dlg.SecondsEdit()->text(), "3");
        EXPECT_TRUE(dlg.OkButton()->isDefault());
        EXPECT_EQ(dlg.CancelButton()->text(), "Cancel");
        QTest::keyClick(&dlg, Qt::Key_Return);  // the default button
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(LimitOn());
    EXPECT_EQ(Seconds(), 3);
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(TimeLimit, OkTakesTheNewValues) {
    Open([](CTimeLimitDlg& dlg) {
        dlg.EnableBox()->click();
        Type(dlg, "600");
        dlg.OkButton()->click();
    });
    EXPECT_TRUE(LimitOn());
    EXPECT_EQ(Seconds(), 600);
    // Opened again it shows them, and switching the limit off keeps the seconds.
    Open([](CTimeLimitDlg& dlg) {
        EXPECT_TRUE(dlg.EnableBox()->isChecked());
        EXPECT_EQ(dlg.SecondsEdit()->text(), "600");
        dlg.EnableBox()->click();
        dlg.OkButton()->click();
    });
    EXPECT_FALSE(LimitOn());
    EXPECT_EQ(Seconds(), 600);
}

TEST_F(TimeLimit, CancelChangesNothing) {
    Open([](CTimeLimitDlg& dlg) {
        dlg.EnableBox()->click();
        Type(dlg, "45");
        dlg.CancelButton()->click();
    });
    EXPECT_FALSE(LimitOn());
    EXPECT_EQ(Seconds(), 3);
    // Escape is Cancel too.
    Open([](CTimeLimitDlg& dlg) {
        dlg.EnableBox()->click();
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    EXPECT_FALSE(LimitOn());
}

TEST_F(TimeLimit, OutOfRangeIsRefusedWithTheRangeAndTheDialogStaysOpen) {
    const std::vector<QString> refused = {"0", "601", "-5", "", "abc", "12x", "99999999999"};
    Open([&](CTimeLimitDlg& dlg) {
        dlg.EnableBox()->click();
        for (const QString& text : refused) {
            boxes.Clear();
            Type(dlg, text);
            dlg.OkButton()->click();
            EXPECT_TRUE(dlg.isVisible()) << text.toStdString();
            ASSERT_EQ(boxes.Calls().size(), 1u) << text.toStdString();
            EXPECT_TRUE(boxes.Calls()[0].text.contains("1")) << text.toStdString();
            EXPECT_TRUE(boxes.Calls()[0].text.contains("600")) << text.toStdString();
            EXPECT_TRUE(boxes.Calls()[0].hadParent);
        }
        // The user corrects the number and tries again.
        Type(dlg, " 1 ");
        dlg.OkButton()->click();
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_TRUE(LimitOn());
    EXPECT_EQ(Seconds(), 1);
}

TEST_F(TimeLimit, ARefusedDialogLeftWithCancelChangesNothing) {
    Open([](CTimeLimitDlg& dlg) {
        dlg.EnableBox()->click();
        Type(dlg, "0");
        dlg.OkButton()->click();
        dlg.CancelButton()->click();
    });
    EXPECT_FALSE(LimitOn());
    EXPECT_EQ(Seconds(), 3);
}

}  // namespace
