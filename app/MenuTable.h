// The menu bar as data: every item, its command number and shortcut.
#pragma once

#include <vector>

struct MenuNode {
    const char* text = nullptr;      // nullptr: a separator
    int id = 0;                      // 0: a submenu (its items in children)
    const char* shortcut = nullptr;  // in QKeySequence's portable form, e.g. "Ctrl+O"
    bool checkable = false;
    std::vector<MenuNode> children;
};

// The top-level menus in order, each with its items.
const std::vector<MenuNode>& MenuBarLayout();

struct Accelerator {
    int id;
    const char* shortcut;
};
// Shortcuts with no menu item of their own (Ctrl+N: a new game on the position that stands).
const std::vector<Accelerator>& ExtraAccelerators();
