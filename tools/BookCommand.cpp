// korvex-cli book: builds the Master's opening book from its own searches, and shows what the
// built-in book holds for a position.
#include <cstdio>
#include <cstdlib>
#include <set>

#include "CliCommands.h"
#include "CliPosition.h"
#include "engine/master/MasterBook.h"
#include "engine/master/MasterSearch.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "rules/Notation.h"

namespace {

struct BookSettings {
    int plies = 10;   // positions are searched up to this many plies from the start
    int depth = 12;   // each move is scored by a search of this depth (its reply one less)
    int margin = 10;  // moves within this of the best are followed to the next ply
    int wide = 1;     // every move of the first plies is followed (the user's replies)
    int width = 400;  // at most this many positions a ply, the least behind the best kept
    bool reverse = false;
};

// A position and how far behind the best moves the line to it fell, summed over its moves.
struct Line {
    Position pos;
    int behind = 0;
};

// Forced moves played out before a search, at most (a longer chain is searched as it stands).
constexpr int MaxForcedPlies = 40;

// The position's score for its side to move by a search of depth - 1, forced moves played out
// first: the search answers a lone move at once, without weighing it (a man given away for a
// forced capture would look even).
int ScoreOf(MasterSearch& master, Position pos, const BookSettings& s, std::uint64_t& nodes) {
    int sign = 1;
    for (int forced = 0; forced < MaxForcedPlies; ++forced) {
        const std::vector<MovePath> moves = LegalMoves(pos.board, pos.toMove);
        // A side without a move has lost the ordinary game and won the reverse one.
        if (moves.empty()) return sign * (s.reverse ? MasterWin : -MasterWin);
        if (moves.size() > 1) break;
        ApplyMove(pos.board, moves[0], pos.toMove);
        pos.toMove = Other(pos.toMove);
        sign = -sign;
    }
    MasterRequest request;
    request.board = pos.board;
    request.toMove = pos.toMove;
    request.gameType = s.reverse ? GameType::Reverse : GameType::Normal;
    request.limits.seconds = 0;
    request.limits.maxDepth = s.depth - 1;
    const MasterResult r = master.Think(request);
    nodes += r.nodes;
    return sign * r.score;
}

// Each move's score for the side to move, best first.
std::vector<BookMove> ScoreMoves(MasterSearch& master, const Position& pos, const BookSettings& s,
                                 std::uint64_t& nodes) {
    std::vector<BookMove> scored;
    for (const MovePath& m : LegalMoves(pos.board, pos.toMove)) {
        Position after{pos.board, Other(pos.toMove)};
        ApplyMove(after.board, m, pos.toMove);
        scored.push_back({m, -ScoreOf(master, after, s, nodes)});
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const BookMove& a, const BookMove& b) { return a.score > b.score; });
    return scored;
}

std::string BookLine(const Position& pos, const std::vector<BookMove>& moves) {
    std::string line = PositionText(pos);
    for (const BookMove& m : moves) {
        line.append(" ").append(MoveText(m.move, pos.board)).append(m.score > 0 ? " +" : " ");
        line.append(std::to_string(m.score));
    }
    return line;
}

// Ply by ply from the start: every position reached is scored, and the children of its best
// moves (all of them in the first wide plies) make the next ply. One table serves every search
// in a fixed order, so the same settings give the same book.
int Build(const BookSettings& s) {
    std::printf(
        "# The Master's opening book for the %s game: korvex-cli book build --plies %d --depth %d"
        " --margin %d --wide %d --width %d%s\n"
        "# A line per position: the position, then each move with its score in hundredths of a"
        " man for the side to move (a search of depth %d after the move), best first.\n",
        s.reverse ? "reverse" : "ordinary", s.plies, s.depth, s.margin, s.wide, s.width,
        s.reverse ? " --reverse" : "", s.depth - 1);
    MasterSearch master;
    std::set<std::string> seen;
    std::vector<Line> ply{Line{Position{InitialBoard(), Side::User}, 0}};
    std::uint64_t nodes = 0;
    std::size_t positions = 0;
    for (int p = 0; p < s.plies && !ply.empty(); ++p) {
        std::vector<Line> next;
        for (const auto& [pos, behind] : ply) {
            const auto moves = ScoreMoves(master, pos, s, nodes);
            if (moves.empty()) continue;
            std::printf("%s\n", BookLine(pos, moves).c_str());
            ++positions;
            for (const BookMove& m : moves) {
                if (p >= s.wide && m.score < moves.front().score - s.margin) break;
                Position child{pos.board, Other(pos.toMove)};
                ApplyMove(child.board, m.move, pos.toMove);
                const int lag = p < s.wide ? 0 : moves.front().score - m.score;
                if (seen.insert(PositionText(child)).second) next.push_back({child, behind + lag});
            }
        }
        // The lines that gave least away first, the order of finding them among equals.
        std::stable_sort(next.begin(), next.end(),
                         [](const Line& a, const Line& b) { return a.behind < b.behind; });
        if (next.size() > static_cast<std::size_t>(s.width))
            next.resize(static_cast<std::size_t>(s.width));
        std::fprintf(stderr, "ply %d: %zu positions, %zu in all, %llu nodes\n", p + 1, ply.size(),
                     positions, static_cast<unsigned long long>(nodes));
        std::fflush(stdout);
        ply = std::move(next);
    }
    std::printf("# %zu positions, %llu nodes searched\n", positions,
                static_cast<unsigned long long>(nodes));
    return 0;
}

int ParseBuild(const std::vector<std::string>& args) {
    BookSettings s;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--reverse") {
            s.reverse = true;
            continue;
        }
        int* target = a == "--plies"    ? &s.plies
                      : a == "--depth"  ? &s.depth
                      : a == "--margin" ? &s.margin
                      : a == "--wide"   ? &s.wide
                      : a == "--width"  ? &s.width
                                        : nullptr;
        if (!target) return CliError("unknown option '" + a + "'");
        if (i + 1 >= args.size()) return CliError(a + " needs a value");
        char* end = nullptr;
        const std::string& v = args[++i];
        const long n = std::strtol(v.c_str(), &end, 10);
        if (v.empty() || *end || n < 0 || n > 1000) return CliError(a + " must be 0 to 1000");
        *target = static_cast<int>(n);
    }
    if (s.depth < 2 || s.depth > 60) return CliError("--depth must be 2 to 60");
    return Build(s);
}

// The built-in book's moves for a position, or a word that it holds none.
int Show(const std::vector<std::string>& args) {
    bool reverse = false;
    Position pos{InitialBoard(), Side::User};
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--reverse") {
            reverse = true;
            continue;
        }
        std::string error;
        auto loaded = LoadCliPosition(args[i], error);
        if (!loaded) return CliError(error);
        pos = *loaded;
    }
    const MasterBook& book = MasterBook::BuiltIn(GameTypeOf(!reverse));
    const auto* moves = book.Find(pos.board, pos.toMove);
    std::printf("book of %zu positions\n", book.Positions());
    std::printf("%s\n", moves ? BookLine(pos, *moves).c_str() : "not in the book");
    return 0;
}

}  // namespace

int RunBook(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "build") return ParseBuild(args);
    if (!args.empty() && args[0] == "show") return Show(args);
    return CliError("book takes 'build [OPTIONS]' or 'show [POSITION] [--reverse]'");
}
