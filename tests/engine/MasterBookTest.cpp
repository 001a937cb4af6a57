// The Master's opening book: reading a book's text, finding positions by key and by board, the
// choice among equal moves, and the book built into the program.
#include <gtest/gtest.h>

#include <set>

#include "EngineTestSupport.h"
#include "engine/master/MasterBook.h"
#include "engine/master/MasterEval.h"
#include "engine/master/MasterTable.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "tests/support/PositionFixtures.h"

namespace {

constexpr const char* Start =
    "W:Wa1,c1,e1,g1,b2,d2,f2,h2,a3,c3,e3,g3:"
    "Bb8,d8,f8,h8,a7,c7,e7,g7,b6,d6,f6,h6";
constexpr const char* AfterC3D4 =
    "B:Wa1,c1,e1,g1,b2,d2,f2,h2,a3,d4,e3,g3:"
    "Bb8,d8,f8,h8,a7,c7,e7,g7,b6,d6,f6,h6";

MasterBook BookOf(const std::string& text) {
    std::string error;
    auto book = MasterBook::Parse(text, error);
    EXPECT_TRUE(book) << error;
    return book.value_or(MasterBook{});
}

// Every move Choose gives over many draws, in the tool's notation.
std::set<std::string> Chosen(const MasterBook& book, const Position& pos, int margin) {
    std::set<std::string> moves;
    for (std::uint64_t draw = 0; draw < 64; ++draw) {
        const auto move = book.Choose(pos.board, pos.toMove, draw * 2654435761u, margin);
        EXPECT_TRUE(move);
        if (move) moves.insert(MoveText(*move, pos.board));
    }
    return moves;
}

const std::string TwoPositions = std::string("# a comment line\n") + Start +
                                 " c3-d4 +3 e3-f4 +5 g3-h4 -20  # trailing comment\n\n" +
                                 AfterC3D4 + " b6-a5 0 f6-g5 -1\n";

TEST(MasterBook, FindsAPositionByItsKeyAndByItsBoard) {
    const MasterBook book = BookOf(TwoPositions);
    EXPECT_EQ(book.Positions(), 2u);
    const Position start = PositionOf(Start);
    const auto* byBoard = book.Find(start.board, start.toMove);
    ASSERT_TRUE(byBoard);
    EXPECT_EQ(byBoard, book.Find(ZobristKey(PieceSetsOf(start.board), start.toMove)));
    // Best first, whatever the order of the line.
    ASSERT_EQ(byBoard->size(), 3u);
    EXPECT_EQ((*byBoard)[0].score, 5);
    EXPECT_EQ(MoveText((*byBoard)[0].move, start.board), "e3-f4");
    // The same board with the other side to move is another position.
    EXPECT_FALSE(book.Find(start.board, Side::Opponent));
    EXPECT_FALSE(book.Find(BoardOf("W:Wc3:Bf6"), Side::User));
}

TEST(MasterBook, ChoosesOnlyAmongMovesWithinTheMarginOfTheBest) {
    const MasterBook book = BookOf(TwoPositions);
    const Position start = PositionOf(Start);
    EXPECT_EQ(Chosen(book, start, 0), (std::set<std::string>{"e3-f4"}));
    EXPECT_EQ(Chosen(book, start, 2), (std::set<std::string>{"e3-f4", "c3-d4"}));
    EXPECT_EQ(Chosen(book, start, 100), (std::set<std::string>{"e3-f4", "c3-d4", "g3-h4"}));
    // The same draw, the same move: a match or a test can fix its games.
    EXPECT_EQ(book.Choose(start.board, start.toMove, 7, 2),
              book.Choose(start.board, start.toMove, 7, 2));
    EXPECT_FALSE(book.Choose(BoardOf("W:Wc3:Bf6"), Side::User, 0));
}

// The computer opening from the top sees the start turned round: the book's own position with
// the sides exchanged, its moves turned back.
TEST(MasterBook, AnswersTheTurnedPositionWithTheTurnedMove) {
    const MasterBook book = BookOf(TwoPositions);
    const Position start = PositionOf(Start);
    const Board turned = TurnedBoard(start.board);
    const auto move = book.Choose(turned, Side::Opponent, 0, 0);
    ASSERT_TRUE(move);
    const auto legal = LegalMoves(turned, Side::Opponent);
    EXPECT_NE(std::find(legal.begin(), legal.end(), *move), legal.end());
    EXPECT_EQ(MoveText(*move, turned), "d6-c5");  // e3-f4 seen from the other side
}

TEST(MasterBook, RefusesALineThatDoesNotReadAndSaysWhich) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string(Start) + " c3-d4", "line 1: 'c3-d4' has no score"},
        {std::string(Start) + " c3-d4 x", "line 1: 'c3-d4' has no score"},
        {std::string(Start) + " b6-a5 0", "line 1: 'b6-a5' is not a legal move there"},
        {std::string(Start) + " c3-e5 0", "line 1: 'c3-e5' is not a legal move there"},
        {"# fine\n" + std::string(Start), "line 2: no move"},
        {"W:Wz9 c3-d4 0", "line 1: "},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(MasterBook::Parse(text, error)) << text;
        EXPECT_EQ(error.rfind(message, 0), 0u) << text << " -> " << error;
    }
}

// The book the program carries reads whole, holds the start and every first move of white,
// and is for the ordinary game only.
TEST(MasterBook, TheBuiltInBookCoversTheOpening) {
    const MasterBook& book = MasterBook::BuiltIn(GameType::Normal);
    const Position start = PositionOf(Start);
    ASSERT_TRUE(book.Find(start.board, start.toMove));
    for (const MovePath& m : LegalMoves(start.board, Side::User)) {
        Board after = start.board;
        ApplyMove(after, m, Side::User);
        EXPECT_TRUE(book.Find(after, Side::Opponent)) << MoveText(m, start.board);
    }
    EXPECT_EQ(MasterBook::BuiltIn(GameType::Reverse).Positions(), 0u);
    EXPECT_FALSE(MasterBookMove(start.board, start.toMove, GameType::Reverse, 0));
    const auto move = MasterBookMove(start.board, start.toMove, GameType::Normal, 0);
    ASSERT_TRUE(move);
    EXPECT_EQ(move, book.Choose(start.board, start.toMove, 0));
}

}  // namespace
