#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/DrawRules.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "rules/Notation.h"
#include "tests/support/PositionFixtures.h"

namespace {

int Pieces(const Board& board) {
    int n = 0;
    for (int s = 0; s < NumSquares; ++s) n += (board[s] & (UserBit | OpponentBit)) ? 1 : 0;
    return n;
}

Board After(const Board& board, Side side, const MovePath& move) {
    Board b = board;
    ApplyMove(b, move, side);
    return b;
}

bool CanCapture(const Board& board, Side side) {
    for (const MovePath& m : LegalMoves(board, side))
        if (Pieces(After(board, side, m)) < Pieces(board)) return true;
    return false;
}

// How the driver below plays: quiet moves that never repeat a position and never leave either
// side a capture, a man's step (short of promotion) every manEvery plies, and at ply
// offerAt a move that lets the other side capture (which it then must).
struct Script {
    int plies = 0;
    int manEvery = 0;
    int offerAt = 0;
};

using Seen = std::set<std::pair<Board, Side>>;

// The moves that fit the script at this ply, best first: a man's step where one is due (else a
// king's move), to a position not seen since the last man's step, leaving no capture.
std::vector<MovePath> Fitting(const Board& board, Side side, int ply, const Seen& seen,
                              const Script& script) {
    std::vector<MovePath> fit;
    const auto moves = LegalMoves(board, side);
    if (script.offerAt && ply == script.offerAt + 1) return moves;  // the capture is compulsory
    const bool wantMan = script.manEvery && ply % script.manEvery == 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (const MovePath& m : moves) {
            const bool man = !(board[m.first()] & KingBit);
            const Board next = After(board, side, m);
            const bool promotes = man && (next[m.last()] & KingBit);
            if (man != (wantMan && pass == 0) || promotes || Pieces(next) < Pieces(board)) continue;
            if (!man && seen.count({next, Other(side)})) continue;
            // Neither side may threaten a capture, except where the script offers one.
            if (CanCapture(next, Other(side)) != (ply == script.offerAt)) continue;
            if (CanCapture(next, side)) continue;
            fit.push_back(m);
        }
    }
    return fit;
}

// Plays the script on the tracker and returns the rule it answered after each ply (index 0 is
// ply 1). Looks one ply ahead so that the other side is never left without a fitting reply;
// fails the test when the fixture leaves no move that fits.
std::vector<DrawRule> Drive(DrawTracker& tracker, const Script& script) {
    std::vector<DrawRule> rules;
    Seen seen{{tracker.board(), tracker.toMove()}};
    for (int ply = 1; ply <= script.plies; ++ply) {
        const Board board = tracker.board();
        const Side side = tracker.toMove();
        std::optional<MovePath> pick;
        for (const MovePath& m : Fitting(board, side, ply, seen, script)) {
            const Board next = After(board, side, m);
            Seen later = (board[m.first()] & KingBit) ? seen : Seen{};
            later.insert({next, Other(side)});
            if (ply == script.plies ||
                !Fitting(next, Other(side), ply + 1, later, script).empty()) {
                pick = m;
                break;
            }
        }
        if (!pick) {
            ADD_FAILURE() << "no move fits at ply " << ply << " in " << PositionText({board, side});
            break;
        }
        if (!(board[pick->first()] & KingBit)) seen.clear();
        rules.push_back(tracker.Record(*pick));
        seen.insert({tracker.board(), tracker.toMove()});
    }
    return rules;
}

struct Case {
    const char* name;
    const char* position;
    int manEvery;  // 0: only kings move
    DrawRule rule;
    int atPly;  // the rule answers at this ply, and nothing answers before it
};

const Case kCases[] = {
    {"king against king", "W:WKc1:BKf8", 0, DrawRule::FewPieces, 9},
    {"king against king, Black first", "B:WKc1:BKf8", 0, DrawRule::FewPieces, 9},
    {"two kings against one", "W:WKc1,Ke1:BKf8", 0, DrawRule::FewPieces, 9},
    {"two kings against one, lone king first", "B:WKc1,Ke1:BKf8", 0, DrawRule::FewPieces, 10},
    {"king and man against king", "B:WKc1,a3:BKf8", 0, DrawRule::FewPieces, 10},
    {"two kings each", "W:WKa1,Kc1:BKh8,Kf8", 0, DrawRule::KingMoves, 30},
    {"kings with men that stay", "W:WKe1,a3,c3:BKd8,f6,h6", 0, DrawRule::KingMoves, 30},
    // Three kings against one are in the counts' table below: driven here, the lone king soon
    // steps onto the long diagonal, where the five-move count ends the game first.
    {"four kings move first", "W:WKa1,Kc1,Ke1,Kg1:BKb8", 0, DrawRule::ThreeKings, 29},
    {"four kings against one", "B:WKa1,Kc1,Ke1,Kg1:BKb8", 0, DrawRule::ThreeKings, 30},
    {"five pieces, men stepping", "W:WKe1,a3:BKd8,f6,h6", 15, DrawRule::FourOrFive, 60},
    {"four pieces, men stepping", "W:WKe1,a3:BKd8,h6", 15, DrawRule::FourOrFive, 60},
    {"seven pieces, men stepping", "W:WKe1,a1,c1:BKd8,b8,f8,h8", 25, DrawRule::SixOrSeven, 120},
    {"six pieces, men stepping", "W:WKe1,a1,c1:BKd8,f8,h8", 25, DrawRule::SixOrSeven, 120},
};

TEST(DrawRules, EachRuleJustBeforeAndAtItsCount) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Position start = PositionOf(c.position);
        DrawTracker tracker(start.board, start.toMove);
        // What a search is told of the room left, from the start (men that never move are
        // the one case it does not foresee: it expects their steps to start the count afresh).
        const Material material = MaterialOf(start.board);
        const bool idleMen = c.manEvery == 0 && material.men[0] > 0;
        if (!idleMen) {
            const bool onDiagonal = false;
            EXPECT_EQ(PliesBeforeCountedDraw(DrawCounts{}, material, start.toMove, Side::User,
                                             onDiagonal),
                      c.atPly);
        }
        const auto rules = Drive(tracker, Script{c.atPly, c.manEvery, 0});
        ASSERT_EQ(static_cast<int>(rules.size()), c.atPly);
        for (int ply = 1; ply < c.atPly; ++ply)
            ASSERT_EQ(rules[ply - 1], DrawRule::None) << "ply " << ply;
        EXPECT_EQ(rules.back(), c.rule) << "ply " << c.atPly;
        // A draw ends both game types alike.
        for (const bool normal : {true, false}) {
            const Judgement j = JudgeGame(tracker, GameTypeOf(normal));
            EXPECT_EQ(j.verdict, Verdict::Drawn) << (normal ? "ordinary" : "reverse");
            EXPECT_EQ(j.rule, c.rule);
        }
    }
}

// Plays the moves and returns the rule answered after each.
std::vector<DrawRule> Play(DrawTracker& tracker, const std::vector<const char*>& moves) {
    std::vector<DrawRule> rules;
    for (const char* text : moves) {
        const auto move = ParseMoveText(text);
        EXPECT_TRUE(move) << text;
        if (!move) break;
        rules.push_back(tracker.Record(*move));
    }
    return rules;
}

// 7.2.7 runs only while the side left with a lone king keeps it on a1-h8: the one test the
// game's judge and the Master's search both ask.
TEST(DrawRules, ALoneKingHoldsTheLongDiagonal) {
    const struct {
        const char* position;
        bool holds;
    } rows[] = {
        {"W:WKa1,Kc1,Ke1:BKd4", true},   // the opponent's lone king on d4
        {"W:WKa1,Kc1,Ke1:BKe3", false},  // off the diagonal
        {"B:WKg7:BKc1,Ke1,a7", true},    // the user's lone king
        {"W:WKd4,c3:BKb8,Kh2", false},   // a king on the diagonal, but not a lone one
        {"W:WKe5,c3:BKb8", false},       // neither side alone on it
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.position);
        const Board board = PositionOf(row.position).board;
        std::uint32_t userKings = 0, oppKings = 0;
        for (int s = 0; s < NumSquares; ++s) {
            if (board[s] == UserKing) userKings |= 1u << s;
            if (board[s] == OpponentKing) oppKings |= 1u << s;
        }
        EXPECT_EQ(LoneKingOnLongDiagonal(MaterialOf(board), userKings, oppKings), row.holds);
    }
}

TEST(DrawRules, ThreePiecesAgainstAKingOnTheLongDiagonalHaveFiveMoves) {
    // The lone king keeps to h8 and g7; the kings' fifth move draws.
    const Position start = PositionOf("W:WKc1,Ke1,Kg1:BKh8");
    DrawTracker tracker(start.board, start.toMove);
    const auto rules = Play(
        tracker, {"e1-d2", "h8-g7", "g1-h2", "g7-h8", "d2-e3", "h8-g7", "c1-d2", "g7-h8", "h2-g3"});
    EXPECT_EQ(
        PliesBeforeCountedDraw(DrawCounts{}, MaterialOf(start.board), Side::User, Side::User, true),
        9);
    ASSERT_EQ(rules.size(), 9u);
    for (std::size_t i = 0; i + 1 < rules.size(); ++i) EXPECT_EQ(rules[i], DrawRule::None) << i;
    EXPECT_EQ(rules.back(), DrawRule::LongDiagonal);
    EXPECT_STREQ(DrawRuleArticle(rules.back()), "7.2.7");
}

// The counts alone, as a search carries them: which moves count toward which rule.
TEST(DrawRules, CountsOfTheShortEndings) {
    const auto material = [](int userMen, int userKings, int oppMen, int oppKings) {
        Material m;
        m.men[0] = static_cast<std::uint8_t>(userMen);
        m.kings[0] = static_cast<std::uint8_t>(userKings);
        m.men[1] = static_cast<std::uint8_t>(oppMen);
        m.kings[1] = static_cast<std::uint8_t>(oppKings);
        return m;
    };
    struct CountCase {
        const char* name;
        Material m;
        bool onDiagonal;
        int userMoves;  // quiet moves of the user's side, each answered by the lone king
        DrawRule rule;  // after the last of them
    };
    const CountCase cases[] = {
        {"3 kings, king on the diagonal", material(0, 3, 0, 1), true, 5, DrawRule::LongDiagonal},
        {"3 kings, king off it, 5 moves", material(0, 3, 0, 1), false, 5, DrawRule::None},
        {"3 kings, king off it, 15 moves", material(0, 3, 0, 1), false, 15, DrawRule::ThreeKings},
        {"king and two men, on the diagonal", material(2, 1, 0, 1), true, 5,
         DrawRule::LongDiagonal},
        {"three men, on the diagonal", material(3, 0, 0, 1), true, 5, DrawRule::None},
        {"king and man", material(1, 1, 0, 1), false, 5, DrawRule::FewPieces},
        {"two men", material(2, 0, 0, 1), false, 5, DrawRule::None},
        {"king and man, 4 moves", material(1, 1, 0, 1), false, 4, DrawRule::None},
        {"four kings, on the diagonal", material(0, 4, 0, 1), true, 5, DrawRule::None},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawCounts counts;
        for (int i = 0; i < c.userMoves; ++i) {
            counts = counts.After(Side::User, c.m, c.m, true, c.onDiagonal);
            if (i + 1 < c.userMoves) {
                EXPECT_EQ(CountedDraw(counts, c.m), DrawRule::None) << i;
            }
            counts = counts.After(Side::Opponent, c.m, c.m, true, false);
        }
        EXPECT_EQ(CountedDraw(counts, c.m), c.rule);
    }
}

TEST(DrawRules, AChangeOfMaterialStartsTheShortCountsAfresh) {
    Material before;
    before.kings[0] = 2;
    before.men[0] = 1;
    before.kings[1] = 1;
    Material promoted = before;
    promoted.men[0] = 0;
    promoted.kings[0] = 3;
    DrawCounts counts;
    for (int i = 0; i < 4; ++i) counts = counts.After(Side::User, before, before, true, true);
    counts = counts.After(Side::User, before, promoted, false, true);
    EXPECT_EQ(counts, DrawCounts{});
    EXPECT_EQ(CountedDraw(counts, promoted), DrawRule::None);
}

TEST(DrawRules, JudgeMovesFindsWhereARecordedGameEnds) {
    const Position start = PositionOf("W:WKc1:BKf8");
    std::vector<MovePath> moves;
    for (const char* text : {"c1-d2", "f8-g7", "d2-c1", "g7-f8", "c1-d2", "f8-g7", "d2-c1", "g7-f8",
                             "c1-d2", "f8-g7", "d2-c1"}) {
        const auto move = ParseMoveText(text);
        ASSERT_TRUE(move) << text;
        moves.push_back(*move);
    }
    // The start stands for the third time after ply 8, before the ninth ply's short count.
    const GameJudgement g = JudgeMoves(start.board, start.toMove, moves, GameType::Normal);
    EXPECT_EQ(g.endsAfter, 8u);
    EXPECT_EQ(g.judgement, (Judgement{Verdict::Drawn, DrawRule::Repetition}));
    const GameJudgement shorter =
        JudgeMoves(start.board, start.toMove,
                   std::vector<MovePath>(moves.begin(), moves.begin() + 3), GameType::Normal);
    EXPECT_EQ(shorter.endsAfter, 3u);
    EXPECT_EQ(shorter.judgement.verdict, Verdict::Playing);
}

TEST(DrawRules, ThreefoldRepetitionWithTheSameSideToMove) {
    const Position start = PositionOf("W:WKc1,a3:BKf8,h6");
    DrawTracker tracker(start.board, start.toMove);
    const char* moves[] = {"c1-d2", "f8-e7", "d2-c1", "e7-f8", "c1-d2", "f8-e7", "d2-c1", "e7-f8"};
    int ply = 0;
    for (const char* text : moves) {
        ++ply;
        const auto move = ParseMoveText(text);
        ASSERT_TRUE(move);
        const DrawRule rule = tracker.Record(*move);
        // The start comes back after plies 4 and 8; d2/f8 with Black to move after 1 and 5 only.
        EXPECT_EQ(rule, ply == 8 ? DrawRule::Repetition : DrawRule::None) << "ply " << ply;
        for (const bool normal : {true, false})
            EXPECT_EQ(JudgeGame(tracker, GameTypeOf(normal)).verdict,
                      ply == 8 ? Verdict::Drawn : Verdict::Playing);
    }
}

TEST(DrawRules, ThreeKingsThatCaptureOnTheirFifteenthMoveWin) {
    // The lone king steps into a capture on ply 28; the fifteenth move of the kings takes it.
    const Position start = PositionOf("W:WKa1,Kc1,Ke1,Kg1:BKb8");
    DrawTracker tracker(start.board, start.toMove);
    const auto rules = Drive(tracker, Script{29, 0, 28});
    ASSERT_EQ(rules.size(), 29u);
    for (const DrawRule r : rules) EXPECT_EQ(r, DrawRule::None);
    EXPECT_EQ(JudgeGame(tracker, GameType::Normal).verdict, Verdict::UserWins);
    EXPECT_EQ(JudgeGame(tracker, GameType::Reverse).verdict, Verdict::OpponentWins);
}

TEST(DrawRules, ASideWithoutAMoveIsDecidedBeforeAnyDraw) {
    // The opponent's man is blocked; a drawn count would not matter.
    const Position blocked = PositionOf("B:Wa3,c3,d2:Bb4,a5");
    DrawTracker tracker(blocked.board, blocked.toMove);
    EXPECT_EQ(JudgeGame(tracker, GameType::Normal).verdict, Verdict::UserWins);
    EXPECT_EQ(JudgeGame(tracker, GameType::Reverse).verdict, Verdict::OpponentWins);
}

TEST(DrawRules, ResetStartsTheCountsAgain) {
    const Position start = PositionOf("W:WKa1,Kc1:BKh8,Kf8");
    DrawTracker tracker(start.board, start.toMove);
    Drive(tracker, Script{29});
    tracker.Reset(tracker.board(), tracker.toMove());
    const auto rules = Drive(tracker, Script{29});
    ASSERT_EQ(rules.size(), 29u);
    EXPECT_EQ(rules.back(), DrawRule::None);
}

}  // namespace
