#include "app/KorvexDoc.h"

#include <QFile>
#include <QSaveFile>
#include <string>

#include "rules/BoardFile.h"

CKorvexDoc::CKorvexDoc() : m_board(InitialBoard()) {}

QByteArray CKorvexDoc::Serialize() const {
    return QByteArray(reinterpret_cast<const char*>(m_board.data()),
                      static_cast<qsizetype>(m_board.size()));
}

bool CKorvexDoc::LoadFile(const QString& path, QString& error) {
    std::string why;
    const auto board = ReadBoardFile(QFile::encodeName(path).toStdString(), why);
    if (!board) {
        error = QString::fromStdString(why);
        return false;
    }
    m_game.NewGameOn(*board);
    return true;
}

bool CKorvexDoc::SaveFile(const QString& path, QString& error) const {
    QSaveFile file(path);
    const QByteArray bytes = Serialize();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QString("Cannot save the game to %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
