#include "DrawRules.h"

#include <algorithm>

#include "MakeMove.h"
#include "MoveListing.h"

namespace {

int Index(Side side) {
    return side == Side::User ? 0 : 1;
}

Side Other(Side side) {
    return side == Side::User ? Side::Opponent : Side::User;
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
    }
    return "";
}

DrawTracker::DrawTracker() : DrawTracker(InitialBoard(), Side::User) {}

DrawTracker::DrawTracker(const Board& board, Side toMove) {
    Reset(board, toMove);
}

void DrawTracker::Reset(const Board& board, Side toMove) {
    board_ = board;
    toMove_ = toMove;
    material_ = Count(board);
    reversible_.assign(1, Seen{board, toMove});
    kingOnlyPlies_ = balancePlies_ = strongMoves_ = 0;
    rule_ = DrawRule::None;
}

DrawTracker::Material DrawTracker::Count(const Board& board) {
    Material m;
    for (int s = 0; s < NumSquares; ++s) {
        const std::uint8_t code = board[s];
        if (!(code & (UserBit | OpponentBit))) continue;
        const int side = (code & UserBit) ? 0 : 1;
        ++((code & KingBit) ? m.kings : m.men)[side];
    }
    return m;
}

DrawRule DrawTracker::Record(const MovePath& move) {
    const Side mover = toMove_;
    const bool kingMoved = board_[move.first()] & KingBit;
    ApplyMove(board_, move, mover == Side::User ? 0 : 1);
    toMove_ = Other(mover);

    const Material before = material_;
    material_ = Count(board_);
    const int them = Index(toMove_);
    const bool captured =
        material_.men[them] + material_.kings[them] < before.men[them] + before.kings[them];
    const bool bothKings = material_.kings[0] > 0 && material_.kings[1] > 0;

    // A man never steps back and a capture never comes undone, so no earlier position recurs.
    if (!kingMoved || captured) reversible_.clear();
    reversible_.push_back(Seen{board_, toMove_});

    kingOnlyPlies_ = (kingMoved && !captured && bothKings) ? kingOnlyPlies_ + 1 : 0;
    if (material_ == before) {
        ++balancePlies_;
        const int us = Index(mover);
        const bool lone = material_.men[them] == 0 && material_.kings[them] == 1;
        if (lone && material_.men[us] == 0 && material_.kings[us] >= 3) ++strongMoves_;
    } else {
        // The move that sets up a new balance starts the counts; it is not one of them.
        balancePlies_ = strongMoves_ = 0;
    }
    rule_ = Judge();
    return rule_;
}

DrawRule DrawTracker::Judge() const {
    const Seen& now = reversible_.back();
    const auto same = std::count_if(reversible_.begin(), reversible_.end(), [&](const Seen& s) {
        return s.toMove == now.toMove && s.board == now.board;
    });
    if (same >= 3) return DrawRule::Repetition;
    if (strongMoves_ >= ThreeKingsMoves) return DrawRule::ThreeKings;
    if (kingOnlyPlies_ >= KingMovesPlies) return DrawRule::KingMoves;
    if (material_.kings[0] > 0 && material_.kings[1] > 0) {
        const int pieces =
            material_.men[0] + material_.men[1] + material_.kings[0] + material_.kings[1];
        if ((pieces == 4 || pieces == 5) && balancePlies_ >= FourOrFivePlies)
            return DrawRule::FourOrFive;
        if ((pieces == 6 || pieces == 7) && balancePlies_ >= SixOrSevenPlies)
            return DrawRule::SixOrSeven;
    }
    return DrawRule::None;
}

Judgement JudgeGame(const DrawTracker& tracker, bool normalGame) {
    if (LegalMoves(tracker.board(), tracker.toMove()).empty()) {
        const bool userStuck = tracker.toMove() == Side::User;
        const bool userWins = normalGame ? !userStuck : userStuck;
        return {userWins ? Verdict::UserWins : Verdict::OpponentWins, DrawRule::None};
    }
    if (tracker.rule() != DrawRule::None) return {Verdict::Drawn, tracker.rule()};
    return {};
}
