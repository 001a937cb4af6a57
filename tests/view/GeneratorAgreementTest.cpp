// The window against the generator: on many positions every listed move can be entered landing
// by landing (a king going on straight ahead may stop anywhere between the same two pieces), and
// every other drop is refused at once: the first puts the piece back, a later one leaves it on its
// last landing.
#include <random>

#include "ViewTestSupport.h"
#include "rules/KingLandings.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"

namespace {

Board RandomBoard(std::mt19937& random) {
    Board b = EmptyBoard();
    auto place = [&](int count, std::uint8_t man, std::uint8_t king, int forbiddenRowOfMen) {
        for (int placed = 0; placed < count;) {
            const int s = static_cast<int>(random() % 32);
            if (b[s] != Empty) continue;
            const bool isKing = random() % 4 == 0;
            if (!isKing && RowOf(s) == forbiddenRowOfMen) continue;
            b[s] = isKing ? king : man;
            ++placed;
        }
    };
    place(1 + static_cast<int>(random() % 8), UserMan, UserKing, 0);
    place(1 + static_cast<int>(random() % 8), OpponentMan, OpponentKing, 7);
    return b;
}

// 0: no listed move goes on like this; 1: some goes on past it; 2: it ends a listed move, which
// goes to ended.
int Listed(const Board& start, const std::vector<MovePath>& moves, const std::string& path,
           MovePath* ended = nullptr) {
    Board lifted = start;
    lifted[static_cast<std::uint8_t>(path[0])] = Empty;
    int found = 0;
    for (const MovePath& m : moves) {
        if (m.count < path.size() || m.squares[0] != static_cast<std::uint8_t>(path[0])) continue;
        bool same = true;
        for (std::size_t i = 1; i < path.size(); ++i)
            same = same && AcceptsLanding(lifted, m, static_cast<int>(i),
                                          static_cast<std::uint8_t>(path[i]));
        if (!same) continue;
        if (m.count > path.size()) return 1;
        // The drops themselves when they are listed, else the first move they stand for.
        if (ended && (found == 0 || PathToString(m) == path)) *ended = m;
        found = 2;
    }
    return found;
}

class GeneratorAgreement : public ViewTest {
  protected:
    // Enters prefix (a lifted piece and its accepted landings so far), then drops on s.
    void EnterThenDrop(const std::string& prefix, int s) {
        board = start;
        view->ResetGame(false);
        if (prefix.size() == 1) {
            QTest::mousePress(view.get(), Qt::LeftButton, {}, At(Sq(prefix[0])));
            QTest::mouseRelease(view.get(), Qt::LeftButton, {}, At(s));
            return;
        }
        Enter(prefix);
        Click(s);
    }

    void Explore(const std::string& prefix) {
        for (int s = 0; s < 32; ++s) {
            const std::string path = prefix + static_cast<char>(s);
            MovePath move;
            const int expected = Listed(start, moves, path, &move);
            const int startsBefore = player->starts;
            EnterThenDrop(prefix, s);
            SCOPED_TRACE(::testing::Message()
                         << "drop on " << s << " after " << prefix.size() << " squares");
            if (expected == 1) {
                ASSERT_TRUE(view->IsDragging());
                ASSERT_EQ(view->Path(), path);
                ASSERT_TRUE(view->FramedSquares().count(s));
            } else if (expected == 2) {
                ASSERT_FALSE(view->IsDragging());
                // The computer is asked, unless the move left it without one.
                ASSERT_EQ(player->starts, startsBefore + (game.Result().Over() ? 0 : 1));
                Board made = start;
                ApplyMove(made, move, Side::User);
                ASSERT_EQ(board, made);
                entered += PathToString(move) == path;
            } else if (prefix.size() > 1) {
                ASSERT_TRUE(view->IsHeldAtLanding());
                ASSERT_EQ(view->Path(), prefix);
                ASSERT_EQ(board, start);
                ASSERT_EQ(player->starts, startsBefore);
            } else {
                ASSERT_FALSE(view->IsDragging());
                ASSERT_EQ(board, start);
                ASSERT_EQ(player->starts, startsBefore);
            }
        }
        for (int s = 0; s < 32; ++s) {
            const std::string path = prefix + static_cast<char>(s);
            if (Listed(start, moves, path) == 1) Explore(path);
            if (HasFatalFailure()) return;
        }
    }

    Board start{};
    std::vector<MovePath> moves;
    std::size_t entered = 0;
};

}  // namespace

TEST_F(GeneratorAgreement, EveryListedMoveAndNothingElse) {
    std::mt19937 random(20240611);
    int positions = 0, withCaptures = 0;
    std::size_t listed = 0;
    while (positions < 120) {
        start = RandomBoard(random);
        moves = LegalMoves(start, Side::User);
        board = start;
        view->ResetGame(false);
        if (moves.empty()) {
            EXPECT_TRUE(game.Result().Over());
            continue;
        }
        ++positions;
        listed += moves.size();
        Board after = start;
        ApplyMove(after, moves[0], Side::User);
        int piecesBefore = 0, piecesAfter = 0;
        for (int s = 0; s < 32; ++s) {
            piecesBefore += start[s] != Empty;
            piecesAfter += after[s] != Empty;
        }
        withCaptures += piecesAfter < piecesBefore;
        SCOPED_TRACE(::testing::Message() << "position " << positions);
        std::vector<int> liftable;
        for (int s = 0; s < 32; ++s) {
            bool starts = false;
            for (const MovePath& m : moves) starts = starts || m.squares[0] == s;
            ASSERT_EQ(view->CanPickUp(s), starts) << s;
            if (starts) liftable.push_back(s);
        }
        for (int s : liftable) {
            Explore(std::string(1, static_cast<char>(s)));
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_GT(withCaptures, 20);
    EXPECT_EQ(entered, listed);  // each listed move was completed as listed exactly once
}
