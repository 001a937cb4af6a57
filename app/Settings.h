// What Korvex keeps between runs in the user's settings: the Game menu's options and the list of
// recently used files.
#pragma once

#include <QStringList>

#include "view/GameOptions.h"

// The options as last kept; today's defaults for anything missing or unreadable.
GameOptions LoadOptions();
void SaveOptions(const GameOptions& options);

// Most recent first, at most max entries.
QStringList LoadRecentFiles(int max);
void SaveRecentFiles(const QStringList& files);
