// The game in progress: turns, the computer's and the network opponent's replies, the history
// behind Take Back and Replay, results, titles and sounds.
#include <QVariantAnimation>

#include "platform/MessageBox.h"
#include "platform/PostedEvents.h"
#include "platform/SoundPlayer.h"
#include "rules/MakeMove.h"
#include "view/KorvexView.h"
#include "view/NetWiring.h"

namespace {
constexpr const char* TitleYourTurn = "Korvex:    your turn";
constexpr const char* TitleThinking = "Korvex:    thinking...";
constexpr const char* TitleWaiting = "Korvex:    waiting for opponent's move";
constexpr const char* TitleOver = "Korvex";
}  // namespace

CKorvexView::CKorvexView(Board* board, QWidget* parent)
    : CKorvexView(
          board,
          [](const Board* b, const ThinkOptions* o, ThinkingThread::Deliver d) {
              return MakeThinkingThreadPlayer(b, o, std::move(d));
          },
          parent) {}

CKorvexView::CKorvexView(Board* board, ComputerPlayerFactory makePlayer, QWidget* parent)
    : QWidget(parent), m_board(board) {
    setFixedSize(528, 528);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int i = 0; i < 4; ++i) m_images[i] = QIcon(QStringLiteral(":/pieces/%1.png").arg(i));
    // The thread's callback runs on the thread: hand the reply to the window's own queue.
    m_player = makePlayer(m_board, &m_thinkOptions,
                          [this](std::uint64_t thinkId, const std::string& move) {
                              PostMessageTo(this, WM_OPPONENT_MOVED, thinkId, 0, move);
                          });
    m_netWiring = std::make_unique<CNetWiring>(*this);
    m_netHooks = m_netWiring.get();
}

CKorvexView::~CKorvexView() {
    AbortAnimation();
    // Ends the thread (cancelling a think) before anything it may post to goes away.
    m_player.reset();
    // Then networking ends: the other program gets a disconnect record.
    m_netHooks = nullptr;
    m_netWiring.reset();
}

void CKorvexView::OnInitialUpdate() {
    ResetGame(false);
    RepaintBoard();
}

bool CKorvexView::event(QEvent* e) {
    if (m_netWiring && m_netWiring->HandleEvent(e)) return true;
    if (const PostedEvent* posted = AsPosted(e, WM_OPPONENT_MOVED)) {
        OnOpponentMoved(posted->WParam(), posted->Data());
        return true;
    }
    return QWidget::event(e);
}

void CKorvexView::SetTitle(const char* title) {
    window()->setWindowTitle(QString::fromLatin1(title));
}

void CKorvexView::PlayEffect(int resource) {
    if (m_playSounds) Sounds().Play(resource);
}

void CKorvexView::ResetGame(bool initialPosition) {
    StopComputerMove();
    AbortAnimation();
    CancelDrag();
    if (initialPosition) *m_board = InitialBoard();
    m_dragging = false;
    SetTitle(TitleYourTurn);
    m_humanToMove = 1;
    m_setupMode = false;
    m_pieceImage = {0, 1, 2, 3};
    m_history.clear();
    AppendPosition();
    m_undoCount = 0;
}

void CKorvexView::StartComputerMove() {
    m_humanToMove = 0;
    SetTitle(TitleThinking);
    m_awaitingReply = true;
    m_awaitedThink = m_player->StartComputerMove();
}

void CKorvexView::StopComputerMove() {
    m_player->StopComputerMove();
    // Whatever the thread may already have posted belongs to a position about to be replaced.
    if (!m_netGame) m_awaitingReply = false;
    m_awaitedThink = 0;
}

void CKorvexView::HandOver() {
    if (!m_netGame) {
        StartComputerMove();
        return;
    }
    SetTitle(TitleWaiting);
    m_awaitingReply = true;
    m_awaitedThink = 0;
    if (m_netHooks) m_netHooks->SendMove(m_path);
}

// The thread only ever sends a move of the opponent's side; anything else would corrupt the board.
bool CKorvexView::IsPlausibleReply(const std::string& move) const {
    MovePath path;
    if (move.size() < 2 || !PathFromString(move, path)) return false;
    for (unsigned char c : move)
        if (c >= NumSquares) return false;
    return ((*m_board)[path.first()] & OpponentBit) != 0;
}

void CKorvexView::OnOpponentMoved(std::uint64_t thinkId, const std::string& move) {
    if (!m_awaitingReply || thinkId != m_awaitedThink || m_animating) return;
    // A network game takes only the remote player's moves (id 0), never the computer's.
    if ((thinkId == 0) != m_netGame) return;
    if (!move.empty() && !IsPlausibleReply(move)) return;
    m_awaitingReply = false;
    m_awaitedThink = 0;
    m_opponentMove = move;
    if (m_opponentMove.empty()) {
        AnnounceResult(m_normalGame);
        return;
    }
    AnimateMove(m_opponentMove, [this] { FinishOpponentMove(); });
}

void CKorvexView::FinishOpponentMove() {
    MovePath path;
    PathFromString(m_opponentMove, path);
    RemoveCapturedPieces(path, *m_board);
    RepaintBoard();
    // The reply follows the position shown (Switch Sides after Take Back hands a taken-back
    // position to the computer): the positions taken back no longer belong to this game.
    DiscardFuture();
    AppendPosition();
    if (HumanCannotMove()) {
        if (m_netGame && m_netHooks) m_netHooks->SendNoMove();
        AnnounceResult(!m_normalGame);
        return;
    }
    m_humanToMove = 1;
    SetTitle(TitleYourTurn);
}

void CKorvexView::AnnounceResult(bool userWon) {
    PlayEffect(userWon ? 157 : 158);
    ShowMessageBox(this, userWon ? QStringLiteral("You Won!") : QStringLiteral("You Lost!"),
                   QStringLiteral("Korvex"), MessageButtons::Ok, MessageIcon::None);
    SetTitle(TitleOver);
    if (m_netGame && m_netHooks) m_netHooks->OnNetNextGame();
}

void CKorvexView::AppendPosition() {
    m_history.emplace_back(m_board->begin(), m_board->begin() + NumSquares);
}

void CKorvexView::DiscardFuture() {
    while (m_undoCount > 0) {
        m_history.pop_back();
        --m_undoCount;
    }
}

void CKorvexView::ShowHistoryEntry() {
    const std::string& entry = m_history[m_history.size() - 1 - m_undoCount];
    std::copy(entry.begin(), entry.end(), m_board->begin());
    RepaintBoard();
}

void CKorvexView::TakeBack() {
    StopComputerMove();
    CancelDrag();
    ++m_undoCount;
    ShowHistoryEntry();
    SetTitle(TitleYourTurn);
    m_humanToMove = 1;
}

void CKorvexView::Replay() {
    CancelDrag();
    // The board must not change under a search; every entry is a position with the user to move.
    if (m_awaitingReply && !m_netGame) {
        StopComputerMove();
        m_humanToMove = 1;
        SetTitle(TitleYourTurn);
    }
    --m_undoCount;
    ShowHistoryEntry();
}

bool CKorvexView::CanTakeBack() const {
    return !m_netGame && !m_history.empty() && m_history.size() - m_undoCount > 1;
}

bool CKorvexView::CanReplay() const {
    return m_undoCount > 0 && !m_netGame;
}

void CKorvexView::SwitchSides() {
    StopComputerMove();
    CancelDrag();
    std::swap(m_pieceImage[0], m_pieceImage[1]);
    std::swap(m_pieceImage[2], m_pieceImage[3]);
    const Board turned = TurnedBoard(*m_board);
    std::copy(turned.begin(), turned.begin() + NumSquares, m_board->begin());
    RepaintBoard();
    if (m_humanToMove == 1) {
        m_humanToMove = 0;
        StartComputerMove();
    } else {
        m_humanToMove = 1;
        SetTitle(TitleYourTurn);
    }
}
