// A game model on a board of the test's own, with players and a listener that record what they
// are told. Positions are strings: "m21 M5 o17 O9" is a user man on 21, a user king on 5, an
// opponent man on 17 and an opponent king on 9.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "tests/support/BoardFixtures.h"

class RecordingPlayer : public IPlayer {
  public:
    explicit RecordingPlayer(bool remote = false) : m_remote(remote) {}
    void StartTurn(const CGame&, std::uint64_t t) override {
        ++starts;
        turn = t;
        thinking = true;
    }
    void CancelTurn() override {
        ++cancels;
        thinking = false;
    }
    void OtherSideMoved(const std::string& path) override { othersMoves.push_back(path); }
    void GameEnded(const GameResult& result) override { ended.push_back(result); }
    bool IsRemote() const override { return m_remote; }

    int starts = 0;
    int cancels = 0;
    bool thinking = false;
    std::uint64_t turn = 0;
    std::vector<std::string> othersMoves;
    std::vector<GameResult> ended;

  private:
    bool m_remote;
};

class RecordingListener : public IGameListener {
  public:
    explicit RecordingListener(const CGame& game) : m_game(game) {}
    void GameChanged() override { titles.push_back(m_game.Title()); }
    void GameEnded(const GameResult& result) override {
        results.push_back(result);
        titleAtResult.push_back(m_game.Title());
    }
    std::vector<std::string> titles;
    std::vector<GameResult> results;
    std::vector<std::string> titleAtResult;

  private:
    const CGame& m_game;
};

class GameTest : public ::testing::Test {
  protected:
    GameTest() : board(InitialBoard()), listener(game) {
        game.SetListener(&listener);
        game.SetOpponent(&computer);
    }
    // A new game on the position with the user to move (as opening a saved game does).
    void Start(const std::string& pieces, Side first = Side::User) {
        board = MakeBoard(pieces);
        game.NewGame(false, first);
    }
    // The user's move, then the opponent's answer to the turn it was given.
    void Round(const std::string& user, const std::string& reply) {
        ASSERT_TRUE(game.PlayUserMove(user));
        ASSERT_TRUE(game.PlayOpponentMove(computer.turn, reply));
    }
    void Answer(const std::string& reply) {
        ASSERT_TRUE(game.PlayOpponentMove(computer.turn, reply));
    }

    Board board;
    CGame game{board};
    RecordingListener listener;
    RecordingPlayer computer;
};

constexpr GameResult Won{Outcome::UserWon, EndReason::NoMoveLeft};
constexpr GameResult Lost{Outcome::UserLost, EndReason::NoMoveLeft};
