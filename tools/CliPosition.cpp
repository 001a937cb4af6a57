#include "CliPosition.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "record/PdnRead.h"
#include "rules/BoardFile.h"

namespace {

bool EndsWithPdn(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".pdn";
}

// "FILE.pdn" (game 1) or "FILE.pdn#N": the file and the game's number, or nothing.
std::optional<std::pair<std::string, int>> PdnReference(const std::string& argument) {
    if (EndsWithPdn(argument)) return std::make_pair(argument, 1);
    const auto hash = argument.rfind('#');
    if (hash == std::string::npos || !EndsWithPdn(argument.substr(0, hash))) return std::nullopt;
    const std::string number = argument.substr(hash + 1);
    if (number.empty() || number.size() > 6 ||
        !std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::make_pair(argument.substr(0, hash), 0);
    return std::make_pair(argument.substr(0, hash), std::stoi(number));
}

std::optional<GameRecord> GameOfFile(const std::string& file, int number, std::string& error) {
    if (number < 1) {
        error = "a game in a PDN file is chosen as FILE.pdn#N, N from 1";
        return std::nullopt;
    }
    const auto games = ReadPdnFile(file, error);
    if (!games) return std::nullopt;
    if (static_cast<std::size_t>(number) > games->size()) {
        error = file + " holds " + std::to_string(games->size()) + " game" +
                (games->size() == 1 ? "" : "s") + ", not " + std::to_string(number);
        return std::nullopt;
    }
    auto record = ReadPdnGame((*games)[number - 1], error);
    if (!record) error = file + ": " + error;
    return record;
}

}  // namespace

std::optional<Position> LoadCliPosition(const std::string& argument, std::string& error) {
    if (const auto pdn = PdnReference(argument)) {
        const auto record = GameOfFile(pdn->first, pdn->second, error);
        if (!record) return std::nullopt;
        return record->Final();
    }
    std::error_code ec;
    const bool looksLikeFile = std::filesystem::exists(argument, ec) ||
                               argument.ends_with(".kvx") ||
                               argument.find('/') != std::string::npos;
    if (looksLikeFile) {
        auto board = ReadBoardFile(argument, error);
        if (!board) return std::nullopt;
        return Position{*board, Side::User};
    }
    return ParsePosition(argument, error);
}

std::optional<GameRecord> LoadCliGame(const std::string& argument, std::string& error) {
    const auto pdn = PdnReference(argument);
    if (!pdn) {
        error = "'" + argument + "' is no game: FILE.pdn or FILE.pdn#N";
        return std::nullopt;
    }
    return GameOfFile(pdn->first, pdn->second, error);
}
