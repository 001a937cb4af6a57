/*
 * Turns game texts cut from a PDN file into checked game records, and reads and screens the file
 * itself. ReadPdnFile reads the bytes under the size cap. PdnGamesOf rejects binary data, splits
 * the text, and rejects text that is not written as games. ReadPdnGame then takes each game's
 * start from its GameType and FEN tags and replays its moves one by one, matching each written
 * move to a legal one. Errors come back as Phrases naming the game, the move and the side, and the
 * std::string overloads give their English text.
 */
#include "PdnRead.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "MoveMatch.h"
#include "rules/MakeMove.h"

namespace {

// The names of the game types the federation's PDN pages number.
Phrase GameTypeName(const std::string& number) {
    struct Known {
        const char* number;
        Phrase name;
    };
    static const Known known[] = {
        {"20", KORVEX_TR_NOOP("PdnRead", "international draughts")},
        {"21", KORVEX_TR_NOOP("PdnRead", "English draughts")},
        {"22", KORVEX_TR_NOOP("PdnRead", "Italian draughts")},
        {"23", KORVEX_TR_NOOP("PdnRead", "American pool checkers")},
        {"24", KORVEX_TR_NOOP("PdnRead", "Spanish draughts")},
        {"26", KORVEX_TR_NOOP("PdnRead", "Brazilian draughts")},
        {"27", KORVEX_TR_NOOP("PdnRead", "Canadian draughts")},
        {"28", KORVEX_TR_NOOP("PdnRead", "Portuguese draughts")},
        {"29", KORVEX_TR_NOOP("PdnRead", "Czech draughts")},
        {"30", KORVEX_TR_NOOP("PdnRead", "Turkish draughts")},
        {"31", KORVEX_TR_NOOP("PdnRead", "Thai draughts")},
        {"40", KORVEX_TR_NOOP("PdnRead", "Frisian draughts")},
    };
    // A number outside the table, the empty one included, gets the generic name.
    for (const Known& k : known)
        if (number == k.number) return k.name;
    return KORVEX_TR_NOOP("PdnRead", "another kind of draughts");
}

// Where a game starts: its FEN tag, or the initial position with White to move.
bool StartOf(const PdnGameText& game, GameRecord& record, Phrase& error) {
    const std::string type = game.Tag("GameType");
    if (!type.empty()) {
        std::size_t digits = 0;
        // Only the leading digits count: "25" followed by anything gives "25", while a type
        // written without a number gives an empty one, which is reported with the whole tag text.
        while (digits < type.size() && std::isdigit(static_cast<unsigned char>(type[digits])))
            ++digits;
        const std::string number = type.substr(0, digits);
        if (number != "25") {
            error = KORVEX_TR_NOOP("PdnRead",
                                   "game %1 is %2, GameType %3; Korvex plays GameType 25 only")
                        .Arg(game.number)
                        .Arg(GameTypeName(number))
                        .Arg(number.empty() ? type : number);
            return false;
        }
    }
    const std::string fen = game.Tag("FEN");
    if (!fen.empty()) {
        Phrase why;
        auto pos = ParsePosition(fen, why);
        // A FEN that parses but that the rules cannot play from fails the same way, with why
        // telling which.
        if (pos && !IsPlayablePosition(*pos, why)) pos.reset();
        if (!pos) {
            error = KORVEX_TR_NOOP("PdnRead", "game %1 has a FEN tag Korvex cannot read: %2")
                        .Arg(game.number)
                        .Arg(why);
            return false;
        }
        record.start = *pos;
    }
    return true;
}

Phrase MovePlace(std::size_t ply, Side side, bool blackFirst) {
    // Numbers moves in pairs, White's first; when Black starts, one is added. With White first,
    // plies 0, 1 and 2 give move 1 (White), move 1 (Black) and move 2 (White); with Black first,
    // plies 0 and 1 give move 1 (Black) and move 2 (White).
    const auto number = static_cast<long long>((ply + (blackFirst ? 1 : 0)) / 2 + 1);
    return (side == Side::User ? KORVEX_TR_NOOP("PdnRead", "move %1 (White)")
                               : KORVEX_TR_NOOP("PdnRead", "move %1 (Black)"))
        .Arg(number);
}

Phrase TooLarge() {
    // The caller fills %1 with the file name.
    return KORVEX_TR_NOOP("PdnRead",
                          "%1 is larger than 16 MiB; Korvex opens game files up to 16 MiB");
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
        // The separators '-', 'x' and ':' are skipped anywhere but at either end; a letter a-h
        // takes the next character with it, and otherwise one or two digits make a square. So
        // "c3e5" and "11x18" each give two squares, while "x18", "11x" or any other character
        // fails.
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
    // A single square, or a path longer than a move can hold, is not a move.
    if (squares.size() < 2 || squares.size() > MaxPathSquares) return std::nullopt;
    return squares;
}

std::optional<GameRecord> ReadPdnGame(const PdnGameText& game, Phrase& error) {
    // A game whose text was found faulty when it was cut is refused before any tag is read.
    if (!game.fault.Empty()) {
        error = KORVEX_TR_NOOP("PdnRead", "game %1: %2").Arg(game.number).Arg(game.fault);
        return std::nullopt;
    }
    GameRecord record;
    record.tags = game.tags;
    record.notes = game.notes;
    if (!StartOf(game, record, error)) return std::nullopt;
    // Only the value "1" marks a reverse game.
    record.type = game.Tag("KorvexReverse") == "1" ? GameType::Reverse : GameType::Normal;
    // The result written after the moves wins over the Result tag.
    record.result = NormalResult(game.terminator.empty() ? game.Tag("Result") : game.terminator);
    if (record.result.empty()) record.result.push_back('*');  // no result written

    Position pos = record.start;
    const bool blackFirst = pos.toMove == Side::Opponent;
    for (std::size_t ply = 0; ply < game.moves.size(); ++ply) {
        const std::string& text = game.moves[ply];
        // Worked out before the move is applied, while pos.toMove is still the side making it.
        const Phrase where = MovePlace(ply, pos.toMove, blackFirst);
        const auto squares = WrittenSquares(text);
        if (!squares) {
            error = KORVEX_TR_NOOP("PdnRead", "game %1, %2: \"%3\" is not a move")
                        .Arg(game.number)
                        .Arg(where)
                        .Arg(text);
            return std::nullopt;
        }
        Phrase why;
        // Matched in the position the earlier moves have reached, so each move is checked after
        // those before it.
        const auto move = MatchWrittenMove(pos.board, pos.toMove, *squares, why);
        if (!move) {
            error = KORVEX_TR_NOOP("PdnRead", "game %1, %2: \"%3\" %4")
                        .Arg(game.number)
                        .Arg(where)
                        .Arg(text)
                        .Arg(why);
            return std::nullopt;
        }
        ApplyMove(pos.board, *move, pos.toMove);
        pos.toMove = pos.toMove == Side::User ? Side::Opponent : Side::User;
        record.moves.push_back(*move);
    }
    return record;
}

// The std::string overloads give the error's English text.
std::optional<GameRecord> ReadPdnGame(const PdnGameText& game, std::string& error) {
    Phrase why;
    auto record = ReadPdnGame(game, why);
    if (!record) error = why.English();
    return record;
}

std::optional<std::vector<PdnGameText>> ReadPdnFile(const std::string& fileName,
                                                    std::string& error) {
    Phrase why;
    auto games = ReadPdnFile(fileName, why);
    if (!games) error = why.English();
    return games;
}

std::optional<std::string> ReadPdnBytes(const std::string& fileName, Phrase& error) {
    std::error_code ec;
    // The error_code forms do not throw; a failed status counts as not a regular file.
    const auto status = std::filesystem::status(fileName, ec);
    if (!std::filesystem::is_regular_file(status)) {
        error =
            (std::filesystem::exists(status) ? KORVEX_TR_NOOP("PdnRead", "%1 is not a regular file")
                                             : KORVEX_TR_NOOP("PdnRead", "%1: no such file"))
                .Arg(fileName);
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(fileName, ec);
    // A size that cannot be read, and a file over the cap, fail before anything is read.
    if (ec || size > MaxPdnBytes) {
        error = (ec ? KORVEX_TR_NOOP("PdnRead", "%1: cannot be read") : TooLarge()).Arg(fileName);
        return std::nullopt;
    }
    std::ifstream in(fileName, std::ios::binary);
    // One byte more than the size asked for tells a file that grew meanwhile.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short read sets only eof and fail, so only bad, a real read error, fails here.
    if (in.bad()) {
        error = KORVEX_TR_NOOP("PdnRead", "%1: cannot be read").Arg(fileName);
        return std::nullopt;
    }
    // gcount counts the bytes actually read, so a file that shrank yields only what is there.
    text.resize(static_cast<std::size_t>(in.gcount()));
    // A file at exactly the cap that grew reads one byte over it and is refused.
    if (text.size() > MaxPdnBytes) {
        error = TooLarge().Arg(fileName);
        return std::nullopt;
    }
    return text;
}

bool LooksLikeText(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Tab, line feed, carriage return and form feed are the only control bytes let through;
        // every byte from 0x80 up passes.
        if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || byte == 0x7f)
            return false;
    }
    return true;
}

bool LooksLikeGames(const std::vector<PdnGameText>& games) {
    // An empty list is not games, and one bad game rejects the whole text.
    if (games.empty()) return false;
    for (const PdnGameText& game : games)
        if (game.tags.empty() && (game.moves.empty() || !WrittenSquares(game.moves.front())))
            return false;
    return true;
}

std::optional<std::vector<PdnGameText>> ReadPdnFile(const std::string& fileName, Phrase& error) {
    const auto text = ReadPdnBytes(fileName, error);
    if (!text) return std::nullopt;
    return PdnGamesOf(*text, fileName, error);
}

std::optional<std::vector<PdnGameText>> PdnGamesOf(std::string_view text,
                                                   const std::string& fileName, Phrase& error) {
    // Binary data is refused before splitting is tried.
    if (!LooksLikeText(text)) {
        error = KORVEX_TR_NOOP("PdnRead", "%1 is not a PDN game file: it holds binary data")
                    .Arg(fileName);
        return std::nullopt;
    }
    auto games = SplitPdn(text);
    if (games.empty()) {
        error = KORVEX_TR_NOOP("PdnRead", "%1 holds no game").Arg(fileName);
        return std::nullopt;
    }
    if (!LooksLikeGames(games)) {
        error =
            KORVEX_TR_NOOP("PdnRead", "%1 is not a PDN game file: its text is not written as games")
                .Arg(fileName);
        return std::nullopt;
    }
    return games;
}

std::optional<std::vector<GameRecord>> ReadPdnText(std::string_view text, std::string& error) {
    std::vector<GameRecord> records;
    // There are no size or binary checks here; an empty text gives an empty list, and the first
    // bad game ends reading with its error.
    for (const PdnGameText& game : SplitPdn(text)) {
        auto record = ReadPdnGame(game, error);
        if (!record) return std::nullopt;
        records.push_back(std::move(*record));
    }
    return records;
}
