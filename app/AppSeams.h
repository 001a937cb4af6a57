// The application's side effects, handed to it by whoever builds it: the window's seams and,
// above them, the file dialogs, the desktop's file viewer and the clipboard.
#pragma once

#include <QString>

#include "app/DesktopOpener.h"
#include "app/FileDialogs.h"
#include "platform/Clipboard.h"
#include "view/WindowSeams.h"

// unfinished.pdn in the user's data folder for Korvex.
QString UnfinishedGameFile();

struct AppSeams {
    WindowSeams window;
    // Not owned, as the window's.
    FileDialogs* fileDialogs = &DesktopFileDialogs();
    DesktopOpener desktopOpener = OpenWithDesktop;
    Clipboard* clipboard = &DesktopClipboard();
    // Where the game in progress is kept when the window closes, to be offered at the next start;
    // empty keeps none.
    QString unfinishedGame = UnfinishedGameFile();
};
