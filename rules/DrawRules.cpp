/*
 * Turns boards and moves into the counts and verdicts of the draw rules. Material is counted from
 * square sets; DrawCounts::AfterMove derives a move's facts from the boards before and after it
 * and passes them to the inline After. DrawTracker keeps the current board, the side to move, the
 * material, the counts and the positions since the last man move or change of material. Record
 * must be fed legal moves in playing order, and each call judges repetition first, then
 * CountedDraw. JudgeGame and JudgeMoves put a side without a move ahead of any draw.
 */
#include "DrawRules.h"

#include <algorithm>

#include "BoardSets.h"
#include "MakeMove.h"
#include "MoveListing.h"

namespace {

using drawcounts::LoneKing;

// The side (0 or 1) that plays against a lone king, or -1. In king against king both do; the
// user's side is named, and the counts then take every move.
int StrongSide(const Material& m) {
    if (LoneKing(m, 1)) return 0;
    if (LoneKing(m, 0)) return 1;
    return -1;
}

// Three or more kings and no men: the win against the lone king must come within ThreeKingsMoves
// of the strong side's moves.
bool ThreeKingsBalance(const Material& m, int strong) {
    return m.men[strong] == 0 && m.kings[strong] >= 3;
}
// Exactly three pieces with at least one king, for example two men and a king; two or four pieces
// fall outside.
bool LongDiagonalBalance(const Material& m, int strong) {
    return m.Pieces(strong) == 3 && m.kings[strong] >= 1;
}
// Two kings, a king and a man, or a lone king against the lone king.
bool FewPiecesBalance(const Material& m, int strong) {
    return m.kings[strong] >= 1 && m.Pieces(strong) <= 2;
}

}  // namespace

const char* DrawRuleText(DrawRule rule) {
    switch (rule) {
        case DrawRule::None:
            return "no draw";
        case DrawRule::Repetition:
            return "the same position for the third time";
        case DrawRule::KingMoves:
            return "15 moves with kings only";
        case DrawRule::ThreeKings:
            return "three kings could not win against one within 15 moves";
        case DrawRule::FourOrFive:
            return "30 moves without a change of material in a 4- or 5-piece ending";
        case DrawRule::SixOrSeven:
            return "60 moves without a change of material in a 6- or 7-piece ending";
        case DrawRule::LongDiagonal:
            return "three pieces could not win against a king on the long diagonal within 5 moves";
        case DrawRule::FewPieces:
            return "two pieces or a king could not win against a lone king within 5 moves";
    }
    // Reached only for a value outside the enumerators, which then reads as an empty string.
    return "";
}

const char* DrawRuleArticle(DrawRule rule) {
    switch (rule) {
        case DrawRule::None:
            return "";
        case DrawRule::Repetition:
            return "7.2.3";
        case DrawRule::ThreeKings:
            return "7.2.4";
        case DrawRule::KingMoves:
            return "7.2.5";
        case DrawRule::FourOrFive:
        case DrawRule::SixOrSeven:
            return "7.2.6";
        case DrawRule::LongDiagonal:
            return "7.2.7";
        case DrawRule::FewPieces:
            return "7.2.8";
    }
    return "";
}

Material MaterialOf(std::uint32_t userMen, std::uint32_t userKings, std::uint32_t oppMen,
                    std::uint32_t oppKings) {
    Material m;
    // Each count is at most 32 because it comes from a 32-bit set, so narrowing to uint8 keeps the
    // value.
    m.men[0] = static_cast<std::uint8_t>(PopCount(userMen));
    m.kings[0] = static_cast<std::uint8_t>(PopCount(userKings));
    m.men[1] = static_cast<std::uint8_t>(PopCount(oppMen));
    m.kings[1] = static_cast<std::uint8_t>(PopCount(oppKings));
    return m;
}

Material MaterialOf(const PieceSets& p) {
    return MaterialOf(p.userMen, p.userKings, p.oppMen, p.oppKings);
}

Material MaterialOf(const Board& board) {
    return MaterialOf(PieceSetsOf(board));
}

DrawCounts DrawCounts::AfterMove(Side mover, const Board& before, const MovePath& move,
                                 const Board& after) const {
    // Read on the board before the move, where the moving piece still stands on the path's first
    // square.
    const bool kingMoved = (before[move.first()] & KingBit) != 0;
    const PieceSets was = PieceSetsOf(before);
    // The lone-king diagonal test looks at the side that is not moving, on the board before the
    // move, as After expects.
    return After(mover, MaterialOf(was), MaterialOf(after), kingMoved,
                 KingOnLongDiagonal(was, Other(mover)));
}

bool LoneKingOnLongDiagonal(const Material& material, std::uint32_t userKings,
                            std::uint32_t oppKings) {
    std::uint32_t lone = 0;
    // In king against king both lines add, so either king on a1-h8 makes the answer true.
    if (LoneKing(material, 0)) lone |= userKings;
    if (LoneKing(material, 1)) lone |= oppKings;
    return (lone & LongDiagonalMask) != 0;
}

DrawRule CountedDraw(const DrawCounts& c, const Material& m) {
    if (const int strong = StrongSide(m); strong >= 0) {
        // With a lone king on one side, two pieces in all means king against king, where After
        // bumps strongMoves on every ply because each mover faces a lone king.
        const bool kingAgainstKing = m.Pieces() == 2;
        // In king against king both sides' moves are counted: the fifth of the side that moved
        // first is the ninth.
        const int fewLimit = kingAgainstKing ? 2 * ShortEndingMoves - 1 : ShortEndingMoves;
        // Only three kings and no men fit two balances (LongDiagonal and ThreeKings); the diagonal
        // count is then asked first.
        if (FewPiecesBalance(m, strong) && c.strongMoves >= fewLimit) return DrawRule::FewPieces;
        if (LongDiagonalBalance(m, strong) && c.diagonalMoves >= ShortEndingMoves)
            return DrawRule::LongDiagonal;
        if (ThreeKingsBalance(m, strong) && c.strongMoves >= ThreeKingsMoves)
            return DrawRule::ThreeKings;
    }
    // Asked for any material; After already zeroes kingOnlyPlies unless both sides have kings.
    if (c.kingOnlyPlies >= KingMovesPlies) return DrawRule::KingMoves;
    // For example, with 5 pieces and a king on each side, balancePlies 60 draws and 59 does not.
    if (m.kings[0] > 0 && m.kings[1] > 0) {
        const int pieces = m.Pieces();
        if ((pieces == 4 || pieces == 5) && c.balancePlies >= FourOrFivePlies)
            return DrawRule::FourOrFive;
        if ((pieces == 6 || pieces == 7) && c.balancePlies >= SixOrSevenPlies)
            return DrawRule::SixOrSeven;
    }
    return DrawRule::None;
}

int PliesBeforeCountedDraw(const DrawCounts& c, const Material& m, Side toMove, Side winner,
                           bool loneKingOnDiagonal) {
    // This value stands for "no count applies" and survives the min calls when no rule fits.
    int left = 1 << 20;
    // Plies until the strong side has made `moves` more moves.
    const auto strongPlies = [&](int moves, int strong) {
        if (moves <= 0) return 0;
        // For example, with 2 moves left and the strong side to move, its moves fall on plies 1
        // and 3, giving 3; otherwise they fall on plies 2 and 4, giving 4.
        return SideIndex(toMove) == strong ? 2 * moves - 1 : 2 * moves;
    };
    if (const int strong = StrongSide(m); strong >= 0) {
        // King against king counts every ply, so the limit is in plies directly: 9 minus
        // strongMoves.
        if (m.Pieces() == 2)
            left = std::min(left, 2 * ShortEndingMoves - 1 - c.strongMoves);
        else if (FewPiecesBalance(m, strong))
            left = std::min(left, strongPlies(ShortEndingMoves - c.strongMoves, strong));
        // The diagonal count only grows while the lone king stands on a1-h8, so it limits the
        // plies only then.
        if (LongDiagonalBalance(m, strong) && loneKingOnDiagonal)
            left = std::min(left, strongPlies(ShortEndingMoves - c.diagonalMoves, strong));
        if (ThreeKingsBalance(m, strong))
            left = std::min(left, strongPlies(ThreeKingsMoves - c.strongMoves, strong));
    }
    if (m.kings[0] > 0 && m.kings[1] > 0) {
        // A man's step starts the kings' count afresh: a winner with men need not fear it.
        if (m.men[SideIndex(winner)] == 0) left = std::min(left, KingMovesPlies - c.kingOnlyPlies);
        const int pieces = m.Pieces();
        if (pieces == 4 || pieces == 5) left = std::min(left, FourOrFivePlies - c.balancePlies);
        if (pieces == 6 || pieces == 7) left = std::min(left, SixOrSevenPlies - c.balancePlies);
    }
    // Counts already past their limit give negative values, which are clamped to 0.
    return std::max(left, 0);
}

DrawTracker::DrawTracker() : DrawTracker(InitialBoard(), Side::User) {}

DrawTracker::DrawTracker(const Board& board, Side toMove) {
    Reset(board, toMove);
}

void DrawTracker::Reset(const Board& board, Side toMove) {
    board_ = board;
    toMove_ = toMove;
    material_ = MaterialOf(board);
    counts_ = DrawCounts{};
    // The starting position is the first entry, so a later return to it counts as its second
    // occurrence.
    reversible_.assign(1, Seen{board, toMove});
    rule_ = DrawRule::None;
}

DrawRule DrawTracker::Record(const MovePath& move) {
    const Side mover = toMove_;
    // Read before ApplyMove changes board_.
    const bool kingMoved = board_[move.first()] & KingBit;
    const Board was = board_;
    ApplyMove(board_, move, mover);
    toMove_ = Other(mover);

    const Material before = material_;
    material_ = MaterialOf(board_);
    counts_ = counts_.AfterMove(mover, was, move, board_);
    // A man never steps back and a capture never comes undone, so no earlier position recurs.
    if (!kingMoved || !(material_ == before)) reversible_.clear();
    // Pushed after any clearing, so the new position is always in the list and Occurrences is at
    // least 1.
    reversible_.push_back(Seen{board_, toMove_});
    rule_ = Judge();
    return rule_;
}

int DrawTracker::Occurrences() const {
    const Seen& now = reversible_.back();
    // Compares every stored entry with the last one, the last one included; the side to move is
    // part of what must match.
    return static_cast<int>(std::count_if(
        reversible_.begin(), reversible_.end(),
        [&](const Seen& s) { return s.toMove == now.toMove && s.board == now.board; }));
}

DrawRule DrawTracker::Judge() const {
    // Repetition is tested before the counts, so it names the draw when both apply.
    if (Occurrences() >= 3) return DrawRule::Repetition;
    return CountedDraw(counts_, material_);
}

Judgement JudgeGame(const DrawTracker& tracker, GameType type) {
    // A side without a move ends the game before any draw rule is looked at; in the reverse game,
    // being stuck wins.
    if (LegalMoves(tracker.board(), tracker.toMove()).empty()) {
        const bool userStuck = tracker.toMove() == Side::User;
        const bool userWins = IsNormal(type) ? !userStuck : userStuck;
        return {userWins ? Verdict::UserWins : Verdict::OpponentWins, DrawRule::None};
    }
    if (tracker.rule() != DrawRule::None) return {Verdict::Drawn, tracker.rule()};
    return {};
}

GameJudgement JudgeMoves(const Board& start, Side toMove, const std::vector<MovePath>& moves,
                         GameType type) {
    DrawTracker tracker(start, toMove);
    GameJudgement g;
    for (;;) {
        g.judgement = JudgeGame(tracker, type);
        // The position is judged before each move, so endsAfter is the number of moves recorded.
        // With an empty list only the start is judged and endsAfter stays 0; moves after the end
        // are never recorded.
        if (g.judgement.verdict != Verdict::Playing || g.endsAfter == moves.size()) return g;
        tracker.Record(moves[g.endsAfter]);
        ++g.endsAfter;
    }
}
