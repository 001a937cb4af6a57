/*
 * Converts between text and the rules' squares, move paths and positions. A square is read either
 * as a column letter and row digit or as a number from 1 to 32, and SquareName writes the letter
 * form, which MoveText and PositionText build on. ParsePosition splits a FEN at ':' into the side
 * to move and the piece lists. AddPieces places each item on an empty board, so a square named
 * twice fails. Errors come back as a Phrase, and the std::string overload copies out its English
 * text.
 */
#include "Notation.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace {

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) parts.push_back(part);
    // getline drops a final empty field, so a trailing separator adds one back: "a-" gives {"a",
    // ""}, while an empty text gives no parts at all.
    if (!text.empty() && text.back() == sep) parts.emplace_back();
    return parts;
}

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

}  // namespace

std::string SquareName(int square) {
    std::string name;
    name += static_cast<char>('a' + ColumnOf(square));
    // Rows count from the top, so the digit is 8 minus the row: row 0 writes '8'.
    name += static_cast<char>('0' + (8 - RowOf(square)));
    return name;
}

std::optional<int> ParseSquare(const std::string& raw) {
    const std::string text = Trim(raw);
    if (text.size() == 2 && text[0] >= 'a' && text[0] <= 'h' && text[1] >= '1' && text[1] <= '8') {
        // The digit is turned back into a row counted from the top; a cell that is not one of the
        // board's squares comes back as NoSquare and is rejected.
        const int s = SquareAtCell(8 - (text[1] - '0'), text[0] - 'a');
        if (s == NoSquare) return std::nullopt;
        return s;
    }
    // Otherwise the text must be one or two digits, which also keeps stoi within range.
    if (text.empty() || text.size() > 2) return std::nullopt;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const int n = std::stoi(text);
    if (n < 1 || n > 32) return std::nullopt;
    // Numbers start at 1: "5" gives square 4, while "0" and "33" fail.
    return n - 1;
}

std::string MoveText(const MovePath& path, const Board& board) {
    // More than two squares is always a capture. A two-square path counts as one only if a piece
    // of either side stands between its ends, found by walking the diagonal from the first square;
    // squares not on one diagonal stay quiet.
    bool capture = path.count > 2;
    if (path.count == 2) {
        const int d = DirectionBetween(path.squares[0], path.squares[1]);
        if (d != NoDirection)
            for (int s = NeighborTable[d][path.squares[0]]; s != path.squares[1] && s != NoSquare;
                 s = NeighborTable[d][s])
                if (board[s] & (UserBit | OpponentBit)) capture = true;
    }
    std::string text;
    for (int k = 0; k < path.count; ++k) {
        if (k) text += capture ? ':' : '-';
        text += SquareName(path.squares[k]);
    }
    return text;
}

std::optional<MovePath> ParseMoveText(const std::string& text) {
    std::string normal = text;
    // ':' becomes '-' so that both separators split alike. A doubled separator leaves an empty
    // part that ParseSquare rejects.
    for (char& c : normal)
        if (c == ':') c = '-';
    const auto parts = Split(normal, '-');
    // The square count is checked before the loop writes into path.squares.
    if (parts.size() < 2 || parts.size() > MaxPathSquares) return std::nullopt;
    MovePath path;
    for (const auto& part : parts) {
        const auto sq = ParseSquare(part);
        if (!sq) return std::nullopt;
        path.squares[path.count++] = static_cast<std::uint8_t>(*sq);
    }
    return path;
}

namespace {

// One item of a piece list: "a1", "Kd4", "21", or a range of numbers "21-32" (as in PDN's FEN).
bool AddPieces(Position& pos, bool user, const std::string& item, Phrase& error) {
    std::string text = Trim(item);
    const bool king = !text.empty() && (text[0] == 'K' || text[0] == 'k');
    if (king) text = text.substr(1);
    std::optional<int> first = ParseSquare(text), last = first;
    const auto dash = text.find('-');
    // A range is tried only when the text is not a square itself and starts with a digit: "21-32"
    // gives squares 20 to 31. "32-21" resets first and fails, and "a1-c3" is never a range.
    if (!first && dash != std::string::npos && std::isdigit(static_cast<unsigned char>(text[0]))) {
        first = ParseSquare(text.substr(0, dash));
        last = ParseSquare(text.substr(dash + 1));
        if (first && last && *first > *last) first.reset();
    }
    if (!first || !last) {
        error = KORVEX_TR_NOOP("Notation", "'%1' is not a dark square (a1..h8 or 1..32)")
                    .Arg(Trim(item));
        return false;
    }
    // Squares are filled in order, so an overlap with an earlier item or a square listed twice
    // fails at the first repeated square.
    for (int s = *first; s <= *last; ++s) {
        if (pos.board[s] != Empty) {
            error = KORVEX_TR_NOOP("Notation", "square %1 is given twice").Arg(SquareName(s));
            return false;
        }
        pos.board[s] = user ? (king ? UserKing : UserMan) : (king ? OpponentKing : OpponentMan);
    }
    return true;
}

}  // namespace

namespace {

// lidraughts ends its FEN with counters ("H0" half-moves, "F1" the move number); the position
// does not depend on them.
bool IsCounterField(const std::string& section) {
    // Needs at least one digit after the letter: "H0" passes, "H" alone is a piece-list error.
    if (section.size() < 2 || (section[0] != 'H' && section[0] != 'F')) return false;
    for (std::size_t i = 1; i < section.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(section[i]))) return false;
    return true;
}

}  // namespace

bool IsPlayablePosition(const Position& position, Phrase& why) {
    int pieces[2] = {0, 0};
    for (int s = 0; s < NumSquares; ++s) {
        const std::uint8_t code = position.board[s];
        if (code & UserBit) ++pieces[0];
        if (code & OpponentBit) ++pieces[1];
        // The user's man may not stand on row 0 and the opponent's on row 7; only the first such
        // man in square order is reported.
        if ((code == UserMan && RowOf(s) == 0) || (code == OpponentMan && RowOf(s) == 7)) {
            why = KORVEX_TR_NOOP("Notation",
                                 "the man on %1 stands on the row where it would be crowned")
                      .Arg(SquareName(s));
            return false;
        }
    }
    // The user is checked before the opponent, so when both sides are at fault White's error is
    // the one reported.
    for (const int side : {0, 1}) {
        if (pieces[side] > MaxPiecesASide) {
            why =
                (side == 0 ? KORVEX_TR_NOOP("Notation", "White has %1 pieces; at most 12 may play")
                           : KORVEX_TR_NOOP("Notation", "Black has %1 pieces; at most 12 may play"))
                    .Arg(pieces[side]);
            return false;
        }
        if (pieces[side] == 0) {
            why = side == 0 ? KORVEX_TR_NOOP("Notation", "White has no piece")
                            : KORVEX_TR_NOOP("Notation", "Black has no piece");
            return false;
        }
    }
    return true;
}

std::optional<Position> ParsePosition(const std::string& raw, Phrase& error) {
    std::string text = Trim(raw);
    // Only one trailing period is removed, so "W:W21,22." reads as "W:W21,22".
    if (!text.empty() && text.back() == '.') text.pop_back();  // some programs end a FEN so
    const auto sections = Split(text, ':');
    // The first section is not trimmed, so it must be exactly "W" or "B"; "W " fails.
    if (sections.empty() || (sections[0] != "W" && sections[0] != "B")) {
        error = KORVEX_TR_NOOP(
            "Notation",
            "a position starts with W or B (the side to move), as in W:Wa1,c3,Kd4:Bb8,h8");
        return std::nullopt;
    }
    // The side is set from the first section and every piece list is added to this empty board.
    // Whether the result is playable is left to IsPlayablePosition.
    Position pos{EmptyBoard(), sections[0] == "W" ? Side::User : Side::Opponent};
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const std::string section = Trim(sections[i]);
        // Empty sections and counters are skipped wherever they stand, not only at the end.
        if (section.empty() || IsCounterField(section)) continue;
        if (section[0] != 'W' && section[0] != 'B') {
            error =
                KORVEX_TR_NOOP("Notation", "piece list '%1' must start with W or B").Arg(section);
            return std::nullopt;
        }
        const std::string list = section.substr(1);
        // "W" with nothing after it gives that side no pieces without an error.
        if (Trim(list).empty()) continue;
        // An empty item, as in "21,,22", fails in AddPieces, and the partly filled position is
        // dropped.
        for (const auto& item : Split(list, ','))
            if (!AddPieces(pos, section[0] == 'W', item, error)) return std::nullopt;
    }
    return pos;
}

std::optional<Position> ParsePosition(const std::string& text, std::string& error) {
    Phrase why;
    auto pos = ParsePosition(text, why);
    if (!pos) error = why.English();
    return pos;
}

std::string PositionText(const Position& position) {
    // The user's pieces are written before the opponent's, in square order, with kings marked 'K'.
    // A side without pieces writes ":W" or ":B" alone, which ParsePosition skips on reading.
    std::string text = position.toMove == Side::User ? "W" : "B";
    for (const bool user : {true, false}) {
        text += user ? ":W" : ":B";
        bool first = true;
        for (int s = 0; s < NumSquares; ++s) {
            const std::uint8_t code = position.board[s];
            if (!(code & (user ? UserBit : OpponentBit))) continue;
            if (!first) text += ',';
            first = false;
            if (code & KingBit) text += 'K';
            text += SquareName(s);
        }
    }
    return text;
}
