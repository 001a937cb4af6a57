#include "app/KorvexDoc.h"

#include <QFile>
#include <QSaveFile>
#include <string>

#include "app/GameFiles.h"
#include "platform/Translation.h"
#include "record/PdnWrite.h"
#include "rules/BoardFile.h"

CKorvexDoc::CKorvexDoc(FileDialogs& dialogs) : m_dialogs(dialogs), m_board(InitialBoard()) {}

QByteArray CKorvexDoc::Serialize() const {
    return QByteArray(reinterpret_cast<const char*>(m_board.data()),
                      static_cast<qsizetype>(m_board.size()));
}

bool CKorvexDoc::LoadFile(const QString& path, QString& error, QWidget* parent) {
    if (IsPdnPath(path)) return LoadPdn(path, error, parent);
    Phrase why;
    const auto board = ReadBoardFile(QFile::encodeName(path).toStdString(), why);
    if (!board) {
        error = Translated(why);
        return false;
    }
    m_game.NewGameOn(*board);
    m_pdnTags.clear();
    return true;
}

bool CKorvexDoc::LoadPdn(const QString& path, QString& error, QWidget* parent) {
    Phrase why;
    const auto games = ReadPdnFile(QFile::encodeName(path).toStdString(), why);
    if (!games) {
        error = Translated(why);
        return false;
    }
    std::size_t chosen = 0;
    if (games->size() > 1) {
        QStringList titles;
        for (const PdnGameText& game : *games) titles << GameTitle(game);
        const int picked = m_dialogs.PickGame(parent, titles);
        if (picked < 0 || picked >= titles.size()) {
            error = tr("No game of %1 was opened.").arg(path);
            return false;
        }
        chosen = static_cast<std::size_t>(picked);
    }
    const auto record = ReadPdnGame((*games)[chosen], why);
    if (!record) {
        error = tr("Korvex cannot open %1: %2").arg(path, Translated(why));
        return false;
    }
    if (!LoadRecordIntoGame(m_game, *record)) {
        error = tr("Korvex cannot open %1: a move is not legal here").arg(path);
        return false;
    }
    m_pdnTags = record->tags;
    return true;
}

bool CKorvexDoc::SaveFile(const QString& path, QString& error) const {
    QSaveFile file(path);
    const QByteArray bytes =
        IsPdnPath(path) ? QByteArray::fromStdString(WritePdn(RecordOfGame(m_game, m_pdnTags)))
                        : Serialize();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = tr("Cannot save the game to %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
