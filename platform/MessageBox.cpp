#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace {

MessageResponder& Responder() {
    static MessageResponder responder;
    return responder;
}

int FirstButton(MessageButtons buttons) {
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? IDYES
                                                                                      : IDOK;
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

void SetMessageResponder(MessageResponder responder) {
    Responder() = std::move(responder);
}

ScriptedMessageBoxes::ScriptedMessageBoxes() {
    SetMessageResponder([this](const MessageBoxCall& call) { return Respond(call); });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    SetMessageResponder(nullptr);
}

std::vector<QString> ScriptedMessageBoxes::Texts() const {
    std::vector<QString> texts;
    for (const auto& call : m_calls) texts.push_back(call.text);
    return texts;
}

int ScriptedMessageBoxes::Respond(const MessageBoxCall& call) {
    m_calls.push_back(call);
    if (m_hook) m_hook(call);
    if (m_answers.empty()) return FirstButton(call.buttons);
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
