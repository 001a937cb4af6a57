// The Master (level 8) as the thinking thread runs it: for either side, under the thread's
// cancel, move-now and a time limit counted from the request, the answer as a path string.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ThinkReport.h"
#include "engine/master/MasterHistory.h"
#include "engine/master/MasterSearch.h"
#include "rules/Board.h"
#include "rules/Generate.h"

struct MasterThinkRequest {
    Board board{};
    Side toMove = Side::Opponent;
    bool normalGame = true;
    double seconds = MasterDefaultSeconds;   // the whole think, counted from `asked`
    const MasterHistory* history = nullptr;  // the game so far; may be null
    // When the move was asked for; unset: when the think begins.
    std::optional<SearchStop::Clock::time_point> asked;
    int threads = 1;  // searching threads
    // The opening book answers the positions it holds at once; bookDraw picks among its equal
    // moves (unset: a fresh random number).
    bool useBook = true;
    std::optional<std::uint64_t> bookDraw;
};

// master is made on the first call that searches (its table takes a moment) and kept for the
// next thinks. The move as a path string (empty: no move), or nothing when the think was
// cancelled. A move from the opening book comes without a search (its summary's depth 0).
// onEnd, when set, hears how the think ended.
std::optional<std::string> MasterThinkMove(std::unique_ptr<MasterSearch>& master,
                                           const MasterThinkRequest& request, SearchStop& stop,
                                           std::uint64_t thinkId,
                                           const std::function<void(const ThinkSummary&)>& onEnd);
