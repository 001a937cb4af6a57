// The window's side of the game: it follows the model (repaint, title, results and their sounds)
// and hands the opponent's answers to it once they have been shown.
#include <QCoreApplication>
#include <QShortcut>

#include "platform/Translation.h"
#include "view/ComputerOpponent.h"
#include "view/KorvexView.h"
#include "view/NetWiring.h"

KorvexView::KorvexView(CGame& game, const WindowSeams& seams, QWidget* parent)
    : KorvexView(
          game,
          [](const Board* b, const ThinkOptions* o, ThinkingThread::Deliver d) {
              return MakeThinkingThreadPlayer(b, o, std::move(d));
          },
          seams, parent) {}

KorvexView::KorvexView(CGame& game, ComputerPlayerFactory makePlayer, const WindowSeams& seams,
                       QWidget* parent)
    : QWidget(parent), m_game(game), m_seams(seams) {
    // The board fills what the frame gives it; it opens at its nominal 528 x 528.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_thinkOptions.gameType = m_game.Type();
    // The thread's callback runs on the thread: the reply is handed to the window's own queue
    // (and dropped with the window if it has gone meanwhile).
    m_player = makePlayer(&m_game.Position(), &m_thinkOptions,
                          [this](std::uint64_t thinkId, const std::string& move) {
                              QMetaObject::invokeMethod(
                                  this, [this, thinkId, move] { ComputerAnswered(thinkId, move); },
                                  Qt::QueuedConnection);
                          });
    m_computer = std::make_unique<ComputerOpponent>(*m_player, m_thinkOptions);
    m_game.SetListener(this);
    m_game.SetUserPlayer(&m_mouse);
    m_game.SetOpponent(m_computer.get());
    m_netWiring = std::make_unique<NetWiring>(*this);
    ConnectAnimation();
    // Esc puts a lifted piece back where the move began, whatever landings it had made.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { CancelDrag(); });
}

KorvexView::~KorvexView() {
    AbortAnimation();
    // The game outlives the window: it lets go of the players before they go away, which ends a
    // think of the thread.
    m_game.SetListener(nullptr);
    m_game.SetUserPlayer(nullptr);
    m_game.SetOpponent(nullptr);
    m_player.reset();
    // Then networking ends: the other program gets a disconnect record.
    m_netWiring.reset();
}

void KorvexView::StartGameOnBoard() {
    ResetGame(false);
}

void KorvexView::ResetGame(bool initialPosition) {
    AbortAnimation();
    // Black is the green pieces at the bottom, red (the computer) moving first.
    const bool white = m_playWhite || !(initialPosition || Position() == InitialBoard());
    m_game.NewGame(initialPosition, white ? Side::User : Side::Opponent, white);
}

void KorvexView::ComputerAnswered(std::uint64_t thinkId, const std::string& move) {
    if (m_computer->HintAnswered(thinkId)) {
        ShowHint(move);
        return;
    }
    const std::uint64_t turn = m_computer->TurnAnswered(thinkId);
    if (turn != 0 && m_game.Opponent() == m_computer.get()) ShowOpponentMove(turn, move);
}

void KorvexView::SetTitle(const Phrase& title) {
    m_stateTitle = Translated(title);
    ShowTitle();
}

void KorvexView::SetDocumentName(const QString& name) {
    m_documentName = name;
    ShowTitle();
}

void KorvexView::ShowTitle() {
    if (m_stateTitle.isEmpty()) return;  // before the first game
    // "[*]" is where Qt shows the window's modified mark.
    window()->setWindowTitle(m_documentName.isEmpty()
                                 ? m_stateTitle
                                 : QStringLiteral("%1[*] - %2").arg(m_documentName, m_stateTitle));
}

void KorvexView::PlayEffect(int resource) {
    if (m_playSounds) m_seams.sounds->Play(resource);
}

void KorvexView::GameChanged() {
    // A move being shown belongs to the position it was asked for.
    if (IsAnimating() && m_game.Turn() != m_animTurn) AbortAnimation();
    ClearHint();
    SetTitle(m_game.TitlePhrase());
    RepaintBoard();
    ResetCursor();
    emit StatusChanged();
}

void KorvexView::GameEnded(const GameResult& result) {
    const bool drawnByRule = result.reason == EndReason::ByRule;
    if (!drawnByRule && result.outcome != Outcome::UserWon && result.outcome != Outcome::UserLost)
        return;  // an agreed tie has had its own messages
    const bool userWon = result.outcome == Outcome::UserWon;
    PlayEffect(drawnByRule ? SoundTieAgreed : userWon ? SoundUserWon : SoundUserLost);
    const QString text = drawnByRule ? tr("Draw by the rules: %1.").arg(DrawRuleName(result.rule))
                         : userWon   ? tr("You Won!")
                                     : tr("You Lost!");
    if (m_game.RemoteOpponent()) {
        // The other program's records go on arriving: no nested wait here. Both programs reach
        // the same result at the same move; the next game begins once the box is answered.
        m_seams.boxes->Open(this, text, QStringLiteral("Korvex"), MessageButtons::Ok,
                            MessageIcon::None, this, [this](int) { OnNetResultShown(); });
        return;
    }
    m_seams.boxes->Show(this, text, QStringLiteral("Korvex"), MessageButtons::Ok,
                        MessageIcon::None);
}

namespace {
// The rules' own texts (DrawRuleText), so the translation files carry them; a rule added later
// shows in English until it is translated.
[[maybe_unused]] constexpr const char* KnownDrawRules[] = {
    QT_TRANSLATE_NOOP("DrawRules", "the same position for the third time"),
    QT_TRANSLATE_NOOP("DrawRules", "15 moves with kings only"),
    QT_TRANSLATE_NOOP("DrawRules", "three kings could not win against one within 15 moves"),
    QT_TRANSLATE_NOOP("DrawRules",
                      "30 moves without a change of material in a 4- or 5-piece ending"),
    QT_TRANSLATE_NOOP("DrawRules",
                      "60 moves without a change of material in a 6- or 7-piece ending"),
    QT_TRANSLATE_NOOP(
        "DrawRules",
        "three pieces could not win against a king on the long diagonal within 5 moves"),
    QT_TRANSLATE_NOOP("DrawRules",
                      "two pieces or a king could not win against a lone king within 5 moves"),
};
}  // namespace

QString KorvexView::DrawRuleName(DrawRule rule) {
    return QCoreApplication::translate("DrawRules", DrawRuleText(rule));
}

void KorvexView::ShowOpponentMove(std::uint64_t turn, const std::string& move) {
    if (IsAnimating() || !m_game.AcceptsOpponentMove(turn, move)) return;
    if (move.empty()) {
        m_game.PlayOpponentMove(turn, move);
        return;
    }
    m_animTurn = turn;
    AnimateMove(move, [this, turn, move] { m_game.PlayOpponentMove(turn, move); });
}
