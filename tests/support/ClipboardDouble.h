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

// Installs a MemoryClipboard for the lifetime of this object.
class ScopedMemoryClipboard : public MemoryClipboard {
  public:
    ScopedMemoryClipboard() { SetClipboard(this); }
    ~ScopedMemoryClipboard() override { SetClipboard(nullptr); }
    ScopedMemoryClipboard(const ScopedMemoryClipboard&) = delete;
    ScopedMemoryClipboard& operator=(const ScopedMemoryClipboard&) = delete;
};
