// The two network dialogs: their texts, their defaults and the port check that keeps them open.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "net/NetDialogs.h"
#include "net/NetTexts.h"

namespace {

QStringList Labels(QWidget& w) {
    QStringList texts;
    for (QLabel* l : w.findChildren<QLabel*>()) texts << l->text();
    return texts;
}

class NetDialogs : public ::testing::Test {
  protected:
    // The dialogs under test tell their messages here.
    NetRangeMessage Recorder() {
        return [this](QWidget*, const QString& text) { rangeMessages << text; };
    }
    QStringList rangeMessages;
};

TEST_F(NetDialogs, CreateGameDialogTextsAndDefault) {
    CreateGameDlg dlg(nullptr, Recorder());
    EXPECT_EQ(dlg.windowTitle(), "Create Network Game");
    EXPECT_TRUE(
        Labels(dlg).contains("Choose the port number to listen for incoming game requests"));
    EXPECT_EQ(dlg.PortEdit()->text(), "8182");
}

TEST_F(NetDialogs, PortOutsideTheRangeKeepsTheDialogOpen) {
    for (const char* text : {"0", "65536", "-1", "", "80a", "99999999999"}) {
        CreateGameDlg dlg(nullptr, Recorder());
        dlg.show();
        dlg.PortEdit()->setText(text);
        rangeMessages.clear();
        dlg.accept();
        EXPECT_TRUE(dlg.isVisible()) << text;
        EXPECT_EQ(rangeMessages.size(), 1) << text;
        EXPECT_TRUE(rangeMessages.value(0).contains("1 and 65535"));
    }
    for (const int port : {1, 65535}) {
        ConnectDlg dlg(nullptr, Recorder());
        dlg.show();
        dlg.PortEdit()->setText(QString::number(port));
        dlg.accept();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.m_port, port);
    }
}

TEST_F(NetDialogs, ConnectDialogTextsDefaultsAndGameType) {
    ConnectDlg dlg(nullptr, Recorder());
    EXPECT_EQ(dlg.windowTitle(), "Connect to game server");
    const QStringList labels = Labels(dlg);
    for (const char* text :
         {"Specify the game to which to connect", "Computer name:", "Port number:", "Game Type:"}) {
        EXPECT_TRUE(labels.contains(text)) << text;
    }
    EXPECT_EQ(dlg.HostEdit()->text(), "localhost");
    EXPECT_EQ(dlg.PortEdit()->text(), "8182");
    EXPECT_EQ(dlg.GameTypeGroup()->checkedId(), 0);
    EXPECT_EQ(dlg.GameTypeGroup()->button(0)->text(), "Korvex");
    EXPECT_EQ(dlg.GameTypeGroup()->button(1)->text(), "Reverse Korvex");
    dlg.show();
    dlg.HostEdit()->setText("  other.example  ");
    dlg.GameTypeGroup()->button(1)->click();
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_host, "other.example");
    EXPECT_EQ(dlg.m_gameType, 1);
}

TEST_F(NetDialogs, EmptyComputerNameIsRefusedAtOnce) {
    for (const char* host : {"", "   "}) {
        ConnectDlg dlg(nullptr, Recorder());
        dlg.show();
        dlg.HostEdit()->setText(host);
        rangeMessages.clear();
        dlg.accept();
        EXPECT_TRUE(dlg.isVisible()) << "no connection is tried";
        ASSERT_EQ(rangeMessages.size(), 1);
        EXPECT_EQ(rangeMessages[0], NetText::NoHostName);
    }
}

}  // namespace
