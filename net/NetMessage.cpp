/*
 * Turns records into bytes and back. AppendEncoded writes the type byte, the length-prefixed text,
 * then the first-move and game-type bytes, choosing the shortest length form. Decode reads those
 * same forms from the front of a stream buffer and reports whether a record is whole, still
 * arriving, or not acceptable. CouldBeGreeting judges a connection's first bytes before any whole
 * record exists.
 */
#include "net/NetMessage.h"

namespace {

// Writes the low 16 bits little-endian. The 32-bit length is written as two of these calls, low
// half first.
void PutU16(std::uint32_t v, std::string& out) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

std::uint32_t Byte(std::string_view data, std::size_t i) {
    return static_cast<unsigned char>(data[i]);
}

}  // namespace

void AppendEncoded(const NetMessage& message, std::string& out) {
    out.push_back(static_cast<char>(message.type));
    const std::size_t n = message.text.size();
    // For example, 10 bytes of text give the single length byte 0x0A, and 300 bytes give 0xFF,
    // 0x2C, 0x01.
    if (n < 0xFF) {
        out.push_back(static_cast<char>(n));
    } else if (n < 0xFFFE) {
        out.push_back(static_cast<char>(0xFF));
        PutU16(static_cast<std::uint32_t>(n), out);
    } else {
        // From 0xFFFE up, the 16-bit field holds the marker 0xFFFF, which keeps 0xFFFE unused. The
        // real length follows in 32 bits.
        out.push_back(static_cast<char>(0xFF));
        PutU16(0xFFFF, out);
        PutU16(static_cast<std::uint32_t>(n & 0xFFFF), out);
        PutU16(static_cast<std::uint32_t>((n >> 16) & 0xFFFF), out);
    }
    out += message.text;
    out.push_back(static_cast<char>(message.firstMoveBit));
    out.push_back(static_cast<char>(message.gameType));
}

std::string Encode(const NetMessage& message) {
    std::string out;
    AppendEncoded(message, out);
    return out;
}

DecodeStatus Decode(std::string_view data, std::size_t maxText, NetMessage& message,
                    std::size_t& used) {
    // used stays 0 unless a record is complete, so on Incomplete or Refused the caller takes
    // nothing from its buffer.
    used = 0;
    if (data.size() < 2) return DecodeStatus::Incomplete;
    std::size_t pos = 2;
    std::uint64_t n = Byte(data, 1);
    if (n == 0xFF) {
        if (data.size() < pos + 2) return DecodeStatus::Incomplete;
        n = Byte(data, pos) | Byte(data, pos + 1) << 8;
        pos += 2;
        // 0xFFFE is never written as a 16-bit length; the other side's reader would not take it
        // as one either.
        if (n == 0xFFFE) return DecodeStatus::Refused;
        if (n == 0xFFFF) {
            if (data.size() < pos + 4) return DecodeStatus::Incomplete;
            n = Byte(data, pos) | Byte(data, pos + 1) << 8 | Byte(data, pos + 2) << 16 |
                static_cast<std::uint64_t>(Byte(data, pos + 3)) << 24;
            pos += 4;
        }
    }
    // The length is checked before the text arrives, so a large announced length is refused at
    // once instead of being waited for.
    if (n > maxText) return DecodeStatus::Refused;
    // Earlier checks keep pos within data.size(), so this subtraction cannot wrap. The record
    // needs its text plus the two trailing bytes.
    if (data.size() - pos < n + 2) return DecodeStatus::Incomplete;
    message.type = static_cast<std::uint8_t>(Byte(data, 0));
    message.text.assign(data.substr(pos, static_cast<std::size_t>(n)));
    pos += static_cast<std::size_t>(n);
    message.firstMoveBit = static_cast<std::uint8_t>(Byte(data, pos));
    message.gameType = static_cast<std::uint8_t>(Byte(data, pos + 1));
    used = pos + 2;
    return DecodeStatus::Complete;
}

NetMessage MakeHello(std::uint8_t firstMoveBit, std::uint8_t gameType) {
    NetMessage m;
    m.type = MSG_HELLO;
    m.text = NetGreeting;
    m.firstMoveBit = firstMoveBit;
    m.gameType = gameType;
    return m;
}

NetMessage MakeEmptyRecord(NetMessageType type) {
    NetMessage m;
    m.type = type;
    return m;
}

NetMessage MakeMoveRecord(std::string_view squares) {
    NetMessage m;
    m.type = MSG_MOVE;
    m.text = squares;
    return m;
}

bool IsValidHello(const NetMessage& message) {
    return message.type == MSG_HELLO && message.text == NetGreeting;
}

bool CouldBeGreeting(std::string_view bytes, bool refusalAllowed) {
    // An empty buffer can still become either record, so it is kept.
    if (bytes.empty()) return true;
    const auto type = static_cast<unsigned char>(bytes[0]);
    if (type == MSG_REFUSE) return refusalAllowed;
    // Any other type fails at once, but a lone greeting type byte may still be completed by later
    // bytes.
    if (type != MSG_HELLO || bytes.size() < 2) return type == MSG_HELLO;
    const auto length = static_cast<unsigned char>(bytes[1]);
    if (length == 0xFF) return true;  // a long length form: the whole record decides
    if (length != NetGreeting.size()) return false;
    const std::string_view text = bytes.substr(2, NetGreeting.size());
    // A partial text counts when it matches the start of the greeting, so a greeting split across
    // reads is not rejected early.
    return NetGreeting.substr(0, text.size()) == text;
}
