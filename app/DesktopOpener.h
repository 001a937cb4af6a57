// Hands a file to the desktop's viewer for its type, behind a seam for tests.
#pragma once

#include <QStringList>
#include <functional>

class QUrl;

// Starts the desktop's viewer for the file and returns at once; false if nothing could start.
bool OpenWithDesktop(const QString& path);

// While installed, files are handed to the opener instead; nullptr goes back to the desktop.
using DesktopOpener = std::function<bool(const QString& path)>;
void SetDesktopOpener(DesktopOpener opener);
