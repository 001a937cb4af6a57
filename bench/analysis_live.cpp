// How quickly the live analysis follows the board: the time from a new position to the first
// report on it (the think under way cancelled, the new one's first iteration done), and the
// time Stop waits for the think to end; then the review of a game of 60 plies played by the
// Master against itself, at the review's default time a position.
// Usage: korvex_analysis_bench [THINK_MS [REVIEW_SECONDS]]   (how long each position is thought
// on before the next is shown, default 300; the review's time a position, default 0.5; 0 skips
// the review)
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "analysis/GameReview.h"
#include "analysis/LiveAnalysis.h"
#include "rules/MakeMove.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<Position> Positions() {
    std::vector<Position> all;
    std::ifstream in(KORVEX_ENGINE_POSITIONS);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::string error;
        if (const auto p = ParsePosition(line, error)) all.push_back(*p);
    }
    return all;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void PrintFigures(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s median %7.2f ms  max %7.2f ms  (%zu)\n", what, ms[ms.size() / 2], ms.back(),
                ms.size());
}

// The first report of a generation, waited for.
class FirstReports {
  public:
    void Heard(std::uint64_t generation) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (generation > m_last) {
            m_last = generation;
            m_at = Clock::now();
            m_changed.notify_all();
        }
    }
    Clock::time_point WaitFor(std::uint64_t generation) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_last >= generation; });
        return m_at;
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_last = 0;
    Clock::time_point m_at;
};

void LiveFigures(const std::vector<Position>& positions, int thinkMs) {
    FirstReports reports;
    LiveAnalysis live([&](std::uint64_t g, const Analysis&) { reports.Heard(g); });
    std::vector<double> restart, stop;
    std::uint64_t generation = 0;
    // The first think makes the Master's table: not a restart.
    live.Show(positions.front(), GameType::Normal, ++generation);
    reports.WaitFor(generation);
    for (const Position& p : positions) {
        std::this_thread::sleep_for(std::chrono::milliseconds(thinkMs));
        const auto shown = Clock::now();
        live.Show(p, GameType::Normal, ++generation);
        restart.push_back(Ms(reports.WaitFor(generation) - shown));
    }
    for (const Position& p : positions) {
        live.Show(p, GameType::Normal, ++generation);
        reports.WaitFor(generation);
        std::this_thread::sleep_for(std::chrono::milliseconds(thinkMs));
        const auto asked = Clock::now();
        live.Stop();
        stop.push_back(Ms(Clock::now() - asked));
    }
    PrintFigures("new position to first report", restart);
    PrintFigures("Stop to the think's end", stop);
}

// 60 plies of the Master against itself at a tenth of a second, then their review.
void ReviewFigures(double seconds) {
    MasterAnalyst player;
    SearchStop stop;
    ReviewGameInput game{Position{InitialBoard(), Side::User}, {}, GameType::Normal};
    Position p = game.start;
    for (int ply = 0; ply < 60; ++ply) {
        const auto a = player.Analyse(p, GameType::Normal, AnalysisBudget{0.1, 0}, stop);
        if (!a || a->line.empty()) break;
        game.moves.push_back(a->line.front());
        ApplyMove(p.board, a->line.front(), p.toMove);
        p.toMove = p.toMove == Side::User ? Side::Opponent : Side::User;
    }
    MasterAnalyst analyst;
    const auto began = Clock::now();
    const auto review = ReviewGame(game, AnalysisBudget{seconds, 0}, stop, analyst);
    const double took = Ms(Clock::now() - began) / 1000;
    int marked = 0;
    for (const ReviewedMove& m : review->moves) marked += m.mark != MoveMark::None ? 1 : 0;
    std::printf("review of %zu plies at %.2f s: %.1f s, %d moves marked\n", game.moves.size(),
                seconds, took, marked);
}

}  // namespace

int main(int argc, char** argv) {
    const int thinkMs = argc > 1 ? std::atoi(argv[1]) : 300;
    const double reviewSeconds = argc > 2 ? std::atof(argv[2]) : ReviewDefaultSeconds;
    const auto positions = Positions();
    if (positions.empty()) {
        std::fprintf(stderr, "no positions in %s\n", KORVEX_ENGINE_POSITIONS);
        return 2;
    }
    LiveFigures(positions, std::max(thinkMs, 1));
    if (reviewSeconds > 0) ReviewFigures(reviewSeconds);
    return 0;
}
