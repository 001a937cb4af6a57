// A side of the game as the model sees it: the user at the mouse, the computer (the thinking
// thread) or the remote player (the connection). The model tells a player when its turn begins and
// when it is taken away; the player answers with a move through CGame.
#pragma once

#include <cstdint>
#include <string>

class CGame;
struct GameResult;

class IPlayer {
  public:
    virtual ~IPlayer() = default;

    // It is this player's turn in the game's position; the answer names turn, so an answer to a
    // position that has since been replaced is refused (CGame::PlayOpponentMove).
    virtual void StartTurn(const CGame& game, std::uint64_t turn) = 0;
    // The turn given last is over before the player answered (the position is about to change):
    // stop thinking, put a lifted piece back. No answer for it may arrive afterwards.
    virtual void CancelTurn() = 0;
    // The other side has played path (in the board's numbering, start square first).
    virtual void OtherSideMoved(const std::string& path) { (void)path; }
    // The game has ended with result.
    virtual void GameEnded(const GameResult& result) { (void)result; }
    // A player on another machine: it tells us itself when it has no move left, and its moves
    // cannot be taken back.
    virtual bool IsRemote() const { return false; }
};
