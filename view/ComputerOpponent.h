// The computer as the model's opponent: a turn becomes a think of the computer player, and the
// think's answer is matched back to the turn it was asked for. The same player also thinks out
// Hints for the user, one think at a time: a turn of the computer cancels a Hint's think.
#pragma once

#include <cstdint>

#include "engine/ThinkingThread.h"
#include "game/Player.h"
#include "view/ComputerPlayer.h"

class ComputerOpponent : public IPlayer {
  public:
    ComputerOpponent(ComputerPlayer& player, ThinkOptions& options)
        : m_player(player), m_options(options) {}

    void StartTurn(const CGame& game, std::uint64_t turn) override;
    void CancelTurn() override;
    // The think under way answers at once (Move Now); nothing when there is none.
    void MoveNow();

    // The model's turn that think thinkId answers, or 0 for a think given up or never asked.
    std::uint64_t TurnAnswered(std::uint64_t thinkId);
    bool Thinking() const { return m_awaitedThink != 0; }

    // A Hint for the user in game's position; false when one cannot be asked for now.
    bool StartHint(const CGame& game);
    // Gives up a Hint's think under way; nothing when there is none.
    void CancelHint();
    bool HintPending() const { return m_hintThink != 0; }
    // Whether think thinkId is the Hint awaited (which is then no longer awaited).
    bool HintAnswered(std::uint64_t thinkId);

  private:
    ComputerPlayer& m_player;
    ThinkOptions& m_options;
    std::uint64_t m_awaitedThink = 0;
    std::uint64_t m_turn = 0;
    std::uint64_t m_hintThink = 0;
};
