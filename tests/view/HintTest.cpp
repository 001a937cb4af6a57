// Hint and the Master level in the window, with a scripted computer player: when they are
// offered, the mark and what takes it away, and the game handed over with each think.
#include <QImage>
#include <QPixmap>
#include <array>

#include "ViewTestAccess.h"
#include "ViewTestSupport.h"
#include "rules/MoveListing.h"

namespace {

class Hint : public ViewTest {
  protected:
    bool Enabled(int id) const { return view->QueryCommand(id).enabled; }
    std::string FirstUserMove() const { return PathToString(LegalMoves(board, Side::User)[0]); }
    // Asks for a Hint and has the player answer it with move.
    void HintWith(const std::string& move) {
        const int before = player->hints;
        view->OnCommand(ID_HINT);
        ASSERT_EQ(player->hints, before + 1);
        Reply(move);
    }
    void Lift(int s) { QTest::mousePress(view.get(), Qt::LeftButton, {}, At(s)); }
    void Drop(int s) { QTest::mouseRelease(view.get(), Qt::LeftButton, {}, At(s)); }
};

TEST_F(Hint, MarksTheAnsweredMoveWithoutPlayingItUntilAPieceIsLifted) {
    const std::string move = FirstUserMove();
    view->OnCommand(ID_HINT);
    EXPECT_EQ(player->hints, 1);
    EXPECT_EQ(player->starts, 0);  // not a think for the computer's own move
    EXPECT_FALSE(view->AwaitingReply());
    Reply(move);
    EXPECT_EQ(view->HintPath(), move);
    EXPECT_TRUE(view->HumanToMove());
    EXPECT_EQ(board, InitialBoard());
    EXPECT_TRUE(Enabled(ID_HINT));  // may be asked again

    // Any piece lifted takes the mark away, even when it goes back where it was.
    const int other = Sq(PathToString(LegalMoves(board, Side::User).back())[0]);
    Lift(other);
    EXPECT_TRUE(view->HintPath().empty());
    Drop(other);
    EXPECT_TRUE(view->HintPath().empty());
}

// The start and every landing of a capture get the amber ring; the landings a dot as well.
TEST_F(Hint, TheMarkIsDrawnOnTheStartAndEveryLanding) {
    Start("m21 o17 o10 o0");
    const auto shot = [this] {
        QPixmap pixmap(view->size());
        view->render(&pixmap);
        return pixmap.toImage();
    };
    const QColor dark = shot().pixelColor(view->SquareRect(12).center());
    const QColor amber(255, 190, 0);
    const QImage before = shot();
    const auto ring = [&](const QImage& image, int s) {
        const QRect r = view->SquareRect(s);
        return image.pixelColor(r.left() + 5, r.center().y());
    };
    HintWith(PathOf({21, 14, 7}));
    const QImage marked = shot();
    for (int s : {21, 14, 7}) EXPECT_EQ(ring(marked, s), amber) << s;
    for (int s : {14, 7}) EXPECT_EQ(marked.pixelColor(view->SquareCentre(s)), amber) << s;
    EXPECT_EQ(ring(marked, 17), dark);  // a captured piece's square is no landing

    Lift(21);
    Drop(21);
    const QImage cleared = shot();
    for (int s : {21, 14, 7}) EXPECT_EQ(ring(cleared, s), ring(before, s)) << s;
}

TEST_F(Hint, AnAnswerThatIsNoMoveOfTheUsersIsNotMarked) {
    HintWith(PathOf({9, 13}));  // the computer's side
    EXPECT_TRUE(view->HintPath().empty());
    HintWith(PathOf({21, 13}));  // no move at all
    EXPECT_TRUE(view->HintPath().empty());
    EXPECT_TRUE(Enabled(ID_HINT));
}

TEST_F(Hint, TakeBackAndANewGameTakeTheMarkAway) {
    Enter(PathOf({21, 17}));
    Reply(PathOf({9, 13}));
    HintWith(FirstUserMove());
    ASSERT_FALSE(view->HintPath().empty());
    view->OnCommand(ID_TAKE_BACK);
    EXPECT_TRUE(view->HintPath().empty());

    HintWith(FirstUserMove());
    ASSERT_FALSE(view->HintPath().empty());
    view->OnCommand(ID_NEW_GAME);
    EXPECT_TRUE(view->HintPath().empty());
}

// A change while the Hint is thought out gives the think up; its late answer marks nothing.
TEST_F(Hint, AChangeWhileTheHintIsThoughtOutCancelsIt) {
    Enter(PathOf({21, 17}));
    Reply(PathOf({9, 13}));
    view->OnCommand(ID_HINT);
    const std::uint64_t hintThink = player->lastId;
    const int stops = player->stops;
    view->OnCommand(ID_TAKE_BACK);
    EXPECT_GT(player->stops, stops);
    EXPECT_TRUE(Enabled(ID_HINT));
    player->Deliver(FirstUserMove(), hintThink);
    QCoreApplication::sendPostedEvents(view.get());
    EXPECT_TRUE(view->HintPath().empty());

    // Lifting a piece gives it up too, and the computer's think that follows is its own.
    view->OnCommand(ID_HINT);
    const std::uint64_t secondHint = player->lastId;
    Enter(PathOf({21, 17}));
    ASSERT_TRUE(view->AwaitingReply());
    player->Deliver(PathOf({22, 18}), secondHint);
    QCoreApplication::sendPostedEvents(view.get());
    EXPECT_TRUE(view->HintPath().empty());
    EXPECT_TRUE(view->AwaitingReply());
    Reply(PathOf({9, 13}));
    EXPECT_TRUE(view->HumanToMove());
}

// Hint (first) and 8 Master (second) in each state: "e" enabled.
struct StateRow {
    const char* state;
    std::array<const char*, 2> want;
};

TEST_F(Hint, IsOfferedOnlyWhenTheUserIsToMoveAndNothingElseThinks) {
    const StateRow rows[] = {
        {"start", {"e", "e"}},   {"computer thinks", {"", "e"}}, {"hint thinks", {"", "e"}},
        {"dragging", {"", "e"}}, {"arranging", {"", "e"}},       {"game over", {"", "e"}},
        {"network", {"", ""}},
    };
    for (const StateRow& row : rows) {
        const std::string state = row.state;
        game.NewGame(true);
        if (state == "computer thinks") Enter(PathOf({21, 17}));
        if (state == "hint thinks") view->OnCommand(ID_HINT);
        if (state == "dragging") Lift(21);
        if (state == "arranging") view->OnCommand(ID_ARRANGE_PIECES);
        if (state == "game over") Start("o1");
        if (state == "network") KorvexViewTestAccess::SetNetGame(*view, true);
        EXPECT_EQ(Enabled(ID_HINT), *row.want[0] == 'e') << state;
        EXPECT_EQ(Enabled(ID_LEVEL_8), *row.want[1] == 'e') << state;
        // A disabled Hint arriving anyway (a shortcut) asks for nothing.
        const int hints = player->hints;
        view->OnCommand(ID_HINT);
        EXPECT_EQ(player->hints, hints + (*row.want[0] == 'e' ? 1 : 0)) << state;
        if (state == "dragging") Drop(21);
        if (state == "arranging") view->OnCommand(ID_ARRANGE_PIECES);
        if (state == "network") KorvexViewTestAccess::SetNetGame(*view, false);
    }
}

TEST_F(Hint, TheMasterLevelIsCheckedAndLeavesConserveMemoryAlone) {
    view->OnCommand(ID_LEVEL_8);
    EXPECT_TRUE(view->QueryCommand(ID_LEVEL_8).checked);
    EXPECT_FALSE(view->QueryCommand(ID_LEVEL_7).checked);
    EXPECT_EQ(view->Options().level.load(), Level::Master);
    EXPECT_EQ(view->CurrentOptions().level, 8);
    EXPECT_FALSE(view->Options().conserveMemory);
    view->OnCommand(ID_CONSERVE_MEMORY);
    view->OnCommand(ID_LEVEL_8);
    EXPECT_TRUE(view->Options().conserveMemory);

    GameOptions options = view->CurrentOptions();
    options.level = 9;  // a settings file edited by hand
    view->ApplyOptions(options);
    EXPECT_EQ(view->CurrentOptions().level, 8);
    options.level = 2;
    view->ApplyOptions(options);
    EXPECT_TRUE(view->QueryCommand(ID_LEVEL_1 + 1).checked);
    options.level = 8;
    view->ApplyOptions(options);
    EXPECT_TRUE(view->QueryCommand(ID_LEVEL_8).checked);
}

// The computer's think and the Hint's get the game's positions since the last man move or
// capture and the count of king moves, for the draw rules.
TEST_F(Hint, EachThinkGetsTheGameSoFar) {
    Start("M29 m31 O2");
    const auto kingMove = [&](Side side) {
        for (const MovePath& m : LegalMoves(board, side))
            if (board[m.first()] & KingBit) return PathToString(m);
        return std::string();
    };
    Enter(kingMove(Side::User));
    EXPECT_EQ(player->history.KingPlies(), 1);
    Reply(kingMove(Side::Opponent));
    view->OnCommand(ID_HINT);
    EXPECT_EQ(player->history.KingPlies(), 2);
    EXPECT_EQ(player->history.ReversibleKeys().size(), 3u);
    Reply(std::string());
    // A man's move starts the count afresh.
    Enter(PathOf({31, 27}));
    EXPECT_EQ(player->history.KingPlies(), 0);
    EXPECT_EQ(player->history.ReversibleKeys().size(), 1u);
}

}  // namespace
