// What the game window needs from a network game; the network layer implements it.
#pragma once

#include <string>

class NetGameHooks {
  public:
    virtual ~NetGameHooks() = default;
    // The user's whole move as a path string, start square first.
    virtual void SendMove(const std::string& path) = 0;
    // This side has no move left.
    virtual void SendNoMove() = 0;
    // A network game has ended with a result: start the next one.
    virtual void OnNetNextGame() = 0;
};
