// korvex-cli analyse: the game review on the command line, a line per move, and the game
// annotated as PDN.
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "CliCommands.h"
#include "CliPosition.h"
#include "analysis/GameReview.h"
#include "analysis/ReviewText.h"
#include "engine/master/MasterSearch.h"
#include "record/PdnWrite.h"
#include "rules/DrawRules.h"

namespace {

// Parsed options for analyse; the budget starts as the default review seconds with depth 0.
struct AnalyseArguments {
    std::string game;
    AnalysisBudget budget{ReviewDefaultSeconds, 0};
    std::optional<std::string> write;
    int threads = 1;
};

// Returns an exit status to stop with on a bad argument, or nullopt once the arguments are
// complete; each valued option takes the next argument, and a bare argument is the game, allowed
// once.
std::optional<int> ParseAnalyseArguments(const std::vector<std::string>& args,
                                         AnalyseArguments& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue =
            a == "--time" || a == "--write" || a == "--threads" || a == "--depth";
        // Checked before the ++i below, so an option given last never reads past the end.
        if (takesValue && i + 1 >= args.size()) return CliError(a + " needs a value");
        if (a == "--time") {
            const std::string& v = args[++i];
            std::size_t used = 0;
            double t = 0;
            try {
                t = std::stod(v, &used);
            } catch (const std::exception&) {
                // stod throws on text with no number or out of range; setting used to 0 makes the
                // check below reject it.
                used = 0;
            }
            // The used count rejects trailing text such as "5s", and the negated range test also
            // rejects NaN.
            if (used != v.size() || !(t >= 0.01 && t <= 600))
                return CliError("--time must be 0.01 to 600 seconds");
            out.budget.seconds = t;
        } else if (a == "--write") {
            out.write = args[++i];
        } else if (a == "--depth") {
            // Plies in place of the clock: the same marks on any machine.
            const std::string& v = args[++i];
            const int n = std::atoi(v.c_str());
            // The round trip through to_string rejects "07", "+5", "12x" and an empty value, which
            // atoi reads as 0.
            if (std::to_string(n) != v || n < 1 || n > 60)
                return CliError("--depth must be 1 to 60");
            // Depth replaces the whole budget, but a later --time still sets its seconds: "--depth
            // 8 --time 2" leaves seconds 2 and depth 8.
            out.budget = AnalysisBudget{0, n};
        } else if (a == "--threads") {
            const std::string& v = args[++i];
            const int n = std::atoi(v.c_str());
            if (std::to_string(n) != v || n < 1 || n > MasterMaxThreads)
                return CliError("--threads must be 1 to " + std::to_string(MasterMaxThreads));
            out.threads = n;
        } else if (a.starts_with("--")) {
            return CliError("unknown option '" + a + "'");
        } else if (!out.game.empty()) {
            return CliError("analyse takes one FILE.pdn[#N]");
        } else {
            out.game = a;
        }
    }
    if (out.game.empty()) return CliError("analyse needs FILE.pdn[#N]");
    return std::nullopt;
}

void PrintMove(const GameRecord& record, const GameReview& review, std::size_t i) {
    const ReviewedMove& m = review.moves[i];
    const Position before = record.PositionAfter(i);
    const bool white = m.mover == Side::User;
    // Numbered in pairs from White's move, as the move list and PDN number them.
    const std::size_t offset = record.start.toMove == Side::User ? 0 : 1;
    // With the other side to move first, offset is 1: move 0 prints "1..." and move 1, the user's,
    // prints "2.".
    const std::string number = std::to_string((i + offset) / 2 + 1) + (white ? "." : "...");
    const std::string best = m.best ? MoveText(*m.best, before.board) : "-";
    char line[160];
    std::snprintf(line, sizeof line, "%-6s %-12s %7s %7s  best %-12s %s", number.c_str(),
                  MoveText(m.played, before.board).c_str(), ScoreText(review.positions[i]).c_str(),
                  ScoreText(review.positions[i + 1]).c_str(), best.c_str(),
                  MarkText(m.mark).c_str());
    std::string text = line;
    // Strips the padding left at the end when the mark text is empty.
    text.erase(text.find_last_not_of(' ') + 1);
    std::printf("%s\n", text.c_str());
}

}  // namespace

int RunAnalyse(const std::vector<std::string>& args) {
    AnalyseArguments a;
    if (auto status = ParseAnalyseArguments(args, a)) return *status;
    std::string error;
    auto record = LoadCliGame(a.game, error);
    if (!record) return CliError(error);
    // A game that ends near the tables reaches them within a review.
    if (MaterialOf(record->Final().board).Pieces() <= 10) LoadEndgameTables(false, record->type);
    MasterAnalyst analyst(a.threads);
    SearchStop stop;
    const ReviewGameInput input{record->start, record->moves, record->type};
    const auto review = ReviewGame(input, a.budget, stop, analyst);
    if (!review) return CliError("the review was cancelled");
    for (std::size_t i = 0; i < review->moves.size(); ++i) PrintMove(*record, *review, i);
    // The review holds one more position than moves, so the last is the score after the final
    // move.
    std::printf("final %s\n", ScoreText(review->positions.back()).c_str());
    if (a.write) {
        AnnotateRecord(*record, *review);
        std::ofstream out(*a.write, std::ios::binary);
        out << WritePdn(*record);
        out.close();
        // Checked after close, so a file that failed to open or to write is reported.
        if (!out) return CliError("cannot write " + *a.write);
    }
    return 0;
}
