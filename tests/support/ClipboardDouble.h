// Test double for the clipboard: one of its own, so tests neither read nor change the user's.
#pragma once

#include <QString>

#include "platform/Clipboard.h"

// Test double: a clipboard of its own.
class MemoryClipboard : public Clipboard {
  public:
    QString Text() const override { return m_text; }
    void SetText(const QString& text) override { m_text = text; }

  private:
    QString m_text;
};
