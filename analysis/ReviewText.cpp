/*
 * Formats analysis scores, move marks and lines as text, and writes a reviewed game's notes into
 * its PDN record. AnnotateRecord pairs move i with position i + 1 of the review and builds each
 * note from ScoreText, MarkText and the board before the move.
 */
#include "ReviewText.h"

#include <cstdio>
#include <cstdlib>

#include "rules/MakeMove.h"

// Hundredths are split into men and two digits: 125 gives "+1.25", -40 gives "-0.40", and 0 gives
// "0.00" with no sign. A decided score shows only its sign and the plies to the end.
std::string ScoreText(int score, bool decided, int pliesToEnd) {
    char text[32];
    if (decided) {
        std::snprintf(text, sizeof text, "%c#%d", score > 0 ? '+' : '-', pliesToEnd);
    } else {
        const int whole = std::abs(score);
        std::snprintf(text, sizeof text, "%s%d.%02d",
                      score > 0   ? "+"
                      : score < 0 ? "-"
                                  : "",
                      whole / 100, whole % 100);
    }
    return text;
}

std::string ScoreText(const Analysis& analysis) {
    return ScoreText(analysis.score, analysis.decided, analysis.pliesToEnd);
}

std::string MarkText(MoveMark mark) {
    switch (mark) {
        case MoveMark::Mistake:
            return "?";
        case MoveMark::Blunder:
            return "??";
        case MoveMark::None:
            break;
    }
    return {};
}

// Each move is written from the board it is played on and then applied, so the line must be legal
// in order from `from`, whose side to move plays first.
std::string LineText(const Position& from, const std::vector<MovePath>& line) {
    std::string text;
    Position p = from;
    for (const MovePath& move : line) {
        if (!text.empty()) text += ' ';
        text += MoveText(move, p.board);
        ApplyMove(p.board, move, p.toMove);
        p.toMove = p.toMove == Side::User ? Side::Opponent : Side::User;
    }
    return text;
}

void AnnotateRecord(GameRecord& record, const GameReview& review) {
    // Stops at the shorter of the review and the record.
    for (std::size_t i = 0; i < review.moves.size() && i < record.moves.size(); ++i) {
        const ReviewedMove& m = review.moves[i];
        const Analysis& after = review.positions[i + 1];
        std::string note;
        if (m.mark != MoveMark::None) note = m.mark == MoveMark::Blunder ? "$4 " : "$2 ";
        note += '{';
        note += ScoreText(after);
        if (m.mark != MoveMark::None && m.best) {
            const Position before = record.PositionAfter(i);
            // The loss is printed with ScoreText and its first character, the sign, is dropped. A
            // marked loss is at least MistakeLoss, so it is positive: 85 gives "+0.85", then
            // "0.85".
            note += "; " + MarkText(m.mark) + " loses " + ScoreText(m.loss, false, 0).substr(1) +
                    " men, better " + MoveText(*m.best, before.board);
        }
        record.AddNote(i + 1, note + "}");
    }
}
