// The game window's commands, one predicate each: available now, or the reason why not.
#include "view/Availability.h"

#include <algorithm>
#include <thread>

#include "view/ComputerOpponent.h"
#include "view/KorvexView.h"

namespace {
// Every reason in one place, so the menus and the tests read the same words.
namespace Why {
// QT_TRANSLATE_NOOP marks each reason for the translation tools under "Availability" while the
// pointer stays English; Availability::Reason translates it when shown.
const char* const Animating = QT_TRANSLATE_NOOP("Availability", "A move is being shown.");
const char* const Thinking = QT_TRANSLATE_NOOP("Availability", "The computer is thinking.");
const char* const Arranging = QT_TRANSLATE_NOOP("Availability", "The pieces are being arranged.");
const char* const NotArranging =
    QT_TRANSLATE_NOOP("Availability", "Only while the pieces are being arranged.");
const char* const Network = QT_TRANSLATE_NOOP("Availability", "A network game is on.");
const char* const Lifted = QT_TRANSLATE_NOOP("Availability", "A piece is lifted.");
const char* const NothingToTakeBack =
    QT_TRANSLATE_NOOP("Availability", "No move of yours to take back.");
const char* const NothingToReplay = QT_TRANSLATE_NOOP("Availability", "No later move to replay.");
const char* const NoGame = QT_TRANSLATE_NOOP("Availability", "No game to switch sides in.");
const char* const NotThinking = QT_TRANSLATE_NOOP("Availability", "The computer is not thinking.");
const char* const NotYourTurn = QT_TRANSLATE_NOOP("Availability", "It is not your turn.");
const char* const HintUnderWay = QT_TRANSLATE_NOOP("Availability", "A hint is being thought out.");
const char* const TooManyThreads =
    QT_TRANSLATE_NOOP("Availability", "More threads than this computer has cores.");
}  // namespace Why

// A true refused gives No(why), so callers state the refusing condition, which is why checks such
// as !m_game.CanTakeBack() are negated.
Availability Unless(bool refused, const char* why) {
    return refused ? Availability::No(why) : Availability::Yes();
}
}  // namespace

// Most predicates start from Local, and And keeps the first refusal, so in a network game the
// network reason wins over every later one.
Availability KorvexView::Local() const {
    return Unless(m_game.RemoteOpponent(), Why::Network);
}

Availability KorvexView::Still() const {
    return Unless(IsAnimating(), Why::Animating);
}

Availability KorvexView::CanStartNewGame() const {
    // A new game would replace the board under the network game. A move being shown is dropped
    // with the game it belonged to.
    return Local();
}

Availability KorvexView::CanOpenFile() const {
    // The order of the links picks the reason shown: network, then a move being shown, then
    // thinking, then arranging.
    return Local()
        .And(Still())
        .And(Unless(m_game.OpponentToMove(), Why::Thinking))
        .And(Unless(m_game.InSetup(), Why::Arranging));
}

Availability KorvexView::CanSaveFile() const {
    // A lifted piece is off the board: a file saved now would lack it.
    return Local()
        .And(Still())
        .And(Unless(m_game.OpponentToMove(), Why::Thinking))
        .And(Unless(m_entry.Active(), Why::Lifted));
}

// No Local link here: copying the position stays available in a network game.
Availability KorvexView::CanCopyPosition() const {
    return Unless(m_game.InSetup(), Why::Arranging);
}

// Refused when the computer is not thinking, hence the negation.
Availability KorvexView::CanMoveNow() const {
    return Local().And(Unless(!m_computer->Thinking(), Why::NotThinking));
}

// The computer thinking and the opponent to move both give the one reason NotYourTurn.
Availability KorvexView::CanHint() const {
    return Local()
        .And(Still())
        .And(Unless(m_game.InSetup(), Why::Arranging))
        .And(Unless(m_computer->HintPending(), Why::HintUnderWay))
        .And(Unless(m_computer->Thinking() || !m_game.UserToMove(), Why::NotYourTurn))
        .And(Unless(m_entry.Active(), Why::Lifted));
}

// Here arranging is tested before Still, so while arranging with a move being shown the reason
// given is arranging.
Availability KorvexView::CanTakeBack() const {
    return Local()
        .And(Unless(m_game.InSetup(), Why::Arranging))
        .And(Still())
        .And(Unless(!m_game.CanTakeBack(), Why::NothingToTakeBack));
}

Availability KorvexView::CanReplay() const {
    return Local()
        .And(Unless(m_game.InSetup(), Why::Arranging))
        .And(Still())
        .And(Unless(!m_game.CanReplay(), Why::NothingToReplay));
}

Availability KorvexView::CanSwitchSides() const {
    return Local()
        .And(Unless(m_game.InSetup(), Why::Arranging))
        .And(Still())
        .And(Unless(!m_game.CanSwitchSides(), Why::NoGame));
}

Availability KorvexView::CanChangeGameOptions() const {
    return Local();
}

// hardware_concurrency may return 0 when unknown; max with 1 keeps the limit at least one. With 8
// cores, 9 threads are refused.
Availability KorvexView::CanChooseThreads(int threads) const {
    return Local().And(
        Unless(threads > std::max(1, static_cast<int>(std::thread::hardware_concurrency())),
               Why::TooManyThreads));
}

Availability KorvexView::CanArrangePieces() const {
    return Local().And(Still());
}

// The reverse of most predicates: only available while arranging.
Availability KorvexView::CanChooseSetupSides() const {
    return Local().And(Unless(!m_game.InSetup(), Why::NotArranging));
}
