#include <gtest/gtest.h>

#include "platform/SoundPlayer.h"
#include "tests/support/SoundDoubles.h"

TEST(SoundPlayer, RecordingDoubleCutsOffOrWaitsForIdle) {
    RecordingSoundPlayer sounds;
    SoundPlayer& player = sounds;  // as the window sees it
    player.Play(164);
    player.PlayIfIdle(155);  // sounds end at once by default
    sounds.HoldSounds(true);
    player.Play(157);
    player.PlayIfIdle(155);  // 157 still playing: skipped
    player.Play(163);        // cuts off whatever plays
    sounds.Finish();
    player.PlayIfIdle(155);
    EXPECT_EQ(sounds.Played(), (std::vector<int>{164, 155, 157, 163, 155}));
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
    player.Play(157);
    player.Play(164);  // cuts off the first, which may still be decoding
    player.FinishLoading();
    EXPECT_FALSE(player.Loading());
}
