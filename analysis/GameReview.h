// The review of a whole game: every position scored by the Master with the same time, and each
// move measured by what it lost against the best move of its position.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "MasterAnalyst.h"

// What a move may lose before it is marked, in hundredths of a man (the Master's score unit),
// from the mover's side: a mistake ('?') from 0.3 of a man, a blunder ('??') from 0.8. A man
// given away for nothing scores a little under a whole man (the giver's position is freer), so
// the blunder's mark is set below it.
constexpr int MistakeLoss = 30;
constexpr int BlunderLoss = 80;
constexpr double ReviewDefaultSeconds = 0.5;

enum class MoveMark { None, Mistake, Blunder };

struct ReviewedMove {
    MovePath played;
    Side mover = Side::User;
    int before = 0;  // the position's score before the move, White's side (hundredths)
    int after = 0;   // and after it
    std::optional<MovePath> best;  // the Master's move in the position before, if any
    int loss = 0;                  // hundredths of a man the move gave away, mover's side
    MoveMark mark = MoveMark::None;
};

struct GameReview {
    std::vector<Analysis> positions;  // the start and the position after every move
    std::vector<ReviewedMove> moves;
};

struct ReviewGameInput {
    Position start;
    std::vector<MovePath> moves;  // each legal in the position before it
    GameType type = GameType::Normal;
};

MoveMark MarkFor(int loss);
// The move from `before` to `after` (two analysed positions) as the review judges it.
ReviewedMove JudgeMove(const MovePath& played, Side mover, const Analysis& before,
                       const Analysis& after);

// Scores every position of the game with the same budget, on this thread; progress hears how
// many of the positions are done. Nothing when `stop` is cancelled (whose requests the caller
// clears before).
std::optional<GameReview> ReviewGame(
    const ReviewGameInput& game, AnalysisBudget budget, SearchStop& stop, MasterAnalyst& analyst,
    const std::function<void(std::size_t done, std::size_t total)>& progress = {});
