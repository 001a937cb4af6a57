// Draws by the rules of the game in the model: they end the game like a result, in both game
// types, on both programs of a network game at the same move; a recorded game is not cut short.
#include "GameTestSupport.h"

namespace {

const GameResult Repeated{Outcome::Drawn, EndReason::ByRule, DrawRule::Repetition};
const GameResult FewPieces{Outcome::Drawn, EndReason::ByRule, DrawRule::FewPieces};

// King against king, c1 (29) and f8 (2): each steps to and fro, c1-d2 (25) and f8-e7 (6).
const std::string UserOut = PathOf({29, 25}), UserBack = PathOf({25, 29});
const std::string OppOut = PathOf({2, 6}), OppBack = PathOf({6, 2});

TEST_F(GameTest, KingAgainstKingEndsDrawnOnTheThirdRepetitionInBothGameTypes) {
    for (const bool normal : {true, false}) {
        SCOPED_TRACE(normal ? "ordinary" : "reverse");
        game.SetType(GameTypeOf(normal));
        Start("M29 O2");
        listener.results.clear();
        Round(UserOut, OppOut);
        Round(UserBack, OppBack);  // the start, a second time
        Round(UserOut, OppOut);
        EXPECT_FALSE(game.Result().Over());
        ASSERT_TRUE(game.PlayUserMove(UserBack));
        EXPECT_FALSE(game.Result().Over());
        Answer(OppBack);  // the start, a third time
        EXPECT_EQ(game.Result(), Repeated);
        EXPECT_EQ(listener.results, std::vector<GameResult>{Repeated});
        EXPECT_EQ(game.Title(), "Korvex:    drawn game");
        EXPECT_FALSE(game.UserToMove());
        // Take Back still works, and the game goes on from there.
        ASSERT_TRUE(game.CanTakeBack());
        game.TakeBack();
        EXPECT_FALSE(game.Result().Over());
        EXPECT_TRUE(game.UserToMove());
    }
}

TEST_F(GameTest, KingAgainstKingEndsAtTheFifthMoveAndIsAnnouncedOnce) {
    // Both kings walk round without repeating a position; the user's fifth move (the ninth ply)
    // draws, is announced once, and nobody is asked to move after it.
    Start("M29 O2");
    const std::vector<std::pair<std::string, std::string>> rounds = {
        {PathOf({29, 25}), PathOf({2, 7})},
        {PathOf({25, 22}), PathOf({7, 3})},
        {PathOf({22, 18}), PathOf({3, 7})},
        {PathOf({18, 15}), PathOf({7, 3})},
    };
    for (const auto& [user, reply] : rounds) Round(user, reply);
    EXPECT_FALSE(game.Result().Over());
    const int asked = computer.starts;
    ASSERT_TRUE(game.PlayUserMove(PathOf({15, 11})));  // ply 9
    EXPECT_EQ(game.Result(), FewPieces);
    EXPECT_EQ(computer.starts, asked);
    EXPECT_EQ(computer.ended, std::vector<GameResult>{FewPieces});
}

// Two models joined as two programs are: each one's moves go to the other turned round.
class LinkedPlayer : public RecordingPlayer {
  public:
    LinkedPlayer() : RecordingPlayer(true) {}
    void OtherSideMoved(const std::string& path) override {
        RecordingPlayer::OtherSideMoved(path);
        std::string turned = path;
        for (char& c : turned) c = static_cast<char>(TurnedSquare(static_cast<std::uint8_t>(c)));
        ASSERT_TRUE(peerGame->PlayOpponentMove(peer->turn, turned));
    }
    CGame* peerGame = nullptr;
    LinkedPlayer* peer = nullptr;
};

TEST(NetworkDraw, BothProgramsEndTheGameDrawnAtTheSameMove) {
    Board boardA = MakeBoard("M29 O2"), boardB = MakeBoard("M29 O2");
    CGame a(boardA), b(boardB);
    LinkedPlayer toB, toA;
    toB.peerGame = &b;
    toB.peer = &toA;
    toA.peerGame = &a;
    toA.peer = &toB;
    a.SetOpponent(&toB);
    b.SetOpponent(&toA);
    a.NewGame(false, Side::User);
    b.NewGame(false, Side::Opponent);
    // Seen from each program its own king is on c1 and moves to d2 and back.
    for (int ply = 1; ply <= 8; ++ply) {
        CGame& mover = ply % 2 ? a : b;
        ASSERT_TRUE(mover.PlayUserMove(((ply - 1) / 2) % 2 ? UserBack : UserOut)) << ply;
        const bool drawn = ply == 8;
        EXPECT_EQ(a.Result().Over(), drawn) << ply;
        EXPECT_EQ(b.Result().Over(), drawn) << ply;
    }
    EXPECT_EQ(a.Result(), Repeated);
    EXPECT_EQ(b.Result(), Repeated);
    EXPECT_EQ(toA.ended, std::vector<GameResult>{Repeated});
    EXPECT_EQ(toB.ended, std::vector<GameResult>{Repeated});
}

TEST_F(GameTest, ARecordedGameIsNotCutShortAndKeepsItsResult) {
    // Nine plies that repeat the start three times, and one more: another program's game.
    const std::vector<std::string> moves = {UserOut, OppOut,   UserBack, OppBack, UserOut,
                                            OppOut,  UserBack, OppBack,  UserOut};
    board = MakeBoard("M29 O2");
    ASSERT_TRUE(game.LoadGame(board, Side::User, moves, Outcome::None));
    EXPECT_EQ(game.Shown(), 9u);
    EXPECT_FALSE(game.Result().Over());
    EXPECT_TRUE(game.OpponentToMove());
    EXPECT_TRUE(listener.results.empty());
    // Play goes on; the counts start at the last recorded position.
    Answer(OppOut);
    EXPECT_FALSE(game.Result().Over());

    ASSERT_TRUE(game.LoadGame(MakeBoard("M29 O2"), Side::User, {UserOut}, Outcome::UserLost));
    EXPECT_EQ(game.Result(), (GameResult{Outcome::UserLost, EndReason::Recorded}));
    EXPECT_TRUE(listener.results.empty());  // the file's result is shown, not announced
    EXPECT_EQ(computer.starts, 1);          // nobody was asked after the loaded game ended
    game.TakeBack();
    EXPECT_FALSE(game.Result().Over());
    game.Replay();
    EXPECT_EQ(game.Result().outcome, Outcome::UserLost);
    // An illegal recorded move leaves the game as it was.
    const Board before = board;
    EXPECT_FALSE(game.LoadGame(MakeBoard("M29 O2"), Side::User, {PathOf({29, 21})}, Outcome::None));
    EXPECT_EQ(board, before);
    EXPECT_EQ(game.Result().outcome, Outcome::UserLost);
}

}  // namespace
