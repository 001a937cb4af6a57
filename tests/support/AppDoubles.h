// Test doubles for the program's file dialogs and the desktop's file viewer.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>

#include "app/DesktopOpener.h"
#include "app/FileDialogs.h"

// Test double: answers from a script (empty = cancel) and records what was asked.
class ScriptedFileDialogs : public FileDialogs {
  public:
    ScriptedFileDialogs() = default;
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

// Test double: records the files it was asked to open, and says a viewer started unless told
// otherwise.
class RecordingDesktopOpener {
  public:
    RecordingDesktopOpener() = default;
    RecordingDesktopOpener(const RecordingDesktopOpener&) = delete;
    RecordingDesktopOpener& operator=(const RecordingDesktopOpener&) = delete;
    const QStringList& Opened() const { return m_opened; }
    // false: no viewer can be started on this desktop.
    void SetViewerStarts(bool starts) { m_viewerStarts = starts; }
    // The opener to build the window with; it records into this object.
    DesktopOpener Opener() {
        return [this](const QString& path) {
            m_opened << path;
            return m_viewerStarts;
        };
    }

  private:
    QStringList m_opened;
    bool m_viewerStarts = true;
};
