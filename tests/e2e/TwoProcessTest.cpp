// Two copies of korvex on this machine create, join, play, tie and part over loopback. Each runs
// offscreen with a script of network steps and logs what it saw; the test reads the logs.
// KORVEX_SERVER_BIN or KORVEX_CLIENT_BIN in the environment runs that side with another build's
// korvex_scripted: a copy built before a change must still play with one built after it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int ScriptSeconds = 40;  // each process gives up by itself after this
constexpr int WaitMs = 60000;      // and is killed after this

// The program for one side: the one built here unless the environment names another.
QString Program(const char* variable) {
    const QString other = qEnvironmentVariable(variable);
    return other.isEmpty() ? QString(KORVEX_BIN) : other;
}

int FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::Any, 0);
    return probe.serverPort();
}

// One korvex process with a home, settings and runtime folder of its own.
class Korvex {
  public:
    Korvex(const QString& program, const QString& dir, const QString& script) : m_dir(dir) {
        QDir().mkpath(dir + "/run");
        QFile::setPermissions(
            dir + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LC_ALL", "C.UTF-8");  // the scripts wait for the English texts
        env.insert("HOME", dir);
        env.insert("XDG_CONFIG_HOME", dir + "/config");
        env.insert("XDG_RUNTIME_DIR", dir + "/run");
        env.insert("KORVEX_TEST_SCRIPT", script);
        env.insert("KORVEX_TEST_LOG", LogPath());
        env.insert("KORVEX_TEST_TIMEOUT", QString::number(ScriptSeconds));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, {});
    }
    ~Korvex() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    bool Started() { return m_process.waitForStarted(10000); }
    // Exit status, or -1 when it had to be killed.
    int Finish() {
        if (!m_process.waitForFinished(WaitMs)) return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }
    QStringList Log() const {
        QFile file(LogPath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    bool WaitForLine(const QString& line, int ms) {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < end && m_process.state() != QProcess::NotRunning) {
            if (Log().contains(line)) return true;
            QThread::msleep(20);
        }
        return Log().contains(line);
    }
    QString Output() { return QString::fromUtf8(m_process.readAll()); }
    // The squares after "moved"/"got", in the order they came.
    QStringList Lines(const QString& prefix) const {
        QStringList out;
        for (const QString& line : Log())
            if (line.startsWith(prefix + ' ')) out << line.mid(prefix.size() + 1);
        return out;
    }

  private:
    QString LogPath() const { return m_dir + "/korvex.log"; }
    QString m_dir;
    QProcess m_process;
};

// The other program's numbering: square s is 31 - s.
QString Turned(const QString& squares) {
    QStringList out;
    for (const QString& s : squares.split(' ')) out << QString::number(31 - s.toInt());
    return out.join(' ');
}

class TwoProcesses : public ::testing::Test {
  protected:
    // Starts the server, waits until it listens, then the client; both must end by themselves.
    void Run(const QString& serverSteps, const QString& clientSteps) {
        ASSERT_TRUE(m_dir.isValid());
        const QString port = QString::number(FreePort());
        server = std::make_unique<Korvex>(Program("KORVEX_SERVER_BIN"), m_dir.path() + "/server",
                                          QString(serverSteps).replace("PORT", port));
        ASSERT_TRUE(server->Started());
        ASSERT_TRUE(server->WaitForLine("done create " + port, 20000))
            << server->Log().join('\n').toStdString();
        client = std::make_unique<Korvex>(
            Program("KORVEX_CLIENT_BIN"), m_dir.path() + "/client",
            QString(clientSteps)
                .replace("PORT", port)
                .replace("SERVERLOG", m_dir.path() + "/server/korvex.log"));
        ASSERT_TRUE(client->Started());
        const int clientStatus = client->Finish();
        const int serverStatus = server->Finish();
        EXPECT_EQ(clientStatus, 0) << Describe();
        EXPECT_EQ(serverStatus, 0) << Describe();
    }
    std::string Describe() const {
        return ("server:\n" + server->Log().join('\n') + "\nclient:\n" + client->Log().join('\n'))
            .toStdString();
    }
    // One move each way, each seen by the other in its own numbering.
    void ExpectMovesCrossed() const {
        const QStringList sMoved = server->Lines("moved"), cMoved = client->Lines("moved");
        const QStringList sGot = server->Lines("got"), cGot = client->Lines("got");
        ASSERT_EQ(sMoved.size(), 1) << Describe();
        ASSERT_EQ(cMoved.size(), 1) << Describe();
        ASSERT_EQ(sGot.size(), 1) << Describe();
        ASSERT_EQ(cGot.size(), 1) << Describe();
        EXPECT_EQ(cGot[0], Turned(sMoved[0]));
        EXPECT_EQ(sGot[0], Turned(cMoved[0]));
        for (const Korvex* k : {server.get(), client.get()})
            EXPECT_TRUE(k->Log().contains("title Korvex:    waiting for opponent's move"));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Korvex> server, client;
};

TEST_F(TwoProcesses, CreateJoinPlayTieAndPart) {
    Run("create PORT; exchange; tie; wait-box Your opponent accepted the tie!; end; wait-local; "
        "quit",
        "connect PORT; exchange; wait-box The other party has disconnected; wait-local; quit");
    ExpectMovesCrossed();
    const QStringList s = server->Log(), c = client->Log();
    ASSERT_FALSE(s.filter("box Do you want to start a game of korvex with a player from").empty())
        << Describe();
    EXPECT_TRUE(s.filter("box Do you want to start a game of reverse").empty());
    EXPECT_TRUE(c.contains("box Your opponent offers you a tie!\\nDo you accept?"));
    EXPECT_TRUE(s.contains("box Your opponent accepted the tie!"));
    // Asked whether the computer plays on; the script says Yes.
    EXPECT_FALSE(c.filter(QRegularExpression("^box The other party has disconnected")).isEmpty());
    // Both play on against the computer from where they were.
    for (const QStringList& log : {s, c}) {
        const QString title = log.filter("title ").last();
        EXPECT_TRUE(title == "title Korvex:    your turn" ||
                    title == "title Korvex:    thinking...")
            << title.toStdString();
    }
}

// The offerer moves after its offer: its move waits for the answer, so it can never cross the
// acceptance. The other side accepts; the waiting move is void on both sides and both go on to
// the next game, the other player first, in step.
TEST_F(TwoProcesses, TieOfferedOffererMovesOtherAccepts) {
    Run("random 1; create PORT; exchange; tie; move; wait-box Your opponent accepted the tie!; "
        "exchange; end; wait-local; quit",
        "hold; connect PORT; exchange; wait-box Your opponent offers; wait-line SERVERLOG done "
        "move; "
        "answer Your opponent offers; exchange; wait-box The other party has disconnected; "
        "answer The other party has disconnected; wait-local; quit");
    const QStringList sMoved = server->Lines("moved"), cMoved = client->Lines("moved");
    const QStringList sGot = server->Lines("got"), cGot = client->Lines("got");
    ASSERT_EQ(sMoved.size(), 3) << Describe();
    ASSERT_EQ(cGot.size(), 2) << Describe();
    ASSERT_EQ(cMoved.size(), 2) << Describe();
    ASSERT_EQ(sGot.size(), 2) << Describe();
    // The server's second move waited and was dropped with the finished game.
    EXPECT_EQ(cGot[0], Turned(sMoved[0]));
    EXPECT_EQ(cGot[1], Turned(sMoved[2]));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(sGot[i], Turned(cMoved[i]));
    const QStringList c = client->Log();
    const QString answer = "answer Your opponent offers you a tie!\\nDo you accept?";
    ASSERT_TRUE(c.contains(answer)) << Describe();
    EXPECT_EQ(c.mid(0, c.indexOf(answer)).filter(QRegularExpression("^got ")).size(), 1)
        << Describe();
    for (const Korvex* k : {server.get(), client.get()}) {
        EXPECT_TRUE(k->Log().filter("box The other party moved").isEmpty()) << Describe();
        EXPECT_TRUE(k->Log().filter("Networking has ended").isEmpty()) << Describe();
    }
}

TEST_F(TwoProcesses, ClosingOneProgramTellsTheOther) {
    Run("create PORT; exchange; wait-box The other party has disconnected; wait-local; quit",
        "connect PORT reverse; exchange; quit");
    ExpectMovesCrossed();
    EXPECT_FALSE(server->Log().filter("box Do you want to start a game of reverse korvex").empty());
    EXPECT_FALSE(server->Log()
                     .filter(QRegularExpression("^box The other party has disconnected"))
                     .isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
