// The user's move with the mouse: lift a piece, drop it landing by landing. Every landing is
// checked against the moves the generator lists for the position the move started from, so the
// window accepts exactly the legal moves, captures and king landings included.
#include <QMouseEvent>
#include <algorithm>

#include "platform/Cursors.h"
#include "rules/KingLandings.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "view/KorvexView.h"

const std::vector<MovePath>& CKorvexView::UserMoves() {
    if (!m_userMovesValid || m_userMovesBoard != Position()) {
        m_userMoves = LegalMoves(Position(), Side::User);
        m_userMovesBoard = Position();
        m_userMovesValid = true;
    }
    return m_userMoves;
}

bool CKorvexView::CanPickUp(int s) {
    if (!m_game.UserToMove() || s < 0 || s >= NumSquares) return false;
    const std::uint8_t code = Position()[s];
    if (code != UserMan && code != UserKing) return false;
    const auto& moves = UserMoves();
    return std::any_of(moves.begin(), moves.end(),
                       [s](const MovePath& m) { return m.first() == s; });
}

namespace {

// Whether the user's drops (start and accepted landings in path, then s) follow move landing by
// landing: each drop is the listed landing, or another stop of a king's capture that goes on
// straight ahead between the same two pieces.
bool FollowsMove(const Board& lifted, const MovePath& move, const std::string& path, int s) {
    const std::size_t length = path.size() + 1;
    if (move.count < length || move.squares[0] != static_cast<std::uint8_t>(path[0])) return false;
    for (std::size_t k = 1; k < length; ++k) {
        const int square = k < path.size() ? static_cast<std::uint8_t>(path[k]) : s;
        if (!AcceptsLanding(lifted, move, static_cast<int>(k), square)) return false;
    }
    return true;
}

}  // namespace

// Whether m_path followed by s starts a listed move (1) or is one (2). The listed moves land only
// on free squares (the lifted piece's own counts as free).
int CKorvexView::ListedPrefix(int s) const {
    if (!m_dragging || s < 0 || s >= NumSquares) return 0;
    int found = 0;
    for (const MovePath& move : m_liftMoves) {
        if (!FollowsMove(m_liftedBoard, move, m_path, s)) continue;
        if (move.count > m_path.size() + 1) return 1;  // the capture must go on from s
        found = 2;
    }
    return found;
}

// The listed move the drops complete with s, as the model takes it: the drops themselves when
// they are listed (the generator may list two stops of one capture).
std::string CKorvexView::CompletedMove(int s) const {
    const std::string entered = m_path + static_cast<char>(s);
    std::string found;
    for (const MovePath& move : m_liftMoves) {
        if (move.count != entered.size() || !FollowsMove(m_liftedBoard, move, m_path, s)) continue;
        std::string listed = PathToString(move);
        if (listed == entered) return listed;
        if (found.empty()) found = std::move(listed);
    }
    return found;
}

bool CKorvexView::IsLegalStep(int s) const {
    return ListedPrefix(s) == 2;
}

bool CKorvexView::StepContinues(int s) const {
    return ListedPrefix(s) == 1;
}

void CKorvexView::ResetCursor() {
    if (m_grabCursor && !m_dragging) unsetCursor();
    m_grabCursor = false;
}

int CKorvexView::LastLanding() const {
    return m_path.empty() ? NoSquare : static_cast<std::uint8_t>(m_path.back());
}

void CKorvexView::OnMouseMove(QPoint point) {
    if (m_game.InSetup()) return;
    if (m_dragging && !m_resting) {
        // The piece stays on the board even when the pointer leaves it.
        const QRect board = Geometry().BoardRect();
        m_dragPoint = QPoint(std::clamp(point.x(), board.left(), board.right()),
                             std::clamp(point.y(), board.top(), board.bottom()));
        update();
        return;
    }
    const int s = SquareAt(point);
    const bool liftable = m_dragging ? s == LastLanding() : !m_animating && CanPickUp(s);
    if (liftable) {
        if (!m_grabCursor) setCursor(GrabCursor());
        m_grabCursor = true;
    } else {
        if (m_grabCursor) unsetCursor();
        m_grabCursor = false;
    }
}

void CKorvexView::OnLButtonDown(QPoint point) {
    if (m_game.InSetup() || m_animating) return;
    if (m_dragging) {
        // A capture held at its last landing is taken up again from there.
        if (m_resting && SquareAt(point) == LastLanding()) FollowPointer(point);
        return;
    }
    const int s = SquareAt(point);
    if (!CanPickUp(s)) {
        const QString refused = LiftRefusal(s);
        if (!refused.isEmpty()) emit MoveRefused(refused);
        return;
    }
    ClearHint();
    m_liftMoves = UserMoves();
    m_liftedBoard = Position();
    m_liftedBoard[s] = Empty;
    m_path.assign(1, static_cast<char>(s));
    m_movingCode = m_liftedCode = Position()[s];
    m_dragKind = m_liftedCode == UserKing ? 2 : 1;
    // The piece is on the pointer now; the board keeps it until the move is played. The last
    // move's marks give way to the move being made.
    EraseSquare(s);
    m_dragging = true;
    FollowPointer(point);
}

void CKorvexView::OnLButtonUp(QPoint point) {
    if (m_game.InSetup()) {
        SetupClick(SquareAt(point));
        return;
    }
    if (!m_dragging) return;
    const int s = SquareAt(point);
    if (m_path.size() > 1 && s == LastLanding()) {
        HoldAtLastLanding();  // put down where it stands: nothing to explain
        return;
    }
    const int listed = ListedPrefix(s);
    if (IsPromotionSquare(Side::User, s) && listed != 0 && m_movingCode == UserMan) {
        m_movingCode = UserKing;
        if (m_dragKind == 1) {
            m_dragKind = 0;
            PlayEffect(162);
        } else {
            m_dragKind = 2;
        }
    }
    if (listed == 1) {
        m_path.push_back(static_cast<char>(s));
        FrameSquare(s);
        FollowPointer(point);
        return;
    }
    if (listed == 2) {
        EndDrag(true, s);
        return;
    }
    const QString refused = DropRefusal(s);
    // A wrong landing in the middle of a capture costs only that landing.
    if (m_path.size() > 1)
        HoldAtLastLanding();
    else
        EndDrag(false, s);
    if (!refused.isEmpty()) emit MoveRefused(refused);
}

void CKorvexView::FollowPointer(QPoint point) {
    m_resting = false;
    m_dragPoint = point;
    m_grabCursor = false;
    grabMouse(BlankCursor());
    update();
}

// The piece waits on its last accepted landing; the mouse is free for the menus meanwhile.
void CKorvexView::HoldAtLastLanding() {
    m_resting = true;
    releaseMouse();
    unsetCursor();
    m_grabCursor = false;
    update();
}

// The drag ends either way before the model hears of the move: playing it may end the game
// with a message box.
void CKorvexView::EndDrag(bool completed, int s) {
    const std::string move = completed ? CompletedMove(s) : std::string();
    m_path.clear();
    m_dragging = false;
    m_resting = false;
    m_liftMoves.clear();
    releaseMouse();
    unsetCursor();
    RepaintBoard();
    if (!move.empty()) m_game.PlayUserMove(move);
}

// A change of the position ends a move in progress first, piece back in place; so do the right
// button and Esc.
void CKorvexView::CancelDrag() {
    if (!m_dragging) return;
    EndDrag(false, NoSquare);
}

int CKorvexView::DragPicture() const {
    if (!m_dragging) return -1;
    return PieceImage((m_movingCode & KingBit) ? UserKing : UserMan);
}

void CKorvexView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) OnLButtonDown(event->position().toPoint());
    if (event->button() == Qt::RightButton && !m_game.InSetup()) CancelDrag();
}

void CKorvexView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) OnLButtonUp(event->position().toPoint());
}

void CKorvexView::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(event->position().toPoint());
}

void CKorvexView::leaveEvent(QEvent* event) {
    if (m_grabCursor && !m_dragging) {
        unsetCursor();
        m_grabCursor = false;
    }
    QWidget::leaveEvent(event);
}
