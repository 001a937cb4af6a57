// The Time Limit dialog, and the command that runs it.
#include "view/TimeLimitDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "view/KorvexView.h"

TimeLimitDlg::TimeLimitDlg(QWidget* parent, MessageBoxes& boxes, TimeLimitDlgDriver driver)
    : QDialog(parent),
      m_boxes(boxes),
      m_driver(std::move(driver)),
      m_enableBox(new QCheckBox(tr("Enable time limit"), this)),
      m_secondsBox(new QSpinBox(this)),
      m_okButton(new QPushButton(tr("OK"), this)),
      m_cancelButton(new QPushButton(tr("Cancel"), this)) {
    setWindowTitle(tr("Time Limit"));
    m_secondsBox->setRange(MinSeconds, MaxSeconds);
    m_secondsBox->installEventFilter(this);
    // The seconds mean something only while the limit is on.
    connect(m_enableBox, &QCheckBox::toggled, m_secondsBox, &QWidget::setEnabled);
    m_okButton->setDefault(true);
    // Clicking a button leaves the focus in the field, so a half-typed number reaches OK and is
    // refused there instead of being quietly put back by the spin box.
    m_okButton->setFocusPolicy(Qt::TabFocus);
    m_cancelButton->setFocusPolicy(Qt::TabFocus);
    connect(m_okButton, &QPushButton::clicked, this, &TimeLimitDlg::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &TimeLimitDlg::reject);

    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(new QLabel(tr("Computer max thinking time is "), this));
    limitRow->addWidget(m_secondsBox);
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
    setTabOrder(m_enableBox, m_secondsBox);
}

int TimeLimitDlg::DoModal() {
    m_enableBox->setChecked(m_enabled);
    m_secondsBox->setEnabled(m_enabled);
    m_secondsBox->setValue(m_seconds);
    m_okButton->setFocus();
    if (!m_driver) return exec();
    setResult(Rejected);
    show();
    m_driver(*this);
    if (isVisible()) reject();
    return result();
}

bool TimeLimitDlg::eventFilter(QObject* watched, QEvent* event) {
    // The spin box would put the last good number back on Enter before OK saw the field; a
    // half-typed number goes to OK as it stands, to be refused there.
    if (watched == m_secondsBox && event->type() == QEvent::KeyPress &&
        !m_secondsBox->hasAcceptableInput()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TimeLimitDlg::accept() {
    // The spin box refuses keys that go above the range; empty or zero is what can be left.
    if (m_enableBox->isChecked() && !m_secondsBox->hasAcceptableInput()) {
        m_boxes.Show(
            this, tr("Please enter an integer between %1 and %2.").arg(MinSeconds).arg(MaxSeconds),
            QStringLiteral("Korvex"), MessageButtons::Ok, MessageIcon::Warning);
        m_secondsBox->setFocus();
        m_secondsBox->selectAll();
        return;
    }
    m_seconds = m_secondsBox->value();
    m_enabled = m_enableBox->isChecked();
    QDialog::accept();
}

void KorvexView::SetTimeLimit() {
    TimeLimitDlg dlg(this, *m_seams.boxes, m_seams.timeLimitDriver);
    if (m_timeLimitOn) dlg.m_enabled = true;
    dlg.m_seconds = m_timeLimitSeconds;
    if (dlg.DoModal() != QDialog::Accepted) return;
    m_timeLimitSeconds = dlg.m_seconds;
    m_timeLimitOn = dlg.m_enabled;
}
