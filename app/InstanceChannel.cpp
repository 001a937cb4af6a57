#include "app/InstanceChannel.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr char kOpenVerb[] = "open ";
constexpr char kTaken[] = "ok\n";
constexpr char kRefused[] = "no\n";

void Answer(QLocalSocket* socket, const char* reply) {
    socket->write(reply);
    socket->flush();
    socket->disconnectFromServer();
}

}  // namespace

QString InstanceChannel::DefaultSocketPath() {
    // The runtime directory belongs to this user alone (mode 0700); Qt falls back to a private
    // directory of its own when the desktop has none.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath("korvex-instance");
}

InstanceChannel::InstanceChannel(QString socketPath, QObject* parent)
    : QObject(parent), m_socketPath(std::move(socketPath)) {}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::Listen(OpenHandler handler) {
    // Listening with access options replaces whatever socket file stands there, so first make
    // sure no Korvex answers on it; one that crashed leaves a file nobody answers on.
    {
        QLocalSocket probe;
        probe.connectToServer(m_socketPath);
        if (probe.waitForConnected(500)) return false;
    }
    QLocalServer::removeServer(m_socketPath);
    m_handler = std::move(handler);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(4);
    if (!m_server->listen(m_socketPath)) return false;
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::OnConnection);
    return true;
}

void InstanceChannel::OnConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->setReadBufferSize(MaxInstanceRequestBytes + 1);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadable(socket); });
        // A peer that never finishes its line is dropped.
        QTimer::singleShot(5000, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0) OnReadable(socket);
    }
}

void InstanceChannel::OnReadable(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > MaxInstanceRequestBytes) Answer(socket, kRefused);
        return;
    }
    const QByteArray line = socket->readLine(MaxInstanceRequestBytes + 1);
    const QString path = ParseRequest(line);
    if (path.isEmpty() || !m_handler) {
        Answer(socket, kRefused);
        return;
    }
    // Answer first: opening may show a message box, and the other start need not wait for it.
    Answer(socket, kTaken);
    QTimer::singleShot(0, this, [this, path] { m_handler(path); });
}

QString InstanceChannel::ParseRequest(const QByteArray& line) {
    if (line.size() > MaxInstanceRequestBytes || !line.endsWith('\n') ||
        !line.startsWith(kOpenVerb))
        return {};
    const QByteArray raw = line.mid(sizeof(kOpenVerb) - 1, line.size() - sizeof(kOpenVerb));
    for (const char c : raw)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return {};
    const QString path = QString::fromUtf8(raw);
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || path.toUtf8() != raw) return {};
    return QDir::cleanPath(path);
}

InstanceChannel::SendResult InstanceChannel::SendOpen(const QString& path, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(timeoutMs)) return SendResult::NotRunning;
    const QByteArray request = kOpenVerb + QFileInfo(path).absoluteFilePath().toUtf8() + '\n';
    if (request.size() > MaxInstanceRequestBytes) return SendResult::Refused;
    socket.write(request);
    if (!socket.waitForBytesWritten(timeoutMs)) return SendResult::NotRunning;
    QByteArray reply;
    while (!reply.contains('\n') && socket.waitForReadyRead(timeoutMs)) reply += socket.readAll();
    if (reply.isEmpty()) return SendResult::NotRunning;
    return reply == kTaken ? SendResult::Taken : SendResult::Refused;
}
