/*
 * Maps the program's buttons, icons and answers to QMessageBox and back, and runs the boxes that
 * do not wait. Open files each box under a new number with its callback and an optional owner,
 * then has the subclass put it up. An answer reaches AnswerBox, which drops the entry before
 * calling back, so a box is answered at most once. Close and Withdraw take a box away with no
 * answer.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    // Reached for None and for any value outside the enum.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// Any button other than Cancel, Yes or No, OK included, comes back as AnswerOk.
int FromQtButton(int button) {
    switch (button) {
        case QMessageBox::Cancel:
            return AnswerCancel;
        case QMessageBox::Yes:
            return AnswerYes;
        case QMessageBox::No:
            return AnswerNo;
        default:
            return AnswerOk;
    }
}

}  // namespace

int FirstAnswer(MessageButtons buttons) {
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? AnswerYes
                                                                                      : AnswerOk;
}

int MessageBoxes::ShowError(const QString& text) {
    return Show(QApplication::activeWindow(), text, QStringLiteral("Korvex"), MessageButtons::Ok,
                MessageIcon::Warning);
}

int MessageBoxes::Open(QWidget* parent, const QString& text, const QString& caption,
                       MessageButtons buttons, MessageIcon icon, const QObject* context,
                       MessageDone done) {
    // Pre-incremented from zero, so numbers start at 1 and are never reused by this object.
    const int id = ++m_lastBox;
    OpenBox& open = m_open[id];
    open.context = context;
    // Kept apart because a QPointer turns null when its object dies, which alone would look like
    // having no owner at all.
    open.hasContext = context != nullptr;
    open.done = std::move(done);
    Present(id, parent, {text, caption, buttons, icon, parent != nullptr});
    return id;
}

void MessageBoxes::Close(int box) {
    if (m_open.erase(box) != 0) Withdraw(box);
}

bool MessageBoxes::BoxIsOpen(int box) const {
    return m_open.count(box) != 0;
}

void MessageBoxes::AnswerBox(int box, int answer) {
    auto it = m_open.find(box);
    if (it == m_open.end()) return;
    // Moved out and erased before done runs, so done may open or close boxes freely and a second
    // answer for this number is ignored.
    OpenBox open = std::move(it->second);
    m_open.erase(it);
    if (open.hasContext && !open.context) return;  // its owner is gone
    if (open.done) open.done(answer);
}

void MessageBoxes::AnswerLater(int box, int answer) {
    // The weak_ptr expires with m_alive when this object is destroyed, so a queued answer then
    // does nothing.
    QTimer::singleShot(0, qApp, [this, alive = std::weak_ptr<bool>(m_alive), box, answer] {
        if (alive.lock()) AnswerBox(box, answer);
    });
}

// Boxes still up go with their owner's answers: nobody is left to take them.
QtMessageBoxes::~QtMessageBoxes() {
    while (!m_shown.empty()) Withdraw(m_shown.begin()->first);
}

int QtMessageBoxes::Show(QWidget* parent, const QString& text, const QString& caption,
                         MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(ToQtIcon(icon), caption, text, ToQtButtons(buttons), parent);
    return FromQtButton(box.exec());
}

void QtMessageBoxes::Present(int id, QWidget* parent, const MessageBoxCall& call) {
    auto* box = new QMessageBox(ToQtIcon(call.icon), call.caption, call.text,
                                ToQtButtons(call.buttons), parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // With no parent the box blocks the whole application instead of one window.
    box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, box, [this, id, box] {
        // Erased before answering, so a later Withdraw for this number finds nothing to close.
        m_shown.erase(id);
        AnswerBox(id, FromQtButton(box->standardButton(box->clickedButton())));
    });
    m_shown[id] = box;
    box->open();
}

void QtMessageBoxes::Withdraw(int id) {
    auto it = m_shown.find(id);
    if (it == m_shown.end()) return;
    QPointer<QWidget> box = it->second;
    m_shown.erase(it);
    if (box) {
        // Disconnected first so closing does not emit finished into the answer lambda.
        box->disconnect();
        box->close();
    }
}

MessageBoxes& DesktopMessageBoxes() {
    static QtMessageBoxes boxes;
    return boxes;
}
