// Why a dropped piece went back, in the player's words, for the status bar.
#include <algorithm>

#include "rules/MakeMove.h"
#include "view/KorvexView.h"

namespace {

int OpponentPieces(const Board& board) {
    return static_cast<int>(std::count_if(board.begin(), board.begin() + NumSquares,
                                          [](std::uint8_t code) { return code & OpponentBit; }));
}

// The generator lists only captures when there is one, so the first listed move tells.
bool CapturesListed(const Board& position, const std::vector<MovePath>& moves) {
    if (moves.empty()) return false;
    Board after = position;
    ApplyMove(after, moves.front(), Side::User);
    return OpponentPieces(after) < OpponentPieces(position);
}

}  // namespace

QString CKorvexView::LiftRefusal(int s) {
    if (!m_game.UserToMove() || s < 0 || s >= NumSquares) return {};
    if (Position()[s] != UserMan && Position()[s] != UserKing) return {};
    if (CapturesListed(Position(), UserMoves())) return tr("A capture is compulsory.");
    return tr("This piece has no move.");
}

QString CKorvexView::DropRefusal(int s) const {
    if (m_path.size() == 1 && s == static_cast<std::uint8_t>(m_path[0])) return {};
    if (m_path.size() > 1) return tr("This piece must go on capturing.");
    if (CapturesListed(Position(), m_liftMoves)) return tr("A capture is compulsory.");
    if (m_liftedCode == UserKing) return tr("A king moves along a diagonal over free squares.");
    return tr("A man moves one square diagonally forward.");
}
