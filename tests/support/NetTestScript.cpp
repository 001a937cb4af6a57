// The network test driver of korvex_scripted; see NetTestScript.h.
#include "tests/support/NetTestScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <optional>

#include "net/NetDialogs.h"
#include "net/NetGameSocket.h"
#include "platform/MessageBox.h"
#include "rules/MoveListing.h"
#include "view/KorvexView.h"

namespace {

// Turns a path string, one byte per square, into space-separated numbers; bytes 21 and 17 give "21
// 17".
QString SquaresText(const std::string& path) {
    QStringList squares;
    for (unsigned char c : path) squares << QString::number(c);
    return squares.join(' ');
}

// VmRSS from /proc/self/status, in kB.
QString ResidentKb() {
    QFile status("/proc/self/status");
    // Returns "?" when the file cannot be read or has no VmRSS line. Otherwise it returns the
    // first word after the label, so "VmRSS:   51234 kB" yields "51234".
    if (!status.open(QIODevice::ReadOnly)) return "?";
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return QString::fromLatin1(line.mid(6)).simplified().section(' ', 0, 0);
    return "?";
}

}  // namespace

// The log, and the boxes of the window: every box is logged and answered with its first button;
// after "hold", boxes that do not wait stay open until a step answers them.
class NetTestDriver::Shared : public MessageBoxes {
  public:
    // Without a log path the file stays closed and Log drops every line. The file is opened for
    // append, so runs given the same path add to one log.
    explicit Shared(const QString& logPath) : log(logPath) {
        if (!logPath.isEmpty()) log.open(QIODevice::WriteOnly | QIODevice::Append);
    }

    // Modal boxes are logged and answered at once with their first button, even after hold; only
    // non-modal boxes, which come through Present, can be held.
    int Show(QWidget* parent, const QString& text, const QString& caption, MessageButtons buttons,
             MessageIcon icon) override {
        Record({text, caption, buttons, icon, parent != nullptr});
        return FirstAnswer(buttons);
    }

    // Answers the oldest held box whose text starts with text with its first button.
    bool AnswerHeld(const QString& text) {
        // Scans in arrival order, so the oldest matching box wins. Boxes their owner already
        // closed are skipped and left in the list.
        for (int i = 0; i < held.size(); ++i) {
            if (!held[i].second.text.startsWith(text) || !BoxIsOpen(held[i].first)) continue;
            const auto [box, call] = held.takeAt(i);
            Log("answer " + QString(call.text).replace('\n', "\\n"));
            AnswerBox(box, FirstAnswer(call.buttons));
            return true;
        }
        return false;
    }
    void Log(const QString& line) {
        if (!log.isOpen()) return;
        log.write((line + '\n').toUtf8());
        log.flush();
    }

    QFile log;
    QStringList shown;  // the text of every box
    bool hold = false;
    // Non-modal boxes presented after hold, with their box ids, in arrival order, until AnswerHeld
    // removes them.
    QList<QPair<int, MessageBoxCall>> held;
    std::optional<int> random;  // the first-move draw, once a step fixes it

  protected:
    void Present(int box, QWidget*, const MessageBoxCall& call) override {
        Record(call);
        if (hold) {
            held.append({box, call});
            return;
        }
        AnswerLater(box, FirstAnswer(call.buttons));
    }

  private:
    void Record(const MessageBoxCall& call) {
        shown << call.text;
        Log("box " + QString(call.text).replace('\n', "\\n"));
    }
};

namespace {

// Runs the script's steps in order on a 20 ms timer. A step whose Run returns false is retried on
// the next tick, and the sent and received move counters, snapshotted when a step finishes,
// measure each step's progress. Its QObject parent is the view, so it is destroyed with the view.
class NetTestScript : public QObject {
  public:
    NetTestScript(KorvexView& view, NetTestDriver::Shared& shared, const QString& script,
                  int seconds)
        : QObject(&view), m_view(view), m_shared(shared) {
        // Steps are split on ';' and their whitespace is collapsed, so "create 5000 ; move" gives
        // the steps "create 5000" and "move".
        for (const QString& step : script.split(';', Qt::SkipEmptyParts))
            m_steps << step.simplified();
        view.installEventFilter(this);
        // Every arriving opponent move is counted, whether or not a step is waiting for one.
        connect(&view, &KorvexView::OpponentMoveArrived, this, [this](const std::string& move) {
            ++m_got;
            Log("got " + SquaresText(move));
        });
        // One deadline covers the whole script. Exit status 3 and the logged step number show
        // where the run stalled.
        QTimer::singleShot(seconds * 1000, this, [this] {
            Log(QString("timeout at step %1").arg(m_next));
            QCoreApplication::exit(3);
        });
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &NetTestScript::Tick);
        timer->start(20);
    }

  protected:
    // Only observes: it logs each title change of the frame and returns false, so the event still
    // reaches the window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_view.window() && event->type() == QEvent::WindowTitleChange)
            Log("title " + m_view.window()->windowTitle());
        return false;
    }

  private:
    void Log(const QString& line) { m_shared.Log(line); }

    // The m_busy guard matters because a step that opens a dialog or box runs a nested event loop.
    // Without it, a tick inside that loop would start the same step again.
    void Tick() {
        // Dialogs and boxes run loops of their own; the script waits for them to return.
        if (m_busy || m_next >= m_steps.size()) return;
        if (!m_frameWatched) {
            // By now the window sits in its frame, whose title the game sets.
            m_view.window()->installEventFilter(this);
            m_frameWatched = true;
        }
        m_busy = true;
        const QStringList words = m_steps[m_next].split(' ');
        // With m_started, the step line is logged once, not on every retry.
        if (!m_started) Log("step " + m_steps[m_next]);
        m_started = true;
        if (Run(words)) {
            Log("done " + m_steps[m_next]);
            ++m_next;
            m_started = false;
            // Counted from here, not from the next tick: a move that arrives in between belongs
            // to the next step, which would otherwise wait for one more.
            m_stepSent = m_sent;
            m_stepGot = m_got;
        }
        m_busy = false;
    }

    // The user may act only in a net game with the human to move, no reply pending, no animation
    // running, and the connection also holding that the user is to move.
    bool UsersTurn() {
        return m_view.IsNetGame() && m_view.HumanToMove() && !m_view.AwaitingReply() &&
               !m_view.IsAnimating() && m_view.Net().Turn() == NetTurn::UserToMove;
    }

    // Plays the first legal move through the mouse handlers: press on the start, drag to and
    // release on the first landing, then a click on each later landing of a capture. With no legal
    // move, m_sent stays unchanged, so move and exchange keep waiting.
    void MakeMove() {
        const auto moves = LegalMoves(m_view.Game().Position(), Side::User);
        if (moves.empty()) return;
        const MovePath& move = moves.front();
        auto at = [this](int s) { return m_view.SquareCentre(s); };
        m_view.OnMouseMove(at(move.squares[0]));
        m_view.OnLButtonDown(at(move.squares[0]));
        m_view.OnMouseMove(at(move.squares[1]));
        m_view.OnLButtonUp(at(move.squares[1]));
        for (int i = 2; i < move.count; ++i) {
            m_view.OnLButtonDown(at(move.squares[i]));
            m_view.OnLButtonUp(at(move.squares[i]));
        }
        ++m_sent;
        Log("moved " + SquaresText(PathToString(move)));
    }

    // Polls every 20 ms until the active modal widget is a D, then fills it once and removes the
    // timer. It must be set up before the command that opens the dialog, because that command runs
    // the dialog's own loop and returns only after the dialog closes.
    template <typename D>
    void FillNextDialog(std::function<void(D*)> fill) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [timer, fill] {
            if (auto* dialog = dynamic_cast<D*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                fill(dialog);
            }
        });
        timer->start(20);
    }

    bool Run(const QStringList& w) {
        const QString& op = w[0];
        const QString arg = w.size() > 1 ? w[1] : QString();
        // create and connect count as done when the command returns, by which time the dialog has
        // been filled and accepted.
        if (op == "create") {
            FillNextDialog<CreateGameDlg>([arg](CreateGameDlg* d) {
                d->PortEdit()->setText(arg);
                d->accept();
            });
            m_view.OnCommand(ID_CREATE_GAME);
            return true;
        }
        if (op == "connect") {
            const bool reverse = w.size() > 2 && w[2] == "reverse";
            FillNextDialog<ConnectDlg>([arg, reverse](ConnectDlg* d) {
                d->HostEdit()->setText("127.0.0.1");
                d->PortEdit()->setText(arg);
                d->GameTypeGroup()->button(reverse ? 1 : 0)->setChecked(true);
                d->accept();
            });
            m_view.OnCommand(ID_CONNECT_GAME);
            return true;
        }
        if (op == "exchange") {
            // At most one move is sent per step. After that, the step waits only until one more
            // move has arrived than at the step's start.
            if (m_sent == m_stepSent && UsersTurn()) MakeMove();
            return m_sent > m_stepSent && m_got > m_stepGot;
        }
        if (op == "move") {
            if (m_sent == m_stepSent && UsersTurn()) MakeMove();
            return m_sent > m_stepSent;
        }
        if (op == "sound") {
            m_view.PlayEffect(arg.toInt());
            return true;
        }
        // Compares with the total received since the script began, not with the count for this
        // step.
        if (op == "wait-got") return m_got >= arg.toInt();
        if (op == "hold") {
            m_shared.hold = true;
            return true;
        }
        // The remaining words, rejoined with single spaces, form the prefix. The step retries
        // until a held box with that prefix exists.
        if (op == "answer") return m_shared.AnswerHeld(QStringList(w.mid(1)).join(' '));
        if (op == "random") {
            // From here on the window's netRandom returns this value instead of ClockRandom.
            m_shared.random = arg.toInt();
            return true;
        }
        if (op == "tie" || op == "end") {
            m_view.OnCommand(op == "tie" ? ID_OFFER_TIE : ID_END_NETWORKING);
            return true;
        }
        // Matches, by prefix, any box shown since the script began, whether answered or not.
        if (op == "wait-box") {
            const QString text = QStringList(w.mid(1)).join(' ');
            for (const QString& box : m_shared.shown)
                if (box.startsWith(text)) return true;
            return false;
        }
        // Rereads the other process's whole log on each try and needs an exact line: "wait-line
        // other.log done move" waits for the line "done move".
        if (op == "wait-line") {
            QFile other(arg);
            if (!other.open(QIODevice::ReadOnly)) return false;
            const QString line = QStringList(w.mid(2)).join(' ');
            return QString::fromUtf8(other.readAll()).split('\n').contains(line);
        }
        if (op == "wait-turned-away") return m_view.Net().TurnedAway() >= arg.toInt();
        if (op == "memory") {
            Log("memory " + ResidentKb());
            return true;
        }
        if (op == "wait-local")
            return !m_view.IsNetGame() && m_view.QueryCommand(ID_CONNECT_GAME).enabled;
        // Returns true so that "done quit" is logged before the event loop ends with status 0.
        if (op == "quit") {
            Log("quit");
            m_view.window()->close();
            QCoreApplication::exit(0);
            return true;
        }
        // An unknown step ends the run with status 2.
        Log("unknown step " + op);
        QCoreApplication::exit(2);
        return true;
    }

    KorvexView& m_view;
    NetTestDriver::Shared& m_shared;
    QStringList m_steps;
    int m_next = 0;
    bool m_started = false;
    bool m_busy = false;
    bool m_frameWatched = false;
    int m_sent = 0;
    int m_got = 0;
    int m_stepSent = 0;
    int m_stepGot = 0;
};

}  // namespace

// The script is read once. Without it m_shared stays null, and Seams and Attach change nothing
// except clearing the unfinished game.
NetTestDriver::NetTestDriver() : m_script(qEnvironmentVariable("KORVEX_TEST_SCRIPT")) {
    if (!m_script.isEmpty())
        m_shared = std::make_unique<Shared>(qEnvironmentVariable("KORVEX_TEST_LOG"));
}

NetTestDriver::~NetTestDriver() = default;

AppSeams NetTestDriver::Seams() {
    AppSeams seams;
    seams.unfinishedGame.clear();  // a test run keeps nothing for the next
    if (!m_shared) return seams;
    seams.window.boxes = m_shared.get();
    // The draw reads random each time it is called, so a random step taken later still takes
    // effect; until then it falls back to ClockRandom.
    seams.window.netRandom = [shared = m_shared.get()] {
        return shared->random ? *shared->random : ClockRandom();
    };
    return seams;
}

void NetTestDriver::Attach(KorvexView& view) {
    if (!m_shared) return;
    bool ok = false;
    // A missing, unparsable, zero or negative timeout becomes 60 seconds.
    int seconds = qEnvironmentVariableIntValue("KORVEX_TEST_TIMEOUT", &ok);
    if (!ok || seconds <= 0) seconds = 60;
    // The script is owned by the view through its QObject parent, not by the driver.
    new NetTestScript(view, *m_shared, m_script, seconds);
}
