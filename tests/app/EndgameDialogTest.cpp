// Options > Endgame Tables: the build runs on its own thread, fills the folder it is given, is
// published to the Master when complete, and stops at Cancel with what it has kept.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/EndgameDialog.h"
#include "endgame/EndgameTables.h"

namespace {

TEST(EndgameDialog, BuildsTheTablesAndHandsThemToTheMaster) {
    QTemporaryDir dir;
    EndgameDialog dialog(nullptr, 3, dir.path().toStdString());
    QSignalSpy ended(&dialog, &EndgameDialog::BuildEnded);
    dialog.StartBuild();
    ASSERT_TRUE(ended.wait(120000));
    EXPECT_TRUE(ended.takeFirst().at(0).toBool());
    EXPECT_FALSE(dialog.Building());
    EXPECT_FALSE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_GE(endgame::Pieces(GameType::Normal), 3);
    EXPECT_GE(endgame::Pieces(GameType::Reverse), 3);
}

TEST(EndgameDialog, CancelStopsTheBuild) {
    QTemporaryDir dir;
    EndgameDialog dialog(nullptr, 5, dir.path().toStdString());
    QSignalSpy ended(&dialog, &EndgameDialog::BuildEnded);
    dialog.StartBuild();
    EXPECT_TRUE(dialog.Building());
    dialog.CancelBuild();
    ASSERT_TRUE(ended.wait(120000));
    EXPECT_FALSE(ended.takeFirst().at(0).toBool());
    EXPECT_FALSE(dialog.Building());
}

}  // namespace
