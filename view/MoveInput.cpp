// The user's move with the mouse: lift a piece, drop it landing by landing. Every landing is
// checked against the moves the generator lists for the position the move started from, so the
// window accepts exactly the legal moves, captures and king landings included.
#include <QMouseEvent>
#include <algorithm>

#include "platform/Cursors.h"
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

// Whether m_path followed by s starts a listed move (1) or is one (2). The listed moves land only
// on free squares (the lifted piece's own counts as free).
int CKorvexView::ListedPrefix(int s) const {
    if (!m_dragging || s < 0 || s >= NumSquares) return 0;
    const std::size_t length = m_path.size() + 1;
    int found = 0;
    for (const MovePath& move : m_liftMoves) {
        if (move.count < length) continue;
        if (!std::equal(m_path.begin(), m_path.end(), move.squares,
                        [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
            continue;
        if (move.squares[length - 1] != s) continue;
        if (move.count > length) return 1;  // the capture must go on from s
        found = 2;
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

void CKorvexView::OnMouseMove(QPoint point) {
    if (m_game.InSetup()) return;
    if (m_dragging) {
        // The piece stays on the board even when the pointer leaves the window.
        m_dragPoint =
            QPoint(std::clamp(point.x(), 0, width() - 1), std::clamp(point.y(), 0, height() - 1));
        update();
        return;
    }
    if (!m_animating && CanPickUp(SquareAt(point))) {
        if (!m_grabCursor) setCursor(GrabCursor());
        m_grabCursor = true;
    } else {
        if (m_grabCursor) unsetCursor();
        m_grabCursor = false;
    }
}

void CKorvexView::OnLButtonDown(QPoint point) {
    if (m_game.InSetup() || m_animating || m_dragging) return;
    const int s = SquareAt(point);
    if (!CanPickUp(s)) {
        const QString refused = LiftRefusal(s);
        if (!refused.isEmpty()) emit MoveRefused(refused);
        return;
    }
    ClearHint();
    m_liftMoves = UserMoves();
    m_path.assign(1, static_cast<char>(s));
    m_movingCode = m_liftedCode = Position()[s];
    m_dragKind = m_liftedCode == UserKing ? 2 : 1;
    // The piece is on the pointer now; the board keeps it until the move is played.
    EraseSquare(s);
    m_dragPoint = point;
    m_dragging = true;
    m_grabCursor = false;
    grabMouse(BlankCursor());
    update();
}

void CKorvexView::OnLButtonUp(QPoint point) {
    if (m_game.InSetup()) {
        SetupClick(SquareAt(point));
        return;
    }
    if (!m_dragging) return;
    const int s = SquareAt(point);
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
        m_dragPoint = point;
        update();
        return;
    }
    const QString refused = listed == 2 ? QString() : DropRefusal(s);
    EndDrag(listed == 2, s);
    if (!refused.isEmpty()) emit MoveRefused(refused);
}

// The drag ends either way before the model hears of the move: playing it may end the game
// with a message box.
void CKorvexView::EndDrag(bool completed, int s) {
    std::string path = std::move(m_path);
    m_path.clear();
    if (completed) path.push_back(static_cast<char>(s));
    m_dragging = false;
    m_liftMoves.clear();
    releaseMouse();
    unsetCursor();
    RepaintBoard();
    if (completed) m_game.PlayUserMove(path);
}

// A change of the position ends a move in progress first, piece back in place.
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
