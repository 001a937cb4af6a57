// The game model: one place that knows the game in progress. It holds the board (the document's,
// played on in place), whose turn it is, the colours, the game type, the history with the entry
// shown, setup mode and the result, and enforces every rule about turns, Take Back, Replay,
// Switch Sides and results. Plain C++; the window draws it and the players feed it moves.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/Player.h"
#include "rules/Board.h"
#include "rules/Phrase.h"

// Told of every change; the window repaints and sets its title, then announces results.
class IGameListener {
  public:
    virtual ~IGameListener() = default;
    // The position, the side to move, the colours or the state changed.
    virtual void GameChanged() = 0;
    // The game has just ended (the state already says so); called after GameChanged.
    virtual void GameEnded(const GameResult& result) = 0;
};

class CGame {
  public:
    // board: played on in place for the model's whole life (the document's board, which the
    // computer player reads while it thinks).
    explicit CGame(Board& board);
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    void SetListener(IGameListener* listener) { m_listener = listener; }
    // The players of the two sides; either may be none (headless tests). Changing the opponent
    // cancels the old one's turn; the new one is asked at the next change.
    void SetUserPlayer(IPlayer* player) { m_user = player; }
    void SetOpponent(IPlayer* player);
    // The game goes on from the position as it stands with the players now in place: the side
    // to move is asked again (a network game handed to the computer). A finished game stays so.
    void Resume();
    IPlayer* Opponent() const { return m_opponent; }
    bool RemoteOpponent() const { return m_opponent && m_opponent->IsRemote(); }

    // ---- state ----
    const Board& Position() const { return m_board; }
    Side ToMove() const { return m_toMove; }
    // The user may lift a piece: the user's turn in a game that is on.
    bool UserToMove() const;
    // The opponent's answer is awaited.
    bool OpponentToMove() const;
    // A click on the move list shows a position where the opponent is to move while later moves
    // stand: nobody is asked to move until the game is taken back or replayed to a playable
    // entry.
    bool LookingBack() const { return m_lookingBack; }
    bool UserRed() const { return m_userRed; }
    GameType Type() const { return m_type; }
    bool InSetup() const { return m_setupMode; }
    const GameResult& Result() const { return m_result; }
    const std::vector<HistoryEntry>& History() const { return m_history; }
    // The entry on the board; entries after it have been taken back.
    std::size_t Shown() const { return m_shown; }
    std::size_t UndoCount() const { return m_history.empty() ? 0 : m_history.size() - 1 - m_shown; }
    // Changes with every change of the position or the turn; answers carry the one they were
    // asked for.
    std::uint64_t Turn() const { return m_turn; }
    // Changes whenever another game begins (New Game, a loaded or pasted game, setup), never
    // while one game goes on: what a file saved from this game may be written over by.
    std::uint64_t GameNumber() const { return m_gameNumber; }
    // The window's title for the state: "Korvex:    your turn", "Korvex:    you won", ...
    std::string Title() const;
    Phrase TitlePhrase() const;  // the same, for the window to translate

    // ---- options ----
    void SetType(GameType type) { m_type = type; }
    // Human Color: the colour the user plays now; chosen while arranging (Red/Green), back to red
    // with New Game, exchanged by Switch Sides.
    void SetUserRed(bool red);
    bool HumanFirst() const { return m_humanFirst; }
    void SetHumanFirst(bool first);

    // ---- the game ----
    // A new game with the user red (unless userRed says otherwise: a network game gives each
    // player a colour of their own): on the start position, or on the board as it stands.
    void NewGame(bool initialPosition, Side first = Side::User, bool userRed = true);
    // A new game on position (an opened saved game, a pasted position), the user to move
    // unless first says otherwise.
    void NewGameOn(const Board& position, Side first = Side::User);
    // A recorded game (an opened game file): its start, its moves as path strings (each legal;
    // false and nothing changes otherwise) and the result the file gives. The last position
    // shows; the recorded moves are never cut short by the draw rules, which count afresh from
    // the last recorded position when play goes on from there.
    bool LoadGame(const Board& start, Side first, const std::vector<std::string>& moves,
                  Outcome result);
    // A move of the user, given as a path string; false (and nothing changes) unless it is the
    // user's turn and the move is legal.
    bool PlayUserMove(const std::string& path);
    // Whether an answer for turn would be played: the opponent is to move in that same turn and
    // the move is one of its legal moves (empty: it says it has no move).
    bool AcceptsOpponentMove(std::uint64_t turn, const std::string& move) const;
    // The opponent's answer for turn; an empty move says it has no move left. False when refused.
    bool PlayOpponentMove(std::uint64_t turn, const std::string& move);
    // Both players agreed to a tie (network play).
    void AgreeTie();

    bool CanTakeBack() const;
    // Back to the position before the user's last move, with its colours and the user to move.
    void TakeBack();
    bool CanReplay() const;
    // Forward to the next position with the user to move, or the newest one.
    void Replay();
    // Any entry of the history, the position after that move; an entry with the opponent to move
    // before the newest is only looked at (LookingBack).
    bool CanShowEntry(std::size_t index) const;
    void ShowEntry(std::size_t index);
    bool CanSwitchSides() const;
    // The user and the opponent exchange pieces (the whole history turns with them); the side to
    // move stays with its pieces.
    void SwitchSides();

    // ---- setup mode ----
    void EnterSetup();
    // A click on square s while arranging: empty, red man, green man, red king, green king.
    // False when nothing changed.
    bool SetupClick(int s);
    // Start Playing: refused (setup mode stays) while a man stands on its crowning row.
    SetupStart LeaveSetup();
    std::array<std::uint8_t, 2> SetupCount() const { return m_setupCount; }

  private:
    // Before a change of the position or the turn: the players let go of the turn they have.
    void Interrupt();
    // After a change: a side left without a move ends the game; otherwise the side to move is
    // asked. announce: tell the listener of a result reached now (not when walking the history).
    void Settle(bool announce);
    void Append(Side toMove, const std::string& move);
    void Show(std::size_t index);
    bool SideHasMove(Side side) const;
    // The rules' verdict on the entry shown, from the game's moves up to it.
    Judgement JudgeShown() const;
    // A move from a taken-back position replaces what followed it.
    void CutAfterShown();
    void EndGame(Outcome outcome, EndReason reason, bool announce, DrawRule rule = DrawRule::None);

    Board& m_board;
    IGameListener* m_listener = nullptr;
    IPlayer* m_user = nullptr;
    IPlayer* m_opponent = nullptr;
    // The player whose turn was last started and not yet cancelled or answered.
    IPlayer* m_asked = nullptr;

    std::vector<HistoryEntry> m_history;
    std::size_t m_shown = 0;
    Side m_toMove = Side::User;
    bool m_userRed = true;
    GameType m_type = GameType::Normal;
    bool m_humanFirst = true;
    bool m_setupMode = false;
    std::array<std::uint8_t, 2> m_setupCount{};
    GameResult m_result;
    std::uint64_t m_turn = 1;
    std::uint64_t m_gameNumber = 1;
    // For a recorded game: its last recorded entry and the result the file gives for it.
    static constexpr std::size_t NoRecord = static_cast<std::size_t>(-1);
    std::size_t m_recordEnd = NoRecord;
    bool m_lookingBack = false;
    Outcome m_recordedResult = Outcome::None;
};
