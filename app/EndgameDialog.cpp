#include "app/EndgameDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "endgame/EndgameBuild.h"
#include "endgame/EndgameDemand.h"
#include "endgame/EndgameFile.h"
#include "endgame/EndgameTables.h"

namespace {

// Positions a core solves in a second, measured on the machines the program is built on; the
// estimate only has to be of the right size.
constexpr double PositionsPerSecond = 800000.0;

// Leaves one core free. hardware_concurrency may report 0, and then max still gives 1.
int BuildThreads() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
}

constexpr GameType Games[2] = {GameType::Normal, GameType::Reverse};

// The pieces up to which the Master knows every ending of both game types: of a type it has
// wanted, what loaded(type) says it holds; of one it has not, what it will find in dir when it
// does.
template <class F>
int KnownPieces(const std::string& dir, int maxPieces, F&& loaded) {
    // Starts at the largest table size and keeps the smaller of the two types, so the result is
    // what both types know.
    int least = endgame::MaxTablePieces;
    for (const GameType type : Games)
        least =
            std::min(least, endgame::Wanted(type) ? loaded(type)
                                                  : endgame::PiecesOnDisk(dir, type, maxPieces));
    return least;
}

}  // namespace

EndgameDialog::EndgameDialog(QWidget* parent, int pieces, std::string directory)
    : QDialog(parent), m_pieces(pieces), m_directory(std::move(directory)) {
    setWindowTitle(tr("Endgame Tables"));
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(Estimate(), this);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(380);
    layout->addWidget(m_text);
    m_bar = new QProgressBar(this);
    m_bar->setRange(0, 1000);
    m_bar->setValue(0);
    layout->addWidget(m_bar);
    auto* buttons = new QDialogButtonBox(this);
    m_build = buttons->addButton(tr("&Build"), QDialogButtonBox::AcceptRole);
    m_close = buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(m_build, &QPushButton::clicked, this, &EndgameDialog::StartBuild);
    connect(m_close, &QPushButton::clicked, this, [this] {
        if (Building())
            CancelBuild();
        else
            reject();
    });
}

EndgameDialog::~EndgameDialog() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
}

QString EndgameDialog::Estimate() const {
    // Counted for both types. If PositionsUpTo gave 48 million, 96 million positions at 800000 a
    // second on 3 threads take 40 seconds, 0.67 minutes, which rounds to 1.
    const double positions = 2.0 * static_cast<double>(endgame::PositionsUpTo(m_pieces));
    const double minutes = positions / (PositionsPerSecond * BuildThreads()) / 60.0;
    const int have =
        KnownPieces(m_directory, m_pieces, [](GameType type) { return endgame::Pieces(type); });
    return tr("The Master plays every ending of up to %1 pieces perfectly once it has these "
              "tables. Building them takes about %2 minutes on this computer (you can go on "
              "playing) and the tables are kept in %3. A build that is stopped goes on where it "
              "left off next time.\n\nThe Master now knows every ending of up to %4 pieces.")
        .arg(m_pieces)
        .arg(std::max(1, static_cast<int>(std::lround(minutes))))
        .arg(QString::fromStdString(m_directory))
        .arg(have);
}

void EndgameDialog::StartBuild() {
    // A thread still running, or finished but not yet joined by Finish, keeps a second build from
    // starting.
    if (m_thread.joinable()) return;
    m_build->setEnabled(false);
    m_stop = false;
    m_finished = false;
    m_thread = std::thread([this] {
        endgame::BuildOptions options;
        options.pieces = m_pieces;
        options.threads = BuildThreads();
        options.directory = m_directory;
        options.stop = &m_stop;
        endgame::BuildReport last;
        bool complete = true;
        // The loop stops after the first type that does not complete, so a stop or failure in
        // Normal skips Reverse.
        for (int game = 0; game < 2 && complete; ++game) {
            options.progress = [this, game](const endgame::BuildProgress& p) {
                // Each type fills half the bar: halfway through Reverse (game 1) gives (1 + 0.5) /
                // 2 = 0.75, shown as 750 of 1000. A zero total counts as nothing done.
                const double share =
                    (game +
                     (p.total ? static_cast<double>(p.done) / static_cast<double>(p.total) : 0.0)) /
                    2.0;
                const QString material = QString::fromStdString(p.current);
                // The widgets belong to the dialog's thread, so progress is posted there rather
                // than set from the worker.
                QMetaObject::invokeMethod(
                    this, [this, share, material] { ShowProgress(share, material); },
                    Qt::QueuedConnection);
            };
            endgame::TableSet set;
            last = endgame::BuildGame(Games[game], options, set);
            complete = last.complete;
        }
        QString text;
        if (complete) {
            // The types not wanted yet read the new tables when first wanted.
            const endgame::LoadReport loaded = endgame::ReloadWanted(m_directory, m_pieces);
            const int known = KnownPieces(m_directory, m_pieces,
                                          [&](GameType type) { return loaded.PiecesOf(type); });
            text = tr("Done: the Master now knows every ending of up to %1 pieces.").arg(known);
        } else if (m_stop) {
            text = tr("Stopped. The tables built so far are kept; Build goes on from there.");
        } else {
            text = tr("The tables could not be written: %1")
                       .arg(QString::fromStdString(last.messages.empty() ? std::string()
                                                                         : last.messages.back()));
        }
        QMetaObject::invokeMethod(
            this, [this, complete, text] { Finish(complete, text); }, Qt::QueuedConnection);
    });
}

void EndgameDialog::CancelBuild() {
    m_stop = true;
    m_close->setEnabled(false);
}

void EndgameDialog::ShowProgress(double share, const QString& material) {
    // share runs from 0 to 1 and the bar from 0 to 1000.
    m_bar->setValue(static_cast<int>(share * 1000));
    m_text->setText(tr("Building the tables: %1").arg(material));
}

void EndgameDialog::Finish(bool complete, const QString& text) {
    // The worker's last act is to post this call, so the join here waits at most for it to return.
    // Afterwards the thread is no longer joinable, and StartBuild may start again.
    if (m_thread.joinable()) m_thread.join();
    m_finished = true;
    m_text->setText(text);
    if (complete) m_bar->setValue(1000);
    // Build stays enabled after a stop or failure so it can go on or try again; only a complete
    // build disables it.
    m_build->setEnabled(!complete);
    m_close->setEnabled(true);
    m_close->setText(tr("Close"));
    emit BuildEnded(complete);
}
