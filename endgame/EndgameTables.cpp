#include "EndgameTables.h"

#include <atomic>
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

#include "EndgameBuild.h"
#include "EndgameFile.h"
#include "EndgameSolver.h"
#include "rules/BoardSets.h"

namespace endgame {
namespace {

constexpr GameType Games[2] = {GameType::Normal, GameType::Reverse};

struct Loaded {
    TableSet games[2];  // by TableSlot
    int pieces[2] = {0, 0};
};

std::atomic<const Loaded*> Current{nullptr};

// Every position of up to this many pieces is in the set.
int CompleteUpTo(const TableSet& set) {
    int complete = 0;
    for (int n = 2; n <= MaxTablePieces; ++n) {
        for (const Material& m : MaterialsOf(n))
            if (!set.Find(m)) return complete;
        complete = n;
    }
    return complete;
}

// A new set takes over (shares) every table of the current one that it lacks, so that tables
// solved in memory and tables read from disk add up. Published sets stay alive for the whole
// run, through its very end: a probe may still read one that was replaced, and a loader in the
// background may publish while the program exits.
void Publish(std::unique_ptr<Loaded> tables) {
    static auto* const mutex = new std::mutex;
    const std::lock_guard lock(*mutex);
    if (const Loaded* now = Current.load()) {
        bool adds = false;
        for (int g = 0; g < 2; ++g) {
            for (int n = 2; n <= MaxTablePieces; ++n) {
                for (const Material& m : MaterialsOf(n)) {
                    const bool mine = tables->games[g].Find(m), theirs = now->games[g].Find(m);
                    if (!mine && theirs) tables->games[g].Share(m, now->games[g]);
                    adds |= mine && !theirs;
                }
            }
        }
        if (!adds) return;
    }
    for (int g = 0; g < 2; ++g) tables->pieces[g] = CompleteUpTo(tables->games[g]);
    // Every set published stays listed here, so a replaced one is still the run's, not lost.
    static auto* const published = new std::vector<const Loaded*>;
    published->push_back(tables.get());
    Current.store(tables.release(), std::memory_order_release);
}

constexpr std::uint32_t UserManRow = 0x0000000Fu;  // a user man here would have been crowned
constexpr std::uint32_t OppManRow = 0xF0000000u;

}  // namespace

std::optional<TableValue> Probe(std::uint32_t userMen, std::uint32_t userKings,
                                std::uint32_t oppMen, std::uint32_t oppKings, Side toMove,
                                GameType type) {
    const Loaded* tables = Current.load(std::memory_order_acquire);
    if (!tables) return std::nullopt;
    Pieces4 p{userMen, userKings, oppMen, oppKings};
    if ((userMen & UserManRow) || (oppMen & OppManRow)) return std::nullopt;
    if (toMove == Side::Opponent) p = Turned(p);
    const Material m = MaterialOf(p);
    if (m.Pieces() > MaxTablePieces || std::popcount(p.Occupied()) != m.Pieces())
        return std::nullopt;
    if (m.Opp() == 0) return std::nullopt;
    if (m.User() == 0) return TableValue{IsNormal(type) ? Outcome::Loss : Outcome::Win, 0};
    const std::vector<std::uint8_t>* table = tables->games[TableSlot(type)].Find(m);
    if (!table) return std::nullopt;
    const std::uint8_t v = (*table)[IndexOf(m, p)];
    if (v == DrawValue) return TableValue{};
    return TableValue{IsWin(v) ? Outcome::Win : Outcome::Loss, PliesOf(v)};
}

std::optional<TableValue> Probe(const Board& board, Side toMove, GameType type) {
    const PieceSets p = PieceSetsOf(board);
    return Probe(p.userMen, p.userKings, p.oppMen, p.oppKings, toMove, type);
}

int Pieces(GameType type) {
    const Loaded* tables = Current.load(std::memory_order_acquire);
    return tables ? tables->pieces[TableSlot(type)] : 0;
}

std::string DefaultDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (data && *data) {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (base / "korvex" / "endgame").string();
}

LoadReport LoadFromDisk(const std::string& dir, int maxPieces, std::optional<GameType> game) {
    LoadReport report;
    auto tables = std::make_unique<Loaded>();
    for (const GameType type : Games) {
        if (game && *game != type) continue;
        const int g = TableSlot(type);
        bool complete = true;
        for (int n = 2; n <= std::min(maxPieces, MaxTablePieces); ++n) {
            for (const Material& m : MaterialsOf(n)) {
                std::vector<std::uint8_t> values;
                std::string error;
                const std::string path =
                    (std::filesystem::path(dir) / TableFileName(m, type)).string();
                const ReadStatus status = ReadTable(path, m, type, values, error);
                if (status == ReadStatus::Ok)
                    tables->games[g].Put(m, std::move(values));
                else
                    complete = false;
                if (status == ReadStatus::Damaged) report.messages.push_back(error);
            }
            if (complete) tables->pieces[g] = n;
        }
        report.pieces[g] = tables->pieces[g];
    }
    Publish(std::move(tables));
    return report;
}

LoadReport Prepare(bool solveSmall, std::optional<GameType> game,
                   const std::function<void(const LoadReport&)>& loaded, const std::string& dir) {
    const LoadReport report = LoadFromDisk(dir, 5, game);
    if (loaded) loaded(report);
    const int held = game ? report.PiecesOf(*game) : std::min(report.pieces[0], report.pieces[1]);
    if (solveSmall && held < 4) SolveSmallInMemory(game);
    return report;
}

void SolveInMemory(int pieces, std::optional<GameType> game) {
    // One game at a time, the ordinary one first, each published as soon as it is solved so that
    // its probes answer before the other is done.
    BuildOptions options;
    options.pieces = pieces;
    for (const GameType type : Games) {
        if (game && *game != type) continue;
        auto tables = std::make_unique<Loaded>();
        BuildGame(type, options, tables->games[TableSlot(type)]);
        Publish(std::move(tables));
    }
}

void SolveSmallInMemory(std::optional<GameType> game) {
    static std::atomic<bool> started[2] = {false, false};
    for (const GameType type : Games)
        if ((!game || *game == type) && !started[TableSlot(type)].exchange(true))
            SolveInMemory(4, type);
}

}  // namespace endgame
