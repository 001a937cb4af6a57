// korvex-cli openings: the lines of the first plies from the start that the Master finds
// balanced, one per line, for the match command's opening file.
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "CliCommands.h"
#include "engine/master/MasterSearch.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "rules/Notation.h"

namespace {

struct Line {
    std::vector<MovePath> moves;
    std::vector<Board> before;
    Position end;
};

void Lines(const Position& pos, int plies, Line& line, std::vector<Line>& out) {
    if (plies == 0) {
        line.end = pos;
        out.push_back(line);
        return;
    }
    for (const MovePath& m : LegalMoves(pos.board, pos.toMove)) {
        Position next = pos;
        ApplyMove(next.board, m, pos.toMove);
        next.toMove = pos.toMove == Side::User ? Side::Opponent : Side::User;
        line.moves.push_back(m);
        line.before.push_back(pos.board);
        Lines(next, plies - 1, line, out);
        line.moves.pop_back();
        line.before.pop_back();
    }
}

}  // namespace

// openings [PLIES [DEPTH [MARGIN]]]: defaults 4 plies, depth 10, within 15 hundredths of a man.
int RunOpenings(const std::vector<std::string>& args) {
    int numbers[3] = {4, 10, 15};
    if (args.size() > 3) return CliError("openings takes PLIES DEPTH MARGIN");
    for (std::size_t i = 0; i < args.size(); ++i) {
        char* end = nullptr;
        const long n = std::strtol(args[i].c_str(), &end, 10);
        if (args[i].empty() || *end || n < 0 || n > 100)
            return CliError("'" + args[i] + "' is no count");
        numbers[i] = static_cast<int>(n);
    }
    std::vector<Line> lines;
    Line line;
    Lines(Position{InitialBoard(), Side::User}, numbers[0], line, lines);
    MasterSearch master(std::size_t{16} << 20);
    for (const Line& l : lines) {
        MasterRequest request;
        request.board = l.end.board;
        request.toMove = l.end.toMove;
        request.limits.seconds = 0;
        request.limits.maxDepth = numbers[1];
        const MasterResult r = master.Think(request);
        // Scores are for the side to move; the line's balance is judged for white.
        const int forWhite = l.end.toMove == Side::User ? r.score : -r.score;
        if (!r.move || std::abs(forWhite) > numbers[2]) continue;
        std::string text;
        for (std::size_t k = 0; k < l.moves.size(); ++k) {
            if (k) text += ' ';
            text += MoveText(l.moves[k], l.before[k]);
        }
        std::printf("%-28s # %+d\n", text.c_str(), forWhite);
        std::fflush(stdout);
    }
    return 0;
}
