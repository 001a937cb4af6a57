// The document: owns the one board and the game played on it for the whole run, and reads and
// writes saved games.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/FileDialogs.h"
#include "app/GameFiles.h"
#include "game/Game.h"
#include "record/GameRecord.h"
#include "rules/Board.h"

class QWidget;

class KorvexDoc {
    Q_DECLARE_TR_FUNCTIONS(KorvexDoc)

  public:
    // Starts on the initial position. The document is never "modified": nothing asks to save.
    // dialogs: where a file of several games has one picked.
    explicit KorvexDoc(FileDialogs& dialogs = DesktopFileDialogs());

    Board* GetBoard() { return &m_board; }
    const Board& GetBoardRef() const { return m_board; }
    CGame& GetGame() { return m_game; }

    // The file the game on the board was read from or last saved to; empty once another game
    // has begun (New Game, Open, Paste, setup), so Save asks where instead of writing over it.
    QString GetPathName() const { return GameIsFromFile() ? m_pathName : QString(); }
    // The game now on the board belongs to path (read from it or saved there).
    void SetPathName(const QString& path);
    // The game differs from what its file holds (moves played or taken back since it was read or
    // saved); false for a game of no file.
    bool IsModified() const;
    bool GameIsFromFile() const {
        return !m_pathName.isEmpty() && m_fileGame == m_game.GameNumber();
    }
    // New: the document loses its file name; the board keeps its position.
    void OnNewDocument();
    // Who plays, for the White and Black tags of a game played here.
    void SetPlayerNames(std::function<PlayerNames()> names) { m_names = std::move(names); }

    // The saved game: the 33 bytes of the board as they stand.
    QByteArray Serialize() const;
    // Reads and checks a saved game (.kvx: a position; .pdn: a whole game, picked from the file's
    // games when it holds several) and starts it. Only a sound file reaches the board; on refusal
    // error names the file and says what is wrong, and the game is untouched; a cancelled
    // choice of game leaves error empty. parent owns the game picker.
    bool LoadFile(const QString& path, QString& error, QWidget* parent = nullptr);

    enum class SaveMode { Replace, Append };
    // What writing the game over the PDN file at path would lose (other games, another game,
    // moves the game no longer has, comments), as a phrase for the question; empty when nothing
    // would be lost. The game it was read from is replaced in place, the file's other games kept.
    QString SaveWouldLose(const QString& path) const;
    // Writes through a temporary file renamed into place, so a failed save leaves any earlier file
    // whole: a .pdn file gets the whole game (in place of the game it was read from, at the end
    // with Append, else alone), any other the position. On failure error names the file.
    bool SaveFile(const QString& path, QString& error, SaveMode mode = SaveMode::Replace);
    // The game as a record, as Save would write it.
    GameRecord Record() const;

  private:
    bool LoadPdn(const QString& path, QString& error, QWidget* parent);
    // The text of the file at path when it is still as this game's file was read or written.
    std::optional<std::string> OwnFileText(const QString& path) const;
    // What Save would write to the file now: the PDN game, or the position's bytes.
    std::string SavedForm() const;
    // Remembers the file and where the game stands in it.
    void Remember(const std::string& text, std::size_t begin, std::size_t end);

    FileDialogs& m_dialogs;
    Board m_board;
    CGame m_game{m_board};
    QString m_pathName;
    std::function<PlayerNames()> m_names;
    // The game (CGame::GameNumber) the file name belongs to.
    std::uint64_t m_fileGame = 0;
    // The record of that game as read from or last written to its file: its tags and notes are
    // written again. Empty for a position (.kvx) and a game played here.
    std::optional<GameRecord> m_fileRecord;
    // Where the game stands in its PDN file, and the file's digest then.
    std::size_t m_fileBegin = 0;
    std::size_t m_fileEnd = 0;
    QByteArray m_fileDigest;
    // SavedForm() when the game was last read or saved.
    std::string m_savedForm;
};
