/*
 * Scores every position of a game with one MasterAnalyst, then judges each move from the two
 * analyses around it. ReviewGame walks the moves once, analysing the start and the position after
 * each move, while a MasterHistory follows the moves played so each search sees how its position
 * was reached. A cancel at any point gives nothing. A second pass gives move i the analyses of
 * positions i and i + 1. JudgeMove turns the fall in judged score into a loss from the mover's
 * side, and MarkFor turns that loss into a mark.
 */
#include "GameReview.h"

#include "rules/MakeMove.h"

// The larger threshold is checked first, so a loss of 95 is a blunder, 50 a mistake, and anything
// under MistakeLoss gets no mark.
MoveMark MarkFor(int loss) {
    if (loss >= BlunderLoss) return MoveMark::Blunder;
    if (loss >= MistakeLoss) return MoveMark::Mistake;
    return MoveMark::None;
}

ReviewedMove JudgeMove(const MovePath& played, Side mover, const Analysis& before,
                       const Analysis& after) {
    ReviewedMove m;
    m.played = played;
    m.mover = mover;
    m.before = before.score;
    m.after = after.score;
    if (!before.line.empty()) m.best = before.line.front();
    // The best move itself loses nothing, whatever the two searches make of it.
    if (m.best && *m.best == played) return m;
    // Scores are from White's side, so the drop is the loss for a User move and is negated for the
    // other side. With User to move, before +120 and after +20 give a loss of 100, a blunder. A
    // move that gains gives a negative value, which is held at 0.
    const int drop = JudgedScore(before) - JudgedScore(after);
    m.loss = std::max(0, mover == Side::User ? drop : -drop);
    m.mark = MarkFor(m.loss);
    return m;
}

std::optional<GameReview> ReviewGame(
    const ReviewGameInput& game, AnalysisBudget budget, SearchStop& stop, MasterAnalyst& analyst,
    const std::function<void(std::size_t done, std::size_t total)>& progress) {
    GameReview review;
    // The start plus one position after each move, so three moves give four analyses.
    const std::size_t total = game.moves.size() + 1;
    Position p = game.start;
    MasterHistory history;
    history.Reset(p.board, p.toMove);
    // Earlier thinks are forgotten, so the review does not lean on what the analyst searched
    // before.
    analyst.Clear();
    for (std::size_t i = 0; i < total; ++i) {
        auto a = analyst.Analyse(p, game.type, budget, stop, {}, &history);
        // A search cut short may still return an analysis, so the cancel is checked again and the
        // whole review is dropped.
        if (!a || stop.CancelRequested()) return std::nullopt;
        review.positions.push_back(std::move(*a));
        if (progress) progress(i + 1, total);
        // After the last position there is no move left to play.
        if (i == game.moves.size()) break;
        const Position before = p;
        ApplyMove(p.board, game.moves[i], p.toMove);
        p.toMove = p.toMove == Side::User ? Side::Opponent : Side::User;
        // Fed after the board changes, so the next analysis gets a history that ends with p.
        history.Played(before.board, game.moves[i], p.board, before.toMove);
    }
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        // Sides alternate from the start's side to move: even moves are by it, odd moves by the
        // other side.
        const Side mover = i % 2 == 0
                               ? game.start.toMove
                               : (game.start.toMove == Side::User ? Side::Opponent : Side::User);
        review.moves.push_back(
            JudgeMove(game.moves[i], mover, review.positions[i], review.positions[i + 1]));
    }
    return review;
}
