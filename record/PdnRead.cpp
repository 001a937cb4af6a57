#include "PdnRead.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "MoveMatch.h"
#include "rules/MakeMove.h"

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Where a game starts: its FEN tag, or the initial position with White to move.
bool StartOf(const PdnGameText& game, GameRecord& record, std::string& error) {
    const std::string type = game.Tag("GameType");
    if (!type.empty()) {
        std::size_t digits = 0;
        while (digits < type.size() && std::isdigit(static_cast<unsigned char>(type[digits])))
            ++digits;
        if (type.substr(0, digits) != "25") {
            error = "is another kind of draughts (GameType " + Quoted(type) + ")";
            return false;
        }
    }
    const std::string fen = game.Tag("FEN");
    if (!fen.empty()) {
        std::string why;
        const auto pos = ParsePosition(fen, why);
        if (!pos) {
            error = "has a FEN tag Korvex cannot read: " + why;
            return false;
        }
        record.start = *pos;
    }
    return true;
}

std::string MovePlace(std::size_t ply, Side side, bool blackFirst) {
    const std::size_t number = (ply + (blackFirst ? 1 : 0)) / 2 + 1;
    return "move " + std::to_string(number) + " (" + (side == Side::User ? "White" : "Black") + ")";
}

}  // namespace

std::string PdnGameText::Tag(const std::string& name) const {
    for (const auto& [key, value] : tags)
        if (key == name) return value;
    return {};
}

std::optional<std::vector<int>> WrittenSquares(const std::string& move) {
    std::vector<int> squares;
    std::size_t i = 0;
    while (i < move.size()) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(move[i])));
        if (c == '-' || c == 'x' || c == ':') {
            if (i == 0 || i + 1 == move.size()) return std::nullopt;  // a cut-off move
            ++i;
            continue;
        }
        std::string square;
        if (c >= 'a' && c <= 'h' && i + 1 < move.size()) {
            square = {c, move[i + 1]};
            i += 2;
        } else {
            while (i < move.size() && std::isdigit(static_cast<unsigned char>(move[i])))
                square += move[i++];
            if (square.empty() || square.size() > 2) return std::nullopt;
        }
        const auto s = ParseSquare(square);
        if (!s) return std::nullopt;
        squares.push_back(*s);
    }
    if (squares.size() < 2 || squares.size() > MaxPathSquares) return std::nullopt;
    return squares;
}

std::optional<GameRecord> ReadPdnGame(const PdnGameText& game, std::string& error) {
    const std::string name = "game " + std::to_string(game.number);
    if (!game.fault.empty()) {
        error = name + ": " + game.fault;
        return std::nullopt;
    }
    GameRecord record;
    record.tags = game.tags;
    std::string why;
    if (!StartOf(game, record, why)) {
        error = name + " " + why;
        return std::nullopt;
    }
    record.reverseGame = game.Tag("KorvexReverse") == "1";
    record.result = NormalResult(game.terminator.empty() ? game.Tag("Result") : game.terminator);
    if (record.result.empty()) record.result = "*";

    Position pos = record.start;
    const bool blackFirst = pos.toMove == Side::Opponent;
    for (std::size_t ply = 0; ply < game.moves.size(); ++ply) {
        const std::string& text = game.moves[ply];
        const std::string where = name + ", " + MovePlace(ply, pos.toMove, blackFirst) + ": ";
        const auto squares = WrittenSquares(text);
        if (!squares) {
            error = where + Quoted(text) + " is not a move";
            return std::nullopt;
        }
        const auto move = MatchWrittenMove(pos.board, pos.toMove, *squares, why);
        if (!move) {
            error = where + Quoted(text) + " " + why;
            return std::nullopt;
        }
        ApplyMove(pos.board, *move, pos.toMove == Side::User ? 0 : 1);
        pos.toMove = pos.toMove == Side::User ? Side::Opponent : Side::User;
        record.moves.push_back(*move);
    }
    return record;
}

std::optional<std::vector<PdnGameText>> ReadPdnFile(const std::string& fileName,
                                                    std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(fileName, ec);
    if (!std::filesystem::is_regular_file(status)) {
        error = std::filesystem::exists(status) ? fileName + " is not a regular file"
                                                : fileName + ": no such file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(fileName, ec);
    if (ec || size > MaxPdnBytes) {
        error = ec ? fileName + ": cannot be read"
                   : fileName + " is larger than 16 MiB; Korvex opens game files up to 16 MiB";
        return std::nullopt;
    }
    std::ifstream in(fileName, std::ios::binary);
    // One byte more than the size asked for tells a file that grew meanwhile.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        error = fileName + ": cannot be read";
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MaxPdnBytes) {
        error = fileName + " is larger than 16 MiB; Korvex opens game files up to 16 MiB";
        return std::nullopt;
    }
    auto games = SplitPdn(text);
    if (games.empty()) {
        error = fileName + " holds no game";
        return std::nullopt;
    }
    return games;
}

std::optional<std::vector<GameRecord>> ReadPdnText(std::string_view text, std::string& error) {
    std::vector<GameRecord> records;
    for (const PdnGameText& game : SplitPdn(text)) {
        auto record = ReadPdnGame(game, error);
        if (!record) return std::nullopt;
        records.push_back(std::move(*record));
    }
    return records;
}
