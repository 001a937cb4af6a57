// The Time Limit dialog, and the command that runs it.
#include "view/TimeLimitDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/MessageBox.h"
#include "view/KorvexView.h"

namespace {
TimeLimitDlgDriver& Driver() {
    static TimeLimitDlgDriver driver;
    return driver;
}
}  // namespace

void SetTimeLimitDlgDriver(TimeLimitDlgDriver driver) {
    Driver() = std::move(driver);
}

CTimeLimitDlg::CTimeLimitDlg(QWidget* parent)
    : QDialog(parent),
      m_enableBox(new QCheckBox(tr("Enable time limit"), this)),
      m_secondsEdit(new QLineEdit(this)),
      m_okButton(new QPushButton(tr("OK"), this)),
      m_cancelButton(new QPushButton(tr("Cancel"), this)) {
    setWindowTitle(tr("Time Limit"));
    // Room for four digits; longer text scrolls.
    m_secondsEdit->setFixedWidth(m_secondsEdit->fontMetrics().horizontalAdvance(QString(6, '0')));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &CTimeLimitDlg::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &CTimeLimitDlg::reject);

    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(new QLabel(tr("Computer max thinking time is "), this));
    limitRow->addWidget(m_secondsEdit);
    limitRow->addWidget(new QLabel(tr("seconds"), this));
    limitRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addStretch();
    buttonRow->addWidget(m_okButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_enableBox);
    layout->addLayout(limitRow);
    layout->addSpacing(8);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_enableBox);
    setTabOrder(m_enableBox, m_secondsEdit);
}

int CTimeLimitDlg::DoModal() {
    m_enableBox->setChecked(m_enabled);
    m_secondsEdit->setText(QString::number(m_seconds));
    m_okButton->setFocus();
    if (!Driver()) return exec();
    setResult(Rejected);
    show();
    Driver()(*this);
    if (isVisible()) reject();
    return result();
}

void CTimeLimitDlg::accept() {
    bool isNumber = false;
    const int seconds = m_secondsEdit->text().trimmed().toInt(&isNumber);
    if (!isNumber || seconds < MinSeconds || seconds > MaxSeconds) {
        ShowMessageBox(
            this, tr("Please enter an integer between %1 and %2.").arg(MinSeconds).arg(MaxSeconds),
            QStringLiteral("Korvex"), MessageButtons::Ok, MessageIcon::Warning);
        m_secondsEdit->setFocus();
        m_secondsEdit->selectAll();
        return;
    }
    m_seconds = seconds;
    m_enabled = m_enableBox->isChecked();
    QDialog::accept();
}

void CKorvexView::SetTimeLimit() {
    CTimeLimitDlg dlg(this);
    if (m_timeLimitOn) dlg.m_enabled = true;
    dlg.m_seconds = m_timeLimitSeconds;
    if (dlg.DoModal() != QDialog::Accepted) return;
    m_timeLimitSeconds = dlg.m_seconds;
    m_timeLimitOn = dlg.m_enabled;
}
