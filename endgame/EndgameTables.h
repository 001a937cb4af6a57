// The endgame tables: every position of up to 5 pieces (6 as an option) solved by this program's
// own retrograde analysis, for the ordinary and the reverse game. What the computer player asks.
//
// A probe answers the result for the side to move and the distance to conversion: the plies
// until the winner makes (or forces) the capture or promotion that keeps the win, or until the
// game ends (0 when the side to move has no move). A winner that keeps choosing the move whose
// reply is a loss one ply shorter converts; each conversion starts the draw counts afresh.
// Wins that the draw rules would turn into draws by their move counts read as draws, with the
// counts assumed to start at the probed position: see EndgameSolver.h for the limits and the
// approximations.
//
// The tables come either from disk (`korvex-cli endgame build` writes them to
// DefaultDirectory()) or, up to 4 pieces, from a solve in memory of a few seconds. Probing is
// safe from any thread at any time: until a set of tables is published it answers nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/Generate.h"
#include "rules/Side.h"

namespace endgame {

enum class Outcome : std::uint8_t { Win, Draw, Loss };  // for the side to move

// Where a game type's figures stand in the arrays kept for both types.
constexpr int TableSlot(GameType type) {
    return IsNormal(type) ? 0 : 1;
}

struct TableValue {
    Outcome outcome = Outcome::Draw;
    int plies = 0;  // to conversion or the end of the game; 0 for a draw
    bool operator==(const TableValue&) const = default;
};

// The value of a position, or nothing when no loaded table holds it (too many pieces, tables
// not loaded yet, a side without pieces to move against, an impossible placement). Allocates
// nothing and takes no lock.
std::optional<TableValue> Probe(const Board& board, Side toMove, GameType type);
std::optional<TableValue> Probe(std::uint32_t userMen, std::uint32_t userKings,
                                std::uint32_t oppMen, std::uint32_t oppKings, Side toMove,
                                GameType type);

// Every position of up to this many pieces can be probed (0 when no tables are loaded).
int Pieces(GameType type);

// $XDG_DATA_HOME/korvex/endgame, else ~/.local/share/korvex/endgame.
std::string DefaultDirectory();

struct LoadReport {
    int pieces[2] = {0, 0};             // complete up to, for the ordinary and the reverse game
    std::vector<std::string> messages;  // one line per damaged file, which is left unused
    int PiecesOf(GameType type) const { return pieces[TableSlot(type)]; }
};
// Reads the tables of up to maxPieces pieces found in dir, checking every checksum; a damaged
// or truncated file is reported and ignored. Publishes what it read together with the tables
// already published (a table it could not read stays as it was). 5 pieces take about 150 MB of
// memory a game type: `game`, when given, loads that one only.
LoadReport LoadFromDisk(const std::string& dir, int maxPieces = 5,
                        std::optional<GameType> game = std::nullopt);

// Solves every position of up to `pieces` pieces in memory, of `game` or else of both games, and
// publishes the result together with the tables already there (the ordinary game first, as soon
// as it is solved).
void SolveInMemory(int pieces, std::optional<GameType> game = std::nullopt);
// SolveInMemory(4): a few seconds on one core a game, meant for a background thread when no
// table is on disk. Only the first call of a run for a game solves it; any later one returns at
// once.
void SolveSmallInMemory(std::optional<GameType> game = std::nullopt);

// On this thread: loads the tables in dir (of `game` only, when given) and then, when solveSmall
// and they hold fewer than 4 pieces (of that game), solves up to 4 in memory (of that game).
// loaded, if set, hears what was read before the solving starts.
LoadReport Prepare(bool solveSmall, std::optional<GameType> game = std::nullopt,
                   const std::function<void(const LoadReport&)>& loaded = {},
                   const std::string& dir = DefaultDirectory());

}  // namespace endgame
