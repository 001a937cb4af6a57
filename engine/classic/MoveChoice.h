// Choosing the computer's move among the root moves once the iterations are done.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/classic/Evaluation.h"
#include "rules/MovePath.h"

// One row per iteration, one score per root move in root order.
using IterationScoreTable = std::vector<std::vector<Score>>;

// The root moves still in the running after the best score, the fallback to the previous
// iteration (deep levels, when the last one looks worse than the material on the board) and the
// narrowing by earlier iterations. last: index of the last finished iteration; material: the
// balance of the position being played. Returns indexes in root order.
std::vector<std::size_t> ChooseCandidates(const IterationScoreTable& scores, std::size_t last,
                                          int targetDepth, Score material);

// Ordinary game: drops, in list order, a candidate that lets the user capture in a way after
// which the computer has no capture of its own, while more than one candidate remains.
void ScreenCandidates(std::vector<MovePath>& candidates, const Board& board);

// The place drawn among n candidates with the given seed (the clock in whole seconds unless a
// fixed seed was given): the same seed and count always draw the same place.
std::size_t DrawPlace(unsigned seed, std::size_t n);
