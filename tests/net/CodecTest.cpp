// The record layout on the wire, the three length forms, and the reader's handling of partial,
// several-at-once and oversized records.
#include <gtest/gtest.h>

#include <string>

#include "net/NetMessage.h"
#include "net/RecordReader.h"

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

TEST(NetCodec, ClientHelloLayoutForBothGameTypes) {
    for (const int gameType : {NetOrdinaryGame, NetReverseGame}) {
        for (const int bit : {0, 1}) {
            const std::string wire = Encode(
                MakeHello(static_cast<std::uint8_t>(bit), static_cast<std::uint8_t>(gameType)));
            EXPECT_EQ(wire, Bytes({1, 11}) + "Bztc Yhqhxu" + Bytes({bit, gameType}));
        }
    }
}

// The greeting's byte is read as a game type at the edge; a stranger's byte other than the
// ordinary game's means the reverse game, as the peer's own check has it.
TEST(NetCodec, TheGameTypeByteNamesTheGame) {
    EXPECT_EQ(GameTypeOfNetByte(NetOrdinaryGame), GameType::Normal);
    EXPECT_EQ(GameTypeOfNetByte(NetReverseGame), GameType::Reverse);
    EXPECT_EQ(GameTypeOfNetByte(7), GameType::Reverse);
    EXPECT_EQ(GameTypeOfNetByte(0x100 | NetOrdinaryGame), GameType::Normal);
}

TEST(NetCodec, EmptyRecordsAreFourBytes) {
    EXPECT_EQ(Encode(MakeEmptyRecord(MSG_REFUSE)), Bytes({2, 0, 0, 0}));
    EXPECT_EQ(Encode(MakeMoveRecord("")), Bytes({4, 0, 0, 0}));
    EXPECT_EQ(Encode(MakeEmptyRecord(MSG_DISCONNECT)), Bytes({5, 0, 0, 0}));
    EXPECT_EQ(Encode(MakeMoveRecord(Bytes({20, 16}))), Bytes({4, 2, 20, 16, 0, 0}));
}

TEST(NetCodec, LengthFormsAtTheirEdges) {
    struct Case {
        std::size_t length;
        std::string prefix;
    };
    const Case cases[] = {
        {0, Bytes({0})},
        {254, Bytes({254})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {0x1234, Bytes({0xFF, 0x34, 0x12})},
        {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {0x10000, Bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        NetMessage m = MakeMoveRecord(std::string(c.length, '\x07'));
        m.firstMoveBit = 1;
        m.gameType = 9;
        const std::string wire = Encode(m);
        ASSERT_EQ(wire.size(), 1 + c.prefix.size() + c.length + 2) << c.length;
        EXPECT_EQ(wire.substr(1, c.prefix.size()), c.prefix) << c.length;

        NetMessage back;
        std::size_t used = 0;
        ASSERT_EQ(Decode(wire, SIZE_MAX, back, used), DecodeStatus::Complete) << c.length;
        EXPECT_EQ(used, wire.size());
        EXPECT_EQ(back, m);
        // Every proper prefix is incomplete, never a wrong record.
        for (std::size_t cut : {std::size_t{0}, std::size_t{1}, wire.size() / 2, wire.size() - 1}) {
            EXPECT_EQ(Decode(std::string_view(wire).substr(0, cut), SIZE_MAX, back, used),
                      DecodeStatus::Incomplete)
                << c.length << " cut " << cut;
        }
    }
}

TEST(NetCodec, TextMayHoldAnyByte) {
    const NetMessage m = MakeMoveRecord(Bytes({0, 31, 0xFF, 0}));
    NetMessage back;
    std::size_t used = 0;
    ASSERT_EQ(Decode(Encode(m), MaxNetText, back, used), DecodeStatus::Complete);
    EXPECT_EQ(back.text, m.text);
}

TEST(NetCodec, GreetingMustMatchByteForByte) {
    EXPECT_TRUE(IsValidHello(MakeHello(0)));
    NetMessage m = MakeHello(1);
    m.text = "bztc yhqhxu";
    EXPECT_FALSE(IsValidHello(m));
    m.text = "Bztc Yhqhxu ";
    EXPECT_FALSE(IsValidHello(m));
    m.text = std::string("Bztc Yhqhxu\0", 12);
    EXPECT_FALSE(IsValidHello(m));
    m = MakeHello(1);
    m.type = MSG_MOVE;
    EXPECT_FALSE(IsValidHello(m));
}

TEST(NetCodec, ForeignFirstBytesAreKnownAtOnce) {
    const std::string hello = Encode(MakeHello(1, NetOrdinaryGame));
    struct Case {
        std::string bytes;
        bool fromClient, fromServer;
    };
    const Case cases[] = {
        {"", true, true},
        {hello.substr(0, 1), true, true},
        {hello.substr(0, 7), true, true},
        {hello, true, true},
        {std::string("\x01\xFF", 2), true, true},  // a long length: the record decides
        {std::string("\x02\x00\x00\x00", 4), false, true},
        {std::string("\x01\x0A", 2), false, false},
        {"\x01\x0B"
         "Bztc Y"
         "x",
         false, false},
        {"GET / HTTP/1.1", false, false},
        {"SSH-2.0-", false, false},
        {std::string("\x04\x02\x14\x10", 4), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(CouldBeGreeting(c.bytes, false), c.fromClient);
        EXPECT_EQ(CouldBeGreeting(c.bytes, true), c.fromServer);
    }
}

TEST(NetReader, OversizedLengthIsRefusedBeforeTheText) {
    // Only the prefix has arrived: a 4 GB text is refused at once, nothing waits for it.
    const std::string prefixes[] = {
        Bytes({4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
        Bytes({4, 0xFF, 0xFF, 0x00}),  // 255 bytes, one more than we ever send
        Bytes({4, 0xFF, 0xFE, 0xFF}),  // the 16-bit value that is never a length
    };
    for (const std::string& prefix : prefixes) {
        RecordReader reader;
        reader.Append(prefix.data(), prefix.size());
        NetMessage m;
        EXPECT_EQ(reader.Next(m), RecordReader::Result::Refused);
        EXPECT_EQ(reader.Buffered(), 0u);
        reader.Append("\x05\x00\x00\x00", 4);
        EXPECT_EQ(reader.Next(m), RecordReader::Result::Refused) << "stays refused";
    }
    RecordReader reader;
    const std::string longest = Encode(MakeMoveRecord(std::string(254, '\1')));
    reader.Append(longest.data(), longest.size());
    NetMessage m;
    EXPECT_EQ(reader.Next(m), RecordReader::Result::Record);
}

TEST(NetReader, SeveralRecordsInOneReadComeOutInOrderAndPartialsWait) {
    const std::string wire = Encode(MakeMoveRecord(Bytes({20, 16}))) +
                             Encode(MakeEmptyRecord(MSG_TIE_OFFER)) +
                             Encode(MakeEmptyRecord(MSG_DISCONNECT));
    // All at once, then byte by byte: the same three records either way.
    for (const std::size_t chunk : {wire.size(), std::size_t{1}, std::size_t{5}}) {
        RecordReader reader;
        std::vector<int> types;
        for (std::size_t i = 0; i < wire.size(); i += chunk) {
            reader.Append(wire.data() + i, std::min(chunk, wire.size() - i));
            NetMessage m;
            while (reader.Next(m) == RecordReader::Result::Record) types.push_back(m.type);
        }
        EXPECT_EQ(types, (std::vector<int>{MSG_MOVE, MSG_TIE_OFFER, MSG_DISCONNECT})) << chunk;
        EXPECT_EQ(reader.Buffered(), 0u);
    }
}

}  // namespace
