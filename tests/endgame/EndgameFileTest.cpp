// Tables on disk: written and read back, resumed per material, and a damaged or cut file
// refused with a message naming it, never trusted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "endgame/EndgameBuild.h"
#include "endgame/EndgameFile.h"
#include "endgame/EndgameTables.h"
#include "rules/Notation.h"

namespace endgame {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh three-piece set of normal tables in a directory of its own, built by
// SetUp and removed by TearDown, so files damaged or deleted by one test never reach another.
class TablesOnDisk : public testing::Test {
  public:
    void SetUp() override {
        // The process id and the test's name go into the path, so two runs or two tests at once
        // never share a directory.
        dir_ = fs::temp_directory_path() /
               ("korvex-endgame-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from an earlier run with the same path are cleared first, or Build would take
        // them as already solved and skip them.
        fs::remove_all(dir_);
        Build();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Build resumes from what the directory already holds; the tests below show it solving only
    // missing or refused materials. The TableSet is local and dropped, so only the files and the
    // report matter.
    BuildReport Build() {
        BuildOptions options;
        options.pieces = 3;
        options.directory = dir_.string();
        TableSet set;
        return BuildGame(GameType::Normal, options, set);
    }
    // For example, "0201" gives dir_/normal-0201.egt.
    fs::path File(const char* code) const {
        return dir_ / ("normal-" + std::string(code) + ".egt");
    }

    // Flips bit 0x40 of the byte at offset `at` in place, leaving the size unchanged, so only a
    // check of the contents can notice it.
    void Damage(const fs::path& file, std::uintmax_t at) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(static_cast<std::streamoff>(at));
        const char byte = static_cast<char>(f.get() ^ 0x40);
        f.seekp(static_cast<std::streamoff>(at));
        f.put(byte);
    }

    fs::path dir_;
};

TEST_F(TablesOnDisk, AreReadBackWhole) {
    const LoadReport report = LoadFromDisk(dir_.string(), 3);
    EXPECT_EQ(report.pieces[0], 3);
    // pieces[0] counts the normal game and pieces[1] the reverse one.
    EXPECT_EQ(report.pieces[1], 0);  // the reverse game was not built
    EXPECT_TRUE(report.messages.empty());
    std::vector<std::uint8_t> values;
    std::string error;
    ASSERT_EQ(ReadTable(File("0201").string(), {0, 2, 0, 1}, GameType::Normal, values, error),
              ReadStatus::Ok);
    EXPECT_EQ(values.size(), TableSize({0, 2, 0, 1}));
}

TEST_F(TablesOnDisk, ProbeAnswersForEitherSideToMove) {
    LoadFromDisk(dir_.string(), 3);
    ASSERT_GE(Pieces(GameType::Normal), 3);
    const auto probe = [](const char* text) {
        std::string error;
        const auto pos = ParsePosition(text, error);
        return Probe(pos->board, pos->toMove, GameType::Normal);
    };
    EXPECT_EQ(probe("W:WKc1:BKd2"), (TableValue{Outcome::Win, 1}));
    EXPECT_EQ(probe("B:WKe3:BKd2"), (TableValue{Outcome::Win, 1}));
    EXPECT_EQ(probe("W:Wb6:BKh2"), (TableValue{Outcome::Loss, 2}));
    EXPECT_EQ(probe("B:WKa7:Bg3"), (TableValue{Outcome::Loss, 2}));
    // A position the tables cover gets a value, here the default TableValue, while a finished game
    // below gets none at all.
    EXPECT_EQ(probe("W:WKc1:BKf8"), (TableValue{}));
    EXPECT_FALSE(probe("W:WKc1:B"));  // the game is over
}

TEST_F(TablesOnDisk, CountWhatALoadWouldFind) {
    // The count is capped by the last argument: with 5 it finds the three built, with 2 it stops
    // at 2. Removing the single file 1101 drops the count to 2.
    EXPECT_EQ(PiecesOnDisk(dir_.string(), GameType::Normal, 5), 3);
    EXPECT_EQ(PiecesOnDisk(dir_.string(), GameType::Normal, 2), 2);
    EXPECT_EQ(PiecesOnDisk(dir_.string(), GameType::Reverse, 5), 0);
    fs::remove(File("1101"));
    EXPECT_EQ(PiecesOnDisk(dir_.string(), GameType::Normal, 5), 2);
}

TEST_F(TablesOnDisk, ResumeSolvesOnlyWhatIsMissing) {
    fs::remove(File("0201"));
    const BuildReport report = Build();
    EXPECT_TRUE(report.complete);
    // Removing 0201 alone makes the build solve it together with its mirror 0102, so both table
    // sizes are counted.
    EXPECT_EQ(report.solved, TableSize({0, 2, 0, 1}) + TableSize({0, 1, 0, 2}));
    EXPECT_TRUE(fs::exists(File("0201")));
}

TEST_F(TablesOnDisk, DamagedOrCutFilesAreRefused) {
    // Each entry names the damage, applies it to a file, and gives the word the refusal message
    // must contain.
    struct Harm {
        const char* what;
        void (*harm)(TablesOnDisk&, const fs::path&);
        const char* message;
    };
    const Harm harms[] = {
        {"a flipped byte in the values",
         [](TablesOnDisk& t, const fs::path& f) { t.Damage(f, fs::file_size(f) - 20); },
         "checksum"},
        {"a flipped byte in the header",
         [](TablesOnDisk& t, const fs::path& f) { t.Damage(f, 17); }, "header"},
        {"cut short",
         [](TablesOnDisk&, const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); },
         "cut short"},
        {"empty", [](TablesOnDisk&, const fs::path& f) { fs::resize_file(f, 0); }, "cut short"},
    };
    for (const Harm& h : harms) {
        SCOPED_TRACE(h.what);
        // Each harm starts from a complete set, since the build restores whatever the previous
        // entry damaged.
        Build();
        h.harm(*this, File("1101"));
        const LoadReport report = LoadFromDisk(dir_.string(), 3);
        // 1101 is a three-piece material, so refusing it leaves the normal tables usable only up
        // to two pieces.
        EXPECT_EQ(report.pieces[0], 2);
        ASSERT_EQ(report.messages.size(), 1u);
        EXPECT_NE(report.messages[0].find("normal-1101.egt"), std::string::npos);
        EXPECT_NE(report.messages[0].find(h.message), std::string::npos) << report.messages[0];
        EXPECT_NE(report.messages[0].find("ignored"), std::string::npos);
        // The build finds it too and solves that material again.
        const BuildReport rebuilt = Build();
        EXPECT_TRUE(rebuilt.complete);
        EXPECT_EQ(rebuilt.messages.size(), 1u);
        EXPECT_EQ(LoadFromDisk(dir_.string(), 3).pieces[0], 3);
    }
}

TEST_F(TablesOnDisk, AFileUnderAnotherNameIsRefused) {
    // The bytes of 0201 under the name 0102: reading them against material {0, 1, 0, 2} must
    // report Damaged and hand back no values.
    fs::copy_file(File("0201"), File("0102"), fs::copy_options::overwrite_existing);
    std::vector<std::uint8_t> values;
    std::string error;
    EXPECT_EQ(ReadTable(File("0102").string(), {0, 1, 0, 2}, GameType::Normal, values, error),
              ReadStatus::Damaged);
    EXPECT_TRUE(values.empty());
}

}  // namespace
}  // namespace endgame
