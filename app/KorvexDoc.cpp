/*
 * Holds the game behind the window and the file it came from, and saves it back without harming
 * the rest of that file. LoadFile reads a board file or a PDN file, asking which game to take when
 * a PDN file holds several. For PDN it remembers the chosen game's byte range and a SHA-256 of the
 * whole text. OwnFileText returns the file's text only while the path and digest still match.
 * SaveWouldLose and SaveFile then use it to replace just that game in place; otherwise they report
 * what would be lost, or append. SetPathName snapshots the saved form that IsModified compares
 * against.
 */
#include "app/KorvexDoc.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <string>

#include "platform/Translation.h"
#include "record/PdnWrite.h"
#include "rules/BoardFile.h"

namespace {

// Hashes the whole file text; a matching digest is what lets a later save trust the remembered
// byte range.
QByteArray Digest(const std::string& text) {
    return QCryptographicHash::hash(
        QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
        QCryptographicHash::Sha256);
}

std::string LocalName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The file's text, empty when there is no file; nothing when it cannot be read.
std::optional<std::string> ExistingText(const QString& path) {
    // A missing file reads as empty text, so a new path counts as an empty file rather than a read
    // failure.
    if (!QFileInfo::exists(path)) return std::string();
    Phrase why;
    return ReadPdnBytes(LocalName(path), why);
}

}  // namespace

KorvexDoc::KorvexDoc(FileDialogs& dialogs) : m_dialogs(dialogs), m_board(InitialBoard()) {}

void KorvexDoc::SetPathName(const QString& path) {
    m_pathName = path;
    // The snapshot taken here is the baseline for IsModified, so call this only once the game
    // matches what is on disk.
    m_savedForm = SavedForm();
}

bool KorvexDoc::IsModified() const {
    return GameIsFromFile() && SavedForm() != m_savedForm;
}

std::string KorvexDoc::SavedForm() const {
    // A non-PDN path compares the raw board bytes, so for a board file only the position counts
    // toward being modified.
    if (!IsPdnPath(m_pathName)) return Serialize().toStdString();
    return WritePdn(Record());
}

void KorvexDoc::OnNewDocument() {
    m_pathName.clear();
    m_fileGame = 0;
    // With the record gone, Record no longer carries the file's tags and notes into the new game.
    m_fileRecord.reset();
}

QByteArray KorvexDoc::Serialize() const {
    return QByteArray(reinterpret_cast<const char*>(m_board.data()),
                      static_cast<qsizetype>(m_board.size()));
}

bool KorvexDoc::LoadFile(const QString& path, QString& error, QWidget* parent) {
    if (IsPdnPath(path)) return LoadPdn(path, error, parent);
    Phrase why;
    const auto board = ReadBoardFile(LocalName(path), why);
    if (!board) {
        error = Translated(why);
        return false;
    }
    m_game.NewGameOn(*board);
    m_fileRecord.reset();
    m_fileGame = m_game.GameNumber();
    // No digest for a board file, so OwnFileText yields nothing and a later PDN save to this path
    // never splices.
    m_fileDigest.clear();
    return true;
}

bool KorvexDoc::LoadPdn(const QString& path, QString& error, QWidget* parent) {
    Phrase why;
    const auto text = ReadPdnBytes(LocalName(path), why);
    const auto games = text ? PdnGamesOf(*text, LocalName(path), why) : std::nullopt;
    if (!games) {
        error = Translated(why);
        return false;
    }
    // A file with one game skips the picker and takes game 0.
    std::size_t chosen = 0;
    if (games->size() > 1) {
        QStringList titles;
        for (const PdnGameText& game : *games) titles << GameTitle(game);
        const int picked = m_dialogs.PickGame(parent, titles);
        if (picked < 0 || picked >= titles.size()) {
            // An empty error is how OpenDocumentFile tells a cancelled choice from a failure.
            error.clear();  // the user changed their mind: nothing to say
            return false;
        }
        chosen = static_cast<std::size_t>(picked);
    }
    const PdnGameText& game = (*games)[chosen];
    const auto record = ReadPdnGame(game, why);
    if (!record) {
        error = tr("Korvex cannot open %1: %2").arg(path, Translated(why));
        return false;
    }
    if (!LoadRecordIntoGame(m_game, *record)) {
        error = tr("Korvex cannot open %1: a move is not legal here").arg(path);
        return false;
    }
    m_fileRecord = *record;
    m_fileGame = m_game.GameNumber();
    // The range is of the chosen game within the whole text, so a save can splice it out again.
    Remember(*text, game.begin, game.end);
    return true;
}

void KorvexDoc::Remember(const std::string& text, std::size_t begin, std::size_t end) {
    m_fileBegin = begin;
    m_fileEnd = end;
    m_fileDigest = Digest(text);
}

std::optional<std::string> KorvexDoc::OwnFileText(const QString& path) const {
    if (!GameIsFromFile() || m_fileDigest.isEmpty() ||
        QFileInfo(path).absoluteFilePath() != QFileInfo(m_pathName).absoluteFilePath())
        return std::nullopt;
    auto text = ExistingText(path);
    // If the text changed since it was read or saved, or is now shorter than the remembered end,
    // no splice is attempted.
    if (!text || Digest(*text) != m_fileDigest || m_fileEnd > text->size()) return std::nullopt;
    return text;
}

GameRecord KorvexDoc::Record() const {
    PlayerNames names{"?", "?"};
    if (m_names) names = m_names();
    return RecordOfGame(m_game, GameIsFromFile() && m_fileRecord ? &*m_fileRecord : nullptr, names);
}

QString KorvexDoc::SaveWouldLose(const QString& path) const {
    if (!IsPdnPath(path) || !QFileInfo::exists(path)) return {};
    const auto text = ExistingText(path);
    if (!text) return tr("a file Korvex cannot read");
    if (!LooksLikeText(*text)) return tr("data that is not a game");
    std::vector<PdnGameText> games = SplitPdn(*text);
    std::size_t others = 0;
    // When the file is unchanged, only the game at the remembered offset is weighed and the others
    // are kept. Otherwise every game but one counts as lost: a file of three games reports "other
    // games: 2".
    if (const auto own = OwnFileText(path)) {
        // Only the game read from the file is replaced; the others stay where they are.
        std::erase_if(games, [&](const PdnGameText& g) { return g.begin != m_fileBegin; });
    } else {
        others = games.empty() ? 0 : games.size() - 1;
        if (games.empty() && text->find_first_not_of(" \t\r\n") != std::string::npos)
            return tr("text that is not a game");
    }
    QStringList lost;
    if (others > 0) lost << tr("other games: %1").arg(others);
    if (!games.empty()) {
        std::string why;
        const auto theirs = ReadPdnGame(games.front(), why);
        const GameRecord ours = Record();
        if (!theirs) {
            lost << tr("a game Korvex cannot read");
        } else {
            const bool sameStart = theirs->start.board == ours.start.board &&
                                   theirs->start.toMove == ours.start.toMove;
            // Their moves must be a prefix of ours: their 10 against our 12 with the same first 10
            // loses nothing.
            bool prefix = sameStart && theirs->moves.size() <= ours.moves.size();
            for (std::size_t i = 0; prefix && i < theirs->moves.size(); ++i)
                prefix = theirs->moves[i] == ours.moves[i];
            bool notesKept = true;
            // Each of their notes must appear within our note after the same move, or the comments
            // count as lost.
            for (std::size_t i = 0; prefix && i < theirs->notes.size(); ++i)
                if (ours.NoteAfter(i).find(theirs->notes[i]) == std::string::npos)
                    notesKept = false;
            if (!prefix)
                lost << tr("a game with other moves");
            else if (!notesKept)
                lost << tr("comments or variations");
        }
    }
    return lost.join(tr(", "));
}

bool KorvexDoc::SaveFile(const QString& path, QString& error, SaveMode mode) {
    const auto fail = [&](const QString& why) {
        error = tr("Cannot save the game to %1: %2").arg(path, why);
        return false;
    };
    if (!IsPdnPath(path)) {
        QSaveFile file(path);
        const QByteArray bytes = Serialize();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return fail(file.errorString());
        m_fileGame = m_game.GameNumber();
        m_fileRecord.reset();
        m_fileDigest.clear();
        SetPathName(path);
        return true;
    }
    const GameRecord record = Record();
    std::string game = WritePdn(record);
    while (!game.empty() && game.back() == '\n') game.pop_back();
    std::string text;
    std::size_t begin = 0;
    if (mode == SaveMode::Append) {
        const auto existing = ExistingText(path);
        if (!existing) return fail(tr("the file there cannot be read"));
        text = *existing;
        // Trailing whitespace is trimmed, then one blank line separates the games: 100 bytes left
        // after trimming gives begin 102.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        if (!text.empty()) text += "\n\n";
        begin = text.size();
        text += game + "\n";
    } else if (const auto own = OwnFileText(path)) {
        text = own->substr(0, m_fileBegin);
        begin = text.size();
        text += game + own->substr(m_fileEnd);
        if (m_fileEnd == own->size()) text += "\n";
    } else {
        // Neither appending nor the file as read: the file holds only this game.
        text = game + "\n";
    }
    QSaveFile file(path);
    const auto bytes = QByteArray::fromStdString(text);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(file.errorString());
    m_fileGame = m_game.GameNumber();
    m_fileRecord = record;
    // The new range excludes the final newline, so the next save splices this very game again.
    Remember(text, begin, begin + game.size());
    SetPathName(path);
    return true;
}
