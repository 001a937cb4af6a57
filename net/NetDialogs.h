// The two network dialogs and the box shown while a connection is being made.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "net/NetGameHost.h"

class QButtonGroup;
class QLabel;
class QLineEdit;

// Shows the range message when a port is out of range (and the message for an empty computer
// name); whoever builds the dialog chooses how.
using NetRangeMessage = std::function<void(QWidget* dialog, const QString& text)>;
// A warning box owned by the dialog.
void WarnInBox(QWidget* dialog, const QString& text);

class CreateGameDlg : public QDialog {
    Q_OBJECT
  public:
    enum { IDD = 150 };
    explicit CreateGameDlg(QWidget* parent = nullptr, NetRangeMessage rangeMessage = WarnInBox);

    int m_port = 8182;
    QLineEdit* PortEdit() const { return m_portEdit; }

    void accept() override;

  private:
    NetRangeMessage m_rangeMessage;
    QLineEdit* m_portEdit;
};

class ConnectDlg : public QDialog {
    Q_OBJECT
  public:
    enum { IDD = 151 };
    explicit ConnectDlg(QWidget* parent = nullptr, NetRangeMessage rangeMessage = WarnInBox);

    QString m_host;
    int m_port = 8182;
    int m_gameType = 0;  // 0 "Korvex", 1 "Reverse Korvex"
    QLineEdit* HostEdit() const { return m_hostEdit; }
    QLineEdit* PortEdit() const { return m_portEdit; }
    QButtonGroup* GameTypeGroup() const { return m_gameTypeGroup; }

    void accept() override;

  private:
    NetRangeMessage m_rangeMessage;
    QLineEdit* m_hostEdit;
    QLineEdit* m_portEdit;
    QButtonGroup* m_gameTypeGroup;
};

// "Connecting..." with a Cancel button; shown without blocking, so the window keeps painting.
class NetWaitDlg : public QDialog {
    Q_OBJECT
  public:
    explicit NetWaitDlg(QWidget* parent);
    void SetText(const QString& text);

  private:
    QLabel* m_label;
};

// What the game window's host calls: runs a dialog modally, true on OK with the values filled.
bool RunCreateGameDialog(QWidget* parent, int& port, const NetRangeMessage& rangeMessage);
bool RunConnectDialog(QWidget* parent, ConnectRequest& request,
                      const NetRangeMessage& rangeMessage);
