// Modal message boxes, with a seam so tests can answer them without a screen.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <vector>

class QObject;
class QWidget;

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Question, Error };

// The answers, numbered the way the rest of the program expects them.
enum MessageAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

struct MessageBoxCall {
    QString text;
    QString caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    bool hadParent = false;
};

// Shows a modal box and returns the button chosen (one of MessageAnswer).
int ShowMessageBox(QWidget* parent, const QString& text, const QString& caption,
                   MessageButtons buttons, MessageIcon icon);
// The application's error box: OK button, warning icon, caption "Korvex".
int ShowErrorBox(const QString& text);

// While installed, message boxes are not shown: the responder gets the call and its answer is
// returned. Pass nullptr to go back to real boxes.
using MessageResponder = std::function<int(const MessageBoxCall&)>;
void SetMessageResponder(MessageResponder responder);

// Test double: records every box and answers from a script (then with the first button).
class ScriptedMessageBoxes {
  public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    void Answer(int answer) { m_answers.push_back(answer); }
    // Runs inside the box's call, e.g. to check the state the program is in while it waits.
    void OnShow(std::function<void(const MessageBoxCall&)> hook) { m_hook = std::move(hook); }

    const std::vector<MessageBoxCall>& Calls() const { return m_calls; }
    std::vector<QString> Texts() const;
    void Clear() { m_calls.clear(); }

  private:
    int Respond(const MessageBoxCall& call);

    std::vector<MessageBoxCall> m_calls;
    std::deque<int> m_answers;
    std::function<void(const MessageBoxCall&)> m_hook;
};

// ---- boxes that do not wait ----
// A box opened from a handler that must not run a nested event loop (a socket's): window-modal
// over parent, it returns at once and done gets the answer later, from the event loop -- never
// from inside OpenMessageBox, and never once context has been destroyed.
using MessageDone = std::function<void(int answer)>;
// Returns the box's number, for CloseMessageBox.
int OpenMessageBox(QWidget* parent, const QString& text, const QString& caption,
                   MessageButtons buttons, MessageIcon icon, const QObject* context,
                   MessageDone done);
// Takes an open box away unanswered: done is not called.
void CloseMessageBox(int box);
bool MessageBoxOpen(int box);

// While installed, boxes opened with OpenMessageBox are handed here and stay open until the
// test answers them with AnswerMessageBox. Under a plain MessageResponder they are answered by
// it, from the event loop.
using AsyncMessageResponder = std::function<void(int box, const MessageBoxCall& call)>;
void SetAsyncMessageResponder(AsyncMessageResponder responder);
void AnswerMessageBox(int box, int answer);

// Test double: records every box, modal or not; modal ones are answered with the first button,
// the others stay open until answered, as late as a test likes.
class DeferredMessageBoxes {
  public:
    DeferredMessageBoxes();
    ~DeferredMessageBoxes();
    DeferredMessageBoxes(const DeferredMessageBoxes&) = delete;
    DeferredMessageBoxes& operator=(const DeferredMessageBoxes&) = delete;

    // Answers the oldest open box whose text starts with text; false when there is none.
    bool Answer(const QString& text, int answer);
    // Answers every open box with its first button (boxes opened meanwhile stay open).
    void AnswerAll();
    bool IsOpen(const QString& text) const;
    std::vector<QString> OpenTexts() const;
    int Count(const QString& text) const;

    const std::vector<MessageBoxCall>& Calls() const { return m_calls; }
    std::vector<QString> Texts() const;

  private:
    std::vector<MessageBoxCall> m_calls;
    std::map<int, MessageBoxCall> m_open;
};
