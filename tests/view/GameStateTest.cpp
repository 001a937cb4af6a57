#include <QElapsedTimer>

#include "ViewTestSupport.h"

namespace {

struct ResultCase {
    const char* name;
    bool normalGame;
    const char* position;  // the computer is to move here
    const char* reply;     // "" : the computer has no move
    const char* text;
    int sound;
};

class ResultTable : public ViewTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultTable, AnnouncesTheResult) {
    const ResultCase& c = GetParam();
    view->OnCommand(c.normalGame ? ID_NORMAL_GAME : ID_REVERSE_GAME);
    QString titleAtBox;
    boxes.OnShow([&](const MessageBoxCall&) { titleAtBox = Title(); });
    Start(c.position, Side::Opponent);
    std::string reply;
    for (char ch : std::string(c.reply)) reply.push_back(static_cast<char>(ch - 'A'));
    // A computer without a move is never asked.
    EXPECT_EQ(player->starts, reply.empty() ? 0 : 1);
    if (!reply.empty()) Reply(reply);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, c.text);
    EXPECT_EQ(boxes.Calls()[0].caption, "Korvex");
    EXPECT_EQ(boxes.Calls()[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(boxes.Calls()[0].hadParent);
    EXPECT_EQ(sounds.Played().back(), c.sound);
    // The title says how the game ended, from before the box until New Game.
    const QString over = c.sound == 157 ? "Korvex:    you won" : "Korvex:    you lost";
    EXPECT_EQ(titleAtBox, over);
    EXPECT_EQ(Title(), over);
    EXPECT_FALSE(view->AwaitingReply());
    for (int s = 0; s < 32; ++s) EXPECT_FALSE(view->CanPickUp(s));
}

// Replies are written with 'A' for square 0: "OX" is 14 to 23.
INSTANTIATE_TEST_SUITE_P(
    Results, ResultTable,
    ::testing::Values(ResultCase{"NoMoveNormal", true, "m21 o28", "", "You Won!", 157},
                      ResultCase{"NoMoveReverse", false, "m21 o28", "", "You Lost!", 158},
                      // The computer takes the user's last man.
                      ResultCase{"LastManTakenNormal", true, "m18 o14 o0", "OX", "You Lost!", 158},
                      ResultCase{"LastManTakenReverse", false, "m18 o14 o0", "OX", "You Won!", 157},
                      // 20 to 24 leaves the man on 28 neither a step nor a jump
                      ResultCase{"BlockedNormal", true, "m28 o20 o21", "UY", "You Lost!", 158}),
    [](const ::testing::TestParamInfo<ResultCase>& param) {
        return std::string(param.param.name);
    });

// A draw by the rules names its rule in the result box.
TEST_F(ViewTest, ADrawByTheRulesNamesItsRule) {
    Start("M27 m20 O4 o11");  // Kh2, a3 against Ka7, h6: the kings go to and fro
    for (int round = 0; round < 2; ++round) {
        Enter(PathOf({27, 31}));
        Reply(PathOf({4, 0}));
        Enter(PathOf({31, 27}));
        Reply(PathOf({0, 4}));
    }
    ASSERT_EQ(game.Result().reason, EndReason::ByRule);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text,
              "Draw by the rules: " + KorvexView::DrawRuleName(game.Result().rule) + ".");
    EXPECT_TRUE(boxes.Calls()[0].text.contains(DrawRuleText(DrawRule::Repetition)));
    EXPECT_EQ(Title(), "Korvex:    drawn game");
}

// One window of two in the same process, with boxes and sounds of its own.
struct OwnSeamsWindow {
    explicit OwnSeamsWindow(bool normalGame) : board(MakeBoard("m21 o28")) {
        view = MakeViewWithFakePlayer(game, player, RecordedSeams(boxes, sounds));
        view->OnCommand(normalGame ? ID_NORMAL_GAME : ID_REVERSE_GAME);
    }
    ScriptedMessageBoxes boxes;
    RecordingSoundPlayer sounds;
    Board board;
    CGame game{board};
    FakePlayer* player = nullptr;
    std::unique_ptr<KorvexView> view;
};

// Each window shows its boxes and plays its sounds through the seams it was built with: the
// other window's doubles hear nothing of it.
TEST(TwoWindows, EachSeesOnlyItsOwnBoxesAndSounds) {
    OwnSeamsWindow normal(true);
    OwnSeamsWindow reverse(false);
    normal.boxes.Clear();
    reverse.boxes.Clear();
    normal.sounds.Clear();
    reverse.sounds.Clear();
    // The computer has no move: won in the ordinary game, lost in the reverse one.
    normal.game.NewGame(false, Side::Opponent);
    EXPECT_EQ(normal.boxes.Texts(), std::vector<QString>{"You Won!"});
    EXPECT_EQ(normal.sounds.Played(), std::vector<int>{157});
    EXPECT_TRUE(reverse.boxes.Calls().empty());
    EXPECT_TRUE(reverse.sounds.Played().empty());
    reverse.game.NewGame(false, Side::Opponent);
    EXPECT_EQ(reverse.boxes.Texts(), std::vector<QString>{"You Lost!"});
    EXPECT_EQ(reverse.sounds.Played(), std::vector<int>{158});
    EXPECT_EQ(normal.boxes.Texts(), std::vector<QString>{"You Won!"});
    EXPECT_EQ(normal.sounds.Played(), std::vector<int>{157});
}

}  // namespace

TEST_F(ViewTest, OpponentMoveIsShownAndTheTurnComesBack) {
    EXPECT_EQ(Title(), "Korvex:    your turn");
    Enter(PathOf({21, 17}));
    EXPECT_EQ(Title(), "Korvex:    thinking...");
    EXPECT_TRUE(view->AwaitingReply());
    Reply(PathOf({9, 13}));
    EXPECT_EQ(board[9], Empty);
    EXPECT_EQ(board[13], OpponentMan);
    EXPECT_EQ(Title(), "Korvex:    your turn");
    EXPECT_TRUE(view->HumanToMove());
    EXPECT_FALSE(view->AwaitingReply());
    EXPECT_EQ(sounds.Played(), std::vector<int>{155});
    ASSERT_EQ(game.History().size(), 3u);
    EXPECT_EQ(game.History()[2].position, board);
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(ViewTest, OpponentManCrownedMidCaptureGoesOnAsKing) {
    Start("o21 m25 m23 m28", Side::Opponent);
    sounds.Clear();
    Reply(PathOf({21, 30, 19}));
    EXPECT_EQ(board, MakeBoard("O19 m28"));
    EXPECT_EQ(sounds.Played(), (std::vector<int>{155, 163}));
    EXPECT_EQ(Title(), "Korvex:    your turn");
}

TEST_F(ViewTest, MoveSoundWaitsForASoundStillPlaying) {
    sounds.HoldSounds(true);
    view->PlayEffect(162);
    Start("m21 o9 o0", Side::Opponent);
    Reply(PathOf({9, 13}));
    EXPECT_EQ(sounds.Played(), std::vector<int>{162});
}

TEST_F(ViewTest, WithSoundsOffMessagesStillShow) {
    view->OnCommand(ID_PLAY_SOUNDS);
    EXPECT_FALSE(view->QueryCommand(ID_PLAY_SOUNDS).checked);
    view->OnCommand(ID_NEW_GAME);
    Start("m18 o14 o0", Side::Opponent);
    Reply(PathOf({14, 23}));
    EXPECT_TRUE(sounds.Played().empty());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "You Lost!");
}

TEST_F(ViewTest, ReplyForAnotherThinkOrUnasked) {
    Reply(PathOf({9, 13}));  // nobody asked
    EXPECT_EQ(board, InitialBoard());
    Enter(PathOf({21, 17}));
    const Board moved = board;
    player->Deliver(PathOf({9, 13}), player->lastId + 7);
    QCoreApplication::sendPostedEvents(view.get());
    EXPECT_EQ(board, moved);
    EXPECT_TRUE(view->AwaitingReply());
    Reply(PathOf({9, 13}));  // the awaited one
    EXPECT_EQ(board[13], OpponentMan);
}

// A reply to a position that has since been replaced never lands on the new one, whether the
// thread finished before the command (reply already queued) or after it.
namespace {
struct StaleCase {
    const char* name;
    int command;
    bool replyQueuedFirst;
};
class StaleReply : public ViewTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleReply, IsNeverApplied) {
    Enter(PathOf({21, 17}));
    Reply(PathOf({9, 13}));
    Enter(PathOf({22, 18}));
    ASSERT_TRUE(view->AwaitingReply());
    if (GetParam().replyQueuedFirst) player->Deliver(PathOf({10, 15}));
    const std::uint64_t stale = player->lastId;
    view->OnCommand(GetParam().command);
    EXPECT_GE(player->stops, 1);
    const Board after = board;
    const std::size_t history = game.History().size();
    if (!GetParam().replyQueuedFirst) player->Deliver(PathOf({10, 15}), stale);
    QCoreApplication::sendPostedEvents(view.get());
    EXPECT_EQ(board, after);
    EXPECT_EQ(game.History().size(), history);
    EXPECT_TRUE(view->HumanToMove());
    EXPECT_EQ(Title(), "Korvex:    your turn");
}

INSTANTIATE_TEST_SUITE_P(
    Timings, StaleReply,
    ::testing::Values(StaleCase{"NewGameThenReply", ID_NEW_GAME, false},
                      StaleCase{"ReplyThenNewGame", ID_NEW_GAME, true},
                      StaleCase{"TakeBackThenReply", ID_TAKE_BACK, false},
                      StaleCase{"ReplyThenTakeBack", ID_TAKE_BACK, true},
                      StaleCase{"SwitchSidesThenReply", ID_SWITCH_SIDES, false},
                      StaleCase{"ReplyThenSwitchSides", ID_SWITCH_SIDES, true}),
    [](const ::testing::TestParamInfo<StaleCase>& param) { return std::string(param.param.name); });
}  // namespace

TEST_F(ViewTest, InitialUpdateKeepsTheBoardAndNewGameRestoresTheStart) {
    Start("m21 o9");
    view->StartGameOnBoard();
    EXPECT_EQ(board, MakeBoard("m21 o9"));
    ASSERT_EQ(game.History().size(), 1u);
    view->OnCommand(ID_NEW_GAME);
    EXPECT_EQ(board, InitialBoard());
    EXPECT_EQ(sounds.Played(), std::vector<int>{164});
    EXPECT_EQ(game.History().size(), 1u);
    EXPECT_EQ(Title(), "Korvex:    your turn");
}

TEST_F(ViewTest, ShowsTheOpponentsMoveAtAFixedSpeedAndIgnoresInputMeanwhile) {
    KorvexView::SetAnimationSpeed(150);
    Enter(PathOf({21, 17}));
    QElapsedTimer clock;
    clock.start();
    Reply(PathOf({9, 13}));  // one row
    ASSERT_TRUE(view->IsAnimating());
    EXPECT_EQ(board[9], OpponentMan);
    for (int id : {ID_TAKE_BACK, ID_SWITCH_SIDES, ID_FILE_OPEN})
        EXPECT_FALSE(view->QueryCommand(id).enabled) << id;
    Enter(PathOf({22, 18}));
    EXPECT_TRUE(view->IsAnimating());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->IsAnimating(); }, 3000));
    EXPECT_GE(clock.elapsed(), 120);
    EXPECT_EQ(board[13], OpponentMan);
    EXPECT_EQ(board[18], Empty);
    EXPECT_EQ(Title(), "Korvex:    your turn");
    EXPECT_TRUE(view->QueryCommand(ID_NEW_GAME).enabled);
}

// F2 while the computer's reply is still sliding: the reply is dropped with its game.
TEST_F(ViewTest, NewGameDuringTheRepliesAnimationStartsAfresh) {
    KorvexView::SetAnimationSpeed(150);
    Enter(PathOf({21, 17}));
    Reply(PathOf({9, 13}));
    ASSERT_TRUE(view->IsAnimating());
    for (int id : {ID_NEW_GAME, ID_FILE_NEW}) EXPECT_TRUE(view->QueryCommand(id).enabled) << id;
    view->OnCommand(ID_NEW_GAME);
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_TRUE(view->ErasedSquares().empty());
    EXPECT_EQ(board, InitialBoard());
    EXPECT_EQ(Title(), "Korvex:    your turn");
    Enter(PathOf({21, 17}));  // the new game goes on as any other
    EXPECT_EQ(board[17], UserMan);
    EXPECT_EQ(player->starts, 2);
}
