// What every Game and File entry shows (enabled, checked, text) in each state of the window, and
// that a disabled command does nothing when it arrives anyway (from a shortcut).
#include <array>

#include "ViewTestAccess.h"
#include "ViewTestSupport.h"
#include "view/TimeLimitDlg.h"

namespace {

// The entries in menu order; each state below is one string per entry:
// "e" enabled, "c" checked, "ec" both, "" neither.
constexpr std::array<int, 25> Entries = {
    ID_NEW_GAME,        ID_MOVE_NOW,       ID_LEVEL_1,        ID_LEVEL_1 + 1, ID_LEVEL_1 + 2,
    ID_LEVEL_1 + 3,     ID_LEVEL_1 + 4,    ID_LEVEL_1 + 5,    ID_LEVEL_7,     ID_TIME_LIMIT,
    ID_TAKE_BACK,       ID_REPLAY,         ID_ARRANGE_PIECES, ID_HUMAN_RED,   ID_HUMAN_GREEN,
    ID_HUMAN_FIRST,     ID_COMPUTER_FIRST, ID_SWITCH_SIDES,   ID_NORMAL_GAME, ID_REVERSE_GAME,
    ID_CONSERVE_MEMORY, ID_PLAY_SOUNDS,    ID_FILE_OPEN,      ID_FILE_SAVE,   ID_FILE_SAVE_AS};
using Menu = std::array<const char*, Entries.size()>;

// clang-format off
// Columns as in Entries: new game, move now, levels 1 to 7, time limit, take back, replay,
// arrange; red, green, human, computer, switch sides, korvex, reverse, conserve, sounds, open,
// save, save as.
constexpr Menu AtStart   = {"e",  "", "e", "e", "e", "e", "ec","e", "e", "e",  "",   "",    "e",
                            "c",  "",  "c", "",  "e", "ec","e", "e", "ec", "e",  "e",   "e"};
// Take Back returns to the position before the user's move.
constexpr Menu Searching = {"e",  "e","e", "e", "e", "e", "ec","e", "e", "e",  "e",  "",    "e",
                            "c",  "",  "c", "",  "e", "ec","e", "e", "ec", "",   "",    ""};
constexpr Menu Arranging = {"e",  "", "e", "e", "e", "e", "ec","e", "e", "e",  "",   "",    "e",
                            "ec", "e", "ec","e", "",  "ec","e", "e", "ec", "",   "e",   "e"};
// Even with positions to take back and replay, a network game offers only Play Sounds.
constexpr Menu NetGame   = {"",   "", "",  "",  "",  "",  "c", "",  "",  "",   "",   "",    "",
                            "c",  "",  "c", "",  "",  "c", "",  "",  "ec", "",   "",    ""};
constexpr Menu AtLevel7  = {"e",  "", "e", "e", "e", "e", "e", "e", "ec","e",  "",   "",    "e",
                            "c",  "",  "c", "",  "e", "ec","e", "ec","ec", "e",  "e",   "e"};
constexpr Menu AtLevel3  = {"e",  "", "e", "e", "ec","e", "e", "e", "e", "e",  "",   "",    "e",
                            "c",  "",  "c", "",  "e", "ec","e", "e", "ec", "e",  "e",   "e"};
// clang-format on

class MenuStates : public ViewTest {
  protected:
    void ExpectMenu(const Menu& expected) const {
        for (std::size_t i = 0; i < Entries.size(); ++i) {
            const CommandState state = view->QueryCommand(Entries[i]);
            const std::string want = expected[i];
            EXPECT_EQ(state.enabled, want.find('e') != std::string::npos) << Entries[i];
            EXPECT_EQ(state.checked, want.find('c') != std::string::npos) << Entries[i];
        }
    }
    std::string ArrangeText() const { return view->QueryCommand(ID_ARRANGE_PIECES).text; }
};

TEST_F(MenuStates, AtStart) {
    ExpectMenu(AtStart);
    EXPECT_EQ(ArrangeText(), "&Arrange Pieces");
    EXPECT_FALSE(view->Options().timeLimitOn);
    EXPECT_EQ(view->Options().timeLimitSeconds, 3);
    EXPECT_EQ(view->Options().level.load(), Level::Five);
}

TEST_F(MenuStates, WhileTheComputerSearches) {
    Enter(PathOf({21, 17}));
    ASSERT_TRUE(view->AwaitingReply());
    ExpectMenu(Searching);
}

TEST_F(MenuStates, WhileArranging) {
    view->OnCommand(ID_ARRANGE_PIECES);
    ExpectMenu(Arranging);
    EXPECT_EQ(ArrangeText(), "&Start Playing");
    view->OnCommand(ID_HUMAN_GREEN);
    view->OnCommand(ID_COMPUTER_FIRST);
    EXPECT_FALSE(view->QueryCommand(ID_HUMAN_RED).checked);
    EXPECT_TRUE(view->QueryCommand(ID_HUMAN_GREEN).checked);
    EXPECT_FALSE(view->QueryCommand(ID_HUMAN_FIRST).checked);
    EXPECT_TRUE(view->QueryCommand(ID_COMPUTER_FIRST).checked);
}

TEST_F(MenuStates, InANetworkGame) {
    Enter(PathOf({21, 17}));
    Reply(PathOf({9, 13}));
    view->OnCommand(ID_TAKE_BACK);
    ASSERT_TRUE(game.CanReplay());
    KorvexViewTestAccess::SetNetGame(*view, true);
    ExpectMenu(NetGame);
}

TEST_F(MenuStates, LevelsSwitchConserveMemory) {
    view->OnCommand(ID_LEVEL_7);
    ExpectMenu(AtLevel7);
    EXPECT_EQ(view->Options().level.load(), Level::Seven);
    view->OnCommand(ID_LEVEL_1 + 2);
    ExpectMenu(AtLevel3);
    EXPECT_EQ(view->Options().level.load(), Level::Three);
}

TEST_F(MenuStates, DisabledCommandsDoNothing) {
    // Outside setup the colour and first-move options are locked.
    view->OnCommand(ID_HUMAN_GREEN);
    view->OnCommand(ID_COMPUTER_FIRST);
    EXPECT_TRUE(view->QueryCommand(ID_HUMAN_RED).checked);
    EXPECT_TRUE(view->QueryCommand(ID_HUMAN_FIRST).checked);

    // While arranging, Switch Sides would turn the arrangement round.
    view->OnCommand(ID_ARRANGE_PIECES);
    Click(21);
    const Board arranged = board;
    view->OnCommand(ID_SWITCH_SIDES);
    EXPECT_EQ(board, arranged);
    EXPECT_EQ(player->starts, 0);
    view->OnCommand(ID_NEW_GAME);  // leaves setup
    ASSERT_FALSE(view->IsSetupMode());

    // In a network game the options are the agreed ones.
    KorvexViewTestAccess::SetNetGame(*view, true);
    bool dialogShown = false;
    timeLimitDriver = [&](TimeLimitDlg&) { dialogShown = true; };
    for (int id : {ID_LEVEL_1, ID_REVERSE_GAME, ID_CONSERVE_MEMORY, ID_TIME_LIMIT, ID_NEW_GAME,
                   ID_ARRANGE_PIECES, ID_SWITCH_SIDES})
        view->OnCommand(id);
    timeLimitDriver = nullptr;
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(view->Options().level.load(), Level::Five);
    EXPECT_EQ(view->Options().gameType.load(), GameType::Normal);
    EXPECT_FALSE(view->Options().conserveMemory);
    EXPECT_FALSE(view->IsSetupMode());
    EXPECT_EQ(board, InitialBoard());
    EXPECT_EQ(player->starts, 0);
    view->OnCommand(ID_PLAY_SOUNDS);  // the one option a network game leaves free
    EXPECT_FALSE(view->QueryCommand(ID_PLAY_SOUNDS).checked);
}

}  // namespace
