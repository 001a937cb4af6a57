#include "CliPosition.h"

#include <filesystem>

#include "rules/BoardFile.h"

std::optional<Position> LoadCliPosition(const std::string& argument, std::string& error) {
    std::error_code ec;
    const bool looksLikeFile = std::filesystem::exists(argument, ec) ||
                               argument.ends_with(".kvx") || argument.find('/') != std::string::npos;
    if (looksLikeFile) {
        auto board = ReadBoardFile(argument, error);
        if (!board) return std::nullopt;
        return Position{*board, Side::User};
    }
    return ParsePosition(argument, error);
}
