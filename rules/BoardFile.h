// The 33-byte saved game: the square codes 0 to 31 and the sentinel byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Board.h"
#include "Phrase.h"

constexpr std::size_t BoardFileBytes = 33;

// Checks every byte before anything reaches a board; on refusal, error says what is wrong
// (without the file's name, which the caller adds).
std::optional<Board> BoardFromBytes(const std::uint8_t* data, std::size_t size, Phrase& error);
// Reads and checks a file; error names the file.
std::optional<Board> ReadBoardFile(const std::string& fileName, Phrase& error);
// The same, the refusal in English.
std::optional<Board> BoardFromBytes(const std::uint8_t* data, std::size_t size, std::string& error);
std::optional<Board> ReadBoardFile(const std::string& fileName, std::string& error);
