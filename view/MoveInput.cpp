// The user's move with the mouse: lift a piece, drop it landing by landing. The move entry
// (game/MoveEntry.h) judges every drop; the window follows the pointer, frames the landings and
// hands the completed move to the model.
#include <QMouseEvent>
#include <algorithm>

#include "platform/Cursors.h"
#include "view/KorvexView.h"

bool KorvexView::CanPickUp(int s) {
    return m_game.UserToMove() && m_entry.CanLift(Position(), s);
}

void KorvexView::ResetCursor() {
    if (m_grabCursor && !m_entry.Active()) unsetCursor();
    m_grabCursor = false;
}

void KorvexView::OnMouseMove(QPoint point) {
    if (m_game.InSetup()) return;
    if (m_entry.Active() && !m_entry.Resting()) {
        // The piece stays on the board even when the pointer leaves it.
        const QRect board = Geometry().BoardRect();
        m_dragPoint = QPoint(std::clamp(point.x(), board.left(), board.right()),
                             std::clamp(point.y(), board.top(), board.bottom()));
        update();
        return;
    }
    const int s = SquareAt(point);
    const bool liftable =
        m_entry.Active() ? s == m_entry.LastLanding() : !IsAnimating() && CanPickUp(s);
    if (liftable) {
        if (!m_grabCursor) setCursor(GrabCursor());
        m_grabCursor = true;
    } else {
        if (m_grabCursor) unsetCursor();
        m_grabCursor = false;
    }
}

void KorvexView::OnLButtonDown(QPoint point) {
    if (m_game.InSetup() || IsAnimating()) return;
    if (m_entry.Active()) {
        // A capture held at its last landing is taken up again from there.
        if (m_entry.Resting() && SquareAt(point) == m_entry.LastLanding()) FollowPointer(point);
        return;
    }
    const int s = SquareAt(point);
    if (!CanPickUp(s)) {
        if (!m_game.UserToMove()) return;
        const QString refused = RefusalText(m_entry.LiftRefusal(Position(), s));
        if (!refused.isEmpty()) emit MoveRefused(refused);
        return;
    }
    ClearHint();
    m_entry.Lift(Position(), s);
    // The piece is on the pointer now; the board keeps it until the move is played. The last
    // move's marks give way to the move being made.
    EraseSquare(s);
    FollowPointer(point);
}

void KorvexView::OnLButtonUp(QPoint point) {
    if (m_game.InSetup()) {
        SetupClick(SquareAt(point));
        return;
    }
    if (!m_entry.Active()) return;
    const int s = SquareAt(point);
    const DropResult drop = m_entry.Drop(s);
    if (drop.crowned) PlayEffect(SoundUserCrowned);
    switch (drop.outcome) {
        case DropOutcome::Continues:
            FrameSquare(s);
            FollowPointer(point);
            break;
        case DropOutcome::Completes:
            EndDrag(drop.move);
            break;
        case DropOutcome::Held:
            HoldAtLastLanding();
            break;
        case DropOutcome::PutBack:
            EndDrag({});
            break;
    }
    const QString refused = RefusalText(drop.why);
    if (!refused.isEmpty()) emit MoveRefused(refused);
}

void KorvexView::FollowPointer(QPoint point) {
    m_entry.TakeUp();
    m_dragPoint = point;
    m_grabCursor = false;
    grabMouse(BlankCursor());
    update();
}

// The piece waits on its last accepted landing; the mouse is free for the menus meanwhile.
void KorvexView::HoldAtLastLanding() {
    releaseMouse();
    unsetCursor();
    m_grabCursor = false;
    update();
}

// The drag ends either way before the model hears of the move: playing it may end the game
// with a message box.
void KorvexView::EndDrag(const std::string& move) {
    m_entry.Cancel();
    releaseMouse();
    unsetCursor();
    RepaintBoard();
    if (!move.empty()) m_game.PlayUserMove(move);
}

// A change of the position ends a move in progress first, piece back in place; so do the right
// button and Esc.
void KorvexView::CancelDrag() {
    if (!m_entry.Active()) return;
    EndDrag({});
}

int KorvexView::DragPicture() const {
    if (!m_entry.Active()) return -1;
    return PieceImage(m_entry.MovingKing() ? UserKing : UserMan);
}

void KorvexView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) OnLButtonDown(event->position().toPoint());
    if (event->button() == Qt::RightButton && !m_game.InSetup()) CancelDrag();
}

void KorvexView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) OnLButtonUp(event->position().toPoint());
}

void KorvexView::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(event->position().toPoint());
}

void KorvexView::leaveEvent(QEvent* event) {
    if (m_grabCursor && !m_entry.Active()) {
        unsetCursor();
        m_grabCursor = false;
    }
    QWidget::leaveEvent(event);
}
