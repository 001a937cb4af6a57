// Collects the bytes of a connection and hands out the records as they become complete.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "net/NetMessage.h"

class RecordReader {
  public:
    enum class Result { Record, NeedMore, Refused };

    void Append(const char* data, std::size_t size);
    // The next complete record, in arrival order. Once a record is refused the stream cannot
    // be trusted any more, so the reader stays refused until Clear.
    Result Next(NetMessage& message);
    void Clear();
    std::size_t Buffered() const { return m_buffer.size() - m_start; }
    // What has arrived and not been taken yet.
    std::string_view Unread() const { return std::string_view(m_buffer).substr(m_start); }

  private:
    std::string m_buffer;
    std::size_t m_start = 0;
    bool m_refused = false;
};
