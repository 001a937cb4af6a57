// Modal message boxes, with a seam so tests can answer them without a screen.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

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
