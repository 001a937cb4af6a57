// Showing the opponent's move: the window erases the piece from its square while MoveAnimation
// slides it, and ignores the mouse and the board commands meanwhile.
#include "platform/SoundPlayer.h"
#include "view/KorvexView.h"

void KorvexView::SetAnimationSpeed(int msPerRow) {
    MoveAnimation::SetSpeed(msPerRow);
}

void KorvexView::ConnectAnimation() {
    connect(&m_moveAnimation, &MoveAnimation::Stepped, this, [this] { update(); });
    connect(&m_moveAnimation, &MoveAnimation::Crowned, this, [this] {
        if (m_playSounds) m_seams.sounds->Play(SoundOpponentCrowned);
    });
}

void KorvexView::AnimateMove(const std::string& path, std::function<void()> done) {
    AbortAnimation();
    if (m_playSounds) m_seams.sounds->PlayIfIdle(SoundOpponentMoves);
    const int start = static_cast<std::uint8_t>(path[0]);
    EraseSquare(start);
    // The board is the model's: done has it play the move.
    m_moveAnimation.Start(path, m_game.Position()[start], [this, start, done = std::move(done)] {
        m_erased.erase(start);
        update();
        if (done) done();
    });
}

// A new game or the window's end while a move is shown: the move is dropped unfinished.
void KorvexView::AbortAnimation() {
    if (!m_moveAnimation.Running()) return;
    m_moveAnimation.Abort();
    m_erased.clear();
    update();
}
