// The window's side of the game: it follows the model (repaint, title, results and their sounds)
// and hands the opponent's answers to it once they have been shown.
#include <QCoreApplication>
#include <QShortcut>

#include "platform/Translation.h"
#include "view/ComputerOpponent.h"
#include "view/KorvexView.h"
#include "view/NetWiring.h"

CKorvexView::CKorvexView(CGame& game, const WindowSeams& seams, QWidget* parent)
    : CKorvexView(
          game,
          [](const Board* b, const ThinkOptions* o, ThinkingThread::Deliver d) {
              return MakeThinkingThreadPlayer(b, o, std::move(d));
          },
          seams, parent) {}

CKorvexView::CKorvexView(CGame& game, ComputerPlayerFactory makePlayer, const WindowSeams& seams,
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
    m_computer = std::make_unique<CComputerOpponent>(*m_player, m_thinkOptions);
    m_game.SetListener(this);
    m_game.SetUserPlayer(&m_mouse);
    m_game.SetOpponent(m_computer.get());
    m_netWiring = std::make_unique<CNetWiring>(*this);
    ConnectAnimation();
    // Esc puts a lifted piece back where the move began, whatever landings it had made.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { CancelDrag(); });
}

CKorvexView::~CKorvexView() {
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

void CKorvexView::OnInitialUpdate() {
    ResetGame(false);
}

void CKorvexView::ResetGame(bool initialPosition) {
    AbortAnimation();
    m_game.NewGame(initialPosition);
}

void CKorvexView::ComputerAnswered(std::uint64_t thinkId, const std::string& move) {
    if (m_computer->HintAnswered(thinkId)) {
        ShowHint(move);
        return;
    }
    const std::uint64_t turn = m_computer->TurnAnswered(thinkId);
    if (turn != 0 && m_game.Opponent() == m_computer.get()) ShowOpponentMove(turn, move);
}

void CKorvexView::SetTitle(const Phrase& title) {
    window()->setWindowTitle(Translated(title));
}

void CKorvexView::PlayEffect(int resource) {
    if (m_playSounds) m_seams.sounds->Play(resource);
}

void CKorvexView::GameChanged() {
    // A move being shown belongs to the position it was asked for.
    if (IsAnimating() && m_game.Turn() != m_animTurn) AbortAnimation();
    ClearHint();
    SetTitle(m_game.TitlePhrase());
    RepaintBoard();
    ResetCursor();
    emit StatusChanged();
}

void CKorvexView::GameEnded(const GameResult& result) {
    const bool drawnByRule = result.reason == EndReason::ByRule;
    if (!drawnByRule && result.outcome != Outcome::UserWon && result.outcome != Outcome::UserLost)
        return;  // an agreed tie has had its own messages
    const bool userWon = result.outcome == Outcome::UserWon;
    PlayEffect(drawnByRule ? 166 : userWon ? 157 : 158);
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

QString CKorvexView::DrawRuleName(DrawRule rule) {
    return QCoreApplication::translate("DrawRules", DrawRuleText(rule));
}

void CKorvexView::ShowOpponentMove(std::uint64_t turn, const std::string& move) {
    if (IsAnimating() || !m_game.AcceptsOpponentMove(turn, move)) return;
    if (move.empty()) {
        m_game.PlayOpponentMove(turn, move);
        return;
    }
    m_animTurn = turn;
    AnimateMove(move, [this, turn, move] { m_game.PlayOpponentMove(turn, move); });
}
