// What Korvex keeps between runs in the user's settings: the Game menu's options and the list of
// recently used files.
#pragma once

#include <QStringList>

#include "view/GameOptions.h"
#include "view/ViewOptions.h"

// The options as last kept; today's defaults for anything missing or unreadable.
GameOptions LoadOptions();
void SaveOptions(const GameOptions& options);

// The View menu's board options (the board's turning round is not kept).
ViewOptions LoadViewOptions();
void SaveViewOptions(const ViewOptions& options);

// Whether the move list is shown beside the board (hidden when never set).
bool LoadMoveListShown();
void SaveMoveListShown(bool shown);

// Most recent first, at most max entries.
QStringList LoadRecentFiles(int max);
void SaveRecentFiles(const QStringList& files);
