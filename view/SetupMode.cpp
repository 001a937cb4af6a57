// Arranging a position: the board is emptied, each click on a square steps it through the pieces,
// and Start Playing hands the chosen colour to the user and starts the game from there.
#include "platform/MessageBox.h"
#include "view/KorvexView.h"

namespace {
// While arranging, the codes stand for colours: red man 1, green man 2, red king 5, green king 6.
constexpr std::uint8_t RedMan = UserMan;
constexpr std::uint8_t GreenMan = OpponentMan;
constexpr std::uint8_t RedKing = UserKing;
constexpr std::uint8_t GreenKing = OpponentKing;
constexpr std::uint8_t MaxPieces = 12;  // of each colour

bool AnyOn(const Board& board, int first, int last, std::uint8_t code) {
    for (int s = first; s <= last; ++s)
        if (board[s] == code) return true;
    return false;
}
}  // namespace

void CKorvexView::ArrangePieces() {
    if (m_setupMode)
        LeaveSetupMode();
    else
        EnterSetupMode();
}

void CKorvexView::EnterSetupMode() {
    // A reply still to come would land on the board being arranged.
    StopComputerMove();
    AbortAnimation();
    CancelDrag();
    if (m_grabCursor) unsetCursor();
    m_grabCursor = false;
    m_setupMode = true;
    for (int s = 0; s < NumSquares; ++s) (*m_board)[s] = Empty;
    m_history.clear();
    m_undoCount = 0;
    m_pieceImage = {0, 1, 2, 3};
    m_setupCount = {0, 0};
    SetTitle("Korvex:    setup");
    RepaintBoard();
}

// Empty, red man, green man, red king, green king, empty again; a step that would put a
// thirteenth piece of a colour on the board is skipped.
void CKorvexView::SetupClick(int s) {
    if (s < 0 || s >= NumSquares) return;
    std::uint8_t& red = m_setupCount[0];
    std::uint8_t& green = m_setupCount[1];
    std::uint8_t& code = (*m_board)[s];
    switch (code) {
        case Empty:
            if (red < MaxPieces) {
                code = RedMan;
                ++red;
            } else if (green < MaxPieces) {
                code = GreenMan;
                ++green;
            }
            break;
        case RedMan:
            if (green < MaxPieces) {
                code = GreenMan;
                --red;
                ++green;
            } else {
                code = RedKing;
            }
            break;
        case GreenMan:
            if (red < MaxPieces) {
                code = RedKing;
                ++red;
                --green;
            } else {
                code = GreenKing;
            }
            break;
        case RedKing:
            if (green < MaxPieces) {
                code = GreenKing;
                --red;
                ++green;
            } else {
                code = Empty;
                --red;
            }
            break;
        case GreenKing:
            code = Empty;
            --green;
            break;
        default:
            return;
    }
    DrawSquare(s);
}

// Men may not stand on the row where they would already have been crowned.
bool CKorvexView::SetupRefused() {
    const std::uint8_t userColourMan = m_humanRed ? RedMan : GreenMan;
    const std::uint8_t otherColourMan = m_humanRed ? GreenMan : RedMan;
    if (AnyOn(*m_board, 0, 3, userColourMan)) {
        ShowErrorBox(QStringLiteral("Error!\nOnly your KING can stand on the top row."));
        return true;
    }
    if (AnyOn(*m_board, 28, 31, otherColourMan)) {
        ShowErrorBox(QStringLiteral("Error!\nOnly compuer KING can stand on the bottom row."));
        return true;
    }
    return false;
}

void CKorvexView::LeaveSetupMode() {
    if (SetupRefused()) return;  // still arranging, nothing changed
    m_setupMode = false;
    if (!m_humanRed) {
        // The user always owns the bottom side's codes; the pictures keep the colours.
        for (int s = 0; s < NumSquares; ++s)
            if ((*m_board)[s] != Empty) (*m_board)[s] ^= 3;
        std::swap(m_pieceImage[0], m_pieceImage[1]);
        std::swap(m_pieceImage[2], m_pieceImage[3]);
    }
    RepaintBoard();
    AppendPosition();
    if (!m_humanFirst) {
        m_humanToMove = 0;
        StartComputerMove();
        return;
    }
    if (HumanCannotMove()) {
        // Over before it began: the side without a move loses the ordinary game.
        AnnounceResult(!m_normalGame);
        m_humanToMove = 0;
        return;
    }
    m_humanToMove = 1;
    SetTitle("Korvex:    your turn");
}
