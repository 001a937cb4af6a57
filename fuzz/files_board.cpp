// Feeds arbitrary bytes to the saved-game loader, from memory and from a file, and checks that
// only a well-formed game is ever accepted and that both routes agree.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "rules/BoardFile.h"

namespace {

bool IsSquareCode(std::uint8_t b) {
    return b == UserMan || b == OpponentMan || b == UserKing || b == OpponentKing || b == Empty;
}

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_files: %s\n", what);
        std::abort();
    }
}

// Built once per process. The pid in the name keeps parallel fuzzing processes apart, and TMPDIR
// is used when it is set and non-empty.
const std::string& ScratchFile() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/korvex-fuzz-" +
               std::to_string(getpid()) + ".kvx";
    }();
    return path;
}

}  // namespace

// Each input goes through the memory loader, then the same bytes through a file. A board that is
// accepted must be exactly the input: BoardFileBytes long, with a valid code on each square and
// the OffBoard sentinel at index 32.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto board = BoardFromBytes(data, size, error);
    if (board) {
        Check(size == BoardFileBytes, "accepted a file that is not 33 bytes");
        Check(std::memcmp(board->data(), data, BoardFileBytes) == 0, "board differs from file");
        for (int s = 0; s < NumSquares; ++s) Check(IsSquareCode((*board)[s]), "bad square code");
        Check((*board)[32] == OffBoard, "bad sentinel");
    } else {
        Check(!error.empty(), "refused without a reason");
    }

    std::FILE* f = std::fopen(ScratchFile().c_str(), "wb");
    // If the scratch file cannot be written, the file route is skipped and the input is not
    // counted as a failure.
    if (!f) return 0;
    const bool written = std::fwrite(data, 1, size, f) == size;
    std::fclose(f);
    if (!written) return 0;
    std::string fileError;
    const auto fromFile = ReadBoardFile(ScratchFile(), fileError);
    // Both routes must accept or refuse together, and when they accept they must give identical
    // boards.
    Check(fromFile.has_value() == board.has_value(), "file and memory loaders disagree");
    if (fromFile) Check(*fromFile == *board, "file and memory boards differ");
    // A file refusal's message must contain the file's path.
    if (!fromFile)
        Check(fileError.find(ScratchFile()) != std::string::npos, "error does not name the file");
    return 0;
}
