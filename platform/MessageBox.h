// Message boxes, modal or not, behind an interface so each window gets its boxes from whoever
// builds it and tests can answer them without a screen.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Question, Error };

// The answers, numbered the way the rest of the program expects them.
enum MessageAnswer : int { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };
// The answer of a box's first button (Yes for a question, else OK).
int FirstAnswer(MessageButtons buttons);

struct MessageBoxCall {
    QString text;
    QString caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    bool hadParent = false;
};

// What a box that does not wait calls with its answer.
using MessageDone = std::function<void(int answer)>;

class MessageBoxes {
  public:
    MessageBoxes() = default;
    virtual ~MessageBoxes() = default;
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    // Shows a modal box and returns the button chosen (one of MessageAnswer).
    virtual int Show(QWidget* parent, const QString& text, const QString& caption,
                     MessageButtons buttons, MessageIcon icon) = 0;
    // The application's error box: OK button, warning icon, caption "Korvex".
    int ShowError(const QString& text);

    // ---- boxes that do not wait ----
    // A box opened from a handler that must not run a nested event loop (a socket's): window-
    // modal over parent, it returns at once and done gets the answer later, from the event loop
    // -- never from inside Open, and never once context has been destroyed. Returns the box's
    // number, for Close.
    int Open(QWidget* parent, const QString& text, const QString& caption, MessageButtons buttons,
             MessageIcon icon, const QObject* context, MessageDone done);
    // Takes an open box away unanswered: done is not called.
    void Close(int box);
    bool BoxIsOpen(int box) const;
    // The box's answer, as its button gives it; ignored once the box is answered or closed.
    void AnswerBox(int box, int answer);

  protected:
    // Puts up box number box, opened by Open; its answer comes back through AnswerBox.
    virtual void Present(int box, QWidget* parent, const MessageBoxCall& call) = 0;
    // Takes away what Present put up for a box closed unanswered.
    virtual void Withdraw(int /*box*/) {}
    // Answers the box from the event loop, unless this object is gone by then.
    void AnswerLater(int box, int answer);

  private:
    // A box opened by Open and not yet answered.
    struct OpenBox {
        QPointer<const QObject> context;
        bool hasContext = false;
        MessageDone done;
    };

    std::map<int, OpenBox> m_open;
    int m_lastBox = 0;
    // Tells an answer queued by AnswerLater whether this object is still there.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The desktop's boxes (QMessageBox).
class QtMessageBoxes : public MessageBoxes {
  public:
    QtMessageBoxes() = default;
    ~QtMessageBoxes() override;
    int Show(QWidget* parent, const QString& text, const QString& caption, MessageButtons buttons,
             MessageIcon icon) override;

  protected:
    void Present(int box, QWidget* parent, const MessageBoxCall& call) override;
    void Withdraw(int box) override;

  private:
    std::map<int, QPointer<QWidget>> m_shown;
};

// The boxes the program shows unless it is built with others.
MessageBoxes& DesktopMessageBoxes();
