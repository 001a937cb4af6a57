// The menu bar as data: every item, its command number and shortcut.
#pragma once

#include <QCoreApplication>
#include <vector>

struct MenuNode {
    const char* text = nullptr;      // nullptr: a separator
    int id = 0;                      // 0: a submenu (its items in children)
    const char* shortcut = nullptr;  // in QKeySequence's portable form, e.g. "Ctrl+O"
    bool checkable = false;
    std::vector<MenuNode> children;
};

// The top-level menus in order, each with its items. Their texts are English; the frame shows
// them translated in this context.
const std::vector<MenuNode>& MenuBarLayout();

// The context of the menus' translations. lupdate is told (scripts/update-translations.sh) that
// the table's Item, Check and Sub mark their first argument, so the table reads as plain text.
class MenuTable {
    Q_DECLARE_TR_FUNCTIONS(MenuTable)

  public:
    static std::vector<MenuNode> BuildLayout();
};

struct Accelerator {
    int id;
    const char* shortcut;
};
// Shortcuts with no menu item of their own (Ctrl+N: a new game on the position that stands).
const std::vector<Accelerator>& ExtraAccelerators();
