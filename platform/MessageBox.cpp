#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

MessageResponder& Responder() {
    static MessageResponder responder;
    return responder;
}

AsyncMessageResponder& AsyncResponder() {
    static AsyncMessageResponder responder;
    return responder;
}

// A box opened by OpenMessageBox and not yet answered.
struct OpenBox {
    QPointer<const QObject> context;
    bool hasContext = false;
    MessageDone done;
    QPointer<QMessageBox> box;
};

std::map<int, OpenBox>& OpenBoxes() {
    static std::map<int, OpenBox> boxes;
    return boxes;
}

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

int FromQtButton(int button) {
    switch (button) {
        case QMessageBox::Cancel:
            return IDCANCEL;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        default:
            return IDOK;
    }
}

}  // namespace

int FirstAnswer(MessageButtons buttons) {
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? IDYES
                                                                                      : IDOK;
}

int ShowMessageBox(QWidget* parent, const QString& text, const QString& caption,
                   MessageButtons buttons, MessageIcon icon) {
    if (Responder()) return Responder()({text, caption, buttons, icon, parent != nullptr});
    QMessageBox box(ToQtIcon(icon), caption, text, ToQtButtons(buttons), parent);
    return FromQtButton(box.exec());
}

int ShowErrorBox(const QString& text) {
    return ShowMessageBox(QApplication::activeWindow(), text, QStringLiteral("Korvex"),
                          MessageButtons::Ok, MessageIcon::Warning);
}

int OpenMessageBox(QWidget* parent, const QString& text, const QString& caption,
                   MessageButtons buttons, MessageIcon icon, const QObject* context,
                   MessageDone done) {
    static int lastBox = 0;
    const int id = ++lastBox;
    OpenBox& open = OpenBoxes()[id];
    open.context = context;
    open.hasContext = context != nullptr;
    open.done = std::move(done);
    const MessageBoxCall call{text, caption, buttons, icon, parent != nullptr};
    if (AsyncResponder()) {
        AsyncResponder()(id, call);
    } else if (Responder()) {
        const int answer = Responder()(call);
        QTimer::singleShot(0, qApp, [id, answer] { AnswerMessageBox(id, answer); });
    } else {
        auto* box = new QMessageBox(ToQtIcon(icon), caption, text, ToQtButtons(buttons), parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
        QObject::connect(box, &QDialog::finished, box, [id, box] {
            AnswerMessageBox(id, FromQtButton(box->standardButton(box->clickedButton())));
        });
        open.box = box;
        box->open();
    }
    return id;
}

void CloseMessageBox(int id) {
    auto it = OpenBoxes().find(id);
    if (it == OpenBoxes().end()) return;
    QPointer<QMessageBox> box = it->second.box;
    OpenBoxes().erase(it);
    if (box) {
        box->disconnect();
        box->close();
    }
}

bool MessageBoxOpen(int id) {
    return OpenBoxes().count(id) != 0;
}

void AnswerMessageBox(int id, int answer) {
    auto it = OpenBoxes().find(id);
    if (it == OpenBoxes().end()) return;
    OpenBox open = std::move(it->second);
    OpenBoxes().erase(it);
    if (open.hasContext && !open.context) return;  // its owner is gone
    if (open.done) open.done(answer);
}

void SetAsyncMessageResponder(AsyncMessageResponder responder) {
    AsyncResponder() = std::move(responder);
}

void SetMessageResponder(MessageResponder responder) {
    Responder() = std::move(responder);
}
