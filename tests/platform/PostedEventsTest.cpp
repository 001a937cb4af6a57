/*
 * Checks that each posted message maps to a Qt event type above QEvent::User and can be recognised
 * again with AsPosted. It also checks that PostMessageTo, called from another thread, delivers its
 * WParam and data bytes on the receiver's own thread.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QThread>
#include <thread>

#include "platform/PostedEvents.h"

namespace {
class Receiver : public QObject {
  public:
    bool event(QEvent* e) override {
        // AsPosted gives null for any other event, so those fall through to QObject::event.
        if (const PostedEvent* posted = AsPosted(e, WM_OPPONENT_MOVED)) {
            got.push_back(posted->WParam());
            data = posted->Data();
            onThread = QThread::currentThread();
            return true;
        }
        return QObject::event(e);
    }
    std::vector<std::uint64_t> got;
    std::string data;
    QThread* onThread = nullptr;
};
}  // namespace

TEST(PostedEvents, NumbersAreAboveUser) {
    // WM_OPPONENT_MOVED maps to User+1 and WM_NET_NEXT_GAME to User+4.
    EXPECT_EQ(PostedEventType(WM_OPPONENT_MOVED), QEvent::User + 1);
    EXPECT_EQ(PostedEventType(WM_NET_NEXT_GAME), QEvent::User + 4);
    PostedEvent e(WM_NET_ENDED, 7, -2, "x");
    EXPECT_EQ(e.Message(), WM_NET_ENDED);
    EXPECT_EQ(AsPosted(&e, WM_NET_ENDED), &e);
    EXPECT_EQ(AsPosted(&e, WM_NET_GAME_START), nullptr);
}

TEST(PostedEvents, PostedFromAnotherThreadArrivesOnTheReceiversThread) {
    Receiver receiver;
    std::thread poster(
        [&] { PostMessageTo(&receiver, WM_OPPONENT_MOVED, 42, 0, std::string("\x15\x11", 2)); });
    poster.join();
    EXPECT_TRUE(receiver.got.empty());  // nothing happens until the loop runs
    // The event waits in the receiver's queue until this call delivers it on the test thread.
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.got, std::vector<std::uint64_t>{42});
    EXPECT_EQ(receiver.data, std::string("\x15\x11", 2));
    EXPECT_EQ(receiver.onThread, QThread::currentThread());
}
