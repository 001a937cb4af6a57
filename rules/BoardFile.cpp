#include "BoardFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {
bool IsSquareCode(std::uint8_t b) {
    return b == UserMan || b == OpponentMan || b == UserKing || b == OpponentKing || b == Empty;
}
}  // namespace

std::optional<Board> BoardFromBytes(const std::uint8_t* data, std::size_t size, Phrase& error) {
    if (size != BoardFileBytes) {
        error = KORVEX_TR_NOOP("BoardFile", "it is %1 bytes long; a saved game has exactly 33")
                    .Arg(static_cast<long long>(size));
        return std::nullopt;
    }
    Board board;
    for (std::size_t i = 0; i < NumSquares; ++i) {
        if (!IsSquareCode(data[i])) {
            error = KORVEX_TR_NOOP("BoardFile", "square %1 holds the unknown code %2")
                        .Arg(static_cast<long long>(i))
                        .Arg(data[i]);
            return std::nullopt;
        }
        board[i] = data[i];
    }
    if (data[32] != OffBoard) {
        error = KORVEX_TR_NOOP("BoardFile", "its last byte is %1, not 32 (0x20)").Arg(data[32]);
        return std::nullopt;
    }
    board[32] = OffBoard;
    return board;
}

std::optional<Board> ReadBoardFile(const std::string& fileName, Phrase& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(fileName, ec);
    if (!std::filesystem::is_regular_file(status)) {
        if (!std::filesystem::exists(status))
            error = KORVEX_TR_NOOP("BoardFile", "%1: no such file").Arg(fileName);
        else if (std::filesystem::is_directory(status))
            error = KORVEX_TR_NOOP("BoardFile", "%1 is a folder, not a saved game").Arg(fileName);
        else
            error = KORVEX_TR_NOOP("BoardFile", "%1 is not a regular file, so not a saved game")
                        .Arg(fileName);
        return std::nullopt;
    }
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        error = KORVEX_TR_NOOP("BoardFile", "%1: cannot be opened").Arg(fileName);
        return std::nullopt;
    }
    // Read one byte more than a saved game holds, so an over-long file is told apart.
    std::vector<std::uint8_t> bytes(BoardFileBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (in.bad()) {
        error = KORVEX_TR_NOOP("BoardFile", "%1: cannot be read").Arg(fileName);
        return std::nullopt;
    }
    Phrase why;
    auto board = BoardFromBytes(bytes.data(), got, why);
    if (!board) {
        if (got > BoardFileBytes)
            why = KORVEX_TR_NOOP("BoardFile",
                                 "it is longer than 33 bytes; a saved game has exactly 33");
        error =
            KORVEX_TR_NOOP("BoardFile", "%1 is not a Korvex saved game: %2").Arg(fileName).Arg(why);
    }
    return board;
}

std::optional<Board> BoardFromBytes(const std::uint8_t* data, std::size_t size,
                                    std::string& error) {
    Phrase why;
    auto board = BoardFromBytes(data, size, why);
    if (!board) error = why.English();
    return board;
}

std::optional<Board> ReadBoardFile(const std::string& fileName, std::string& error) {
    Phrase why;
    auto board = ReadBoardFile(fileName, why);
    if (!board) error = why.English();
    return board;
}
