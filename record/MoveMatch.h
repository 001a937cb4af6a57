// Finding the legal move that a written move stands for. Other programs write captures in
// several ways: every landing, only the start and the end, or a king's landing elsewhere on the
// same straight stretch; all of them name one move of the generator when their start, end and
// captured pieces leave no choice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/Generate.h"
#include "rules/MovePath.h"
#include "rules/Phrase.h"

// written: the squares as written, start first and end last. On failure, why says "is not a
// legal move" or names the moves it could stand for.
std::optional<MovePath> MatchWrittenMove(const Board& board, Side side,
                                         const std::vector<int>& written, Phrase& why);
