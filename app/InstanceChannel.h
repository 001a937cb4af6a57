// Lets a second start of Korvex hand its file to the one already running.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

// A request is one line: "open " and the file's absolute path. Anything longer than this, not
// naming an absolute path, or holding control characters is refused unread.
inline constexpr int MaxInstanceRequestBytes = 4096;

class InstanceChannel : public QObject {
    Q_OBJECT
  public:
    // Opens a file handed over, as Open would (run from the event loop after the answer).
    using OpenHandler = std::function<void(const QString& path)>;
    enum class SendResult { NotRunning, Taken, Refused };

    // The per-user socket in the user's runtime directory.
    static QString DefaultSocketPath();

    explicit InstanceChannel(QString socketPath, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // The running program: starts listening (only this user may connect). False when another
    // Korvex is listening already.
    bool Listen(OpenHandler handler);
    // A second start: hands path to the running Korvex and waits briefly for its answer.
    // NotRunning when no Korvex listens (or it does not answer in time).
    SendResult SendOpen(const QString& path, int timeoutMs = 3000);

    // Parses one request line; empty when it is not a well-formed request.
    static QString ParseRequest(const QByteArray& line);

  private:
    void OnConnection();
    void OnReadable(QLocalSocket* socket);

    QString m_socketPath;
    QLocalServer* m_server = nullptr;
    OpenHandler m_handler;
};
