// Hands a file to the desktop's viewer for its type; whoever builds the window may hand another.
#pragma once

#include <QStringList>
#include <functional>

class QUrl;

// Starts the desktop's viewer for the file and returns at once; false if nothing could start.
bool OpenWithDesktop(const QString& path);

// What the help window hands its file to: OpenWithDesktop, or a test's recorder.
using DesktopOpener = std::function<bool(const QString& path)>;
