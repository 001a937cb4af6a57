// The network record: what every message between two copies of Korvex looks like on the wire.
// Plain C++ so that the fuzzers and the command-line tool can use it without Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/Side.h"

enum NetMessageType : std::uint8_t {
    MSG_HELLO = 1,
    MSG_REFUSE = 2,
    MSG_NONE = 3,  // the value of a record that is about to be read; never sent
    MSG_MOVE = 4,
    MSG_DISCONNECT = 5,
    MSG_TIE_OFFER = 6,
    MSG_TIE_ACCEPT = 7,
    MSG_TIE_DECLINE = 8,
};

// Both programs must send exactly these bytes; the other side compares them case-sensitively.
inline constexpr std::string_view NetGreeting = "Bztc Yhqhxu";

// Game type byte of the client's greeting.
inline constexpr std::uint8_t NetOrdinaryGame = 1;
inline constexpr std::uint8_t NetReverseGame = 0;
// The game a greeting's byte names: any byte but the ordinary game's is the reverse game.
constexpr GameType GameTypeOfNetByte(int byte) {
    return (byte & 0xFF) == NetOrdinaryGame ? GameType::Normal : GameType::Reverse;
}

// We never send a text longer than this (a move has at most 14 squares); a peer that announces
// more is refused before anything is allocated for it.
inline constexpr std::size_t MaxNetText = 254;

struct NetMessage {
    std::uint8_t type = MSG_NONE;
    std::string text;  // greeting, or a move's squares as byte values 0..31
    std::uint8_t firstMoveBit = 0;
    std::uint8_t gameType = 0;

    bool operator==(const NetMessage&) const = default;
};

// Type byte, length-prefixed text (one byte below 255; 0xFF and 16 bits below 0xFFFE; else 0xFF,
// 0xFFFF and 32 bits; little-endian), first-move bit, game type.
void AppendEncoded(const NetMessage& message, std::string& out);
std::string Encode(const NetMessage& message);

enum class DecodeStatus {
    Complete,    // message filled, used = bytes taken
    Incomplete,  // wait for more bytes
    Refused,     // the length is not one we accept; the stream cannot be resynchronised
};

// Reads one record from the front of data. maxText bounds the text length accepted.
DecodeStatus Decode(std::string_view data, std::size_t maxText, NetMessage& message,
                    std::size_t& used);

NetMessage MakeHello(std::uint8_t firstMoveBit, std::uint8_t gameType = 0);
// A record with an empty text and nothing in the last two bytes.
NetMessage MakeEmptyRecord(NetMessageType type);
NetMessage MakeMoveRecord(std::string_view squares);

bool IsValidHello(const NetMessage& message);
// Whether bytes (the first ones of a connection) can still become a greeting, or, when
// refusalAllowed, a refusal. A peer that speaks another protocol is known by its first bytes,
// without waiting for a record it will never complete.
bool CouldBeGreeting(std::string_view bytes, bool refusalAllowed);
