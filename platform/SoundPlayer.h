// The program's sound effects, keyed by resource number, one at a time.
#pragma once

#include <map>
#include <memory>

class QSoundEffect;

// The program's sounds, named for what they announce; each value is its resource's number
// (:/sounds/<n>.wav, made by res/sounds/make-sounds.sh).
enum Sound : int {
    SoundNetGameStarts = 152,
    SoundNetQuestion = 154,  // the other player asks something (a game or a tie)
    SoundOpponentMoves = 155,
    SoundUserWon = 157,
    SoundUserLost = 158,
    SoundUserCrowned = 162,
    SoundOpponentCrowned = 163,
    SoundNewGame = 164,
    SoundTieAgreed = 166,  // also a draw by the rules
    SoundNetEnded = 167,
};

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Starts sound n at once, cutting off the one playing.
    virtual void Play(int n) = 0;
    // Starts sound n only when nothing is playing.
    virtual void PlayIfIdle(int n) = 0;
    virtual bool IsPlaying() const = 0;
};

// Plays :/sounds/<n>.wav. Without the resource or without a sound server it stays silent.
class QtSoundPlayer : public SoundPlayer {
  public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void Play(int n) override;
    void PlayIfIdle(int n) override;
    bool IsPlaying() const override;
    // Some sound is still being read and decoded.
    bool Loading() const;
    // Returns once no sound is being decoded, running the event loop meanwhile (at most a few
    // seconds, for a decoder that never answers). Qt Multimedia's sample cache, destroyed when
    // the process exits, waits for its loader thread while holding the lock that thread needs
    // when it finishes a sample: a sound asked for just before quitting hangs the exit.
    void FinishLoading();

  private:
    QSoundEffect* Effect(int n);

    std::map<int, std::unique_ptr<QSoundEffect>> m_effects;
    QSoundEffect* m_current = nullptr;
};

// The sounds the program plays unless it is built with others: a QtSoundPlayer, made on first
// use and dropped with the application.
SoundPlayer& DesktopSounds();
