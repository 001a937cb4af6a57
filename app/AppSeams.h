// The application's side effects, handed to it by whoever builds it: the window's seams and,
// above them, the file dialogs and the desktop's file viewer.
#pragma once

#include "app/DesktopOpener.h"
#include "app/FileDialogs.h"
#include "view/WindowSeams.h"

struct AppSeams {
    WindowSeams window;
    // Not owned, as the window's.
    FileDialogs* fileDialogs = &DesktopFileDialogs();
    DesktopOpener desktopOpener = OpenWithDesktop;
};
