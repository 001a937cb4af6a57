/*
 * Records each started sound; PlayIfIdle skips while a held sound plays.
 */
#include "tests/support/SoundDoubles.h"

void RecordingSoundPlayer::Play(int n) {
    m_played.push_back(n);
    m_playing = m_hold;
}

void RecordingSoundPlayer::PlayIfIdle(int n) {
    if (!m_playing) Play(n);
}
