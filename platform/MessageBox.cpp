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

DeferredMessageBoxes::DeferredMessageBoxes() {
    SetMessageResponder([this](const MessageBoxCall& call) {
        m_calls.push_back(call);
        return FirstButton(call.buttons);
    });
    SetAsyncMessageResponder([this](int id, const MessageBoxCall& call) {
        m_calls.push_back(call);
        m_open.emplace(id, call);
    });
}

DeferredMessageBoxes::~DeferredMessageBoxes() {
    SetMessageResponder(nullptr);
    SetAsyncMessageResponder(nullptr);
    for (const auto& [id, call] : m_open) CloseMessageBox(id);
}

bool DeferredMessageBoxes::Answer(const QString& text, int answer) {
    for (auto it = m_open.begin(); it != m_open.end(); ++it) {
        if (!it->second.text.startsWith(text) || !MessageBoxOpen(it->first)) continue;
        const int id = it->first;
        m_open.erase(it);
        AnswerMessageBox(id, answer);
        return true;
    }
    return false;
}

void DeferredMessageBoxes::AnswerAll() {
    const std::map<int, MessageBoxCall> open = std::move(m_open);
    m_open.clear();
    for (const auto& [id, call] : open) AnswerMessageBox(id, FirstButton(call.buttons));
}

bool DeferredMessageBoxes::IsOpen(const QString& text) const {
    for (const auto& [id, call] : m_open) {
        // A box its owner took away is no longer open.
        if (call.text.startsWith(text) && MessageBoxOpen(id)) return true;
    }
    return false;
}

std::vector<QString> DeferredMessageBoxes::OpenTexts() const {
    std::vector<QString> texts;
    for (const auto& [id, call] : m_open)
        if (MessageBoxOpen(id)) texts.push_back(call.text);
    return texts;
}

int DeferredMessageBoxes::Count(const QString& text) const {
    int n = 0;
    for (const auto& call : m_calls) n += call.text == text;
    return n;
}

std::vector<QString> DeferredMessageBoxes::Texts() const {
    std::vector<QString> texts;
    for (const auto& call : m_calls) texts.push_back(call.text);
    return texts;
}
