#include <gtest/gtest.h>

#include "platform/SoundPlayer.h"
#include "tests/support/SoundDoubles.h"

TEST(SoundPlayer, RecordingDoubleCutsOffOrWaitsForIdle) {
    ScopedRecordingSounds sounds;
    Sounds().Play(164);
    Sounds().PlayIfIdle(155);  // sounds end at once by default
    sounds.HoldSounds(true);
    Sounds().Play(157);
    Sounds().PlayIfIdle(155);  // 157 still playing: skipped
    Sounds().Play(163);        // cuts off whatever plays
    sounds.Finish();
    Sounds().PlayIfIdle(155);
    EXPECT_EQ(sounds.Played(), (std::vector<int>{164, 155, 157, 163, 155}));
}

TEST(SoundPlayer, RealPlayerIsSilentWithoutTheSound) {
    SetSoundPlayer(nullptr);
    QtSoundPlayer player;
    player.Play(999);  // no such resource
    player.PlayIfIdle(998);
    EXPECT_FALSE(player.IsPlaying());
}
