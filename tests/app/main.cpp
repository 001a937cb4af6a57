// The application's tests run headless, with settings and temporary files in a scratch folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/ButtonOrder.h"
#include "view/KorvexView.h"

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recent-file list must not touch the real user's settings.
    QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", scratch.filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", scratch.path().toUtf8());
    qputenv("TMPDIR", scratch.path().toUtf8());
    QApplication app(argc, argv);
    UseAcceptFirstButtonOrder();
    KorvexView::SetAnimationSpeed(0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
