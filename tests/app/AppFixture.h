// A whole application (document, game window, frame) started as the program starts it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "app/KorvexApp.h"
#include "app/KorvexDoc.h"
#include "app/MainFrame.h"
#include "rules/Notation.h"
#include "tests/support/AppDoubles.h"
#include "tests/support/ClipboardDouble.h"
#include "tests/support/MessageBoxDoubles.h"
#include "tests/support/SoundDoubles.h"
#include "view/KorvexView.h"

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QSettings("Korvex", "Korvex").clear();
        ASSERT_TRUE(m_dir.isValid());
        m_app = MakeApp();
        ASSERT_TRUE(m_app->InitInstance({}));
    }
    // An application built with the test's doubles, as the program builds its own.
    std::unique_ptr<KorvexApp> MakeApp() {
        AppSeams seams;
        seams.window.boxes = &m_boxes;
        seams.window.sounds = &m_sounds;
        seams.clipboard = &m_clipboard;
        seams.window.timeLimitDriver = [this](TimeLimitDlg& dlg) {
            if (m_timeLimitDriver) m_timeLimitDriver(dlg);
        };
        seams.fileDialogs = &m_dialogs;
        seams.desktopOpener = m_opener.Opener();
        seams.unfinishedGame = m_unfinishedGame;
        return std::make_unique<KorvexApp>(seams);
    }

    Board& board() { return *m_app->GetDocument()->GetBoard(); }
    KorvexView& view() { return *m_app->GetView(); }
    CGame& game() { return m_app->GetDocument()->GetGame(); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    static Board Fixture(const char* text) {
        std::string error;
        auto position = ParsePosition(text, error);
        EXPECT_TRUE(position) << error;
        return position ? position->board : Board{};
    }
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir m_dir;
    RecordingSoundPlayer m_sounds;
    ScriptedMessageBoxes m_boxes;
    ScriptedFileDialogs m_dialogs;
    MemoryClipboard m_clipboard;
    RecordingDesktopOpener m_opener;
    // Plays the user in the Time Limit dialog; none leaves it open, which cancels it.
    TimeLimitDlgDriver m_timeLimitDriver;
    // Where the application keeps an unfinished game; none unless a test sets it.
    QString m_unfinishedGame;
    std::unique_ptr<KorvexApp> m_app;
};
