// Whole games in PDN files through the File commands.
#include <QTest>

#include "AppFixture.h"
#include "rules/MoveListing.h"
#include "view/CommandIds.h"

namespace {

class PdnAppTest : public AppTest {
  protected:
    // The user's first legal move, then the computer's answer.
    void PlayARound() {
        const auto moves = LegalMoves(board(), Side::User);
        ASSERT_FALSE(moves.empty());
        ASSERT_TRUE(game().PlayUserMove(PathToString(moves.front())));
        // The wait allows up to 60000 ms for the computer's answer, so the next round starts with
        // the user to move again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view().HumanToMove(); }, 60000));
    }
};

TEST_F(PdnAppTest, AGamePlayedHereSavesAsPdnReopensWholeAndStepsBack) {
    // Animation is set to speed zero and level 1 is chosen before any move is played.
    CKorvexView::SetAnimationSpeed(0);
    view().OnCommand(ID_LEVEL_1);
    PlayARound();
    PlayARound();
    const std::vector<HistoryEntry> played = game().History();
    // Five entries are the start position plus two rounds of two moves each, so 1 + 4.
    ASSERT_EQ(played.size(), 5u);

    // The dialog double is given the path before Save As asks for one.
    m_dialogs.Answer(Path("game.pdn"));
    ASSERT_TRUE(m_app->OnFileSaveAs());
    const QByteArray text = ReadFile(Path("game.pdn"));
    EXPECT_TRUE(text.startsWith("[Event \"Korvex game\"]\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n[GameType \"25\"]\n")) << text.toStdString();
    // A game that starts from the initial position is written without a FEN tag.
    EXPECT_FALSE(text.contains("[FEN")) << text.toStdString();

    // New Game first, so Open has to bring back the whole history rather than find it already in
    // place.
    view().OnCommand(ID_NEW_GAME);
    m_dialogs.Answer(Path("game.pdn"));
    m_app->OnFileOpen();
    EXPECT_TRUE(m_boxes.Calls().empty());
    ASSERT_EQ(game().History().size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(game().History()[i].position, played[i].position) << i;
        EXPECT_EQ(game().History()[i].move, played[i].move) << i;
    }
    EXPECT_TRUE(view().HumanToMove());
    // After Open the board is the last position. Take Back goes back a whole round, the user's
    // move and the answer, to played[2]. Replay returns to played[4].
    EXPECT_EQ(board(), played.back().position);
    view().OnCommand(ID_TAKE_BACK);
    EXPECT_EQ(board(), played[2].position);
    view().OnCommand(ID_REPLAY);
    EXPECT_EQ(board(), played[4].position);

    // Save on a game opened from PDN writes PDN again, with the tags it had.
    ASSERT_TRUE(m_app->OnFileSave());
    // Byte for byte, the second write equals the first, tags included.
    EXPECT_EQ(ReadFile(Path("game.pdn")), text);
}

TEST_F(PdnAppTest, SeveralGamesOpenThePickedOneAndABrokenOneLeavesTheGameAlone) {
    // The second game's only move, c3-b5, is not legal, so picking index 1 (game 2) has to fail.
    WriteFile(Path("two.pdn"), "[Event \"a\"]\n1. c3-d4 *\n[Event \"b\"]\n1. c3-b5 *\n");
    const Board before = board();
    m_dialogs.AnswerGame(1);
    m_dialogs.Answer(Path("two.pdn"));
    m_app->OnFileOpen();
    EXPECT_EQ(board(), before);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_TRUE(m_boxes.Calls()[0].text.contains("game 2, move 1 (White): \"c3-b5\" is not a move"))
        << m_boxes.Calls()[0].text.toStdString();
    // A refused file leaves the document without a path, so a later Save cannot write over
    // two.pdn.
    EXPECT_EQ(m_app->GetDocument()->GetPathName(), QString());

    m_dialogs.AnswerGame(0);
    m_dialogs.Answer(Path("two.pdn"));
    m_app->OnFileOpen();
    // Each Open shows the file dialog and then the game picker, which offers the file's two games.
    EXPECT_EQ(m_dialogs.Shown(), (QStringList{"open", "pick:2", "open", "pick:2"}));
    ASSERT_EQ(game().History().size(), 2u);
    // Game "a" has one move, so the history holds the start plus c3-d4, and the other side is to
    // move.
    EXPECT_EQ(game().ToMove(), Side::Opponent);
}

TEST_F(PdnAppTest, AReverseGameFileSetsTheGameType) {
    WriteFile(Path("rev.pdn"), "[KorvexReverse \"1\"]\n[Result \"0-1\"]\n1. c3-d4 0-1\n");
    m_dialogs.Answer(Path("rev.pdn"));
    m_app->OnFileOpen();
    EXPECT_TRUE(m_boxes.Calls().empty());
    EXPECT_EQ(game().Type(), GameType::Reverse);
    // In the reverse game, a result of 0-1 is read as the user's loss, and the window title shows
    // it.
    EXPECT_EQ(game().Result().outcome, Outcome::UserLost);
    EXPECT_EQ(m_app->GetMainFrame()->windowTitle(), "Korvex:    you lost");
}

}  // namespace
