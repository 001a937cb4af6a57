// The help text that Get Help writes out and opens in the desktop's text viewer.
#pragma once

#include <QByteArray>
#include <QString>

inline constexpr const char* HelpFileName = "KorvexReadme.txt";

// The whole text, line breaks included.
QByteArray HelpText();
// Writes the text to dir/KorvexReadme.txt, replacing any file of that name. Returns the file's
// path, or an empty string with error set.
QString WriteHelpFile(const QString& dir, QString& error);
