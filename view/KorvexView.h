// The game window: owns the game in progress, takes the user's moves with the mouse, draws the
// board and shows the opponent's moves.
#pragma once

#include <QIcon>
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
#include "rules/Board.h"
#include "rules/MovePath.h"
#include "view/CommandIds.h"
#include "view/ComputerPlayer.h"
#include "view/NetGameHooks.h"

class CNetGameSocket;
class CNetWiring;
class QPainter;
class QVariantAnimation;

class CKorvexView : public QWidget {
    Q_OBJECT

  public:
    // board: the document's board, played on in place for the window's whole life.
    explicit CKorvexView(Board* board, QWidget* parent = nullptr);
    // The same with another computer player (tests script the replies).
    CKorvexView(Board* board, ComputerPlayerFactory makePlayer, QWidget* parent = nullptr);
    ~CKorvexView() override;

    // A new game on the board as it stands, the user to move: at start, after New and Open.
    void OnInitialUpdate();
    // State of any command of the menu bar, the application's own included: New, Open, Save and
    // Save As are off while they would disturb the game; Exit, About and Help are always on.
    CommandState QueryCommand(int id) const;
    // Runs a game command; ignored while the command is disabled.
    void OnCommand(int id);

    // --- game state and turns (GameState.cpp) ---
    void ResetGame(bool initialPosition);
    void StartComputerMove();
    void StopComputerMove();
    // The reply to think thinkId (0 for a network opponent); an empty move: no move left.
    void OnOpponentMoved(std::uint64_t thinkId, const std::string& move);
    void TakeBack();
    void Replay();
    bool CanTakeBack() const;
    bool CanReplay() const;
    void PlayEffect(int resource);
    void SwitchSides();
    // The Time Limit dialog (TimeLimitDlg.cpp).
    void SetTimeLimit();
    void SetNetGameHooks(NetGameHooks* hooks) { m_netHooks = hooks; }
    // The connection to another copy of Korvex (NetWiring.cpp).
    CNetGameSocket& Net();

    // --- move input (MoveInput.cpp) ---
    void OnLButtonDown(QPoint point);
    void OnLButtonUp(QPoint point);
    void OnMouseMove(QPoint point);
    bool CanPickUp(int s);
    bool IsLegalStep(int s) const;
    bool StepContinues(int s) const;
    bool HumanCannotMove();

    // --- setup mode (SetupMode.cpp) ---
    // Enters setup mode, or leaves it and starts the game from the arranged position.
    void ArrangePieces();
    // A click on square s while arranging.
    void SetupClick(int s);

    // --- drawing and animation (BoardDrawing.cpp, Animation.cpp) ---
    void DrawBoard(QPainter& painter) const;
    void DrawPieces(QPainter& painter) const;
    QRect SquareRect(int s) const;
    int SquareAt(QPoint point) const;
    QPoint SquareCentre(int s) const;
    void EraseSquare(int s);
    void DrawSquare(int s);
    void FrameSquare(int s);
    // Shows the opponent's move, then calls done; the board is left with the piece on its last
    // square (promoted if it reached the far row) and the jumped pieces still standing.
    void AnimateMove(const std::string& path, std::function<void()> done);
    // Milliseconds per row crossed; 0 shows moves at once (tests).
    static void SetAnimationSpeed(int msPerRow);

    // --- read-only state, for the application and the tests ---
    const std::vector<std::string>& History() const { return m_history; }
    std::size_t UndoCount() const { return m_undoCount; }
    bool HumanToMove() const { return m_humanToMove == 1; }
    bool AwaitingReply() const { return m_awaitingReply; }
    bool IsDragging() const { return m_dragging; }
    bool IsAnimating() const { return m_animating; }
    bool IsNetGame() const { return m_netGame; }
    bool IsSetupMode() const { return m_setupMode; }
    const std::string& Path() const { return m_path; }
    const std::set<int>& FramedSquares() const { return m_framed; }
    // The picture the dragged piece shows, or -1 when nothing is dragged.
    int DragPicture() const;
    int PieceImage(int code) const;
    const ThinkOptions& Options() const { return m_thinkOptions; }
    // Red and green pieces placed while arranging.
    std::array<std::uint8_t, 2> SetupCount() const { return m_setupCount; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // Tests put the window into states such as a network game directly.
    friend struct KorvexViewTestAccess;
    // Network play reads and sets the game's fields as the window's own handlers do.
    friend class CNetWiring;

    // game state
    void SetTitle(const char* title);
    void HandOver();
    void FinishOpponentMove();
    void AnnounceResult(bool userWon);
    void AppendPosition();
    // Drops the positions taken back, so the one shown is the newest again.
    void DiscardFuture();
    void ShowHistoryEntry();
    bool IsPlausibleReply(const std::string& move) const;
    // move input
    const std::vector<MovePath>& UserMoves();
    int ListedPrefix(int s) const;  // 0 none, 1 continues, 2 completes a listed move
    void EndDrag(bool completed, int s);
    void CancelDrag();
    // setup mode
    void EnterSetupMode();
    void LeaveSetupMode();
    bool SetupRefused();
    // drawing
    void RepaintBoard();
    void DrawPicture(QPainter& painter, int picture, QPointF topLeft) const;
    void DrawDisc(QPainter& painter, int picture, QRectF rect) const;
    void DrawFrames(QPainter& painter) const;
    void DrawFloatingPieces(QPainter& painter) const;
    QPoint PieceTopLeft(int s) const;
    // animation
    void AnimationStep(double rows);
    void FinishHop(int hop);
    void FinishAnimation();
    void AbortAnimation();

    // Options the thinking thread reads while the window may change them.
    ThinkOptions m_thinkOptions;
    std::atomic<bool>& m_timeLimitOn = m_thinkOptions.timeLimitOn;
    std::atomic<int>& m_timeLimitSeconds = m_thinkOptions.timeLimitSeconds;
    std::atomic<std::uint8_t>& m_searchDepth = m_thinkOptions.searchDepth;
    std::atomic<bool>& m_conserveMemory = m_thinkOptions.conserveMemory;
    std::atomic<bool>& m_normalGame = m_thinkOptions.normalGame;

    bool m_awaitingReply = false;
    // The think whose reply is awaited; replies of any other think are stale and dropped.
    std::uint64_t m_awaitedThink = 0;
    std::string m_opponentMove;

    int m_dragKind = 0;
    std::uint16_t m_liftedCode = 0;
    bool m_grabCursor = false;
    std::string m_path;
    int m_movingCode = 0;
    bool m_dragging = false;
    QPoint m_dragPoint;
    std::vector<MovePath> m_liftMoves;  // the user's moves as listed when the piece was lifted
    std::vector<MovePath> m_userMoves;  // cache for the board in m_userMovesBoard
    Board m_userMovesBoard{};
    bool m_userMovesValid = false;

    std::array<QIcon, 4> m_images;
    Board* m_board;
    int m_humanToMove = 0;
    bool m_setupMode = false;
    std::array<std::uint8_t, 4> m_pieceImage{0, 1, 2, 3};
    bool m_humanFirst = true;
    bool m_humanRed = true;
    std::array<std::uint8_t, 2> m_setupCount{};
    std::vector<std::string> m_history;
    std::size_t m_undoCount = 0;  // wide: a long game can be taken back to its start

    NetGameHooks* m_netHooks = nullptr;
    bool m_netConnected = false;
    bool m_netGame = false;
    bool m_opponentStarted = false;
    bool m_playSounds = true;

    // squares shown empty or framed until the next whole repaint
    std::set<int> m_erased;
    std::set<int> m_framed;

    // the move being shown
    bool m_animating = false;
    QVariantAnimation* m_animation = nullptr;
    std::string m_animPath;
    std::vector<double> m_hopStartRows;  // rows crossed before each hop
    int m_animHop = 0;
    int m_animCode = 0;
    bool m_animPromoted = false;
    QPointF m_animCentre;
    std::function<void()> m_animDone;

    std::unique_ptr<ComputerPlayer> m_player;
    std::unique_ptr<CNetWiring> m_netWiring;
};
