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

std::optional<Board> BoardFromBytes(const std::uint8_t* data, std::size_t size,
                                    std::string& error) {
    if (size != BoardFileBytes) {
        error = "it is " + std::to_string(size) + " bytes long; a saved game has exactly 33";
        return std::nullopt;
    }
    Board board;
    for (std::size_t i = 0; i < NumSquares; ++i) {
        if (!IsSquareCode(data[i])) {
            error = "square " + std::to_string(i) + " holds the unknown code " +
                    std::to_string(data[i]);
            return std::nullopt;
        }
        board[i] = data[i];
    }
    if (data[32] != OffBoard) {
        error = "its last byte is " + std::to_string(data[32]) + ", not 32 (0x20)";
        return std::nullopt;
    }
    board[32] = OffBoard;
    return board;
}

std::optional<Board> ReadBoardFile(const std::string& fileName, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(fileName, ec);
    if (!std::filesystem::is_regular_file(status)) {
        if (!std::filesystem::exists(status))
            error = fileName + ": no such file";
        else if (std::filesystem::is_directory(status))
            error = fileName + " is a folder, not a saved game";
        else
            error = fileName + " is not a regular file, so not a saved game";
        return std::nullopt;
    }
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        error = fileName + ": cannot be opened";
        return std::nullopt;
    }
    // Read one byte more than a saved game holds, so an over-long file is told apart.
    std::vector<std::uint8_t> bytes(BoardFileBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (in.bad()) {
        error = fileName + ": cannot be read";
        return std::nullopt;
    }
    std::string why;
    auto board = BoardFromBytes(bytes.data(), got, why);
    if (!board) {
        if (got > BoardFileBytes) why = "it is longer than 33 bytes; a saved game has exactly 33";
        error = fileName + " is not a Korvex saved game: " + why;
    }
    return board;
}
