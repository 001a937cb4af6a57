#include "net/RecordReader.h"

void RecordReader::Append(const char* data, std::size_t size) {
    if (m_refused || size == 0) return;
    // Drop what has been consumed before growing, so a long game does not keep every byte.
    if (m_start > 0 && m_start >= m_buffer.size() / 2) {
        m_buffer.erase(0, m_start);
        m_start = 0;
    }
    m_buffer.append(data, size);
}

RecordReader::Result RecordReader::Next(NetMessage& message) {
    if (m_refused) return Result::Refused;
    std::size_t used = 0;
    const std::string_view rest = std::string_view(m_buffer).substr(m_start);
    switch (Decode(rest, MaxNetText, message, used)) {
        case DecodeStatus::Complete:
            m_start += used;
            return Result::Record;
        case DecodeStatus::Incomplete:
            // A record is at most 2 + 254 + 2 bytes, so a well-formed peer never leaves more
            // than that waiting.
            return Result::NeedMore;
        case DecodeStatus::Refused:
            break;
    }
    m_refused = true;
    m_buffer.clear();
    m_start = 0;
    return Result::Refused;
}

void RecordReader::Clear() {
    m_buffer.clear();
    m_start = 0;
    m_refused = false;
}
