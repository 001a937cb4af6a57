// The review and the analysis as plain text: scores in men, the marks, and the notes an
// annotated PDN game carries.
#pragma once

#include <string>

#include "GameReview.h"
#include "record/GameRecord.h"

// "+1.25", "-0.40", "0.00"; a forced result "+#12" (White wins, the game ends in 12 plies) or
// "-#12".
std::string ScoreText(int score, bool decided, int pliesToEnd);
std::string ScoreText(const Analysis& analysis);
// "?", "??" or empty.
std::string MarkText(MoveMark mark);
// The line in the notation of the move list, from the position it starts in.
std::string LineText(const Position& from, const std::vector<MovePath>& line);

// The game's PDN notes after each move: the score after it as a comment, and for a marked move
// its NAG ($2 a mistake, $4 a blunder) with the loss and the better move.
void AnnotateRecord(GameRecord& record, const GameReview& review);
