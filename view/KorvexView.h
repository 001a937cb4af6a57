// The game window: draws the game model, takes the user's moves with the mouse and shows the
// opponent's moves. The game itself (turns, history, results, setup) lives in CGame.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ThinkingThread.h"
#include "game/Game.h"
#include "game/MoveEntry.h"
#include "platform/SoundPlayer.h"
#include "rules/Board.h"
#include "rules/MovePath.h"
#include "view/Availability.h"
#include "view/BoardGeometry.h"
#include "view/CommandIds.h"
#include "view/ComputerPlayer.h"
#include "view/GameOptions.h"
#include "view/HintMarks.h"
#include "view/MoveAnimation.h"
#include "view/PiecePictures.h"
#include "view/ViewOptions.h"
#include "view/WindowSeams.h"

class ComputerOpponent;
class NetGameSocket;
class NetWiring;
class QPainter;

class KorvexView : public QWidget, private IGameListener {
    Q_OBJECT

  public:
    // game: the document's game, played for the window's whole life; seams: the boxes, sounds
    // and dialogs the window and what it builds use.
    explicit KorvexView(CGame& game, const WindowSeams& seams = WindowSeams(),
                        QWidget* parent = nullptr);
    // The same with another computer player (tests script the replies).
    KorvexView(CGame& game, ComputerPlayerFactory makePlayer,
               const WindowSeams& seams = WindowSeams(), QWidget* parent = nullptr);
    ~KorvexView() override;

    CGame& Game() { return m_game; }
    const CGame& Game() const { return m_game; }
    const WindowSeams& Seams() const { return m_seams; }

    // A new game on the board as it stands, the user to move: at start, after New and Open.
    void StartGameOnBoard();
    // State of any command of the menu bar, the application's own included: New, Open, Save and
    // Save As are off while they would disturb the game; Exit, About and Help are always on.
    CommandState QueryCommand(int id) const;
    // Runs a game command; ignored while the command is disabled.
    void OnCommand(int id);

    // --- what each command needs now (Availability.cpp) ---
    Availability CanStartNewGame() const;
    Availability CanOpenFile() const;  // Open, Paste Position and the recent files
    Availability CanSaveFile() const;  // Save and Save As
    Availability CanCopyPosition() const;
    Availability CanMoveNow() const;
    Availability CanHint() const;
    Availability CanTakeBack() const;
    Availability CanReplay() const;
    Availability CanSwitchSides() const;
    // Levels, time limit, game type, Conserve Memory.
    Availability CanChangeGameOptions() const;
    Availability CanChooseThreads(int threads) const;
    Availability CanArrangePieces() const;
    // Human Color and First To Go, for the game the arranged position starts.
    Availability CanChooseSetupSides() const;

    // The file the game belongs to, shown in the title before the game's state with Qt's mark
    // of a modified window ("name.pdn* - Korvex: ..."); empty for a game of no file.
    void SetDocumentName(const QString& name);

    // A new game, on the start position or on the board as it stands. On the start position the
    // user plays the side last chosen (New Game As); on any other, red with the move.
    void ResetGame(bool initialPosition);
    // The opponent's answer for the model's turn: shown, then played (empty: it has no move).
    void ShowOpponentMove(std::uint64_t turn, const std::string& move);
    void PlayEffect(int resource);
    // The Time Limit dialog (TimeLimitDlg.cpp).
    void SetTimeLimit();
    // The Game menu's options, to keep between runs and set again at start (Options.cpp).
    GameOptions CurrentOptions() const;
    void ApplyOptions(const GameOptions& options);
    // The connection to another copy of Korvex (NetWiring.cpp).
    NetGameSocket& Net();
    // The network state for the status bar; empty when not networking (view/NetWiring.cpp).
    QString NetStatusText() const;
    // The players' names as records write them (PlayerNames.cpp): the user's from the system,
    // "Korvex Master" for the computer, the other machine's for a network game.
    static QString SystemUserName();
    QString OpponentName();
    // The rule a game was drawn by, as the result box and the status bar name it.
    static QString DrawRuleName(DrawRule rule);

    // --- move input (MoveInput.cpp) ---
    void OnLButtonDown(QPoint point);
    void OnLButtonUp(QPoint point);
    void OnMouseMove(QPoint point);
    bool CanPickUp(int s);

    // --- setup mode (SetupMode.cpp) ---
    // Enters setup mode, or leaves it and starts the game from the arranged position.
    void ArrangePieces();
    // A click on square s while arranging.
    void SetupClick(int s);

    // --- drawing and animation (BoardDrawing.cpp, Animation.cpp) ---
    // The smallest square drawn, in pixels, when the window is made small.
    static constexpr int MinimumCell = 32;
    // Where the squares are now: every drawing and every click goes through it.
    BoardGeometry Geometry() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void DrawBoard(QPainter& painter) const;
    void DrawPieces(QPainter& painter) const;
    QRect SquareRect(int s) const;
    int SquareAt(QPoint point) const;
    QPoint SquareCentre(int s) const;
    void EraseSquare(int s);
    void DrawSquare(int s);
    void FrameSquare(int s);
    // Shows the opponent's move, then calls done; the board itself is not touched.
    void AnimateMove(const std::string& path, std::function<void()> done);
    // Milliseconds per row crossed; 0 shows moves at once (tests).
    static void SetAnimationSpeed(int msPerRow);

    // --- the View menu's board options (ViewOptions.cpp, Coordinates.cpp) ---
    ViewOptions CurrentViewOptions() const;
    void ApplyViewOptions(const ViewOptions& options);
    // The commands of the View menu that concern the board; QueryCommand and OnCommand ask them.
    static bool IsViewCommand(int id);
    CommandState QueryViewCommand(int id) const;
    void OnViewCommand(int id);
    bool IsFlipped() const { return m_flipped; }
    // The squares the lifted piece may land on next; empty while nothing is lifted or the option
    // is off.
    std::vector<int> TargetSquares() const;
    // The user's pieces that must capture now (a capture is compulsory); empty when no capture is
    // on or the option is off.
    std::vector<int> CapturingPieces();

    // --- Hint (Hint.cpp) ---
    // The Master's move for the user, thought out on the thinking thread and marked on the board.
    void StartHint();
    // The squares of the move marked, start first; empty when none is.
    const std::string& HintPath() const { return m_hint.Path(); }
    // The Master is thinking out a Hint.
    bool HintThinking() const;

    // --- read-only state, for the application and the tests ---
    bool HumanToMove() const { return m_game.UserToMove(); }
    bool AwaitingReply() const { return m_game.OpponentToMove(); }
    bool IsDragging() const { return m_entry.Active(); }
    // A capture in progress waits on its last accepted landing after a wrong drop.
    bool IsHeldAtLanding() const { return m_entry.Resting(); }
    bool IsAnimating() const { return m_moveAnimation.Running(); }
    bool IsNetGame() const { return m_game.RemoteOpponent(); }
    bool IsSetupMode() const { return m_game.InSetup(); }
    const std::string& Path() const { return m_entry.Path(); }
    const std::set<int>& FramedSquares() const { return m_framed; }
    // Squares drawn empty for now: the lifted piece's, the moving opponent piece's.
    const std::set<int>& ErasedSquares() const { return m_erased; }
    // The picture the dragged piece shows, or -1 when nothing is dragged.
    int DragPicture() const;
    int PieceImage(int code) const;
    const ThinkOptions& Options() const { return m_thinkOptions; }
    // The opponent's move that led to the position shown, as marked on the board
    // (LastMoveMarks.cpp): its start and landings, and the squares of the pieces it took; empty
    // while hidden.
    struct MoveMarks {
        std::vector<int> visited;
        std::vector<int> taken;
    };
    MoveMarks LastMoveMarks() const;

  signals:
    // The turn, the game or an option changed: the status bar reads them again.
    void StatusChanged();
    // A dropped piece went back to where it was lifted from; why, in a sentence.
    void MoveRefused(const QString& why);
    // The other player's move has come in over the network (it is shown next).
    void OpponentMoveArrived(const std::string& move);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // Tests put the window into states such as a network game directly.
    friend struct KorvexViewTestAccess;

    // The user at the mouse, as the model's player of the bottom side.
    class MousePlayer : public IPlayer {
      public:
        explicit MousePlayer(KorvexView& view) : m_view(view) {}
        void StartTurn(const CGame&, std::uint64_t) override {}
        void CancelTurn() override { m_view.CancelDrag(); }

      private:
        KorvexView& m_view;
    };

    // A network game's result has been shown: the next game begins (NetWiring.cpp).
    void OnNetResultShown();
    // The computer player's answer to think thinkId: a move or a Hint.
    void ComputerAnswered(std::uint64_t thinkId, const std::string& move);
    // IGameListener
    void GameChanged() override;
    void GameEnded(const GameResult& result) override;

    const Board& Position() const { return m_game.Position(); }
    void SetTitle(const Phrase& title);
    void ShowTitle();
    // Nothing is refused for being a network game, or for a move being shown.
    Availability Local() const;
    Availability Still() const;
    // Hint
    void ShowHint(const std::string& path);
    // The mark goes and a Hint's think under way is given up.
    void ClearHint();
    void DrawHint(QPainter& painter) const;
    // move input
    void FollowPointer(QPoint point);
    void HoldAtLastLanding();
    // The reason in the player's words; empty for None (MoveRefusal.cpp).
    static QString RefusalText(EntryRefusal why);
    // The entry has ended; move, when not empty, is played.
    void EndDrag(const std::string& move);
    void CancelDrag();
    void ResetCursor();
    // drawing
    void RepaintBoard();
    void DrawPicture(QPainter& painter, int picture, QRectF target) const;
    void DrawDisc(QPainter& painter, int picture, QRectF rect) const;
    void DrawFrames(QPainter& painter) const;
    void DrawLastMove(QPainter& painter) const;
    void DrawFloatingPieces(QPainter& painter) const;
    void DrawCoordinates(QPainter& painter) const;
    void DrawTargets(QPainter& painter);
    // animation (Animation.cpp)
    void ConnectAnimation();
    void AbortAnimation();

    CGame& m_game;
    const WindowSeams m_seams;
    // Options the thinking thread reads while the window may change them.
    ThinkOptions m_thinkOptions;
    std::atomic<bool>& m_timeLimitOn = m_thinkOptions.timeLimitOn;
    std::atomic<int>& m_timeLimitSeconds = m_thinkOptions.timeLimitSeconds;
    std::atomic<Level>& m_level = m_thinkOptions.level;
    std::atomic<bool>& m_conserveMemory = m_thinkOptions.conserveMemory;
    std::atomic<int>& m_masterThreads = m_thinkOptions.masterThreads;

    MoveEntry m_entry;  // the user's move being entered
    bool m_grabCursor = false;
    QPoint m_dragPoint;

    HintMarks m_hint;  // the move marked for the user

    QString m_stateTitle;    // "Korvex:    your turn", translated
    QString m_documentName;  // the file's name, or empty

    PiecePictures m_pictures;
    bool m_playSounds = true;
    bool m_showLastMove = true;
    bool m_playWhite = true;  // the side New Game gives the user
    // View menu: the board's coordinates, turned round, where a lifted piece may go.
    bool m_showCoordinates = true;
    bool m_flipped = false;
    bool m_showTargets = true;

    // squares shown empty or framed until the next whole repaint
    std::set<int> m_erased;
    std::set<int> m_framed;

    // the move being shown
    MoveAnimation m_moveAnimation;
    std::uint64_t m_animTurn = 0;  // the model's turn the move answers

    MousePlayer m_mouse{*this};
    std::unique_ptr<ComputerPlayer> m_player;
    std::unique_ptr<ComputerOpponent> m_computer;
    std::unique_ptr<NetWiring> m_netWiring;
};
