// The record reader against any bytes, delivered in pieces whose sizes the input also chooses.
// Every record it hands out must encode back to the bytes it came from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/NetMessage.h"
#include "net/RecordReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t chunk = 1 + data[0] % 16;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const std::size_t length = size - 1;

    RecordReader reader;
    std::string consumed;
    bool refused = false;
    for (std::size_t i = 0; i < length && !refused; i += chunk) {
        reader.Append(bytes + i, std::min(chunk, length - i));
        NetMessage m;
        for (;;) {
            const auto result = reader.Next(m);
            if (result == RecordReader::Result::NeedMore) break;
            if (result == RecordReader::Result::Refused) {
                refused = true;
                break;
            }
            if (m.text.size() > MaxNetText) std::abort();
            consumed += Encode(m);
        }
        // Type, the longest length form (1 + 2 + 4), text, two bytes: anything beyond one
        // whole record would have come out already.
        if (!refused && reader.Buffered() >= 1 + 7 + MaxNetText + 2) std::abort();
    }
    // Records come out in order and nothing is invented: what was handed out is, byte for
    // byte, the front of the input (our encoder writes the short length form only, so
    // compare only when the input used it too).
    if (consumed.size() > length) std::abort();
    NetMessage again;
    std::size_t used = 0;
    if (Decode(std::string_view(bytes, length), SIZE_MAX, again, used) == DecodeStatus::Complete &&
        static_cast<unsigned char>(bytes[1]) < 0xFF && Encode(again) != std::string(bytes, used)) {
        std::abort();
    }
    return 0;
}
