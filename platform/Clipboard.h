// The desktop's clipboard, text only, with a seam so tests neither read nor change the user's.
#pragma once

#include <QString>

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
};

// The desktop's clipboard through QGuiApplication::clipboard().
class QtClipboard : public Clipboard {
  public:
    QString Text() const override;
    void SetText(const QString& text) override;
};

// The clipboard the program uses unless it is built with another.
Clipboard& DesktopClipboard();
