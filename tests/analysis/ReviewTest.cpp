#include <gtest/gtest.h>

#include "analysis/GameReview.h"
#include "analysis/ReviewText.h"
#include "record/PdnRead.h"
#include "record/PdnWrite.h"

namespace {

// The Master's moves at depth 8 but for White's sixth, f4-g5, which gives a man away for
// nothing (g1-h2 keeps the balance).
constexpr const char* PlantedBlunder =
    "[Event \"review\"]\n"
    "1. e3-f4 d6-c5 2. g3-h4 b6-a5 3. f2-e3 f6-g5 4. h4:f6 g7:e5:g3 5. h2:f4 e7-f6\n"
    "6. f4-g5 f6:h4 7. c3-b4 a5:c3 8. b2:d4:b6 a7:c5 *\n";
constexpr std::size_t BlunderAt = 10;  // index of f4-g5 among the moves

GameRecord ReadGame(const std::string& text) {
    std::string error;
    auto games = ReadPdnText(text, error);
    EXPECT_TRUE(games) << error;
    EXPECT_EQ(games->size(), 1u);
    return games->front();
}

GameReview Review(const GameRecord& game) {
    MasterAnalyst analyst;
    SearchStop stop;
    std::size_t heard = 0;
    const auto review =
        ReviewGame(ReviewGameInput{game.start, game.moves, game.type}, AnalysisBudget{0, 8}, stop,
                   analyst, [&](std::size_t done, std::size_t total) {
                       EXPECT_EQ(done, ++heard);
                       EXPECT_EQ(total, game.moves.size() + 1);
                   });
    EXPECT_TRUE(review);
    EXPECT_EQ(heard, game.moves.size() + 1);
    return *review;
}

TEST(Review, MarksThePlantedBlunderAndNothingElse) {
    const GameRecord game = ReadGame(PlantedBlunder);
    const GameReview review = Review(game);
    ASSERT_EQ(review.moves.size(), game.moves.size());
    ASSERT_EQ(review.positions.size(), game.moves.size() + 1);
    for (std::size_t i = 0; i < review.moves.size(); ++i) {
        const ReviewedMove& m = review.moves[i];
        if (i == BlunderAt) {
            EXPECT_EQ(m.mark, MoveMark::Blunder) << "loss " << m.loss;
            EXPECT_EQ(m.mover, Side::User);
            ASSERT_TRUE(m.best);
            EXPECT_NE(*m.best, m.played);
            EXPECT_GE(m.loss, BlunderLoss);
        } else {
            EXPECT_EQ(m.mark, MoveMark::None) << "move " << i << " loss " << m.loss;
        }
    }
    // Black is a man up after it.
    EXPECT_LT(review.positions.back().score, -BlunderLoss / 2);
}

// The annotated game goes out as PDN and comes back with the same moves, the blunder's NAG and
// a score after every move.
TEST(Review, AnnotatedGameReadsBack) {
    GameRecord game = ReadGame(PlantedBlunder);
    const GameReview review = Review(game);
    AnnotateRecord(game, review);
    const std::string written = WritePdn(game);
    const GameRecord back = ReadGame(written);
    EXPECT_EQ(back.moves, game.moves);
    ASSERT_EQ(back.notes.size(), back.moves.size() + 1);
    for (std::size_t i = 1; i < back.notes.size(); ++i) {
        const std::string& note = back.notes[i];
        EXPECT_NE(note.find('{'), std::string::npos) << note;
        EXPECT_EQ(note.find("$4") != std::string::npos, i == BlunderAt + 1) << note;
        EXPECT_EQ(note.find("$2"), std::string::npos) << note;
    }
    EXPECT_NE(back.notes[BlunderAt + 1].find("better"), std::string::npos);
}

TEST(Review, ThresholdsNameTheMarks) {
    struct Case {
        int loss;
        MoveMark mark;
    };
    for (const Case c :
         {Case{0, MoveMark::None}, Case{MistakeLoss - 1, MoveMark::None},
          Case{MistakeLoss, MoveMark::Mistake}, Case{BlunderLoss - 1, MoveMark::Mistake},
          Case{BlunderLoss, MoveMark::Blunder}, Case{5000, MoveMark::Blunder}})
        EXPECT_EQ(MarkFor(c.loss), c.mark) << c.loss;
}

Analysis Scored(int score, bool decided, const MovePath& best) {
    Analysis a;
    a.score = score;
    a.decided = decided;
    a.line = {best};
    return a;
}

TEST(Review, JudgesFromTheMoversSide) {
    const MovePath played = *ParseMoveText("c3-d4");
    const MovePath other = *ParseMoveText("c3-b4");
    // White drops from +0.50 to -0.50: a blunder; the same drop is Black's gain.
    EXPECT_EQ(
        JudgeMove(played, Side::User, Scored(50, false, other), Scored(-50, false, other)).mark,
        MoveMark::Blunder);
    EXPECT_EQ(
        JudgeMove(played, Side::Opponent, Scored(50, false, other), Scored(-50, false, other)).mark,
        MoveMark::None);
    // The best move itself is never marked, whatever the next search makes of it.
    EXPECT_EQ(
        JudgeMove(played, Side::User, Scored(50, false, played), Scored(-50, false, other)).mark,
        MoveMark::None);
    // From one forced win to a slower one loses nothing that counts.
    EXPECT_EQ(JudgeMove(played, Side::User, Scored(AnalysisDecided, true, other),
                        Scored(AnalysisDecided, true, other))
                  .loss,
              0);
}

// A cancel ends the review without a result.
TEST(Review, CancelGivesNothing) {
    const GameRecord game = ReadGame(PlantedBlunder);
    MasterAnalyst analyst;
    SearchStop stop;
    stop.RequestCancel();
    EXPECT_FALSE(ReviewGame(ReviewGameInput{game.start, game.moves, GameType::Normal},
                            AnalysisBudget{0, 8}, stop, analyst));
}

}  // namespace
