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
};

// The real dialogs, offering "Korvex Files (.kvx)".
class QtFileDialogs : public FileDialogs {
  public:
    QString GetOpenFileName(QWidget* parent) override;
    QString GetSaveFileName(QWidget* parent, const QString& suggestedPath) override;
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
    QString GetOpenFileName(QWidget*) override;
    QString GetSaveFileName(QWidget*, const QString& suggestedPath) override;

    // "open" or "save:<suggested path>" for each dialog shown, in order.
    const QStringList& Shown() const { return m_shown; }

  private:
    QString Next();

    std::deque<QString> m_answers;
    QStringList m_shown;
};
