// Test doubles for the message boxes: answered from a script, or left open as long as a test likes.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "platform/MessageBox.h"

// Test double: records every box and answers from a script (then with the first button); boxes
// that do not wait get their answer from the event loop.
class ScriptedMessageBoxes : public MessageBoxes {
  public:
    void Answer(int answer) { m_answers.push_back(answer); }
    // Runs inside the box's call, e.g. to check the state the program is in while it waits.
    void OnShow(std::function<void(const MessageBoxCall&)> hook) { m_hook = std::move(hook); }

    const std::vector<MessageBoxCall>& Calls() const { return m_calls; }
    std::vector<QString> Texts() const;
    void Clear() { m_calls.clear(); }

    int Show(QWidget* parent, const QString& text, const QString& caption, MessageButtons buttons,
             MessageIcon icon) override;

  protected:
    void Present(int box, QWidget* parent, const MessageBoxCall& call) override;

  private:
    int Respond(const MessageBoxCall& call);

    std::vector<MessageBoxCall> m_calls;
    std::deque<int> m_answers;
    std::function<void(const MessageBoxCall&)> m_hook;
};

// Test double: records every box, modal or not; modal ones are answered with the first button,
// the others stay open until answered, as late as a test likes.
class DeferredMessageBoxes : public MessageBoxes {
  public:
    // Answers the oldest open box whose text starts with text; false when there is none.
    bool Answer(const QString& text, int answer);
    // Answers every open box with its first button (boxes opened meanwhile stay open).
    void AnswerAll();
    bool IsOpen(const QString& text) const;
    std::vector<QString> OpenTexts() const;
    int Count(const QString& text) const;

    const std::vector<MessageBoxCall>& Calls() const { return m_calls; }
    std::vector<QString> Texts() const;

    int Show(QWidget* parent, const QString& text, const QString& caption, MessageButtons buttons,
             MessageIcon icon) override;

  protected:
    void Present(int box, QWidget* parent, const MessageBoxCall& call) override;

  private:
    std::vector<MessageBoxCall> m_calls;
    std::map<int, MessageBoxCall> m_open;
};
