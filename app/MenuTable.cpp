/*
 * Builds the menu bar as a tree of MenuNode values. Small helpers make plain items, checkable
 * items, submenus and separators; BuildLayout lists every menu in order; MenuBarLayout builds that
 * tree once and returns the same vector on each call. MainFrame walks the tree: a node with no
 * text becomes a separator, a node with id 0 a submenu, and any other node an action that runs its
 * command. ExtraAccelerators keeps the shortcuts that have no menu entry.
 */
#include "app/MenuTable.h"

#include "view/CommandIds.h"

namespace {

// An ordinary entry: not checkable and with no children. A null shortcut leaves the action with
// none.
MenuNode Item(const char* text, int id, const char* shortcut = nullptr) {
    return MenuNode{text, id, shortcut, false, {}};
}
// A checkable entry. Whether it belongs to an exclusive choice is decided by MainFrame from its
// id, not here.
MenuNode Check(const char* text, int id, const char* shortcut = nullptr) {
    return MenuNode{text, id, shortcut, true, {}};
}
// Id 0 is what tells MainFrame::AddItems to build a submenu from children rather than an action.
MenuNode Sub(const char* text, std::vector<MenuNode> children) {
    return MenuNode{text, 0, nullptr, false, std::move(children)};
}
// A default node has null text, which AddItems turns into a separator.
MenuNode Separator() {
    return MenuNode{};
}

}  // namespace

// The File menu must keep its Exit item: the menu holding ID_APP_EXIT is where MainFrame inserts
// the recent files, just above Exit. The level and thread entries are written as offsets from
// ID_LEVEL_1 and ID_THREADS_1, so those command ids must run consecutively up to ID_LEVEL_7 and
// ID_THREADS_LAST.
std::vector<MenuNode> MenuTable::BuildLayout() {
    return {
        Sub("&File",
            {
                Item("&Open...", ID_FILE_OPEN, "Ctrl+O"),
                Item("&Save", ID_FILE_SAVE, "Ctrl+S"),
                Item("Save &As...", ID_FILE_SAVE_AS),
                Separator(),
                Item("&Copy Position", ID_COPY_POSITION, "Ctrl+C"),
                Item("&Paste Position", ID_PASTE_POSITION, "Ctrl+V"),
                Separator(),
                Item("E&xit", ID_APP_EXIT, "Ctrl+Q"),
            }),
        Sub("&Game",
            {
                Item("&New Game", ID_NEW_GAME, "F2"),
                Sub("New Game &As", {Check("&White (red, first to move)", ID_PLAY_WHITE),
                                     Check("&Black (green)", ID_PLAY_BLACK)}),
                Item("Move &Now", ID_MOVE_NOW, "Space"),
                Item("&Hint", ID_HINT, "H"),
                Item("Re&view Game", ID_REVIEW_GAME),
                Sub("&Difficulty Level",
                    {
                        Check("1 Novice", ID_LEVEL_1),
                        Check("2 Beginner", ID_LEVEL_1 + 1),
                        Check("3 Easy", ID_LEVEL_1 + 2),
                        Check("4 Medium", ID_LEVEL_1 + 3),
                        Check("5 Hard", ID_LEVEL_1 + 4),
                        Check("6 Challenge", ID_LEVEL_1 + 5),
                        Check("7 Champion", ID_LEVEL_7),
                        Check("8 Master", ID_LEVEL_8),
                    }),
                Item("Set &Time Limit...", ID_TIME_LIMIT),
                Item("Take &Back", ID_TAKE_BACK, "Ctrl+Z"),
                Item("&Replay", ID_REPLAY, "Ctrl+Y"),
                Sub("&Setup Board",
                    {
                        Item("&Arrange Pieces", ID_ARRANGE_PIECES),
                        Sub("Human &Color",
                            {Check("&Red", ID_HUMAN_RED), Check("&Green", ID_HUMAN_GREEN)}),
                        Sub("&First To Go", {Check("&Human", ID_HUMAN_FIRST),
                                             Check("&Computer", ID_COMPUTER_FIRST)}),
                    }),
                Item("S&witch Sides", ID_SWITCH_SIDES),
                Sub("&Game Type",
                    {Check("&Korvex", ID_NORMAL_GAME), Check("&Reverse Korvex", ID_REVERSE_GAME)}),
                Check("Conserve Memory", ID_CONSERVE_MEMORY),
                Sub("Master &Threads", {Check("1", ID_THREADS_1), Check("2", ID_THREADS_1 + 1),
                                        Check("3", ID_THREADS_1 + 2), Check("4", ID_THREADS_1 + 3),
                                        Check("5", ID_THREADS_1 + 4), Check("6", ID_THREADS_1 + 5),
                                        Check("7", ID_THREADS_1 + 6), Check("8", ID_THREADS_LAST)}),
                Item("&Endgame Tables...", ID_ENDGAME_TABLES),
                Check("&Play Sounds", ID_PLAY_SOUNDS),
                Check("Show &Last Move", ID_SHOW_LAST_MOVE),
            }),
        Sub("&View",
            {
                Check("&Move List", ID_MOVE_LIST),
                Check("&Analysis", ID_ANALYSIS, "A"),
                Separator(),
                Check("&Coordinates", ID_COORDINATES),
                Check("&Flip Board", ID_FLIP_BOARD),
                Check("Show &Possible Moves", ID_SHOW_TARGETS),
                Separator(),
                Check("F&ull Screen", ID_FULL_SCREEN, "F11"),
            }),
        Sub("&Network",
            {
                Item("&Create Game", ID_CREATE_GAME),
                Item("C&onnect to a Game", ID_CONNECT_GAME),
                Item("Offer a &Tie", ID_OFFER_TIE),
                Item("&End Networking", ID_END_NETWORKING),
            }),
        Sub("&Help",
            {
                Item("&Get Help", ID_GET_HELP, "F1"),
                Item("&About Korvex...", ID_APP_ABOUT),
            }),
    };
}

const std::vector<MenuNode>& MenuBarLayout() {
    // A function-local static, built on the first call and shared afterwards. Its texts stay
    // English; MainFrame translates them through MenuTable::tr.
    static const std::vector<MenuNode> layout = MenuTable::BuildLayout();
    return layout;
}

const std::vector<Accelerator>& ExtraAccelerators() {
    // MainFrame adds these as window actions, so Ctrl+N works even though no menu lists
    // ID_FILE_NEW.
    static const std::vector<Accelerator> accelerators = {{ID_FILE_NEW, "Ctrl+N"}};
    return accelerators;
}
