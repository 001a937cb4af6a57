// The player on the other machine, as the game model's opponent: the user's moves go out over
// the connection, and this side's "no move left" too; its own moves come in as records.
#pragma once

#include <cstdint>
#include <string>

#include "game/Player.h"

class CGame;
class NetGameSocket;

class RemotePlayer : public IPlayer {
  public:
    RemotePlayer(NetGameSocket& net, const CGame& game) : m_net(net), m_game(game) {}

    // Its move comes when the other program sends it.
    void StartTurn(const CGame&, std::uint64_t turn) override { m_turn = turn; }
    void CancelTurn() override {}
    void OtherSideMoved(const std::string& path) override;
    void GameEnded(const GameResult& result) override;
    bool IsRemote() const override { return true; }

    // The model's turn its next move answers.
    std::uint64_t Turn() const { return m_turn; }

  private:
    NetGameSocket& m_net;
    const CGame& m_game;
    std::uint64_t m_turn = 0;
};
