#include "platform/SoundPlayer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSoundEffect>
#include <QString>
#include <QTimer>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

QSoundEffect* QtSoundPlayer::Effect(int n) {
    auto found = m_effects.find(n);
    if (found != m_effects.end()) return found->second.get();
    const QString path = QStringLiteral(":/sounds/%1.wav").arg(n);
    std::unique_ptr<QSoundEffect> effect;
    // A missing sound is remembered as missing so we do not look for it on every move.
    if (QFile::exists(path)) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(QStringLiteral("qrc") + path));
    }
    return m_effects.emplace(n, std::move(effect)).first->second.get();
}

void QtSoundPlayer::Play(int n) {
    if (m_current) m_current->stop();
    m_current = Effect(n);
    if (m_current) m_current->play();
}

void QtSoundPlayer::PlayIfIdle(int n) {
    if (!IsPlaying()) Play(n);
}

bool QtSoundPlayer::IsPlaying() const {
    return m_current && m_current->isPlaying();
}

bool QtSoundPlayer::Loading() const {
    for (const auto& [n, effect] : m_effects)
        if (effect && effect->status() == QSoundEffect::Loading) return true;
    return false;
}

void QtSoundPlayer::FinishLoading() {
    constexpr int MaxWaitMs = 3000;
    for (const auto& [n, effect] : m_effects) {
        if (!effect || effect->status() != QSoundEffect::Loading) continue;
        QEventLoop loop;
        QObject::connect(effect.get(), &QSoundEffect::statusChanged, &loop, [&loop, &effect] {
            if (effect->status() != QSoundEffect::Loading) loop.quit();
        });
        QTimer::singleShot(MaxWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

namespace {

QtSoundPlayer* g_real = nullptr;

// The effects lean on the application's multimedia objects, so they go while the application
// is still there: a player left to static destruction crashes the program on its way out.
void DropRealPlayer() {
    delete g_real;
    g_real = nullptr;
}

QtSoundPlayer& RealPlayer() {
    if (!g_real) {
        g_real = new QtSoundPlayer;
        qAddPostRoutine(DropRealPlayer);
        // While the event loop can still deliver the decoder's word (see FinishLoading).
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            if (g_real) g_real->FinishLoading();
        });
    }
    return *g_real;
}

// Stands for the real player, which is made only once a sound is asked for.
class DesktopSoundPlayer : public SoundPlayer {
  public:
    void Play(int n) override { RealPlayer().Play(n); }
    void PlayIfIdle(int n) override { RealPlayer().PlayIfIdle(n); }
    bool IsPlaying() const override { return g_real && g_real->IsPlaying(); }
};

}  // namespace

SoundPlayer& DesktopSounds() {
    static DesktopSoundPlayer player;
    return player;
}
