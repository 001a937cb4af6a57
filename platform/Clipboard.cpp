#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
Clipboard* g_installed = nullptr;
}  // namespace

QString QtClipboard::Text() const {
    return QGuiApplication::clipboard()->text();
}

void QtClipboard::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

Clipboard& TheClipboard() {
    static QtClipboard desktop;
    return g_installed ? *g_installed : desktop;
}

void SetClipboard(Clipboard* clipboard) {
    g_installed = clipboard;
}
