/*
 * Passes text reads and writes to Qt's application clipboard; DesktopClipboard hands every caller
 * the same function-local QtClipboard.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

QString QtClipboard::Text() const {
    return QGuiApplication::clipboard()->text();
}

void QtClipboard::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

Clipboard& DesktopClipboard() {
    static QtClipboard desktop;
    return desktop;
}
