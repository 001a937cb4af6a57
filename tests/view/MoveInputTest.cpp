#include "ViewTestSupport.h"

namespace {

// One move entered with the mouse: the drops in order (lift square first) and what must follow.
struct DragCase {
    const char* name;
    const char* position;
    std::vector<int> drops;
    const char* after;  // the board afterwards; nullptr: unchanged
    bool handsOver;     // the move completed and the computer was asked
    std::vector<int> sounds;
};

class DragTable : public ViewTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTable, EntersOrRefusesTheMove) {
    const DragCase& c = GetParam();
    Start(c.position);
    const Board before = board;
    std::string path;
    for (int s : c.drops) path.push_back(static_cast<char>(s));
    Enter(path);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(board, c.after ? MakeBoard(c.after) : before);
    EXPECT_EQ(player->starts, c.handsOver ? 1 : 0);
    EXPECT_EQ(Title(), c.handsOver ? "Korvex:    thinking..." : "Korvex:    your turn");
    EXPECT_EQ(sounds.Played(), c.sounds);
    EXPECT_TRUE(view->FramedSquares().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DragTable,
    ::testing::Values(
        DragCase{"StepUpLeft", "m21 o0", {21, 16}, "m16 o0", true, {}},
        DragCase{"StepUpRight", "m21 o0", {21, 17}, "m17 o0", true, {}},
        DragCase{"TwoRowsIsIllegal", "m21 o0", {21, 13}, nullptr, false, {}},
        DragCase{"BackOnItsSquare", "m21 o0", {21, 21}, nullptr, false, {}},
        DragCase{"ManNeverStepsBack", "m17 o0", {17, 21}, nullptr, false, {}},
        DragCase{"OntoAPiece", "m21 m17 o0", {21, 17}, nullptr, false, {}},
        // The man on 21 must take 17; a quiet step of the man on 22 is refused.
        DragCase{"CaptureIsCompulsory", "m21 m22 o17", {22, 18}, nullptr, false, {}},
        DragCase{"QuietStepOfTheCapturer", "m21 m22 o17 o0", {21, 16}, nullptr, false, {}},
        DragCase{"Capture", "m21 m22 o17 o0", {21, 14}, "m14 m22 o0", true, {}},
        DragCase{"CaptureBackwards", "m14 o17 o0", {14, 21}, "m21 o0", true, {}},
        DragCase{"DoubleCapture", "m21 o17 o10 o0", {21, 14, 7}, "m7 o0", true, {}},
        DragCase{"PromotionByAStep", "m4 o27", {4, 0}, "M0 o27", true, {162}},
        // The man crowns on 1 and goes on as a king along the long way to 12.
        DragCase{"PromotionDuringACapture", "m10 o6 o8 o27", {10, 1, 12}, "M12 o27", true, {162}},
        // King on 28 takes 21: it must land on 14, from where it takes 9 across the diagonal.
        DragCase{"KingMustLandWhereItCanGoOn17", "M28 o21 o9 m7", {28, 17}, nullptr, false, {}},
        DragCase{"KingMustLandWhereItCanGoOn10", "M28 o21 o9 m7", {28, 10}, nullptr, false, {}},
        DragCase{"KingLandsAndGoesOn", "M28 o21 o9 m7 o27", {28, 14, 0}, "M0 m7 o27", true, {}},
        DragCase{"KingFreeLanding17", "M28 o21 m7 o27", {28, 17}, "M17 m7 o27", true, {}},
        DragCase{"KingFreeLanding10", "M28 o21 m7 o27", {28, 10}, "M10 m7 o27", true, {}},
        DragCase{
            "KingMayNotStepQuietlyWhenItCanCapture", "M28 o21 m7", {28, 24}, nullptr, false, {}},
        DragCase{"KingSlidesFar", "M28 o0", {28, 3}, "M3 o0", true, {}}),
    [](const ::testing::TestParamInfo<DragCase>& param) { return std::string(param.param.name); });

}  // namespace

// The table checks whole moves; these check what is seen between the landings.
TEST_F(ViewTest, DoubleCaptureIsFramedBetweenLandingsAndTakesOnlyAtTheEnd) {
    Start("m21 o17 o10 o0");
    Enter(PathOf({21, 14}));
    EXPECT_TRUE(view->IsDragging());
    EXPECT_EQ(view->FramedSquares(), std::set<int>{14});
    EXPECT_EQ(view->ErasedSquares(), std::set<int>{21});  // the lifted piece is on the pointer
    EXPECT_EQ(board[21], UserMan);                        // and the game's until it moves
    EXPECT_EQ(board[17], OpponentMan);
    EXPECT_EQ(board[10], OpponentMan);
    EXPECT_EQ(player->starts, 0);
    QTest::mousePress(view.get(), Qt::LeftButton, {}, At(7));  // a press does nothing
    EXPECT_TRUE(view->IsDragging());
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, At(7));
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(board, MakeBoard("m7 o0"));
    EXPECT_TRUE(view->FramedSquares().empty());
}

TEST_F(ViewTest, DropOutsideTheWindowPutsThePieceBack) {
    Start("m21 o0");
    QTest::mousePress(view.get(), Qt::LeftButton, {}, At(21));
    QTest::mouseMove(view.get(), QPoint(700, 300));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(700, 300));
    EXPECT_EQ(board, MakeBoard("m21 o0"));
    EXPECT_EQ(player->starts, 0);
}

TEST_F(ViewTest, PromotedManGoesOnWithTheKingPicture) {
    Start("m10 o6 o8 o31");
    Enter(PathOf({10}) + PathOf({1}));
    EXPECT_TRUE(view->IsDragging());
    EXPECT_EQ(view->DragPicture(), 2);  // red king
    EXPECT_EQ(sounds.Played(), std::vector<int>{162});
}

TEST_F(ViewTest, NothingCanBeLiftedOutOfTurn) {
    Enter(PathOf({21, 17}));
    ASSERT_EQ(player->starts, 1);
    const Board thinking = board;
    Enter(PathOf({22, 18}));  // the computer is thinking
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(board, thinking);
    EXPECT_EQ(player->starts, 1);
}

TEST_F(ViewTest, OnlyPiecesThatMayMoveCanBePickedUp) {
    for (int s = 0; s < 32; ++s) EXPECT_EQ(view->CanPickUp(s), s >= 20 && s <= 23) << s;
    Start("m21 m20 o17 o0");  // only the capturer
    for (int s = 0; s < 32; ++s) EXPECT_EQ(view->CanPickUp(s), s == 21) << s;
}

TEST_F(ViewTest, StartPositionSteps) {
    for (int target : {12, 13}) {
        Enter(PathOf({21, target}));
        EXPECT_EQ(board, InitialBoard()) << target;
    }
    Enter(PathOf({21, 16}));
    EXPECT_EQ(board[16], UserMan);
    EXPECT_EQ(board[21], Empty);
    EXPECT_EQ(player->starts, 1);
}

// Regression: a game opened where the user cannot move said "your turn" forever.
TEST_F(ViewTest, AGameWhereTheUserCannotMoveIsOverAtOnce) {
    for (const char* position : {"o0", "m28 o24 o21", "m20 o16 o13", "m2 o20"}) {
        boxes.Clear();
        Start(position);
        ASSERT_EQ(boxes.Calls().size(), 1u) << position;
        EXPECT_EQ(boxes.Calls()[0].text, "You Lost!");
        EXPECT_EQ(Title(), "Korvex:    you lost");
        for (int s = 0; s < 32; ++s) EXPECT_FALSE(view->CanPickUp(s)) << position << " " << s;
    }
    Start("m28 o0");
    EXPECT_EQ(Title(), "Korvex:    your turn");
}
