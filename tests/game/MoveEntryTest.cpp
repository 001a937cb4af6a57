// The move entry on its own: lifts, landings one by one, refusals and what a wrong landing keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MoveEntry.h"
#include "tests/support/BoardFixtures.h"

namespace {

// One drop and what it must do: C continues, D completes, H holds at the last landing, P puts
// the piece back.
struct Drop {
    // The square the piece is put down on; the off-the-board case passes NoSquare here and expects
    // a put-back with the man-move reason.
    int square;
    char outcome;
    // Both default, so most rows give only a square and a letter. crowned is expected only on the
    // drop that crowns: in PromotionDuringACapture the landing on 1 has it and the landing on 12
    // does not.
    EntryRefusal why = EntryRefusal::None;
    bool crowned = false;
};

// One table row: the position is built with MakeBoard, the piece on lift is lifted, then the drops
// are made in order.
struct EntryCase {
    const char* name;
    const char* position;
    int lift;
    std::vector<Drop> drops;
    std::vector<int> played;  // the completed move; empty: none
};

// Turns an outcome into the letter the table uses, so a failing check prints C, D, H or P. '?' is
// returned for a value outside the four cases and matches no row.
char Letter(DropOutcome outcome) {
    switch (outcome) {
        case DropOutcome::Continues:
            return 'C';
        case DropOutcome::Completes:
            return 'D';
        case DropOutcome::Held:
            return 'H';
        case DropOutcome::PutBack:
            return 'P';
    }
    return '?';
}

class EntryTable : public ::testing::TestWithParam<EntryCase> {};

// Each drop is checked for its outcome, reason and crowning, and for the entry's state after it.
TEST_P(EntryTable, JudgesEveryDrop) {
    const EntryCase& c = GetParam();
    const Board position = MakeBoard(c.position);
    MoveEntry entry;
    // Asserted, since every drop below needs a lifted piece; a refused lift stops the row here.
    ASSERT_TRUE(entry.Lift(position, c.lift));
    std::string played;
    for (std::size_t i = 0; i < c.drops.size(); ++i) {
        const Drop& d = c.drops[i];
        const DropResult r = entry.Drop(d.square);
        EXPECT_EQ(Letter(r.outcome), d.outcome) << "drop " << i << " on " << d.square;
        EXPECT_EQ(r.why, d.why) << "drop " << i;
        EXPECT_EQ(r.crowned, d.crowned) << "drop " << i;
        // The move is taken only from a completing drop, so a row with no D leaves it empty and
        // must list no played squares.
        if (r.outcome == DropOutcome::Completes) played = r.move;
        // A completed or put-back move ends the entry. After C or H it stays active, and it is
        // resting only after H.
        const bool over = r.outcome == DropOutcome::Completes || r.outcome == DropOutcome::PutBack;
        EXPECT_EQ(entry.Active(), !over) << "drop " << i;
        EXPECT_EQ(entry.Resting(), r.outcome == DropOutcome::Held) << "drop " << i;
        // The piece is taken up again before the next drop while the entry is still open.
        if (!over) entry.TakeUp();
    }
    std::string expected;
    // Each square becomes one char, the form the completed move has: {21, 14, 7} gives a
    // three-char string.
    for (int s : c.played) expected.push_back(static_cast<char>(s));
    EXPECT_EQ(played, expected);
}

using R = EntryRefusal;

// Each row's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Drops, EntryTable,
    ::testing::Values(
        EntryCase{"Step", "m21 o0", 21, {{16, 'D'}}, {21, 16}},
        EntryCase{"TwoRows", "m21 o0", 21, {{13, 'P', R::ManMove}}, {}},
        EntryCase{"BackOnItsSquare", "m21 o0", 21, {{21, 'P'}}, {}},
        EntryCase{"OffTheBoard", "m21 o0", 21, {{NoSquare, 'P', R::ManMove}}, {}},
        EntryCase{"ManNeverStepsBack", "m17 o0", 17, {{21, 'P', R::ManMove}}, {}},
        EntryCase{
            "QuietStepOfTheCapturer", "m21 m22 o17 o0", 21, {{16, 'P', R::CaptureCompulsory}}, {}},
        EntryCase{"CaptureBackwards", "m14 o17 o0", 14, {{21, 'D'}}, {14, 21}},
        EntryCase{"DoubleCapture", "m21 o17 o10 o0", 21, {{14, 'C'}, {7, 'D'}}, {21, 14, 7}},
        // A wrong landing keeps the capture so far; the right one then finishes it.
        EntryCase{"WrongLandingKeepsTheCapture",
                  "m21 o17 o10 o0",
                  21,
                  {{14, 'C'}, {11, 'H', R::MustGoOnCapturing}, {7, 'D'}},
                  {21, 14, 7}},
        // Put down on its last landing: held, with nothing to explain.
        EntryCase{"DroppedOnItsLastLanding",
                  "m21 o17 o10 o0",
                  21,
                  {{14, 'C'}, {14, 'H'}, {7, 'D'}},
                  {21, 14, 7}},
        EntryCase{"PromotionByAStep", "m4 o27", 4, {{0, 'D', R::None, true}}, {4, 0}},
        // Crowned on 1, the piece goes on as a king to 12; the crowning is told once.
        EntryCase{"PromotionDuringACapture",
                  "m10 o6 o8 o27",
                  10,
                  {{1, 'C', R::None, true}, {12, 'D'}},
                  {10, 1, 12}},
        EntryCase{"KingMustLandWhereItCanGoOn",
                  "M28 o21 o9 m7",
                  28,
                  {{17, 'P', R::CaptureCompulsory}},
                  {}},
        EntryCase{
            "KingLandsAndGoesOn", "M28 o21 o9 m7 o27", 28, {{14, 'C'}, {0, 'D'}}, {28, 14, 0}},
        EntryCase{"KingFreeLanding", "M28 o21 m7 o27", 28, {{10, 'D'}}, {28, 10}},
        EntryCase{"KingOffItsDiagonal", "M28 o0", 28, {{20, 'P', R::KingMove}}, {}},
        EntryCase{"KingSlidesFar", "M28 o0", 28, {{3, 'D'}}, {28, 3}}),
    [](const ::testing::TestParamInfo<EntryCase>& param) { return std::string(param.param.name); });

// The piece on 21 must capture, so the man on 20 may not be lifted. Squares without a user's piece
// give None, so None alone does not mean a piece may be lifted.
TEST(MoveEntry, LiftsOnlyPiecesThatMayMoveAndSaysWhyNot) {
    MoveEntry entry;
    const Board position = MakeBoard("m21 m20 m28 o17 o0");
    EXPECT_TRUE(entry.CanLift(position, 21));  // the capturer
    EXPECT_FALSE(entry.CanLift(position, 20));
    EXPECT_EQ(entry.LiftRefusal(position, 20), EntryRefusal::CaptureCompulsory);
    EXPECT_EQ(entry.LiftRefusal(position, 17), EntryRefusal::None);  // not the user's
    EXPECT_EQ(entry.LiftRefusal(position, 5), EntryRefusal::None);   // empty
    EXPECT_EQ(entry.LiftRefusal(position, NoSquare), EntryRefusal::None);
    EXPECT_FALSE(entry.Lift(position, 20));
    EXPECT_FALSE(entry.Active());
    const Board blocked = MakeBoard("m21 m17 m16 o0");
    // Here no capture is due, yet 21 is refused with NoMove.
    EXPECT_EQ(entry.LiftRefusal(blocked, 21), EntryRefusal::NoMove);
    EXPECT_EQ(entry.CapturingPieces(position), std::vector<int>{21});
}

// Targets lists only the next legal landings: 14 after the lift, then 7 once 14 is reached. Cancel
// closes the entry and clears them.
TEST(MoveEntry, TargetsFollowTheLandings) {
    MoveEntry entry;
    EXPECT_TRUE(entry.Targets().empty());
    ASSERT_TRUE(entry.Lift(MakeBoard("m21 o17 o10 o0"), 21));
    EXPECT_EQ(entry.Targets(), std::vector<int>{14});
    entry.Drop(14);
    EXPECT_EQ(entry.Targets(), std::vector<int>{7});
    entry.Cancel();
    EXPECT_FALSE(entry.Active());
    EXPECT_TRUE(entry.Targets().empty());
}

// CanLift judges the position passed on each call.
TEST(MoveEntry, TheMovesFollowThePosition) {
    MoveEntry entry;
    EXPECT_TRUE(entry.CanLift(MakeBoard("m21 o0"), 21));
    EXPECT_FALSE(entry.CanLift(MakeBoard("m22 o0"), 21));  // a cached list is not reused
    EXPECT_TRUE(entry.CanLift(MakeBoard("m22 o0"), 22));
}

}  // namespace
