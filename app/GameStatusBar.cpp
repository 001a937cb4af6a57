/*
 * Fills the status bar's labels from the view and its game on each Refresh: a turn text, the level
 * or a network-game note, the game type, and a network-state label. That label is shown only when
 * the view gives it text. Refusals use the status bar's temporary message, which covers the turn
 * for RefusalMs milliseconds while the permanent labels stay.
 */
#include "app/GameStatusBar.h"

#include <QLabel>

#include "view/KorvexView.h"

namespace {

// The checks run in order: arranging pieces, looking back and a finished game all come before
// whose turn it is. The strings are only marked for translation here; tr translates them in
// Refresh.
const char* TurnOf(const CGame& game) {
    if (game.InSetup()) return QT_TRANSLATE_NOOP("CGameStatusBar", "Arranging the pieces");
    if (game.LookingBack())
        return QT_TRANSLATE_NOOP("CGameStatusBar", "An earlier move: Replay or a click goes on");
    switch (game.Result().outcome) {
        case Outcome::UserWon:
            return QT_TRANSLATE_NOOP("CGameStatusBar", "You won");
        case Outcome::UserLost:
            return QT_TRANSLATE_NOOP("CGameStatusBar", "You lost");
        case Outcome::Drawn:
            return QT_TRANSLATE_NOOP("CGameStatusBar", "Drawn game");
        case Outcome::None:
            break;
    }
    if (game.ToMove() == Side::User)
        return game.UserRed() ? QT_TRANSLATE_NOOP("CGameStatusBar", "Your move (red)")
                              : QT_TRANSLATE_NOOP("CGameStatusBar", "Your move (green)");
    return game.RemoteOpponent() ? QT_TRANSLATE_NOOP("CGameStatusBar", "Your opponent's move")
                                 : QT_TRANSLATE_NOOP("CGameStatusBar", "The computer is thinking");
}

}  // namespace

CGameStatusBar::CGameStatusBar(QWidget* parent)
    : QStatusBar(parent),
      m_turn(new QLabel(this)),
      m_level(new QLabel(this)),
      m_type(new QLabel(this)),
      m_net(new QLabel(this)) {
    setObjectName("statusBar");
    // The window has one size: no grip to pull at.
    setSizeGripEnabled(false);
    // The turn gives way to a refusal for a while; the level and the game type stay.
    addWidget(m_turn, 1);
    addPermanentWidget(m_net);
    m_net->hide();
    addPermanentWidget(m_level);
    addPermanentWidget(m_type);
}

void CGameStatusBar::Refresh(const CKorvexView& view, const QString& levelName) {
    const CGame& game = view.Game();
    const GameResult& result = game.Result();
    // A draw by a rule names that rule, and this takes precedence over the hint and the turn.
    if (result.outcome == Outcome::Drawn && result.reason == EndReason::ByRule)
        m_turn->setText(tr("Drawn: %1").arg(CKorvexView::DrawRuleName(result.rule)));
    else if (view.HintThinking())
        m_turn->setText(tr("Thinking out a hint..."));
    else
        m_turn->setText(tr(TurnOf(game)));
    m_level->setText(game.RemoteOpponent() ? tr("Network game")
                                           : tr("Level %1").arg(QString(levelName).remove('&')));
    m_type->setText(IsNormal(game.Type()) ? tr("Ordinary game") : tr("Reverse game"));
    const QString net = view.NetStatusText();
    m_net->setText(net);
    // An empty network text hides the label, so it takes no space outside network play.
    m_net->setVisible(!net.isEmpty());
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

QString CGameStatusBar::NetText() const {
    return m_net->text();
}
