// Feeds arbitrary text to the PDN reader and the FEN parser. Beyond not crashing: every refusal
// says why, and whatever is accepted comes back unchanged when written and read again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "record/PdnRead.h"
#include "record/PdnWrite.h"

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_pdn: %s\n", what);
        std::abort();
    }
}

// Compares only the board and the side to move.
bool SamePosition(const Position& a, const Position& b) {
    return a.board == b.board && a.toMove == b.toMove;
}

// Each game split from the text is read on its own. A refusal must carry a reason. An accepted
// game is written and read back through the whole-text reader, which must yield exactly one game
// with the same start, moves, result and type; other fields are not compared.
void CheckGames(std::string_view text) {
    for (const PdnGameText& game : SplitPdn(text)) {
        std::string error;
        const auto record = ReadPdnGame(game, error);
        if (!record) {
            Check(!error.empty(), "a game refused without a reason");
            continue;
        }
        std::string again;
        const auto back = ReadPdnText(WritePdn(*record), again);
        Check(back.has_value(), "a written game does not read back");
        Check(back->size() == 1, "a written game reads back as another number of games");
        const GameRecord& got = back->front();
        Check(SamePosition(got.start, record->start), "the start changed on the way round");
        Check(got.moves == record->moves, "the moves changed on the way round");
        Check(got.result == record->result, "the result changed on the way round");
        Check(got.type == record->type, "the game type changed on the way round");
    }
}

// A refused position needs a reason. An accepted one must survive PositionText and a second parse
// with the same board and side to move.
void CheckFen(const std::string& text) {
    std::string error;
    const auto pos = ParsePosition(text, error);
    if (!pos) {
        Check(!error.empty(), "a position refused without a reason");
        return;
    }
    const auto back = ParsePosition(PositionText(*pos), error);
    Check(back.has_value() && SamePosition(*back, *pos), "a position does not read back");
}

}  // namespace

// The same bytes go to both checks; the FEN parser receives the whole text as one string.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckGames(text);
    CheckFen(std::string(text));
    return 0;
}
