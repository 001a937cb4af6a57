#include "EndgameDemand.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace endgame {
namespace {

std::mutex& OptionsMutex() {
    static auto* const mutex = new std::mutex;
    return *mutex;
}
// Left alive through the exit: a loader in the background may still read it then.
DemandOptions& Options() {
    static auto* const options = new DemandOptions;
    return *options;
}

std::atomic<bool> OnDemand{false};
std::atomic<bool> WantedGames[2] = {false, false};

std::atomic<bool>& WantedFlag(GameType type) {
    return WantedGames[TableSlot(type)];
}

}  // namespace

void LoadOnDemand(DemandOptions options) {
    const std::lock_guard lock(OptionsMutex());
    Options() = std::move(options);
    for (auto& wanted : WantedGames) wanted = false;
    OnDemand = true;
}

bool Want(GameType type) {
    if (!OnDemand.load(std::memory_order_acquire) || WantedFlag(type).load()) return false;
    if (WantedFlag(type).exchange(true)) return false;
    DemandOptions options;
    {
        const std::lock_guard lock(OptionsMutex());
        options = Options();
    }
    // Detached: the tables outlive the run, and nothing of the loader is left for the exit to
    // tear down.
    std::thread([type, options = std::move(options)] {
        Prepare(
            options.solveSmall, type,
            [&](const LoadReport& report) {
                if (options.loaded) options.loaded(type, report);
            },
            options.directory);
    }).detach();
    return true;
}

bool Wanted(GameType type) {
    return !OnDemand.load(std::memory_order_acquire) || WantedFlag(type).load();
}

LoadReport ReloadWanted(const std::string& dir, int maxPieces) {
    const bool normal = Wanted(GameType::Normal), reverse = Wanted(GameType::Reverse);
    if (normal && reverse) return LoadFromDisk(dir, maxPieces);
    if (normal || reverse)
        return LoadFromDisk(dir, maxPieces, normal ? GameType::Normal : GameType::Reverse);
    return {};
}

}  // namespace endgame
