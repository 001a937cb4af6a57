// korvex-cli pdn FILE: checks every game of a PDN file and prints each one's result and final
// position, and where the rules end a game before its record does or disagree with its result;
// the first game that fails ends the run with one line on stderr and status 2.
#include <cstdio>

#include "CliCommands.h"
#include "record/PdnRead.h"
#include "rules/DrawRules.h"

namespace {

// What the rules say of the game, or empty when they agree with the record: a game the rules
// have ended must end there with their result ("*" leaves it open); one still going on may have
// been resigned or agreed.
std::string RulesNote(const GameRecord& record) {
    const GameJudgement g =
        JudgeMoves(record.start.board, record.start.toMove, record.moves, record.type);
    if (g.judgement.verdict == Verdict::Playing) return "";
    const std::string rules = ResultOf(g.judgement.verdict);
    std::string note;
    if (g.endsAfter < record.moves.size())
        note = "over by the rules after ply " + std::to_string(g.endsAfter) + ", " +
               std::to_string(record.moves.size() - g.endsAfter) + " more recorded";
    else if (record.result != rules && record.result != "*")
        note = "the rules say";
    else
        return "";
    note += ": " + rules;
    if (g.judgement.rule != DrawRule::None)
        note += std::string(" (") + DrawRuleText(g.judgement.rule) + ", " +
                DrawRuleArticle(g.judgement.rule) + ")";
    else
        note += " (no move left)";
    if (record.result != rules && record.result != "*")
        note += "; the recorded result contradicts them";
    return note;
}

}  // namespace

int RunPdn(const std::vector<std::string>& args) {
    if (args.size() != 1) return CliError("pdn needs FILE");
    std::string error;
    const auto games = ReadPdnFile(args[0], error);
    if (!games) return CliError(error);
    for (const PdnGameText& game : *games) {
        const auto record = ReadPdnGame(game, error);
        if (!record) return CliError(args[0] + ": " + error);
        const std::string note = RulesNote(*record);
        std::printf("game %d: %s %s%s%s\n", game.number, record->result.c_str(),
                    PositionText(record->Final()).c_str(), note.empty() ? "" : " - ", note.c_str());
        std::fflush(stdout);
    }
    return 0;
}
