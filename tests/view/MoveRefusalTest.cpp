// Why a piece went back, as the status bar tells it: one sentence per kind of refused move.
#include <QSignalSpy>

#include "ViewTestSupport.h"

namespace {

struct RefusalCase {
    const char* name;
    const char* position;
    std::vector<int> drops;  // the lift square, then the drops; one square: a click only
    const char* why;         // nullptr: nothing to explain
};

class RefusalTable : public ViewTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTable, SaysWhyTheMoveWasRefused) {
    const RefusalCase& c = GetParam();
    Start(c.position);
    const Board before = board;
    QSignalSpy refused(view.get(), &KorvexView::MoveRefused);
    if (c.drops.size() == 1) {
        Click(c.drops[0]);
    } else {
        std::string path;
        for (int s : c.drops) path.push_back(static_cast<char>(s));
        Enter(path);
    }
    EXPECT_EQ(board, before);
    EXPECT_FALSE(view->IsDragging());
    if (c.why) {
        ASSERT_EQ(refused.count(), 1);
        EXPECT_EQ(refused[0][0].toString(), c.why);
    } else {
        EXPECT_EQ(refused.count(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTable,
    ::testing::Values(
        RefusalCase{"ManTwoRows", "m21 o0", {21, 13}, "A man moves one square diagonally forward."},
        RefusalCase{"ManBack", "m17 o0", {17, 21}, "A man moves one square diagonally forward."},
        RefusalCase{"KingAlongARow",
                    "M21 o0",
                    {21, 22},
                    "A king moves along a diagonal over free squares."},
        RefusalCase{"StepWhileACaptureStands", "m21 o17 o0", {21, 16}, "A capture is compulsory."},
        RefusalCase{
            "LiftingAPieceThatCannotCapture", "m21 m23 o17 o0", {23}, "A capture is compulsory."},
        RefusalCase{
            "LiftingABlockedMan", "m21 m31 o16 o17 o12 o14", {21}, "This piece has no move."},
        RefusalCase{"PutBackOnItsSquare", "m21 o0", {21, 21}, nullptr},
        RefusalCase{"ClickOnAnOpponentPiece", "m21 o0", {0}, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ViewTest, NothingIsExplainedWhileTheComputerThinks) {
    Start("m21 o0", Side::Opponent);
    QSignalSpy refused(view.get(), &KorvexView::MoveRefused);
    Click(21);
    EXPECT_EQ(refused.count(), 0);
}

}  // namespace
