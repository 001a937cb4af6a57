#include "ReferenceMoves.h"

#include <algorithm>

namespace {

constexpr int kDirections[4] = {UpRight, UpLeft, DownRight, DownLeft};

// Row and column steps of the four directions, straight from the board's geometry rather than
// from the step tables under test.
int RowStep(int d) {
    return d <= UpLeft ? -1 : 1;
}
int ColumnStep(int d) {
    return (d == UpRight || d == DownRight) ? 1 : -1;
}
int Step(int s, int d) {
    if (s < 0 || s >= NumSquares) return -1;
    const int row = s / 4 + RowStep(d);
    const int col = ((s / 4) % 2 == 0 ? 2 * (s % 4) + 1 : 2 * (s % 4)) + ColumnStep(d);
    if (row < 0 || row > 7 || col < 0 || col > 7) return -1;
    return row * 4 + col / 2;
}

bool IsForward(Side side, int d) {
    return side == Side::User ? (d == UpRight || d == UpLeft) : (d == DownRight || d == DownLeft);
}
bool OnPromotionRow(Side side, int s) {
    return side == Side::User ? s < 4 : s >= 28;
}
bool IsEnemy(Side side, std::uint8_t code) {
    return (code & (side == Side::User ? OpponentBit : UserBit)) != 0;
}

// A capture sequence in progress. The moving piece has left `board`; the start square is
// marked separately because it blocks only until three captures have been made (rule 7), and
// the pieces taken so far stay on the board until the move is over (rule 6).
struct Sequence {
    Board board;
    Side side;
    int start;
    std::vector<int> squares;
    std::vector<int> captured;
    bool king;
};

bool WasCaptured(const Sequence& q, int s) {
    return std::find(q.captured.begin(), q.captured.end(), s) != q.captured.end();
}
// Free to pass or land on, given how many captures the piece has made.
bool Free(const Sequence& q, int s, int capturesMade) {
    if (s < 0) return false;
    if (s == q.start) return capturesMade >= 3;
    return q.board[s] == Empty;
}

struct Capture {
    int taken;
    std::vector<int> landings;
};

// The capture along d from square `from`, if any: the piece taken and every square it may land
// on (before the landing choice of rule 9).
bool CaptureAlong(const Sequence& q, int from, int d, bool king, int capturesMade, Capture& out) {
    int x = Step(from, d);
    if (king)
        while (Free(q, x, capturesMade)) x = Step(x, d);
    if (x < 0 || x == q.start || !IsEnemy(q.side, q.board[x]) || WasCaptured(q, x)) return false;
    out.taken = x;
    out.landings.clear();
    for (int l = Step(x, d); Free(q, l, capturesMade); l = king ? Step(l, d) : -1)
        out.landings.push_back(l);
    return !out.landings.empty();
}

void Continue(const Sequence& q, std::vector<ReferenceMove>& out);

void TakeCapture(const Sequence& q, int taken, int landing, std::vector<ReferenceMove>& out) {
    Sequence next = q;
    next.captured.push_back(taken);
    next.squares.push_back(landing);
    next.king = q.king || OnPromotionRow(q.side, landing);
    Continue(next, out);
}

// Rule 9: from landing l after the capture along d, can the king capture again along a
// diagonal crossing d? `afterCapture` is the sequence with the capture to l already made.
bool CanCaptureCrossing(const Sequence& afterCapture, int l, int d) {
    const int captures = static_cast<int>(afterCapture.captured.size());
    for (const int c : kDirections) {
        const bool crossing = (d == UpRight || d == DownLeft) ? (c == UpLeft || c == DownRight)
                                                              : (c == UpRight || c == DownLeft);
        if (!crossing) continue;
        Capture cap;
        if (CaptureAlong(afterCapture, l, c, true, captures, cap)) return true;
    }
    return false;
}

void Continue(const Sequence& q, std::vector<ReferenceMove>& out) {
    const int made = static_cast<int>(q.captured.size());
    const int from = q.squares.back();
    bool any = false;
    for (const int d : kDirections) {
        Capture cap;
        if (!CaptureAlong(q, from, d, q.king, made, cap)) continue;
        any = true;
        if (!q.king) {
            TakeCapture(q, cap.taken, cap.landings[0], out);
            continue;
        }
        std::vector<int> chosen;
        for (const int l : cap.landings) {
            Sequence after = q;
            after.captured.push_back(cap.taken);
            after.squares.push_back(l);
            if (CanCaptureCrossing(after, l, d)) chosen.push_back(l);
        }
        if (chosen.empty()) chosen = cap.landings;
        for (const int l : chosen) TakeCapture(q, cap.taken, l, out);
    }
    if (!any && made > 0) {
        ReferenceMove m;
        m.squares = q.squares;
        m.captured = q.captured;
        m.endsAsKing = q.king;
        out.push_back(m);
    }
}

}  // namespace

std::vector<ReferenceMove> ReferenceMoves(const Board& board, Side side) {
    const std::uint8_t man = side == Side::User ? UserMan : OpponentMan;
    const std::uint8_t king = side == Side::User ? UserKing : OpponentKing;
    std::vector<ReferenceMove> captures;
    for (int s = 0; s < NumSquares; ++s) {
        if (board[s] != man && board[s] != king) continue;
        Sequence q{board, side, s, {s}, {}, board[s] == king};
        q.board[s] = Empty;
        Continue(q, captures);
    }
    if (!captures.empty()) return captures;

    std::vector<ReferenceMove> quiet;
    for (int s = 0; s < NumSquares; ++s) {
        if (board[s] != man && board[s] != king) continue;
        for (const int d : kDirections) {
            if (board[s] == man && !IsForward(side, d)) continue;
            for (int t = Step(s, d); t >= 0 && board[t] == Empty; t = Step(t, d)) {
                quiet.push_back({{s, t}, {}, board[s] == king || OnPromotionRow(side, t)});
                if (board[s] == man) break;
            }
        }
    }
    return quiet;
}

Board ReferenceAfter(const Board& board, Side side, const ReferenceMove& move) {
    Board after = board;
    after[move.squares.front()] = Empty;
    for (const int c : move.captured) after[c] = Empty;
    const bool user = side == Side::User;
    after[move.squares.back()] =
        move.endsAsKing ? (user ? UserKing : OpponentKing) : (user ? UserMan : OpponentMan);
    return after;
}
