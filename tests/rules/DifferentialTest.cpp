// The generators against the plain reference on many random positions, and the move makers
// against what the reference knows each move captures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>

#include "ReferenceMoves.h"
#include "RulesTestSupport.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "rules/Notation.h"
#include "tests/support/PositionFixtures.h"

namespace {

std::string Describe(const Board& board, Side side) {
    return PositionText(Position{board, side});
}

std::string PathsText(const std::vector<Squares>& paths) {
    std::ostringstream out;
    for (const Squares& p : paths) {
        out << " (";
        for (std::size_t k = 0; k < p.size(); ++k) out << (k ? "," : "") << p[k];
        out << ")";
    }
    return out.str();
}

// Compares one side's moves in one position; returns false (after reporting) on a difference.
bool CompareMoves(const Board& board, Side side) {
    const std::vector<MovePath> moves = LegalMoves(board, side);
    const std::vector<ReferenceMove> reference = ReferenceMoves(board, side);

    std::vector<Squares> got;
    for (const MovePath& m : moves) got.push_back(SquaresOf(m));
    std::map<Squares, const ReferenceMove*> expected;
    for (const ReferenceMove& r : reference) expected[r.squares] = &r;

    std::vector<Squares> sortedGot = got;
    std::sort(sortedGot.begin(), sortedGot.end());
    const bool duplicates =
        std::adjacent_find(sortedGot.begin(), sortedGot.end()) != sortedGot.end();
    std::vector<Squares> sortedExpected;
    for (const auto& [path, move] : expected) sortedExpected.push_back(path);
    if (duplicates || sortedGot != sortedExpected || expected.size() != reference.size()) {
        ADD_FAILURE() << Describe(board, side) << "\n generator:" << PathsText(got)
                      << "\n reference:" << PathsText(sortedExpected);
        return false;
    }

    for (const MovePath& m : moves) {
        const ReferenceMove& r = *expected.at(SquaresOf(m));
        const Board want = ReferenceAfter(board, side, r);
        Board applied = board;
        ApplyMove(applied, m, side);
        // The window's way: place the piece (promoted if it touched the far row), then remove.
        Board placed = board;
        const std::uint8_t code = board[m.first()];
        placed[m.first()] = Empty;
        placed[m.last()] = r.endsAsKing ? static_cast<std::uint8_t>(code | KingBit) : code;
        RemoveCapturedPieces(m, placed);
        if (applied != want || placed != want) {
            ADD_FAILURE() << Describe(board, side) << " move" << PathsText({SquaresOf(m)})
                          << "\n ApplyMove gives " << Describe(applied, side)
                          << "\n placing + RemoveCapturedPieces gives " << Describe(placed, side)
                          << "\n expected " << Describe(want, side);
            return false;
        }
    }
    return true;
}

TEST(Differential, RandomPositionsBothSides) {
    std::mt19937 rng(20240601);
    const double kingShares[] = {0.0, 0.2, 0.5, 0.8, 1.0};
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        const Board board = RandomBoard(rng, 12, kingShares[i % 5]);
        for (const Side side : {Side::User, Side::Opponent})
            if (!CompareMoves(board, side)) ++failures;
    }
}

// Positions reached by play from random starts: long capture sequences and promotions arise
// the way they do in games.
TEST(Differential, RandomGames) {
    std::mt19937 rng(77);
    int failures = 0;
    for (int game = 0; game < 1500 && failures < 5; ++game) {
        Board board = game % 4 == 0 ? InitialBoard() : RandomBoard(rng, 12, 0.3);
        Side side = game % 2 ? Side::User : Side::Opponent;
        for (int ply = 0; ply < 60; ++ply) {
            if (!CompareMoves(board, side)) {
                ++failures;
                break;
            }
            const std::vector<MovePath> moves = LegalMoves(board, side);
            if (moves.empty()) break;
            const MovePath& m =
                moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
            ApplyMove(board, m, side);
            side = side == Side::User ? Side::Opponent : Side::User;
        }
    }
}

// Boards as a hand-edited file may hold them: any code on any square, men on their own far row,
// up to 32 pieces. Nothing may be written out of bounds (the sanitizer builds watch), and the
// lists must still be exactly the rules' moves.
TEST(Differential, HandEditedBoards) {
    std::mt19937 rng(4242);
    const std::uint8_t codes[] = {Empty, UserMan, UserKing, OpponentMan, OpponentKing};
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        Board board = EmptyBoard();
        const int fill = 20 + i % 80;  // percent of squares holding a piece
        for (int s = 0; s < NumSquares; ++s)
            if (std::uniform_int_distribution<int>(0, 99)(rng) < fill)
                board[s] = codes[std::uniform_int_distribution<int>(1, 4)(rng)];
        for (const Side side : {Side::User, Side::Opponent}) {
            const Generated g = RunGenerator(board, side);
            EXPECT_TRUE(g.boardRestored);
            EXPECT_FALSE(g.overflow);
            if (!CompareMoves(board, side)) ++failures;
        }
    }
}

// The longest sequences and the longest lists a long search over hand-edited boards turned up:
// 11 squares and 63 sequences, well inside the 14 squares and 512 records a list holds.
TEST(Differential, DensestKnownPositions) {
    struct DenseCase {
        const char* position;
        std::size_t longest, sequences;
    };
    const DenseCase cases[] = {
        {"W:WKh6:Be7,Kg7,b6,c5,Ke5,Kg5,Kc3,e3,Kb2,Kf2,h2,a1", 11, 0},
        {"W:WK25:B5,6,7,8,13,14,15,16,21,22,23,24", 10, 9},
        {"W:WKc3:Bf8,a7,e7,g7,Kb6,d6,Kc5,Kg5,b4,d4,f4,Kb2,Kd2,f2", 0, 63},
    };
    for (const DenseCase& c : cases) {
        std::string error;
        const auto pos = ParsePosition(c.position, error);
        ASSERT_TRUE(pos) << error;
        const Generated g = RunGenerator(pos->board, pos->toMove);
        std::size_t longest = 0;
        for (const Squares& p : g.paths) longest = std::max(longest, p.size());
        if (c.longest) {
            EXPECT_EQ(longest, c.longest) << c.position;
        }
        if (c.sequences) {
            EXPECT_EQ(g.paths.size(), c.sequences) << c.position;
        }
        EXPECT_TRUE(CompareMoves(pos->board, pos->toMove)) << c.position;
    }
}

}  // namespace
