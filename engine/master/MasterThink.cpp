/*
 * Answers one think for the Master level. It tries the opening book first. Only when the book has
 * no move does it build the search, once, and search for the time that remains. Time is counted
 * from when the move was asked. onEnd hears the depth, the stop reason and the table size before
 * the answer returns. A cancelled think returns nothing, even when a move was found.
 */
#include "engine/master/MasterThink.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "engine/master/MasterBook.h"

namespace {

// The least time a search is given when making the search has used up the rest: its first
// iteration always finishes anyway.
constexpr double LeastSeconds = 0.005;

double SecondsSince(SearchStop::Clock::time_point began) {
    return std::chrono::duration<double>(SearchStop::Clock::now() - began).count();
}

// The opening book's move for the request, if it holds the position.
std::optional<MovePath> FromBook(const MasterThinkRequest& request) {
    if (!request.useBook) return std::nullopt;
    // A set bookDraw makes the book's choice among equal moves repeatable.
    const std::uint64_t draw = request.bookDraw.value_or(std::random_device{}());
    return MasterBookMove(request.board, request.toMove, request.normalGame, draw);
}

}  // namespace

std::optional<std::string> MasterThinkMove(std::unique_ptr<MasterSearch>& master,
                                           const MasterThinkRequest& request, SearchStop& stop,
                                           std::uint64_t thinkId,
                                           const std::function<void(const ThinkSummary&)>& onEnd) {
    const auto began = request.asked.value_or(SearchStop::Clock::now());
    const std::optional<MovePath> book = FromBook(request);
    // Created only when a search will run, so a book answer never waits for the table to be built.
    if (!master && !book) master = std::make_unique<MasterSearch>();
    MasterRequest search;
    search.board = request.board;
    search.toMove = request.toMove;
    search.normalGame = request.normalGame;
    // What is left of the request's time: asked 1.0 s with 0.3 s gone gives 0.7 s; with 1.2 s gone
    // it gives LeastSeconds.
    search.limits.seconds = std::max(request.seconds - SecondsSince(began), LeastSeconds);
    search.history = request.history;
    search.stop = &stop;
    search.threads = request.threads;
    // A book answer reports depth 0 and zeros elsewhere.
    const MasterResult result = book ? MasterResult{book, 0, 0, 0, {}} : master->Think(search);
    // Read before onEnd runs, so the return value reflects the cancel state at the moment the
    // think ended.
    const bool cancelled = stop.CancelRequested();
    if (onEnd) {
        ThinkSummary summary;
        summary.thinkId = thinkId;
        summary.depth = result.depth;
        summary.ended = book ? SearchStop::Reason::None : stop.StopReason();
        // Zero when no search has ever been made.
        summary.peakMemory = master ? master->TableBytes() : 0;
        summary.memoryCap = summary.peakMemory;
        summary.milliseconds = static_cast<std::int64_t>(SecondsSince(began) * 1000);
        onEnd(summary);
    }
    if (cancelled) return std::nullopt;
    // An empty string stands for no move.
    return result.move ? PathToString(*result.move) : std::string();
}
