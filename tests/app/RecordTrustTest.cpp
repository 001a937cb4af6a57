// Game records a player can trust: the written game is the board's whoever plays which colour,
// a file is never written over with less without a yes, and bad input changes nothing.
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include "AppFixture.h"
#include "app/GameFiles.h"
#include "app/GameStatusBar.h"
#include "game/BoardSides.h"
#include "record/PdnWrite.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "tests/support/BoardFixtures.h"
#include "view/CommandIds.h"
#include "view/MoveListPanel.h"

namespace {

// ---- an independent reading of written PDN: only the rules, none of record/ ----

struct Reading {
    std::map<std::string, std::string> tags;
    Position start;
    std::vector<Position> positions;  // after each move
    std::string result;
    std::string comments;  // every {comment}, one after the other
    std::string error;
};

Reading ReadIndependently(const std::string& text) {
    Reading r;
    static const QRegularExpression tag(R"re(\[(\w+) "([^"]*)"\])re");
    auto it = tag.globalMatch(QString::fromStdString(text));
    while (it.hasNext()) {
        const auto m = it.next();
        r.tags[m.captured(1).toStdString()] = m.captured(2).toStdString();
    }
    std::string moves = text.substr(text.rfind("]\n") + 2);
    std::string plain;
    int depth = 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (moves[i] == '{') {
            const auto end = moves.find('}', i);
            r.comments += moves.substr(i, end - i + 1);
            i = end;
        } else if (moves[i] == '(') {
            ++depth;
        } else if (moves[i] == ')') {
            --depth;
        } else if (depth == 0) {
            plain += moves[i];
        }
    }
    std::string fenError;
    const auto fen = r.tags.count("FEN") ? ParsePosition(r.tags["FEN"], fenError)
                                         : std::optional<Position>(Position{InitialBoard()});
    if (!fen) {
        r.error = "FEN: " + fenError;
        return r;
    }
    r.start = *fen;
    Position pos = r.start;
    std::istringstream words(plain);
    for (std::string word; words >> word;) {
        if (word == "1-0" || word == "0-1" || word == "1/2-1/2" || word == "*") {
            r.result = word;
            break;
        }
        if (word.find('.') != std::string::npos || word[0] == '$') continue;
        const auto path = ParseMoveText(word);
        const auto legal = LegalMoves(pos.board, pos.toMove);
        if (!path || std::find(legal.begin(), legal.end(), *path) == legal.end()) {
            r.error = "not a legal move: " + word;
            return r;
        }
        ApplyMove(pos.board, *path, pos.toMove);
        pos.toMove = pos.toMove == Side::User ? Side::Opponent : Side::User;
        r.positions.push_back(pos);
    }
    return r;
}

// ---- a game model played headless, moves given as the board has them ----

class Headless {
  public:
    Headless() { game.NewGame(true); }
    // Plays the move written as the board has it, whoever is to move.
    bool Play(const std::string& written) {
        const HistoryEntry now{game.Position(), game.ToMove(), game.UserRed(), ""};
        const Position seen = BoardPosition(now);
        for (const MovePath& m : LegalMoves(game.Position(), game.ToMove())) {
            const HistoryEntry after{{}, now.toMove, now.userRed, PathToString(m)};
            MovePath path;
            if (!PathFromString(BoardMove(after), path) || MoveText(path, seen.board) != written)
                continue;
            return game.ToMove() == Side::User
                       ? game.PlayUserMove(PathToString(m))
                       : game.PlayOpponentMove(game.Turn(), PathToString(m));
        }
        ADD_FAILURE() << written << " is no move in " << PositionText(seen);
        return false;
    }
    std::string Pdn() const {
        return WritePdn(RecordOfGame(game, nullptr, PlayerNames{"Ann", "Korvex Master"}));
    }

    Board board = InitialBoard();
    CGame game{board};
};

struct RoundTrip {
    const char* name;
    std::function<void(Headless&)> play;
    const char* moves;  // the move text expected in the file, the result included
    const char* white;
    const char* fen;  // the FEN tag expected, or empty for none
};

TEST(RecordRoundTrip, TheWrittenGameIsTheBoardsWhoeverPlaysWhichColour) {
    const RoundTrip cases[] = {
        {"switch sides at the start: the computer opens as White",
         [](Headless& h) {
             h.game.SwitchSides();
             h.Play("g3-h4");
             h.Play("f6-g5");
         },
         "1. g3-h4 f6-g5 *", "Korvex Master", ""},
        {"switch sides mid-game renames nothing",
         [](Headless& h) {
             h.Play("e3-f4");
             h.Play("f6-g5");
             h.game.SwitchSides();
             h.Play("f4-e5");
             h.Play("d6:f4");
         },
         "1. e3-f4 f6-g5 2. f4-e5 d6:f4 *", "Korvex Master", ""},
        {"the computer starting from the initial position",
         [](Headless& h) {
             h.game.NewGame(true, Side::Opponent);
             h.Play("b6-a5");
             h.Play("c3-d4");
         },
         "1... b6-a5 2. c3-d4 *", "Ann", "B:W"},
        {"the user arranging green pieces, the computer first",
         [](Headless& h) {
             h.game.EnterSetup();
             h.game.SetUserRed(false);
             h.game.SetHumanFirst(false);
             // The user's men move up the screen: the green man on d6 is the user's, the red
             // one on c3 the computer's, moving down. The board has red (White) below.
             h.game.SetupClick(21);
             h.game.SetupClick(9);
             h.game.SetupClick(9);
             ASSERT_EQ(h.game.LeaveSetup(), SetupStart::Started);
             h.Play("f6-e7");
         },
         "1. f6-e7 *", "Korvex Master", "W:Wf6:Be3"},
        {"a reverse game won by running out of pieces",
         [](Headless& h) {
             h.game.SetType(GameType::Reverse);
             std::string error;
             h.game.NewGameOn(ParsePosition("W:We3:Bd4", error)->board);
             h.Play("e3:c5");
         },
         "1. e3:c5 0-1", "Ann", "W:We3:Bd4"},
        {"a draw by repetition names its rule and move",
         [](Headless& h) {
             std::string error;
             h.game.NewGameOn(ParsePosition("W:WKh2,a3:BKa7,h6", error)->board);
             for (int i = 0; i < 2; ++i)
                 for (const char* m : {"h2-g1", "a7-b8", "g1-h2", "b8-a7"}) h.Play(m);
         },
         "1. h2-g1 a7-b8 2. g1-h2 b8-a7", "Ann", "W:Wa3,Kh2:BKa7,h6"},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        Headless h;
        c.play(h);
        const std::string pdn = h.Pdn();
        EXPECT_NE(pdn.find(c.moves), std::string::npos) << pdn;
        const Reading read = ReadIndependently(pdn);
        ASSERT_EQ(read.error, "") << pdn;
        EXPECT_EQ(read.tags.at("White"), c.white);
        EXPECT_EQ(read.tags.count("FEN") ? read.tags.at("FEN").substr(0, std::string(c.fen).size())
                                         : std::string(),
                  c.fen);
        // Every position the file leads to is the board's position of the game at that move.
        const auto& history = h.game.History();
        ASSERT_EQ(read.positions.size() + 1, history.size()) << pdn;
        EXPECT_EQ(PositionText(read.start), PositionText(BoardPosition(history[0])));
        for (std::size_t i = 0; i < read.positions.size(); ++i)
            EXPECT_EQ(PositionText(read.positions[i]), PositionText(BoardPosition(history[i + 1])))
                << i;
        // Korvex reads its own record back as the same game.
        std::string error;
        const auto back = ReadPdnText(pdn, error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->front().type, h.game.Type());
        EXPECT_EQ(back->front().result, read.result);
    }
}

TEST(RecordRoundTrip, ARuleDrawIsWrittenWithItsRule) {
    Headless h;
    std::string error;
    h.game.NewGameOn(ParsePosition("W:WKh2,a3:BKa7,h6", error)->board);
    for (int i = 0; i < 2; ++i)
        for (const char* m : {"h2-g1", "a7-b8", "g1-h2", "b8-a7"}) h.Play(m);
    ASSERT_EQ(h.game.Result().reason, EndReason::ByRule);
    const Reading read = ReadIndependently(h.Pdn());
    EXPECT_EQ(read.result, "1/2-1/2");
    EXPECT_EQ(read.comments, DrawComment(h.game.Result().rule, 4));
    EXPECT_NE(read.comments.find(DrawRuleText(h.game.Result().rule)), std::string::npos);
}

// ---- files through the File commands ----

class RecordFiles : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        CKorvexView::SetAnimationSpeed(0);
        view().OnCommand(ID_LEVEL_1);
    }
    // The user's move, then the computer's answer.
    void PlayARound(std::size_t choice = 0) {
        const auto moves = LegalMoves(board(), Side::User);
        ASSERT_GT(moves.size(), choice);
        ASSERT_TRUE(game().PlayUserMove(PathToString(moves[choice])));
        ASSERT_TRUE(QTest::qWaitFor([&] { return view().HumanToMove(); }, 60000));
    }
    void Open(const QString& name) {
        m_dialogs.Answer(Path(name));
        m_app->OnFileOpen();
    }
    int Games(const QString& name) {
        return static_cast<int>(SplitPdn(ReadFile(Path(name)).toStdString()).size());
    }

    static constexpr const char* Two =
        "[Event \"first\"]\n1. c3-d4 {a comment} f6-g5 *\n\n[Event \"second\"]\n1. a3-b4 *\n";
};

// Open, New Game, a move, Save: Save asks where; the old file stays whole.
TEST_F(RecordFiles, SaveAfterNewGameAsksWhereAndLeavesTheOpenedFile) {
    WriteFile(Path("keep.pdn"), "[Event \"kept\"]\n1. c3-d4 f6-g5 2. g3-h4 *\n");
    Open("keep.pdn");
    ASSERT_EQ(game().History().size(), 4u);
    view().OnCommand(ID_NEW_GAME);
    EXPECT_EQ(m_app->GetDocument()->GetPathName(), QString());
    PlayARound();
    EXPECT_FALSE(m_app->OnFileSave());  // the dialog is cancelled
    EXPECT_EQ(m_dialogs.Shown(), (QStringList{"open", "save:Untitled.pdn"}));
    EXPECT_EQ(ReadFile(Path("keep.pdn")), "[Event \"kept\"]\n1. c3-d4 f6-g5 2. g3-h4 *\n");
}

// A game read from a file of several goes back in its own place; the others and the comments
// stay, and nothing is asked.
TEST_F(RecordFiles, SaveWritesTheOpenedGameInItsPlace) {
    WriteFile(Path("two.pdn"), Two);
    m_dialogs.AnswerGame(0);
    Open("two.pdn");
    ASSERT_EQ(game().History().size(), 3u);
    PlayARound();
    ASSERT_TRUE(m_app->OnFileSave());
    EXPECT_TRUE(m_boxes.Calls().empty());
    const std::string text = ReadFile(Path("two.pdn")).toStdString();
    EXPECT_NE(text.find("1. c3-d4 {a comment} 1... f6-g5 2. "), std::string::npos) << text;
    EXPECT_NE(text.find("[Event \"second\"]\n1. a3-b4 *\n"), std::string::npos) << text;
    EXPECT_EQ(Games("two.pdn"), 2);
}

// The move list shows a file's comments and tags.
TEST_F(RecordFiles, TheMoveListShowsCommentsAndTags) {
    WriteFile(Path("two.pdn"), Two);
    m_dialogs.AnswerGame(0);
    Open("two.pdn");
    CMoveListPanel& list = *m_app->GetMainFrame()->MoveList();
    list.Refresh();
    ASSERT_NE(list.item(0, 1), nullptr);
    EXPECT_EQ(list.item(0, 1)->toolTip(), "{a comment}");
    EXPECT_TRUE(list.item(0, 1)->font().italic());
    EXPECT_EQ(list.item(0, 2)->toolTip(), "");
    EXPECT_TRUE(list.horizontalHeaderItem(1)->toolTip().contains("Event: first"));
}

// Writing a game over a file that holds more asks first: Yes appends, No offers to replace,
// and only a second yes replaces.
TEST_F(RecordFiles, AFileHoldingMoreIsAppendedToOrReplacedOnlyOnAYes) {
    struct Case {
        std::vector<int> answers;
        int games;  // in the file afterwards
        bool saved;
    };
    const Case cases[] = {
        {{IDYES}, 3, true},
        {{IDNO, IDNO}, 2, false},
        {{IDCANCEL}, 2, false},
        {{IDNO, IDYES}, 1, true},
    };
    for (const Case& c : cases) {
        WriteFile(Path("two.pdn"), Two);
        view().OnCommand(ID_NEW_GAME);
        PlayARound();
        m_boxes.Clear();
        for (const int answer : c.answers) m_boxes.Answer(answer);
        m_dialogs.Answer(Path("two.pdn"));
        EXPECT_EQ(m_app->OnFileSaveAs(), c.saved);
        ASSERT_EQ(m_boxes.Calls().size(), c.answers.size());
        EXPECT_TRUE(m_boxes.Calls()[0].text.contains("other games: 1"))
            << m_boxes.Calls()[0].text.toStdString();
        EXPECT_EQ(Games("two.pdn"), c.games);
        if (c.games == 3) {
            EXPECT_TRUE(ReadFile(Path("two.pdn")).startsWith(Two));
        }
    }
}

// Taken back and played otherwise, the game no longer holds the file's moves: Save asks.
TEST_F(RecordFiles, MovesTheGameNoLongerHasAreNotLostUnasked) {
    PlayARound();
    PlayARound();
    m_dialogs.Answer(Path("mine.pdn"));
    ASSERT_TRUE(m_app->OnFileSaveAs());
    const QByteArray saved = ReadFile(Path("mine.pdn"));
    view().OnCommand(ID_TAKE_BACK);
    view().OnCommand(ID_TAKE_BACK);
    PlayARound(1);
    m_boxes.Answer(IDCANCEL);
    EXPECT_FALSE(m_app->OnFileSave());
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_TRUE(m_boxes.Calls()[0].text.contains("a game with other moves"));
    EXPECT_EQ(ReadFile(Path("mine.pdn")), saved);
}

// Bad files: a message and nothing changed; a cancelled choice of game says nothing.
TEST_F(RecordFiles, BadFilesAreRefusedBeforeAnyChoiceAndCancellingIsSilent) {
    QByteArray binary;
    for (int i = 0; i < 300; ++i) binary += static_cast<char>((i * 131 + 7) % 256);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* says;  // empty: nothing is said
        int pickGame;
    };
    const Case cases[] = {
        {"random.pdn", binary, "holds binary data", 0},
        {"letter.pdn", "Hello, here is my game of yesterday.\n", "not written as games", 0},
        {"english.pdn", "[GameType \"21\"]\n1. 11-15 *\n", "English draughts, GameType 21", 0},
        {"two.pdn", Two, "", -1},
    };
    PlayARound();
    const std::vector<HistoryEntry> before = game().History();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Path(c.name), c.bytes);
        m_boxes.Clear();
        if (*c.says == '\0') m_dialogs.AnswerGame(c.pickGame);
        const qsizetype shown = m_dialogs.Shown().size();
        Open(c.name);
        EXPECT_EQ(game().History(), before);
        if (*c.says == '\0') {
            EXPECT_TRUE(m_boxes.Calls().empty());
            EXPECT_EQ(m_dialogs.Shown().size(), shown + 2);  // open, pick
        } else {
            ASSERT_EQ(m_boxes.Calls().size(), 1u);
            EXPECT_TRUE(m_boxes.Calls()[0].text.contains(c.says))
                << m_boxes.Calls()[0].text.toStdString();
            EXPECT_EQ(m_dialogs.Shown().size(), shown + 1);  // no choice of games
        }
    }
}

// A game still on when the window closes is offered once at the next start.
TEST_F(RecordFiles, AnUnfinishedGameIsOfferedAgainAtTheNextStart) {
    m_unfinishedGame = Path("data/unfinished.pdn");
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer);
        m_app = MakeApp();
        ASSERT_TRUE(m_app->InitInstance({}));
        view().OnCommand(ID_LEVEL_1);
        PlayARound();
        const std::vector<HistoryEntry> played = game().History();
        m_app.reset();
        ASSERT_TRUE(QFileInfo::exists(m_unfinishedGame));
        m_boxes.Clear();
        m_boxes.Answer(answer);
        m_app = MakeApp();
        ASSERT_TRUE(m_app->InitInstance({}));
        ASSERT_EQ(m_boxes.Calls().size(), 1u);
        EXPECT_TRUE(m_boxes.Calls()[0].text.contains("unfinished"));
        EXPECT_EQ(game().History().size(), answer == IDYES ? played.size() : 1u);
        if (answer == IDYES) {
            EXPECT_EQ(game().History().back().position, played.back().position);
        }
        EXPECT_EQ(m_app->GetDocument()->GetPathName(), QString());
        EXPECT_FALSE(QFileInfo::exists(m_unfinishedGame));
        view().OnCommand(ID_NEW_GAME);
        m_app.reset();  // nothing played: nothing kept
        EXPECT_FALSE(QFileInfo::exists(m_unfinishedGame));
    }
}

// A draw by the rules is named in the status bar and in the saved game.
TEST_F(RecordFiles, ADrawIsNamedInTheStatusBarAndTheFile) {
    game().SetOpponent(nullptr);  // both sides played here, move by move
    game().NewGameOn(Fixture("W:WKh2,a3:BKa7,h6"));
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(game().PlayUserMove(PathOf({27, 31})));
        ASSERT_TRUE(game().PlayOpponentMove(game().Turn(), PathOf({4, 0})));
        ASSERT_TRUE(game().PlayUserMove(PathOf({31, 27})));
        ASSERT_TRUE(game().PlayOpponentMove(game().Turn(), PathOf({0, 4})));
    }
    ASSERT_EQ(game().Result().reason, EndReason::ByRule);
    const QString rule = CKorvexView::DrawRuleName(game().Result().rule);
    EXPECT_EQ(m_app->GetMainFrame()->StatusBar()->TurnText(), "Drawn: " + rule);
    m_dialogs.Answer(Path("drawn.pdn"));
    ASSERT_TRUE(m_app->OnFileSaveAs());
    const std::string text = ReadFile(Path("drawn.pdn")).toStdString();
    EXPECT_NE(text.find(DrawComment(game().Result().rule, 4) + " 1/2-1/2"), std::string::npos)
        << text;
    EXPECT_NE(text.find("[White \"" + CKorvexView::SystemUserName().toStdString() + "\"]"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[Black \"Korvex Master\"]"), std::string::npos) << text;
}

// PDN comes first in Open and Save As; positions stay readable and writable.
TEST(FileFilters, PdnIsTheDefault) {
    const QStringList open = OpenFilters();
    ASSERT_FALSE(open.isEmpty());
    EXPECT_TRUE(open.first().endsWith("(*.pdn *.PDN *.kvx)")) << open.first().toStdString();
    const QStringList save = SaveFilters();
    ASSERT_EQ(save.size(), 2);
    EXPECT_TRUE(save[0].endsWith("(*.pdn *.PDN)"));
    EXPECT_TRUE(save[1].endsWith("(*.kvx)"));
}

// Copy Position writes the board's position whichever colour the user plays.
TEST_F(RecordFiles, CopyPositionIsTheBoardsAfterSwitchSides) {
    // Nobody thinks: a window closed right after the thread was asked can hang in its teardown.
    game().SetOpponent(nullptr);
    view().OnCommand(ID_SWITCH_SIDES);
    ASSERT_FALSE(game().UserRed());
    ASSERT_TRUE(m_app->OnCommand(ID_COPY_POSITION));
    EXPECT_EQ(m_clipboard.Text().toStdString(), PositionText(Position{InitialBoard(), Side::User}));
}

// Paste applies Setup's rules and reads lidraughts' FEN.
TEST_F(RecordFiles, PastedPositionsAsSetupWouldTakeThem) {
    struct Case {
        const char* text;
        const char* refusal;  // empty: taken
    };
    const Case cases[] = {
        {"W:Wb8,c3:Ba1,h8", "the man on b8 stands on the row where it would be crowned"},
        {"W:W21,22:B5,6:H0:F1", ""},
        {"B:W17-29:B5", "White has 13 pieces"},
        {"W:Wc3,e3", "Black has no piece"},
        {"W:WKb8:Bg1", "the man on g1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_boxes.Clear();
        const Board before = board();
        m_clipboard.SetText(c.text);
        m_app->OnPastePosition();
        if (*c.refusal == '\0') {
            EXPECT_TRUE(m_boxes.Calls().empty());
            EXPECT_EQ(game().History().size(), 1u);
        } else {
            ASSERT_EQ(m_boxes.Calls().size(), 1u);
            EXPECT_TRUE(m_boxes.Calls()[0].text.contains(c.refusal))
                << m_boxes.Calls()[0].text.toStdString();
            EXPECT_EQ(board(), before);
        }
    }
}

}  // namespace
