#include "MasterThink.h"

#include <algorithm>
#include <chrono>

namespace {

// The least time a search is given when making the search has used up the rest: its first
// iteration always finishes anyway.
constexpr double LeastSeconds = 0.005;

double SecondsSince(SearchStop::Clock::time_point began) {
    return std::chrono::duration<double>(SearchStop::Clock::now() - began).count();
}

}  // namespace

std::optional<std::string> MasterThinkMove(std::unique_ptr<MasterSearch>& master,
                                           const MasterThinkRequest& request, SearchStop& stop,
                                           std::uint64_t thinkId,
                                           const std::function<void(const ThinkSummary&)>& onEnd) {
    const auto began = request.asked.value_or(SearchStop::Clock::now());
    if (!master) master = std::make_unique<MasterSearch>();
    MasterRequest search;
    search.board = request.board;
    search.toMove = request.toMove;
    search.normalGame = request.normalGame;
    search.limits.seconds = std::max(request.seconds - SecondsSince(began), LeastSeconds);
    search.history = request.history;
    search.stop = &stop;
    search.threads = request.threads;
    const MasterResult result = master->Think(search);
    const bool cancelled = stop.CancelRequested();
    if (onEnd) {
        ThinkSummary summary;
        summary.thinkId = thinkId;
        summary.depth = result.depth;
        summary.ended = stop.StopReason();
        summary.peakMemory = master->TableBytes();
        summary.memoryCap = master->TableBytes();
        summary.milliseconds = static_cast<std::int64_t>(SecondsSince(began) * 1000);
        onEnd(summary);
    }
    if (cancelled) return std::nullopt;
    return result.move ? PathToString(*result.move) : std::string();
}
