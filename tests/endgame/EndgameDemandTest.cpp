// Loading on demand: a game type's tables are read the first time that type is wanted, those of
// that type only, and never twice in a run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

#include "endgame/EndgameBuild.h"
#include "endgame/EndgameDemand.h"

namespace endgame {
namespace {

namespace fs = std::filesystem;

// What the loader reports, handed from its thread to the test's.
class Heard {
  public:
    void Add(GameType type, const LoadReport& report) {
        const std::lock_guard lock(mutex_);
        loads_.emplace_back(type, report);
        changed_.notify_all();
    }
    // Waits for the n-th load (from 1).
    std::pair<GameType, LoadReport> Load(std::size_t n) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return loads_.size() >= n; });
        return loads_[n - 1];
    }
    std::size_t Count() {
        const std::lock_guard lock(mutex_);
        return loads_.size();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::pair<GameType, LoadReport>> loads_;
};

TEST(TablesOnDemand, AreLoadedForTheWantedGameOnlyAndOnce) {
    const fs::path dir =
        fs::temp_directory_path() / ("korvex-demand-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    for (const GameType type : {GameType::Normal, GameType::Reverse}) {
        BuildOptions build;
        build.pieces = 3;
        build.directory = dir.string();
        TableSet set;
        ASSERT_TRUE(BuildGame(type, build, set).complete);
    }

    // Off until switched on: nothing is loaded behind the caller's back.
    EXPECT_FALSE(Want(GameType::Normal));
    EXPECT_TRUE(Wanted(GameType::Normal) && Wanted(GameType::Reverse));

    Heard heard;
    DemandOptions options;
    options.directory = dir.string();
    options.solveSmall = false;
    options.loaded = [&heard](GameType type, const LoadReport& report) { heard.Add(type, report); };
    LoadOnDemand(options);
    EXPECT_FALSE(Wanted(GameType::Normal) || Wanted(GameType::Reverse));

    ASSERT_TRUE(Want(GameType::Normal));
    const auto [first, read] = heard.Load(1);
    EXPECT_EQ(first, GameType::Normal);
    EXPECT_EQ(read.PiecesOf(GameType::Normal), 3);
    EXPECT_EQ(read.PiecesOf(GameType::Reverse), 0);  // its files lie there too, unread
    EXPECT_GE(Pieces(GameType::Normal), 3);
    EXPECT_FALSE(Want(GameType::Normal));
    EXPECT_TRUE(Wanted(GameType::Normal));
    EXPECT_FALSE(Wanted(GameType::Reverse));

    // A build's new tables are read again for the wanted type only.
    const LoadReport reloaded = ReloadWanted(dir.string(), 3);
    EXPECT_EQ(reloaded.PiecesOf(GameType::Normal), 3);
    EXPECT_EQ(reloaded.PiecesOf(GameType::Reverse), 0);

    ASSERT_TRUE(Want(GameType::Reverse));
    const auto [second, readReverse] = heard.Load(2);
    EXPECT_EQ(second, GameType::Reverse);
    EXPECT_EQ(readReverse.PiecesOf(GameType::Reverse), 3);
    EXPECT_EQ(readReverse.PiecesOf(GameType::Normal), 0);
    EXPECT_GE(Pieces(GameType::Reverse), 3);
    EXPECT_FALSE(Want(GameType::Reverse));
    EXPECT_FALSE(Want(GameType::Normal));
    EXPECT_EQ(heard.Count(), 2u);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace endgame
