// The Master's capture lists, read off the square sets, against the rules' board generator:
// record by record, in the same order, since the order shapes the search's tree.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "EngineTestSupport.h"
#include "engine/master/MasterNode.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "tests/support/PositionFixtures.h"

namespace {

std::string ListText(const MoveList& list) {
    std::ostringstream out;
    out << list.count << " records" << (list.Overflow ? ", overflow" : "") << ":";
    for (int i = 0; i < list.count; ++i) {
        out << " (";
        for (int k = 0; k < list.records[i].count; ++k)
            out << (k ? "," : "") << int{list.records[i].squares[k]};
        out << ")";
    }
    return out.str();
}

bool SameRecords(const MoveList& a, const MoveList& b) {
    if (a.count != b.count || a.Overflow != b.Overflow) return false;
    for (int i = 0; i < a.count; ++i) {
        const MovePath &x = a.records[i], &y = b.records[i];
        if (x.count != y.count) return false;
        for (int k = 0; k < x.count; ++k)
            if (x.squares[k] != y.squares[k]) return false;
    }
    return true;
}

// The node's list (sets) against the board generator's on the same node; false on a difference,
// after reporting it. Positions without a capture take the quiet path and are compared too.
bool CompareNode(const Board& board, Side side) {
    const MasterNode n = RootNode(board, side, 0);
    static MasterNodeLists fromSets, fromBoard;
    GenerateNodeMoves(n, fromSets);
    fromBoard.list.Prepare();
    GenerateBoardMoves(n, fromBoard);
    if (fromSets.capture == fromBoard.capture && SameRecords(fromSets.list, fromBoard.list))
        return true;
    ADD_FAILURE() << PositionText(Position{board, side})
                  << "\n sets:  " << (fromSets.capture ? "capture " : "quiet ")
                  << ListText(fromSets.list)
                  << "\n board: " << (fromBoard.capture ? "capture " : "quiet ")
                  << ListText(fromBoard.list);
    return false;
}

// Whether the side's opponent can capture after the move: the reverse game's play looks for
// such moves, and they give the long forced sequences.
bool GivesCapture(const Board& board, Side side, const MovePath& m) {
    Board after = board;
    ApplyMove(after, m, side);
    const std::vector<MovePath> replies = LegalMoves(after, Other(side));
    return !replies.empty() && CanCapture(PieceSetsOf(after), Other(side));
}

}  // namespace

// Hand-made positions, each showing one part of the capture rules.
TEST(MasterCaptures, SameListAsTheBoardOnHandMadePositions) {
    const char* positions[] = {
        // A man captures backwards, and in both directions from one square.
        "W:Wd4:Bc3,e3,c5,e5",
        // Promotion during the capture: the man goes on capturing as a king along the far row's
        // diagonal, and the branch that stays a man is listed too.
        "W:Wd6,b4:Be7,g7,c5,c7,e5",
        "B:Wd2,f2,b2,g3,d4:Be3,c3",
        // A king jumps over several empty squares, with several landings and a crossing capture.
        "W:WKa1:Bd4,f6,b6,g3,c7",
        "W:WKh8,Ka3:Bc5,e5,c3,f2,b6,d2,g7",
        // Long multi-captures with branches, by kings of both sides.
        "W:WKc1,Kh4:Bb2,d2,f2,b4,d4,f4,b6,d6,f6,g5",
        "B:BKa1,Kh8:Wb2,d2,f2,b4,d4,f4,b6,d6,f6,e7,c7",
        // A ring of pieces: the king's way round comes back to pieces it may not jump twice,
        // and to its own start square.
        "W:WKa3:Bb4,d6,f6,f4,d2,b2",
        "W:Wc1:Bb2,d2,b4,d4,f4,f2,d6",
        "B:Bc7:Wb6,d6,b4,d4,f4,f6,d2",
        // Men of both sides that may all capture, kings among them.
        "W:Wa1,c3,e3,g3,Kh2:Bb4,d4,f4,h4,Kb2,d6,g5",
        "W:WKa1,c3:Bb4,d6,f6",
        // No capture at all: the quiet moves come out alike too.
        "W:Wa1,c3,Ke5:Bh8,f8",
    };
    for (const char* text : positions) {
        const Position p = PositionOf(text);
        CompareNode(p.board, p.toMove);
        CompareNode(p.board, Other(p.toMove));
    }
}

TEST(MasterCaptures, SameListAsTheBoardOnRandomBoards) {
    std::mt19937 rng(20261214);
    const double kingShares[] = {0.0, 0.2, 0.5, 0.8, 1.0};
    int failures = 0;
    for (int i = 0; i < 6000 && failures < 5; ++i) {
        const Board board = RandomBoard(rng, 12, kingShares[i % 5]);
        for (const Side side : {Side::User, Side::Opponent})
            if (!CompareNode(board, side)) ++failures;
    }
}

// Positions reached by play: random moves, as an ordinary game's, and moves that hand the
// opponent a capture whenever one does, as a reverse game's play.
TEST(MasterCaptures, SameListAsTheBoardInRandomGames) {
    std::mt19937 rng(4711);
    int failures = 0;
    for (int game = 0; game < 160 && failures < 5; ++game) {
        const bool giveaway = game % 2 == 1;
        Board board = game % 4 < 2 ? InitialBoard() : RandomBoard(rng, 12, 0.3);
        Side side = game % 3 ? Side::User : Side::Opponent;
        for (int ply = 0; ply < 100; ++ply) {
            if (!CompareNode(board, side)) {
                ++failures;
                break;
            }
            std::vector<MovePath> moves = LegalMoves(board, side);
            if (moves.empty()) break;
            if (giveaway) {
                std::vector<MovePath> giving;
                for (const MovePath& m : moves)
                    if (GivesCapture(board, side, m)) giving.push_back(m);
                if (!giving.empty()) moves = giving;
            }
            const MovePath& m =
                moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
            ApplyMove(board, m, side);
            side = Other(side);
        }
    }
}
