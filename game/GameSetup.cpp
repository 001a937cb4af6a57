// Setup mode: an empty board, clicks step squares through the pieces, and Start Playing hands the
// chosen colour to the user. While arranging, the codes stand for colours: red man 1, green man 2,
// red king 5, green king 6.
#include "game/Game.h"

namespace {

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

void CGame::EnterSetup() {
    // An answer still to come would land on the board being arranged.
    Interrupt();
    ++m_gameNumber;
    m_setupMode = true;
    m_lookingBack = false;
    for (int s = 0; s < NumSquares; ++s) m_board[s] = Empty;
    m_history.clear();
    m_shown = 0;
    m_recordEnd = NoRecord;
    m_recordedResult = Outcome::None;
    m_setupCount = {0, 0};
    m_result = GameResult{};
    ++m_turn;
    if (m_listener) m_listener->GameChanged();
}

// Empty, red man, green man, red king, green king, empty again; a step that would put a
// thirteenth piece of a colour on the board is skipped.
bool CGame::SetupClick(int s) {
    if (!m_setupMode || s < 0 || s >= NumSquares) return false;
    std::uint8_t& red = m_setupCount[0];
    std::uint8_t& green = m_setupCount[1];
    std::uint8_t& code = m_board[s];
    const std::uint8_t before = code;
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
            return false;
    }
    return code != before;
}

SetupStart CGame::LeaveSetup() {
    if (!m_setupMode) return SetupStart::Started;
    // Men may not stand on the row where they would already have been crowned.
    const std::uint8_t userColourMan = m_userRed ? RedMan : GreenMan;
    const std::uint8_t otherColourMan = m_userRed ? GreenMan : RedMan;
    if (AnyOn(m_board, 0, 3, userColourMan)) return SetupStart::UserManOnTopRow;
    if (AnyOn(m_board, 28, 31, otherColourMan)) return SetupStart::OpponentManOnBottomRow;
    m_setupMode = false;
    if (!m_userRed) {
        // The user always owns the bottom side's codes; the colours travel in the entry.
        for (int s = 0; s < NumSquares; ++s)
            if (m_board[s] != Empty) m_board[s] ^= UserBit | OpponentBit;
    }
    m_history.clear();
    Append(m_humanFirst ? Side::User : Side::Opponent, std::string());
    Settle(true);
    return SetupStart::Started;
}
