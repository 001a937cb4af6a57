// The application's side effects, handed to it by whoever builds it: the window's seams and,
// above them, the file dialogs, the desktop's file viewer and the clipboard.
#pragma once

#include "app/DesktopOpener.h"
#include "app/FileDialogs.h"
#include "platform/Clipboard.h"
#include "view/WindowSeams.h"

struct AppSeams {
    WindowSeams window;
    // Not owned, as the window's.
    FileDialogs* fileDialogs = &DesktopFileDialogs();
    DesktopOpener desktopOpener = OpenWithDesktop;
    Clipboard* clipboard = &DesktopClipboard();
};
