// Arranging a position with the mouse and starting a game from it.
#include <random>

#include "ViewTestSupport.h"

namespace {

class Setup : public ViewTest {
  protected:
    Setup() { view->OnCommand(ID_ARRANGE_PIECES); }
    void ClickTimes(int s, int times) {
        for (int i = 0; i < times; ++i) Click(s);
    }
    // "r2 g29 R5 G9": red man on 2, green man on 29, red king on 5, green king on 9, each
    // reached by clicking its square as a user does (room for both colours assumed).
    void Arrange(const std::string& pieces) {
        std::istringstream in(pieces);
        std::string token;
        while (in >> token) {
            const int clicks = token[0] == 'r' ? 1 : token[0] == 'g' ? 2 : token[0] == 'R' ? 3 : 4;
            ClickTimes(std::stoi(token.substr(1)), clicks);
        }
    }
    void StartPlaying() { view->OnCommand(ID_ARRANGE_PIECES); }
    std::array<std::uint8_t, 2> Counted() const {
        std::array<std::uint8_t, 2> n{};
        for (int s = 0; s < 32; ++s)
            if (board[s] != Empty) ++n[(board[s] & OpponentBit) ? 1 : 0];
        return n;
    }
};

TEST_F(ViewTest, ArrangingStartsFromAnEmptyBoardWithNoHistory) {
    Enter(PathOf({21, 17}));
    Reply(PathOf({9, 13}));
    view->OnCommand(ID_SWITCH_SIDES);  // pictures exchanged, computer searching
    const std::uint64_t stale = player->lastId;
    const int stops = player->stops;
    view->OnCommand(ID_ARRANGE_PIECES);
    // The search is called off: its reply must not land on the board being arranged.
    EXPECT_GT(player->stops, stops);
    EXPECT_FALSE(view->AwaitingReply());
    player->Deliver(PathOf({22, 18}), stale);
    QCoreApplication::sendPostedEvents(view.get());
    EXPECT_EQ(board, EmptyBoard());
    EXPECT_TRUE(view->IsSetupMode());
    EXPECT_TRUE(game.History().empty());
    EXPECT_EQ(game.SetupCount(), (std::array<std::uint8_t, 2>{0, 0}));
    EXPECT_EQ(view->PieceImage(UserMan), 0);
    EXPECT_EQ(view->PieceImage(OpponentKing), 3);
    EXPECT_EQ(Title(), "Korvex:    setup");
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(Setup, ClicksCycleThroughThePieces) {
    const std::vector<std::uint8_t> cycle = {UserMan, OpponentMan, UserKing,   OpponentKing,
                                             Empty,   UserMan,     OpponentMan};
    const std::vector<std::array<std::uint8_t, 2>> counts = {{1, 0}, {0, 1}, {1, 0}, {0, 1},
                                                             {0, 0}, {1, 0}, {0, 1}};
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        Click(14);
        EXPECT_EQ(board[14], cycle[i]) << i;
        EXPECT_EQ(game.SetupCount(), counts[i]) << i;
    }
    // Between the squares nothing happens, and no piece is ever lifted.
    view->SetupClick(NoSquare);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(10, 10));  // a light square
    EXPECT_EQ(board, MakeBoard("o14"));
    EXPECT_FALSE(view->IsDragging());
}

TEST_F(Setup, TwelveRedThenGreen) {
    for (int s = 0; s < 12; ++s) Click(s);
    EXPECT_EQ(game.SetupCount(), (std::array<std::uint8_t, 2>{12, 0}));
    Click(20);
    EXPECT_EQ(board[20], OpponentMan);
    Click(20);  // no room for a red king
    EXPECT_EQ(board[20], OpponentKing);
    Click(20);
    EXPECT_EQ(board[20], Empty);
    EXPECT_EQ(game.SetupCount(), (std::array<std::uint8_t, 2>{12, 0}));
}

TEST_F(Setup, TwelveOfEachLeavesEmptySquaresEmpty) {
    for (int s = 0; s < 24; ++s) Click(s);  // 12 red men, then 12 green men
    ASSERT_EQ(game.SetupCount(), (std::array<std::uint8_t, 2>{12, 12}));
    const Board full = board;
    Click(30);
    EXPECT_EQ(board, full);
    Click(0);  // red man: no room for green, so a red king
    EXPECT_EQ(board[0], UserKing);
    Click(12);  // green man: no room for red, so a green king
    EXPECT_EQ(board[12], OpponentKing);
    EXPECT_EQ(game.SetupCount(), (std::array<std::uint8_t, 2>{12, 12}));
}

TEST_F(Setup, TwelveGreenAndARedKingClickedBecomesEmpty) {
    for (int s = 0; s < 12; ++s) ClickTimes(s, 2);
    ClickTimes(20, 2);  // red man, then red king: no room for green
    ASSERT_EQ(board[20], UserKing);
    ASSERT_EQ(game.SetupCount(), (std::array<std::uint8_t, 2>{1, 12}));
    Click(20);
    EXPECT_EQ(board[20], Empty);
    EXPECT_EQ(game.SetupCount(), (std::array<std::uint8_t, 2>{0, 12}));
}

TEST_F(Setup, CountsAlwaysMatchTheBoardAndNeverPassTwelve) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> square(0, 32);
    for (int i = 0; i < 3000; ++i) {
        view->SetupClick(square(random));
        const auto counts = game.SetupCount();
        ASSERT_EQ(counts, Counted()) << i;
        ASSERT_LE(counts[0], 12);
        ASSERT_LE(counts[1], 12);
    }
}

// A man standing where it would already have been crowned is refused; the arrangement stays.
struct RefusalCase {
    const char* name;
    bool humanRed;
    const char* pieces;
    const char* message;  // nullptr: accepted
};
class Refusal : public Setup, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, Start) {
    const RefusalCase& c = GetParam();
    if (!c.humanRed) view->OnCommand(ID_HUMAN_GREEN);
    Arrange(std::string(c.pieces) + " r17 g13");  // both sides have a move
    const Board arranged = board;
    StartPlaying();
    if (!c.message) {
        EXPECT_FALSE(view->IsSetupMode());
        EXPECT_TRUE(boxes.Calls().empty());
        return;
    }
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, c.message);
    EXPECT_EQ(boxes.Calls()[0].caption, "Korvex");
    EXPECT_EQ(boxes.Calls()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(boxes.Calls()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(view->IsSetupMode());
    EXPECT_EQ(board, arranged);
    EXPECT_TRUE(game.History().empty());
    EXPECT_EQ(Title(), "Korvex:    setup");
    EXPECT_STREQ(view->QueryCommand(ID_ARRANGE_PIECES).text, "&Start Playing");
    EXPECT_EQ(player->starts, 0);
}

constexpr const char* TopRow = "Error!\nOnly your KING can stand on the top row.";
constexpr const char* BottomRow = "Error!\nOnly computer KING can stand on the bottom row.";

INSTANTIATE_TEST_SUITE_P(
    Rows, Refusal,
    ::testing::Values(RefusalCase{"RedUserRedManOnTop", true, "r2", TopRow},
                      RefusalCase{"RedUserRedKingOnTop", true, "R2", nullptr},
                      RefusalCase{"RedUserGreenManOnTop", true, "g2", nullptr},
                      RefusalCase{"RedUserGreenManOnBottom", true, "g29", BottomRow},
                      RefusalCase{"RedUserRedManOnBottom", true, "r29", nullptr},
                      RefusalCase{"GreenUserRedManOnBottom", false, "r29", BottomRow},
                      RefusalCase{"GreenUserGreenManOnBottom", false, "g29", nullptr},
                      RefusalCase{"GreenUserGreenManOnTop", false, "g1", TopRow},
                      RefusalCase{"GreenUserGreenKingOnTop", false, "G1", nullptr},
                      // the top row is looked at first
                      RefusalCase{"BothRows", true, "r3 g28", TopRow}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(Setup, RefusedStartCanBeMendedAndStartedAgain) {
    Arrange("r2 r21 g9");
    StartPlaying();
    ASSERT_TRUE(view->IsSetupMode());
    ClickTimes(2, 2);  // red man -> green man -> red king
    ASSERT_EQ(board[2], UserKing);
    StartPlaying();
    EXPECT_FALSE(view->IsSetupMode());
    EXPECT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(Title(), "Korvex:    your turn");
    ASSERT_EQ(game.History().size(), 1u);
    EXPECT_EQ(game.History()[0].position, board);
}

TEST_F(Setup, GreenUserGetsTheGreenPiecesAtTheBottom) {
    Arrange("r9 R1 g21 G26");
    view->OnCommand(ID_HUMAN_GREEN);
    StartPlaying();
    EXPECT_EQ(board, MakeBoard("o9 O1 m21 M26"));
    // Still drawn in their colours: the user's pieces green, the computer's red.
    EXPECT_EQ(view->PieceImage(UserMan), 1);
    EXPECT_EQ(view->PieceImage(UserKing), 3);
    EXPECT_EQ(view->PieceImage(OpponentMan), 0);
    EXPECT_EQ(view->PieceImage(OpponentKing), 2);
    ASSERT_EQ(game.History().size(), 1u);
    EXPECT_EQ(game.History()[0].position, board);
    EXPECT_TRUE(view->HumanToMove());
    Enter(PathOf({21, 17}));  // the green man moves up
    EXPECT_EQ(board[17], UserMan);
    EXPECT_EQ(player->starts, 1);
}

TEST_F(Setup, ComputerFirstSearchesAndTheGameGoesOn) {
    Arrange("r21 g9");
    view->OnCommand(ID_COMPUTER_FIRST);
    StartPlaying();
    EXPECT_EQ(player->starts, 1);
    EXPECT_FALSE(view->HumanToMove());
    EXPECT_TRUE(view->AwaitingReply());
    EXPECT_EQ(Title(), "Korvex:    thinking...");
    EXPECT_FALSE(view->CanPickUp(21));
    Reply(PathOf({9, 13}));
    EXPECT_EQ(board, MakeBoard("m21 o13"));
    EXPECT_EQ(game.History().size(), 2u);
    EXPECT_EQ(Title(), "Korvex:    your turn");
}

TEST_F(Setup, ComputerFirstWithoutPiecesLoses) {
    Arrange("r21 r22");
    view->OnCommand(ID_COMPUTER_FIRST);
    StartPlaying();
    EXPECT_EQ(player->starts, 0);  // a side without a move is not asked for one
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "You Won!");
    EXPECT_EQ(Title(), "Korvex:    you won");
}

// The user has no piece of the chosen colour: the game is over at once.
struct NoPiecesCase {
    const char* name;
    bool normalGame;
    bool humanRed;
    const char* text;
    int sound;
};
class NoPieces : public Setup, public ::testing::WithParamInterface<NoPiecesCase> {};

TEST_P(NoPieces, GameIsOverBeforeItBegan) {
    const NoPiecesCase& c = GetParam();
    view->OnCommand(c.normalGame ? ID_NORMAL_GAME : ID_REVERSE_GAME);
    view->OnCommand(c.humanRed ? ID_HUMAN_RED : ID_HUMAN_GREEN);
    Arrange(c.humanRed ? "g9 G13" : "r21 R17");
    sounds.Clear();
    StartPlaying();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, c.text);
    EXPECT_EQ(boxes.Calls()[0].caption, "Korvex");
    EXPECT_TRUE(boxes.Calls()[0].hadParent);
    EXPECT_EQ(sounds.Played(), std::vector<int>{c.sound});
    EXPECT_EQ(Title(), c.sound == 157 ? "Korvex:    you won" : "Korvex:    you lost");
    EXPECT_FALSE(view->HumanToMove());
    EXPECT_FALSE(view->IsSetupMode());
    EXPECT_EQ(player->starts, 0);
    EXPECT_EQ(game.History().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    GameTypes, NoPieces,
    ::testing::Values(NoPiecesCase{"RedNormal", true, true, "You Lost!", 158},
                      NoPiecesCase{"RedReverse", false, true, "You Won!", 157},
                      NoPiecesCase{"GreenNormal", true, false, "You Lost!", 158},
                      NoPiecesCase{"GreenReverse", false, false, "You Won!", 157}),
    [](const ::testing::TestParamInfo<NoPiecesCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(Setup, BlockedUserLosesLikeOneWithoutPieces) {
    Arrange("r17 g13 g14 g8 g10");  // 13 and 14 ahead, 8 and 10 behind them
    StartPlaying();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "You Lost!");
}

TEST_F(Setup, NewGameLeavesSetup) {
    Arrange("r21");
    view->OnCommand(ID_NEW_GAME);
    EXPECT_FALSE(view->IsSetupMode());
    EXPECT_EQ(board, InitialBoard());
    EXPECT_EQ(Title(), "Korvex:    your turn");
    EXPECT_STREQ(view->QueryCommand(ID_ARRANGE_PIECES).text, "&Arrange Pieces");
}

}  // namespace
