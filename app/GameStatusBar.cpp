#include "app/GameStatusBar.h"

#include <QLabel>

#include "view/KorvexView.h"

namespace {

QString TurnOf(const CGame& game) {
    if (game.InSetup()) return "Arranging the pieces";
    switch (game.Result().outcome) {
        case Outcome::UserWon:
            return "You won";
        case Outcome::UserLost:
            return "You lost";
        case Outcome::Drawn:
            return "Drawn game";
        case Outcome::None:
            break;
    }
    if (game.ToMove() == Mover::User)
        return game.UserRed() ? "Your move (red)" : "Your move (green)";
    return game.RemoteOpponent() ? "Your opponent's move" : "The computer is thinking";
}

}  // namespace

CGameStatusBar::CGameStatusBar(QWidget* parent)
    : QStatusBar(parent),
      m_turn(new QLabel(this)),
      m_level(new QLabel(this)),
      m_type(new QLabel(this)) {
    setObjectName("statusBar");
    // The window has one size: no grip to pull at.
    setSizeGripEnabled(false);
    // The turn gives way to a refusal for a while; the level and the game type stay.
    addWidget(m_turn, 1);
    addPermanentWidget(m_level);
    addPermanentWidget(m_type);
}

void CGameStatusBar::Refresh(const CKorvexView& view, const QString& levelName) {
    const CGame& game = view.Game();
    m_turn->setText(TurnOf(game));
    m_level->setText(game.RemoteOpponent() ? QString("Network game")
                                           : "Level " + QString(levelName).remove('&'));
    m_type->setText(game.NormalGame() ? "Ordinary game" : "Reverse game");
}

void CGameStatusBar::ShowRefusal(const QString& why) {
    showMessage(why, RefusalMs);
}

QString CGameStatusBar::TurnText() const {
    return m_turn->text();
}

QString CGameStatusBar::LevelText() const {
    return m_level->text();
}

QString CGameStatusBar::GameTypeText() const {
    return m_type->text();
}
