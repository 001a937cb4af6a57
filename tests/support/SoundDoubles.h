// Test doubles for the sound player: sounds are recorded, not played.
#pragma once

#include <vector>

#include "platform/SoundPlayer.h"

// Test double: records the sounds that started. A started sound counts as playing until
// Finish() unless sounds are set to end at once (the default).
class RecordingSoundPlayer : public SoundPlayer {
  public:
    void Play(int n) override;
    void PlayIfIdle(int n) override;
    bool IsPlaying() const override { return m_playing; }

    void HoldSounds(bool hold) { m_hold = hold; }
    void Finish() { m_playing = false; }
    const std::vector<int>& Played() const { return m_played; }
    void Clear() { m_played.clear(); }

  private:
    std::vector<int> m_played;
    bool m_playing = false;
    bool m_hold = false;
};
