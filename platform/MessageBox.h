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
// The answer of a box's first button (Yes for a question, else OK).
int FirstAnswer(MessageButtons buttons);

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
