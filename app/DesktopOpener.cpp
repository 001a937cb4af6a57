/*
 * Opens files through a function that can be replaced; with none set, Qt's desktop services open
 * the local file.
 */
#include "app/DesktopOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
DesktopOpener g_opener;
}

bool OpenWithDesktop(const QString& path) {
    if (g_opener) return g_opener(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void SetDesktopOpener(DesktopOpener opener) {
    g_opener = std::move(opener);
}
