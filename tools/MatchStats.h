// A match's tally from the first engine's view, the Elo difference it implies, and the games
// written as PDN.
#pragma once

#include <map>
#include <string>

struct MatchTally {
    int wins = 0, draws = 0, losses = 0;

    // code: W (white won), B (black won) or D. Returns "A wins", "B wins" or "draw".
    const char* Add(bool aWhite, char code);
    int Games() const { return wins + draws + losses; }
    double Score() const;         // 0..1
    std::string Summary() const;  // "W-D-L 12-3-1"
    // W-D-L, score, Elo difference and its 95 % interval.
    std::string Report() const;
};

// Elo difference for a score share p (0 < p < 1).
double EloOf(double p);

// Games by index as the workers wrote them (index, result code, reason, moves), as PDN.
bool WriteMatchPdn(const std::string& file, const std::map<int, std::string>& lines,
                   const std::string& a, const std::string& b, bool reverse);

// The quiet positions of the games (no capture for the side to move), past the opening, each
// with the game's result for white (1, 0.5, 0): the material `korvex-cli tune` fits to.
bool WritePositions(const std::string& file, const std::map<int, std::string>& lines,
                    int skipPlies);
