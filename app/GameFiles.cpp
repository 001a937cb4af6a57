/*
 * Converts between the model's CGame and a GameRecord for PDN files, and makes the titles the
 * picker shows for a file's games. RecordOfGame writes the tags, the start position, the moves,
 * the type and the result. It carries the opened record's notes over the moves the two games still
 * share, and adds a comment for a draw by a rule. LoadRecordIntoGame goes the other way and puts
 * the game type back when the load is refused. Results are written by board colour: the user is
 * White when UserRed is true.
 */
#include "app/GameFiles.h"

#include <QDate>
#include <QFileInfo>

#include "game/BoardSides.h"

namespace {

// The result by the board's colours: the user may play either.
std::string ResultText(const CGame& game) {
    // A result is written only while the last position is shown; looking back at an earlier move
    // gives "*".
    const bool lastShown = game.Shown() + 1 == game.History().size();
    if (!lastShown) return "*";
    const bool userWhite = game.UserRed();
    switch (game.Result().outcome) {
        case Outcome::UserWon:
            return userWhite ? "1-0" : "0-1";
        case Outcome::UserLost:
            return userWhite ? "0-1" : "1-0";
        case Outcome::Drawn:
            return "1/2-1/2";
        case Outcome::None:
            break;
    }
    return "*";
}

// Any other text, such as "*" or an empty result, gives Outcome::None.
Outcome OutcomeOf(const std::string& result) {
    if (result == "1-0") return Outcome::UserWon;
    if (result == "0-1") return Outcome::UserLost;
    if (result == "1/2-1/2") return Outcome::Drawn;
    return Outcome::None;
}

// The number of the move made by the last of `plies` half-moves, counted in pairs from White.
int MoveNumberOf(std::size_t plies, bool blackFirst) {
    // Example: three plies from White give (3+1)/2 = 2. One ply with Black first counts as two and
    // gives 1. Zero plies give 0.
    const std::size_t ply = plies + (blackFirst ? 1 : 0);  // counted as if White began
    return static_cast<int>((ply + 1) / 2);
}

// How many of the first moves two games share.
std::size_t SharedMoves(const GameRecord& a, const GameRecord& b) {
    // Games with different starts share no moves, whatever their move lists hold.
    if (a.start.board != b.start.board || a.start.toMove != b.start.toMove) return 0;
    std::size_t n = 0;
    while (n < a.moves.size() && n < b.moves.size() && a.moves[n] == b.moves[n]) ++n;
    return n;
}

}  // namespace

bool IsPdnPath(const QString& path) {
    return QFileInfo(path).suffix().compare("pdn", Qt::CaseInsensitive) == 0;
}

std::string DrawComment(DrawRule rule, int moveNumber) {
    return std::string("{Drawn by the rules: ") + DrawRuleText(rule) + " (move " +
           std::to_string(moveNumber) + ")}";
}

GameRecord RecordOfGame(const CGame& game, const GameRecord* opened, const PlayerNames& names) {
    GameRecord record;
    const bool userWhite = game.UserRed();
    if (opened) {
        record.tags = opened->tags;
    } else {
        record.SetTag("Event", "Korvex game");
        record.SetTag("Date", QDate::currentDate().toString("yyyy.MM.dd").toStdString());
        record.SetTag("White", userWhite ? names.user : names.opponent);
        record.SetTag("Black", userWhite ? names.opponent : names.user);
    }
    const auto& history = game.History();
    if (history.empty()) {  // arranging: the position so far, the first to move by its colour
        const Side first = game.HumanFirst() ? Side::User : Side::Opponent;
        record.start =
            Position{ArrangedBoard(game.Position(), userWhite), BoardSide(first, userWhite)};
        return record;
    }
    // The history's first entry is the start and each later entry is one move. A move whose text
    // PathFromString cannot read is left out of the record.
    record.start = BoardPosition(history.front());
    for (std::size_t i = 1; i < history.size(); ++i) {
        MovePath path;
        if (PathFromString(BoardMove(history[i]), path)) record.moves.push_back(path);
    }
    record.type = game.Type();
    record.result = ResultText(game);
    if (opened) {
        // A note stays with the moves it was written after while they are still the game's.
        const std::size_t shared = SharedMoves(*opened, record);
        const bool sameStart = opened->start.board == record.start.board &&
                               opened->start.toMove == record.start.toMove;
        // Without this check, a note placed before the first move (i = 0) would be copied onto a
        // different start. Example: the opened game a, b, c has notes after moves 2 and 3, and the
        // game now plays a, b, d. Shared is 2, so the note after b stays and the note after c is
        // dropped.
        if (sameStart)
            for (std::size_t i = 0; i <= shared; ++i)
                if (!opened->NoteAfter(i).empty()) record.AddNote(i, opened->NoteAfter(i));
    }
    const GameResult& result = game.Result();
    if (record.result == "1/2-1/2" && result.reason == EndReason::ByRule) {
        const bool blackFirst = record.start.toMove == Side::Opponent;
        const std::string comment =
            DrawComment(result.rule, MoveNumberOf(record.moves.size(), blackFirst));
        // The comment is added only once, so a reopened game whose last note already holds it does
        // not get a second copy.
        if (record.NoteAfter(record.moves.size()).find(comment) == std::string::npos)
            record.AddNote(record.moves.size(), comment);
    }
    return record;
}

bool LoadRecordIntoGame(CGame& game, const GameRecord& record) {
    std::vector<std::string> moves;
    for (const MovePath& m : record.moves) moves.push_back(PathToString(m));
    const Side first = record.start.toMove;
    const GameType typeBefore = game.Type();
    // The record's type is set before LoadGame, so the load runs under that type. A refused load
    // puts the earlier type back.
    game.SetType(record.type);
    if (game.LoadGame(record.start.board, first, moves, OutcomeOf(record.result))) return true;
    game.SetType(typeBefore);
    return false;
}

QString GameTitle(const PdnGameText& game) {
    const auto tag = [&](const char* name) {
        const std::string value = game.Tag(name);
        return QString::fromStdString(value.empty() ? "?" : value);
    };
    // The terminator after the moves takes precedence over the Result tag; with neither, the title
    // shows "*". A missing tag shows "?".
    QString result = QString::fromStdString(
        game.terminator.empty() ? game.Tag("Result") : NormalResult(game.terminator));
    if (result.isEmpty()) result = "*";
    return QString("%1. %2 - %3, %4, %5, %6")
        .arg(game.number)
        .arg(tag("White"), tag("Black"), tag("Event"), tag("Date"), result);
}
