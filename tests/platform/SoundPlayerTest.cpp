#include <gtest/gtest.h>

#include "platform/SoundPlayer.h"
#include "tests/support/SoundDoubles.h"

TEST(SoundPlayer, RecordingDoubleCutsOffOrWaitsForIdle) {
    RecordingSoundPlayer sounds;
    SoundPlayer& player = sounds;  // as the window sees it
    player.Play(SoundNewGame);
    player.PlayIfIdle(SoundOpponentMoves);  // sounds end at once by default
    sounds.HoldSounds(true);
    player.Play(SoundUserWon);
    player.PlayIfIdle(SoundOpponentMoves);  // the win still playing: skipped
    player.Play(SoundOpponentCrowned);      // cuts off whatever plays
    sounds.Finish();
    player.PlayIfIdle(SoundOpponentMoves);
    EXPECT_EQ(sounds.Played(), (std::vector<int>{SoundNewGame, SoundOpponentMoves, SoundUserWon,
                                                 SoundOpponentCrowned, SoundOpponentMoves}));
}

TEST(SoundPlayer, RealPlayerIsSilentWithoutTheSound) {
    QtSoundPlayer player;
    player.Play(999);  // no such resource
    player.PlayIfIdle(998);
    EXPECT_FALSE(player.IsPlaying());
}

// A sound asked for just before quitting is decoded before the process exits: the sample cache
// Qt destroys at exit deadlocks with a decode still under way.
TEST(SoundPlayer, RealPlayerFinishesDecodingBeforeTheExit) {
    QtSoundPlayer player;
    player.Play(SoundUserWon);
    player.Play(SoundNewGame);  // cuts off the first, which may still be decoding
    player.FinishLoading();
    EXPECT_FALSE(player.Loading());
}
