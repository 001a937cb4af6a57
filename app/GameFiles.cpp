#include "app/GameFiles.h"

#include <QDate>
#include <QFileInfo>

namespace {

Side SideOf(Mover m) {
    return m == Mover::User ? Side::User : Side::Opponent;
}

std::string ResultText(const CGame& game) {
    const bool lastShown = game.Shown() + 1 == game.History().size();
    if (!lastShown) return "*";
    switch (game.Result().outcome) {
        case Outcome::UserWon:
            return "1-0";  // the user plays the bottom side, White in the file
        case Outcome::UserLost:
            return "0-1";
        case Outcome::Drawn:
            return "1/2-1/2";
        case Outcome::None:
            break;
    }
    return "*";
}

Outcome OutcomeOf(const std::string& result) {
    if (result == "1-0") return Outcome::UserWon;
    if (result == "0-1") return Outcome::UserLost;
    if (result == "1/2-1/2") return Outcome::Drawn;
    return Outcome::None;
}

}  // namespace

bool IsPdnPath(const QString& path) {
    return QFileInfo(path).suffix().compare("pdn", Qt::CaseInsensitive) == 0;
}

GameRecord RecordOfGame(const CGame& game,
                        const std::vector<std::pair<std::string, std::string>>& tags) {
    GameRecord record;
    record.tags = tags;
    if (tags.empty()) {
        record.SetTag("Event", "Korvex game");
        record.SetTag("Date", QDate::currentDate().toString("yyyy.MM.dd").toStdString());
    }
    const auto& history = game.History();
    if (history.empty()) {  // arranging: the position so far
        record.start = Position{game.Position(), SideOf(game.ToMove())};
        return record;
    }
    record.start = Position{history.front().position, SideOf(history.front().toMove)};
    for (std::size_t i = 1; i < history.size(); ++i) {
        MovePath path;
        if (PathFromString(history[i].move, path)) record.moves.push_back(path);
    }
    record.reverseGame = !game.NormalGame();
    record.result = ResultText(game);
    return record;
}

bool LoadRecordIntoGame(CGame& game, const GameRecord& record) {
    std::vector<std::string> moves;
    for (const MovePath& m : record.moves) moves.push_back(PathToString(m));
    const Mover first = record.start.toMove == Side::User ? Mover::User : Mover::Opponent;
    const bool normalBefore = game.NormalGame();
    game.SetNormalGame(!record.reverseGame);
    if (game.LoadGame(record.start.board, first, moves, OutcomeOf(record.result))) return true;
    game.SetNormalGame(normalBefore);
    return false;
}

QString GameTitle(const PdnGameText& game) {
    const auto tag = [&](const char* name) {
        const std::string value = game.Tag(name);
        return QString::fromStdString(value.empty() ? "?" : value);
    };
    QString result = QString::fromStdString(
        game.terminator.empty() ? game.Tag("Result") : NormalResult(game.terminator));
    if (result.isEmpty()) result = "*";
    return QString("%1. %2 - %3, %4, %5, %6")
        .arg(game.number)
        .arg(tag("White"), tag("Black"), tag("Event"), tag("Date"), result);
}
