// One solved table on disk: a small header and the values compressed with zlib.
//
//   offset size
//   0      8    magic "KVXENDG1"
//   8      1    game: 0 ordinary, 1 reverse
//   9      4    material: user men, user kings, opponent men, opponent kings
//   13     3    zero
//   16     8    number of values (little-endian, as every number here)
//   24     8    bytes of compressed values that follow the header
//   32     4    CRC-32 of the compressed values
//   36     4    CRC-32 of the values
//   40     4    CRC-32 of bytes 0..39
//   44     4    zero
//   48     ...  the values, one byte a position (see EndgameSolver.h), zlib-compressed
//
// A file is written under a temporary name and renamed when complete, so a build stopped half
// way leaves no file that looks finished.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "EndgameIndex.h"
#include "rules/Side.h"

namespace endgame {

// "normal-2010.egt": the game type and the material's code.
std::string TableFileName(const Material& m, GameType type);

// Writes the file; false with a message on failure.
bool WriteTable(const std::string& path, const Material& m, GameType type,
                const std::vector<std::uint8_t>& values, std::string& error);

// The pieces (up to maxPieces) up to which dir holds a file for every material of the game type:
// what a load would find, without reading or checking a byte.
int PiecesOnDisk(const std::string& dir, GameType type, int maxPieces);

enum class ReadStatus { Ok, Missing, Damaged };
// Reads and checks a file; on Damaged, error says what was wrong. Nothing read is trusted
// before every checksum and size agrees with the material the name promises.
ReadStatus ReadTable(const std::string& path, const Material& m, GameType type,
                     std::vector<std::uint8_t>& values, std::string& error);

}  // namespace endgame
