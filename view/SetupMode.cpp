// Arranging a position: the window's clicks and messages; the arranging itself is the model's.
#include "view/KorvexView.h"

void KorvexView::ArrangePieces() {
    if (!m_game.InSetup()) {
        AbortAnimation();
        m_game.EnterSetup();
        return;
    }
    switch (m_game.LeaveSetup()) {
        case SetupStart::UserManOnTopRow:
            m_seams.boxes->ShowError(tr("Error!\nOnly your KING can stand on the top row."));
            break;
        case SetupStart::OpponentManOnBottomRow:
            m_seams.boxes->ShowError(tr("Error!\nOnly computer KING can stand on the bottom row."));
            break;
        case SetupStart::Started:
            break;
    }
}

void KorvexView::SetupClick(int s) {
    if (m_game.SetupClick(s)) DrawSquare(s);
}
