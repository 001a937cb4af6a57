// The document: owns the one board and the game played on it for the whole run, and reads and
// writes saved games.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "app/FileDialogs.h"
#include "game/Game.h"
#include "rules/Board.h"

class QWidget;

class CKorvexDoc {
    Q_DECLARE_TR_FUNCTIONS(CKorvexDoc)

  public:
    // Starts on the initial position. The document is never "modified": nothing asks to save.
    // dialogs: where a file of several games has one picked.
    explicit CKorvexDoc(FileDialogs& dialogs = DesktopFileDialogs());

    Board* GetBoard() { return &m_board; }
    const Board& GetBoardRef() const { return m_board; }
    CGame& GetGame() { return m_game; }

    const QString& GetPathName() const { return m_pathName; }
    void SetPathName(const QString& path) { m_pathName = path; }
    // New: the document loses its file name; the board keeps its position.
    void OnNewDocument() {
        m_pathName.clear();
        m_pdnTags.clear();
    }

    // The saved game: the 33 bytes of the board as they stand.
    QByteArray Serialize() const;
    // Reads and checks a saved game (.kvx: a position; .pdn: a whole game, picked from the file's
    // games when it holds several) and starts it. Only a sound file reaches the board; on refusal
    // (or when no game is picked) error names the file and says what is wrong, and the game is
    // untouched. parent owns the game picker.
    bool LoadFile(const QString& path, QString& error, QWidget* parent = nullptr);
    // Writes through a temporary file renamed into place, so a failed save leaves any earlier file
    // whole: a .pdn file gets the whole game, any other the position. On failure error names
    // the file.
    bool SaveFile(const QString& path, QString& error) const;

  private:
    bool LoadPdn(const QString& path, QString& error, QWidget* parent);

    FileDialogs& m_dialogs;
    Board m_board;
    CGame m_game{m_board};
    QString m_pathName;
    // The tags of the game opened from a PDN file, written again when it is saved.
    std::vector<std::pair<std::string, std::string>> m_pdnTags;
};
