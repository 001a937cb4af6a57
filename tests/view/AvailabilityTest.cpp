// Each command's predicate in a few states of the game: available, or refused with its reason.
#include <array>

#include "ViewTestAccess.h"
#include "ViewTestSupport.h"

namespace {

using Predicate = Availability (KorvexView::*)() const;
// Pairs a label, streamed into each failed expectation so the failure names its command, with a
// pointer to a const member predicate of KorvexView, so that one loop can call every predicate.
struct NamedPredicate {
    const char* name;
    Predicate available;
};
// The order here fixes the column order of every Reasons table below, so a new predicate needs the
// array size raised and one entry added at the same place in each table.
constexpr std::array<NamedPredicate, 11> Predicates = {{
    {"new game", &KorvexView::CanStartNewGame},
    {"open", &KorvexView::CanOpenFile},
    {"save", &KorvexView::CanSaveFile},
    {"copy position", &KorvexView::CanCopyPosition},
    {"move now", &KorvexView::CanMoveNow},
    {"hint", &KorvexView::CanHint},
    {"take back", &KorvexView::CanTakeBack},
    {"replay", &KorvexView::CanReplay},
    {"switch sides", &KorvexView::CanSwitchSides},
    {"arrange", &KorvexView::CanArrangePieces},
    {"setup sides", &KorvexView::CanChooseSetupSides},
}};
// One reason per command, in the order of Predicates; "" is available.
using Reasons = std::array<const char*, Predicates.size()>;

// An empty reason means the command is available: ExpectAvailability expects `available` to be
// true exactly when the reason is empty.
constexpr const char* Available = "";
constexpr const char* WhyThinking = "The computer is thinking.";
constexpr const char* WhyArranging = "The pieces are being arranged.";
constexpr const char* WhyNotArranging = "Only while the pieces are being arranged.";
constexpr const char* WhyNetwork = "A network game is on.";

// At start it is the user's turn and nothing has been played, so nothing can be hurried, taken
// back or replayed, and sides are chosen only while arranging.
constexpr Reasons ReasonsAtStart = {Available,
                                    Available,
                                    Available,
                                    Available,
                                    "The computer is not thinking.",
                                    Available,
                                    "No move of yours to take back.",
                                    "No later move to replay.",
                                    Available,
                                    Available,
                                    WhyNotArranging};
// After the user's first move the computer is searching, so files are refused and a hint is not
// the user's to ask, while Move Now and Take Back (the user's move exists) are available.
constexpr Reasons ReasonsWhileThinking = {Available,      WhyThinking,
                                          WhyThinking,    Available,
                                          Available,      "It is not your turn.",
                                          Available,      "No later move to replay.",
                                          Available,      Available,
                                          WhyNotArranging};
// A lifted piece refuses only saving and the hint; the rest matches the start.
constexpr Reasons ReasonsWhileLifted = {Available,
                                        Available,
                                        "A piece is lifted.",
                                        Available,
                                        "The computer is not thinking.",
                                        "A piece is lifted.",
                                        "No move of yours to take back.",
                                        "No later move to replay.",
                                        Available,
                                        Available,
                                        WhyNotArranging};
// While arranging, only New Game, Save, Arrange and the choice of setup sides stay available.
constexpr Reasons ReasonsWhileArranging = {
    Available,    WhyArranging, Available,    WhyArranging, "The computer is not thinking.",
    WhyArranging, WhyArranging, WhyArranging, WhyArranging, Available,
    Available};
// A network game refuses every command but Copy Position, even Take Back, though the test plays a
// move of each side first.
constexpr Reasons ReasonsInNetworkGame = {WhyNetwork, WhyNetwork, WhyNetwork, Available,
                                          WhyNetwork, WhyNetwork, WhyNetwork, WhyNetwork,
                                          WhyNetwork, WhyNetwork, WhyNetwork};

class AvailabilityTest : public ViewTest {
  protected:
    // Calls each predicate in Predicates order and checks the flag and the reason against the same
    // column of `expected`.
    void ExpectAvailability(const Reasons& expected) const {
        for (std::size_t i = 0; i < Predicates.size(); ++i) {
            // The member-pointer call is made on the raw pointer taken from `view`.
            const Availability got = (view.get()->*Predicates[i].available)();
            const std::string want = expected[i];
            EXPECT_EQ(got.available, want.empty()) << Predicates[i].name;
            // A null whyNot is read as "", so an available command with no reason matches an empty
            // entry.
            EXPECT_EQ(std::string(got.whyNot ? got.whyNot : ""), want) << Predicates[i].name;
        }
    }
};

TEST_F(AvailabilityTest, AtStart) {
    ExpectAvailability(ReasonsAtStart);
}

TEST_F(AvailabilityTest, WhileTheComputerThinks) {
    // The user's move 21 to 17 hands the turn to the computer; the assert stops the test if no
    // reply is awaited, so the table is never checked in the wrong state.
    Enter(PathOf({21, 17}));
    ASSERT_TRUE(view->AwaitingReply());
    ExpectAvailability(ReasonsWhileThinking);
}

TEST_F(AvailabilityTest, WhileAPieceIsLifted) {
    QTest::mousePress(view.get(), Qt::LeftButton, {}, At(21));
    ASSERT_TRUE(view->IsDragging());
    ExpectAvailability(ReasonsWhileLifted);
    // Releasing on the square it was lifted from puts the piece back, so the test ends with no
    // drag under way.
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, At(21));
}

TEST_F(AvailabilityTest, WhileArranging) {
    view->OnCommand(ID_ARRANGE_PIECES);
    ExpectAvailability(ReasonsWhileArranging);
}

TEST_F(AvailabilityTest, InANetworkGameEvenWithMovesToTakeBack) {
    // A move of each side gives the user a move to take back before SetNetGame turns the network
    // game on, so the network reason is seen to win over it.
    Enter(PathOf({21, 17}));
    Reply(PathOf({9, 13}));
    KorvexViewTestAccess::SetNetGame(*view, true);
    ExpectAvailability(ReasonsInNetworkGame);
}

// The menus read the predicates: an entry is on exactly when its predicate says so, and an entry
// that is off carries the reason.
TEST_F(AvailabilityTest, MenuStatesFollowThePredicates) {
    // The user's move leaves the computer searching, so the listed commands include both enabled
    // and disabled ones; Paste Position is checked against the same predicate as Open.
    Enter(PathOf({21, 17}));
    const std::array<std::pair<int, Predicate>, 5> pairs = {{
        {ID_FILE_OPEN, &KorvexView::CanOpenFile},
        {ID_PASTE_POSITION, &KorvexView::CanOpenFile},
        {ID_FILE_SAVE_AS, &KorvexView::CanSaveFile},
        {ID_MOVE_NOW, &KorvexView::CanMoveNow},
        {ID_TAKE_BACK, &KorvexView::CanTakeBack},
    }};
    for (const auto& [id, predicate] : pairs) {
        const Availability availability = (view.get()->*predicate)();
        const CommandState state = view->QueryCommand(id);
        EXPECT_EQ(state.enabled, availability.available) << id;
        EXPECT_EQ(state.whyNot, availability.whyNot) << id;
    }
}

}  // namespace
