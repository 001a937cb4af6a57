// The file dialogs of Open and Save As, behind a seam so tests can answer them.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>

class QWidget;

inline constexpr const char* KvxExtension = ".kvx";

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The chosen file, or an empty string when the user cancelled.
    virtual QString GetOpenFileName(QWidget* parent) = 0;
    virtual QString GetSaveFileName(QWidget* parent, const QString& suggestedPath) = 0;
    // The game chosen from a file's list of games (index), or -1 when the user cancelled.
    virtual int PickGame(QWidget* parent, const QStringList& games) = 0;
};

// The real dialogs, offering "Korvex Files (.kvx)" and "PDN Games (.pdn)".
class QtFileDialogs : public FileDialogs {
  public:
    QString GetOpenFileName(QWidget* parent) override;
    QString GetSaveFileName(QWidget* parent, const QString& suggestedPath) override;
    int PickGame(QWidget* parent, const QStringList& games) override;
};

// The dialogs the program uses: the real ones unless others are installed.
FileDialogs& TheFileDialogs();
// Installs dialogs (not owned); nullptr goes back to the real ones.
void SetFileDialogs(FileDialogs* dialogs);

// A name the user typed without an extension gets ".kvx".
QString WithKvxExtension(const QString& name);

// Test double: answers from a script (empty = cancel) and records what was asked.
class ScriptedFileDialogs : public FileDialogs {
  public:
    ScriptedFileDialogs() { SetFileDialogs(this); }
    ~ScriptedFileDialogs() override { SetFileDialogs(nullptr); }
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    void Answer(const QString& path) { m_answers.push_back(path); }
    // The next game picked (-1: cancel); with none scripted, the first game.
    void AnswerGame(int index) { m_games.push_back(index); }
    int PickGame(QWidget*, const QStringList& games) override;
    QString GetOpenFileName(QWidget*) override;
    QString GetSaveFileName(QWidget*, const QString& suggestedPath) override;

    // "open", "save:<suggested path>" or "pick:<number of games>" for each dialog shown.
    const QStringList& Shown() const { return m_shown; }

  private:
    QString Next();

    std::deque<QString> m_answers;
    std::deque<int> m_games;
    QStringList m_shown;
};
