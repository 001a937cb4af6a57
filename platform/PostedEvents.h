// The program's own notifications to a window, posted through the event queue so that another
// thread (or a socket handler) can hand work to the window's thread.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <cstdint>
#include <string>

enum PostedMessage : int {
    WM_OPPONENT_MOVED = 1,
    WM_NET_GAME_START = 2,
    WM_NET_ENDED = 3,
    WM_NET_NEXT_GAME = 4,
};

constexpr QEvent::Type PostedEventType(int message) {
    return static_cast<QEvent::Type>(QEvent::User + message);
}

class PostedEvent : public QEvent {
  public:
    PostedEvent(int message, std::uint64_t wParam = 0, std::int64_t lParam = 0,
                std::string data = {})
        : QEvent(PostedEventType(message)),
          m_wParam(wParam),
          m_lParam(lParam),
          m_data(std::move(data)) {}

    int Message() const { return static_cast<int>(type()) - QEvent::User; }
    std::uint64_t WParam() const { return m_wParam; }
    std::int64_t LParam() const { return m_lParam; }
    // Anything the poster hands over with the notice (a move, a text).
    const std::string& Data() const { return m_data; }

  private:
    std::uint64_t m_wParam;
    std::int64_t m_lParam;
    std::string m_data;
};

// Safe from any thread; the receiver must outlive the posting thread's use of it.
inline void PostMessageTo(QObject* receiver, int message, std::uint64_t wParam = 0,
                          std::int64_t lParam = 0, std::string data = {}) {
    QCoreApplication::postEvent(receiver,
                                new PostedEvent(message, wParam, lParam, std::move(data)));
}

// The event as one of ours with the given number, or nullptr.
inline const PostedEvent* AsPosted(const QEvent* event, int message) {
    return event->type() == PostedEventType(message) ? static_cast<const PostedEvent*>(event)
                                                     : nullptr;
}
