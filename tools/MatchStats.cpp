#include "MatchStats.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/master/MasterNode.h"
#include "record/PdnWrite.h"
#include "rules/MakeMove.h"
#include "rules/Notation.h"

const char* MatchTally::Add(bool aWhite, char code) {
    if (code == 'D') {
        ++draws;
        return "draw";
    }
    if ((code == 'W') == aWhite) {
        ++wins;
        return "A wins";
    }
    ++losses;
    return "B wins";
}

double MatchTally::Score() const {
    return Games() ? (wins + 0.5 * draws) / Games() : 0.5;
}

std::string MatchTally::Summary() const {
    return "W-D-L " + std::to_string(wins) + "-" + std::to_string(draws) + "-" +
           std::to_string(losses);
}

double EloOf(double p) {
    return -400.0 * std::log10(1.0 / p - 1.0);
}

namespace {

std::string EloText(double p) {
    if (p <= 0) return "-inf";
    if (p >= 1) return "+inf";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%+.0f", EloOf(p));
    return buf;
}

}  // namespace

std::string MatchTally::Report() const {
    const int n = Games();
    const double p = Score();
    // The interval of the mean score per game, from the games' own spread.
    double var = 0;
    if (n > 0)
        var = (wins * (1 - p) * (1 - p) + draws * (0.5 - p) * (0.5 - p) + losses * p * p) / n;
    const double half = n > 0 ? 1.96 * std::sqrt(var / n) : 0.5;
    char buf[256];
    std::snprintf(buf, sizeof buf, "%s  score %.1f/%d = %.1f %%  Elo %s  95 %% interval [%s, %s]",
                  Summary().c_str(), wins + 0.5 * draws, n, 100 * p, EloText(p).c_str(),
                  EloText(p - half).c_str(), EloText(p + half).c_str());
    return buf;
}

bool WriteMatchPdn(const std::string& file, const std::map<int, std::string>& lines,
                   const std::string& a, const std::string& b, bool reverse) {
    std::ofstream out(file);
    for (const auto& [index, line] : lines) {
        std::istringstream in(line);
        int number = 0;
        std::string code, reason, move;
        in >> number >> code >> reason;
        const bool aWhite = index % 2 == 0;
        GameRecord game;
        game.SetTag("Event", "korvex-cli match");
        game.SetTag("Round", std::to_string(index + 1));
        game.SetTag("White", aWhite ? a : b);
        game.SetTag("Black", aWhite ? b : a);
        game.type = reverse ? GameType::Reverse : GameType::Normal;
        game.result = code == "W" ? "1-0" : code == "B" ? "0-1" : "1/2-1/2";
        while (in >> move)
            if (const auto path = ParseMoveText(move)) game.moves.push_back(*path);
        out << WritePdn(game) << '\n';
    }
    return static_cast<bool>(out);
}

bool WritePositions(const std::string& file, const std::map<int, std::string>& lines,
                    int skipPlies) {
    std::ofstream out(file);
    for (const auto& [index, line] : lines) {
        std::istringstream in(line);
        int number = 0;
        std::string code, reason, move;
        in >> number >> code >> reason;
        const char* white = code == "W" ? "1" : code == "B" ? "0" : "0.5";
        Position pos{InitialBoard(), Side::User};
        for (int ply = 0; in >> move; ++ply) {
            const auto path = ParseMoveText(move);
            if (!path) break;
            if (ply >= skipPlies && !CanCapture(PieceSetsOf(pos.board), pos.toMove))
                out << PositionText(pos) << ' ' << white << '\n';
            ApplyMove(pos.board, *path, pos.toMove);
            pos.toMove = Other(pos.toMove);
        }
    }
    return static_cast<bool>(out);
}
