// The tables' own moves against the rules' generator: the same successors, the same captures,
// and moves taken back that lead exactly to the positions whose quiet moves reach a position.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "endgame/EndgameMoves.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"

namespace endgame {
namespace {

// Materials from two to five pieces, mixing men and kings, with both symmetric and unequal sides.
std::vector<Material> SomeMaterials() {
    return {{0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 1, 0}, {2, 0, 1, 1},
            {0, 3, 0, 1}, {1, 1, 1, 1}, {2, 0, 2, 0}, {0, 2, 2, 1}};
}

// A strict order over all four bitboards, needed only so that Sorted can sort and drop duplicates.
bool Less(const Pieces4& a, const Pieces4& b) {
    return std::tie(a.userMen, a.userKings, a.oppMen, a.oppKings) <
           std::tie(b.userMen, b.userKings, b.oppMen, b.oppKings);
}

// Duplicates are removed so that two move paths ending on the same position count once; the lists
// are then compared as sets.
std::vector<Pieces4> Sorted(std::vector<Pieces4> v) {
    std::sort(v.begin(), v.end(), Less);
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

TEST(EndgameIndex, EveryIndexIsItsPositionsIndex) {
    for (const Material& m : SomeMaterials()) {
        std::uint64_t positions = 0;
        // Every seventh index keeps the test quick; an index that PositionAt cannot map is
        // skipped.
        for (std::uint64_t i = 0; i < TableSize(m); i += 7) {
            Pieces4 p;
            if (!PositionAt(m, i, p)) continue;
            ++positions;
            ASSERT_EQ(MaterialOf(p), m) << i;
            ASSERT_EQ(std::popcount(p.Occupied()), m.Pieces()) << i;
            // Neither a user man in bits 0 to 3 nor an opponent man in bits 28 to 31 may come out
            // of an index.
            ASSERT_FALSE(p.userMen & 0xFu);
            ASSERT_FALSE(p.oppMen & 0xF0000000u);
            ASSERT_EQ(IndexOf(m, p), i) << m.Code();
            ASSERT_EQ(Turned(Turned(p)), p);
        }
        EXPECT_GT(positions, 0u) << m.Code();
    }
}

TEST(EndgameMoves, SuccessorsAgreeWithTheRules) {
    // A fixed seed makes every run draw the same positions, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (const Material& m : SomeMaterials()) {
        for (int n = 0; n < 3000; ++n) {
            Pieces4 p;
            if (!PositionAt(m, random() % TableSize(m), p)) continue;
            const Board board = BoardOf(p);
            ASSERT_EQ(PiecesOf(board), p);
            std::vector<Pieces4> expected;
            bool captures = false;
            for (const MovePath& move : LegalMoves(board, Side::User)) {
                Board after = board;
                ApplyMove(after, move, Side::User);
                // Turned puts the side that moved last back as the opponent, the frame in which
                // the tables' own moves report their results.
                const Pieces4 child = Turned(PiecesOf(after));
                // The child's user is the former opponent; fewer pieces there than m.Opp() means
                // one was taken. For m {1, 1, 1, 0}, a capture leaves the child with User() 0,
                // less than 1.
                captures |= MaterialOf(child).User() < m.Opp();
                expected.push_back(child);
            }
            std::vector<Pieces4> mine;
            // A capture, once available, is the only legal kind of move, so the quiet moves are
            // compared only when none exists.
            ASSERT_EQ(UserCanCapture(p), captures) << m.Code() << " " << n;
            if (UserCanCapture(p))
                ForEachUserCapture(p, [&](const Pieces4& c) { mine.push_back(c); });
            else
                ForEachUserQuietMove(p, [&](const Pieces4& c, bool) { mine.push_back(c); });
            ASSERT_EQ(Sorted(mine), Sorted(expected)) << m.Code() << " " << n;
        }
    }
}

TEST(EndgameMoves, MovesTakenBackLeadToThePositionsBefore) {
    std::mt19937_64 random(11);
    for (const Material& m : SomeMaterials()) {
        for (int n = 0; n < 2000; ++n) {
            Pieces4 p;
            if (!PositionAt(m, random() % TableSize(m), p)) continue;
            // Every position taken back from p has p among its quiet moves ...
            ForEachUnmove(p, [&](const Pieces4& before) {
                // Taking back a move swaps the side to move, so the earlier position holds the
                // mirrored material.
                ASSERT_EQ(MaterialOf(before), m.Mirror());
                bool found = false;
                ForEachUserQuietMove(
                    before, [&](const Pieces4& c, bool promotes) { found |= !promotes && c == p; });
                ASSERT_TRUE(found) << m.Code() << " " << n;
            });
            // ... and every quiet move of p that keeps the material can be taken back.
            if (UserCanCapture(p)) continue;
            ForEachUserQuietMove(p, [&](const Pieces4& child, bool promotes) {
                if (promotes) return;
                bool found = false;
                ForEachUnmove(child, [&](const Pieces4& before) { found |= before == p; });
                ASSERT_TRUE(found) << m.Code() << " " << n;
            });
        }
    }
}

}  // namespace
}  // namespace endgame
