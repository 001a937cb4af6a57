// A second start hands its file to the running Korvex; only a well-formed path gets through.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "app/InstanceChannel.h"

namespace {

// Runs work on another thread (as a second program would) while this thread serves events.
template <typename Work>
void WhileServing(Work work) {
    // The worker sets this flag only after the work returns. It is atomic because this thread
    // polls it between event passes while the other thread writes it.
    std::atomic<bool> done{false};
    // The lambda takes the caller's work by reference; joining before returning keeps that work
    // alive for the whole run.
    std::thread other([&] {
        work();
        done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // After join, everything the worker wrote, such as a result variable, can be read on this
    // thread.
    other.join();
    QCoreApplication::processEvents();  // the deferred open
}

// Sends the bytes as given, without SendOpen's own formatting, and returns everything the server
// sent back. If no connection comes within 2 seconds it returns "<no connection>", which matches
// none of the replies the tests expect.
QByteArray RawExchange(const QString& server, const QByteArray& request) {
    QLocalSocket socket;
    socket.connectToServer(server);
    if (!socket.waitForConnected(2000)) return "<no connection>";
    socket.write(request);
    socket.waitForBytesWritten(2000);
    QByteArray reply;
    while (socket.waitForReadyRead(2000)) reply += socket.readAll();
    return reply;
}

}  // namespace

// ParseRequest returns the path, or an empty string for a refused line. A path with ".." comes
// back normalised ("/a/b/../c.kvx" gives "/a/c.kvx") and UTF-8 bytes are decoded. A relative path,
// a missing newline, an empty path, a verb other than open, a control character or tab, a byte
// that is not valid UTF-8, or a line longer than MaxInstanceRequestBytes is refused.
TEST(InstanceChannel, ParsesOnlyAnAbsolutePathOnOneLine) {
    const struct {
        QByteArray line;
        QString path;
    } cases[] = {
        {"open /home/me/game.kvx\n", "/home/me/game.kvx"},
        {"open /a/b/../c.kvx\n", "/a/c.kvx"},
        {"open /h\xc3\xa9/x.kvx\n", QString::fromUtf8("/h\xc3\xa9/x.kvx")},
        {"open relative.kvx\n", ""},
        {"open /no/newline", ""},
        {"open \n", ""},
        {"close /x.kvx\n", ""},
        {"open /x\x01y.kvx\n", ""},
        {"open /x\ty.kvx\n", ""},
        {"open /bad\xff.kvx\n", ""},
        {"open /" + QByteArray(MaxInstanceRequestBytes, 'a') + "\n", ""},
    };
    // Only the first 40 bytes are printed, so the over-long case does not flood the failure
    // message.
    for (const auto& c : cases)
        EXPECT_EQ(InstanceChannel::ParseRequest(c.line), c.path) << c.line.left(40).constData();
}

// The socket lives inside a fresh temporary folder, so runs in parallel never meet on one path.
TEST(InstanceChannel, HandsTheFileToTheRunningProgram) {
    QTemporaryDir dir;
    const QString socketPath = dir.filePath("instance");
    InstanceChannel running(socketPath);
    QStringList opened;
    ASSERT_TRUE(running.Listen([&](const QString& path) { opened << path; }));

    InstanceChannel second(socketPath);
    InstanceChannel::SendResult result{};
    // SendOpen blocks until it gets an answer, so it runs on the other thread while this thread
    // lets the listener accept the request and call the callback.
    WhileServing([&] { result = second.SendOpen("/tmp/some game.kvx"); });
    EXPECT_EQ(result, InstanceChannel::SendResult::Taken);
    EXPECT_EQ(opened, QStringList{"/tmp/some game.kvx"});

    // A second listener on the same socket is refused while the first runs.
    InstanceChannel another(socketPath);
    // The first channel still listens on this path, so a second Listen on it returns false.
    EXPECT_FALSE(another.Listen([](const QString&) {}));
}

// Each request must get the refusal "no\n": a relative path, an unknown command, and an over-long
// request with no newline at all.
TEST(InstanceChannel, RefusesMalformedRequestsWithoutOpeningAnything) {
    QTemporaryDir dir;
    const QString socketPath = dir.filePath("instance");
    InstanceChannel running(socketPath);
    QStringList opened;
    ASSERT_TRUE(running.Listen([&](const QString& path) { opened << path; }));
    for (const QByteArray& request : {QByteArray("open relative.kvx\n"), QByteArray("rm -rf /\n"),
                                      QByteArray(MaxInstanceRequestBytes + 100, 'x')}) {
        QByteArray reply;
        WhileServing([&] { reply = RawExchange(socketPath, request); });
        EXPECT_EQ(reply, "no\n") << request.left(30).constData();
    }
    // No refused request reached the open callback.
    EXPECT_TRUE(opened.isEmpty());
}

TEST(InstanceChannel, NobodyListeningMeansStartAfresh) {
    QTemporaryDir dir;
    InstanceChannel second(dir.filePath("nobody"));
    // With nothing listening at the path, SendOpen reports NotRunning rather than Taken, which
    // tells the second start to open the file itself.
    EXPECT_EQ(second.SendOpen("/tmp/x.kvx", 500), InstanceChannel::SendResult::NotRunning);
}

// A socket file left by a program that crashed does not keep the next one from listening.
TEST(InstanceChannel, ListensOverAStaleSocketFile) {
    QTemporaryDir dir;
    const QString socketPath = dir.filePath("instance");
    {
        // An ordinary file at the socket path plays the leftover from a crashed run, and Listen
        // must still succeed over it.
        QFile stale(socketPath);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    InstanceChannel running(socketPath);
    EXPECT_TRUE(running.Listen([](const QString&) {}));
}
