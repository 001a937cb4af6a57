#include "net/NetDialogs.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "net/NetTexts.h"

namespace {

// The port check of both dialogs: a whole number from 1 to 65535, else the dialog stays open.
bool ReadPort(QDialog* dialog, QLineEdit* edit, int& port, const NetRangeMessage& rangeMessage) {
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    if (ok && value >= 1 && value <= 65535) {
        port = value;
        return true;
    }
    rangeMessage(dialog, QCoreApplication::translate(
                             "NetDialogs", "Please enter an integer between 1 and 65535."));
    edit->setFocus();
    edit->selectAll();
    return false;
}

QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace

void WarnInBox(QWidget* dialog, const QString& text) {
    QMessageBox::warning(dialog, "Korvex", text);
}

CreateGameDlg::CreateGameDlg(QWidget* parent, NetRangeMessage rangeMessage)
    : QDialog(parent), m_rangeMessage(std::move(rangeMessage)) {
    setWindowTitle(tr("Create Network Game"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("Choose the port number to listen for incoming game requests")));
    m_portEdit = new QLineEdit(QString::number(m_port), this);
    m_portEdit->setInputMethodHints(Qt::ImhDigitsOnly);
    layout->addWidget(m_portEdit);
    layout->addWidget(OkCancel(this));
}

void CreateGameDlg::accept() {
    if (ReadPort(this, m_portEdit, m_port, m_rangeMessage)) QDialog::accept();
}

ConnectDlg::ConnectDlg(QWidget* parent, NetRangeMessage rangeMessage)
    : QDialog(parent), m_host("localhost"), m_rangeMessage(std::move(rangeMessage)) {
    setWindowTitle(tr("Connect to game server"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Specify the game to which to connect")));
    auto* form = new QFormLayout;
    m_hostEdit = new QLineEdit(m_host, this);
    m_portEdit = new QLineEdit(QString::number(m_port), this);
    m_portEdit->setInputMethodHints(Qt::ImhDigitsOnly);
    form->addRow(tr("Computer name:"), m_hostEdit);
    form->addRow(tr("Port number:"), m_portEdit);
    auto* types = new QVBoxLayout;
    m_gameTypeGroup = new QButtonGroup(this);
    auto* normal = new QRadioButton(tr("Korvex"), this);
    auto* reverse = new QRadioButton(tr("Reverse Korvex"), this);
    m_gameTypeGroup->addButton(normal, 0);
    m_gameTypeGroup->addButton(reverse, 1);
    normal->setChecked(true);
    types->addWidget(normal);
    types->addWidget(reverse);
    form->addRow(tr("Game Type:"), types);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
}

void ConnectDlg::accept() {
    const QString host = m_hostEdit->text().trimmed();
    if (host.isEmpty()) {
        // Nothing to look up: said now, not after a failed connection.
        m_rangeMessage(this, NetTr(NetText::NoHostName));
        m_hostEdit->setFocus();
        return;
    }
    if (!ReadPort(this, m_portEdit, m_port, m_rangeMessage)) return;
    m_host = host;
    m_gameType = m_gameTypeGroup->checkedId() == 1 ? 1 : 0;
    QDialog::accept();
}

NetWaitDlg::NetWaitDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Korvex");
    // Keeps the menus out of reach while connecting, without a nested wait of our own.
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    layout->addWidget(m_label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void NetWaitDlg::SetText(const QString& text) {
    m_label->setText(text);
}

bool RunCreateGameDialog(QWidget* parent, int& port, const NetRangeMessage& rangeMessage) {
    CreateGameDlg dialog(parent, rangeMessage);
    if (dialog.exec() != QDialog::Accepted) return false;
    port = dialog.m_port;
    return true;
}

bool RunConnectDialog(QWidget* parent, ConnectRequest& request,
                      const NetRangeMessage& rangeMessage) {
    ConnectDlg dialog(parent, rangeMessage);
    if (dialog.exec() != QDialog::Accepted) return false;
    request.host = dialog.m_host;
    request.port = dialog.m_port;
    request.gameType = dialog.m_gameType;
    return true;
}
