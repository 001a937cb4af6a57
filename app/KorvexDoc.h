// The document: owns the one board and the game played on it for the whole run, and reads and
// writes saved games.
#pragma once

#include <QByteArray>
#include <QString>

#include "game/Game.h"
#include "rules/Board.h"

class CKorvexDoc {
  public:
    // Starts on the initial position. The document is never "modified": nothing asks to save.
    CKorvexDoc();

    Board* GetBoard() { return &m_board; }
    const Board& GetBoardRef() const { return m_board; }
    CGame& GetGame() { return m_game; }

    const QString& GetPathName() const { return m_pathName; }
    void SetPathName(const QString& path) { m_pathName = path; }
    // New: the document loses its file name; the board keeps its position.
    void OnNewDocument() { m_pathName.clear(); }

    // The saved game: the 33 bytes of the board as they stand.
    QByteArray Serialize() const;
    // Reads and checks a saved game and starts a new game on it. Only a sound file reaches the
    // board; on refusal error names the file and says what is wrong, and the game is untouched.
    bool LoadFile(const QString& path, QString& error);
    // Writes through a temporary file renamed into place, so a failed save leaves any earlier file
    // whole. On failure error names the file.
    bool SaveFile(const QString& path, QString& error) const;

  private:
    Board m_board;
    CGame m_game{m_board};
    QString m_pathName;
};
