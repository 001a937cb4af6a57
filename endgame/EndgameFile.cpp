/*
 * Stores one solved table as a 48-byte header followed by its values compressed with zlib, and
 * reads it back. WriteTable compresses the values, fills the header with the game byte, the four
 * piece counts, both lengths and three CRC-32s, then writes the bytes under a ".part" name and
 * renames the file. ReadTable checks magic, header checksum, material, game, value count, length
 * and both data checksums before it returns Ok, and it clears values on any Damaged answer.
 * PiecesOnDisk only looks for files by name.
 */
#include "EndgameFile.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace endgame {
namespace {

constexpr char Magic[8] = {'K', 'V', 'X', 'E', 'N', 'D', 'G', '1'};
constexpr std::size_t HeaderBytes = 48;

// Little-endian: byte i of v goes to out[at + i], so 0x0102 in two bytes becomes 02 01. The caller
// must already have sized out.
void Put(std::vector<std::uint8_t>& out, std::size_t at, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Inverse of Put: byte i read from in[at + i] becomes bits 8i..8i+7 of the result.
std::uint64_t Get(const std::vector<std::uint8_t>& in, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= std::uint64_t{in[at + static_cast<std::size_t>(i)]} << (8 * i);
    return v;
}

std::uint32_t Crc(const std::uint8_t* data, std::size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (size > 0) {
        // crc32 takes a uInt length, so larger buffers are fed in pieces of at most 2^30 bytes;
        // the running value is the same as one call over the whole buffer would give.
        const uInt chunk = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
        crc = crc32(crc, data, chunk);
        data += chunk;
        size -= chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

// Byte 8 of the header.
std::uint8_t GameByte(GameType type) {
    return IsNormal(type) ? 0 : 1;
}

}  // namespace

std::string TableFileName(const Material& m, GameType type) {
    return std::string(IsNormal(type) ? "normal-" : "reverse-") + m.Code() + ".egt";
}

bool WriteTable(const std::string& path, const Material& m, GameType type,
                const std::vector<std::uint8_t>& values, std::string& error) {
    // compressBound gives the worst-case size, so compress2 can write straight behind the header;
    // packedSize then becomes the real size, and the file is cut to it below.
    uLongf packedSize = compressBound(static_cast<uLong>(values.size()));
    std::vector<std::uint8_t> file(HeaderBytes + packedSize);
    if (compress2(file.data() + HeaderBytes, &packedSize, values.data(),
                  static_cast<uLong>(values.size()), 6) != Z_OK) {
        error = "cannot compress " + path;
        return false;
    }
    file.resize(HeaderBytes + packedSize);
    // The bytes not set here (13 to 15 and 44 to 47) stay zero from the vector's construction.
    std::memcpy(file.data(), Magic, sizeof Magic);
    file[8] = GameByte(type);
    file[9] = static_cast<std::uint8_t>(m.userMen);
    file[10] = static_cast<std::uint8_t>(m.userKings);
    file[11] = static_cast<std::uint8_t>(m.oppMen);
    file[12] = static_cast<std::uint8_t>(m.oppKings);
    Put(file, 16, values.size(), 8);
    Put(file, 24, packedSize, 8);
    Put(file, 32, Crc(file.data() + HeaderBytes, packedSize), 4);
    Put(file, 36, Crc(values.data(), values.size()), 4);
    // The header checksum covers bytes 0 to 39, including the two CRCs just written, so it must be
    // computed last.
    Put(file, 40, Crc(file.data(), 40), 4);

    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
        // Flushing before testing the stream makes a failed buffered write show in its state; the
        // closing brace closes the file before the rename.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary;
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot rename " + temporary + ": " + ec.message();
        return false;
    }
    return true;
}

// Scans upward from 2 pieces and stops at the first count with any material file absent. For
// example, with every file of 2 and 3 pieces present but one of 4 pieces missing, the answer is 3,
// and it is 0 when a 2-piece file is missing. An error from is_regular_file counts as absent.
int PiecesOnDisk(const std::string& dir, GameType type, int maxPieces) {
    int complete = 0;
    for (int n = 2; n <= std::min(maxPieces, MaxTablePieces); ++n) {
        for (const Material& m : MaterialsOf(n)) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(
                    std::filesystem::path(dir) / TableFileName(m, type), ec))
                return complete;
        }
        complete = n;
    }
    return complete;
}

ReadStatus ReadTable(const std::string& path, const Material& m, GameType type,
                     std::vector<std::uint8_t>& values, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    // Missing only when the file cannot be opened; any fault found after that is Damaged.
    if (!in) return ReadStatus::Missing;
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    const auto damaged = [&](const std::string& why) {
        error = path + ": " + why + "; the table is ignored";
        values.clear();
        return ReadStatus::Damaged;
    };
    // Size and magic come first, so every later Get of a header field stays inside the vector.
    if (file.size() < HeaderBytes || std::memcmp(file.data(), Magic, sizeof Magic) != 0)
        return damaged("not an endgame table, or cut short");
    if (Get(file, 40, 4) != Crc(file.data(), 40)) return damaged("header checksum mismatch");
    const Material stored{file[9], file[10], file[11], file[12]};
    if (stored != m || file[8] != GameByte(type))
        return damaged("holds another material or game than its name says");
    const std::uint64_t count = Get(file, 16, 8), packed = Get(file, 24, 8);
    // The count must equal the material's table size before any memory is given to the values.
    if (count != TableSize(m)) return damaged("wrong number of positions");
    // The stored length must match the bytes that follow exactly, which also keeps the checksum
    // below within the file.
    if (packed != file.size() - HeaderBytes) return damaged("cut short or too long");
    if (Get(file, 32, 4) != Crc(file.data() + HeaderBytes, packed))
        return damaged("checksum mismatch");
    values.assign(count, 0);
    // uncompress updates size to the bytes it produced; anything other than exactly count is
    // refused.
    uLongf size = static_cast<uLongf>(count);
    if (uncompress(values.data(), &size, file.data() + HeaderBytes, static_cast<uLong>(packed)) !=
            Z_OK ||
        size != count)
        return damaged("cannot be decompressed");
    // The last check covers the decompressed values themselves.
    if (Get(file, 36, 4) != Crc(values.data(), values.size()))
        return damaged("values checksum mismatch");
    return ReadStatus::Ok;
}

}  // namespace endgame
