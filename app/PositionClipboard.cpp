#include "app/PositionClipboard.h"

#include <QCoreApplication>

#include "game/BoardSides.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/Translation.h"

namespace {

// Longer than any position can be written (32 pieces with kings and spaces), so anything longer
// is something else and is not quoted back in the box.
constexpr int MaxPositionText = 256;

void Refuse(MessageBoxes& boxes, QWidget* parent, const QString& why) {
    boxes.Show(parent,
               QCoreApplication::translate(
                   "PositionClipboard",
                   "The clipboard holds no position Korvex can read: %1.\n\nA position looks "
                   "like W:Wa1,c3,Kd4:Bb8,h8 (the side to move, then White's and Black's "
                   "pieces).")
                   .arg(why),
               "Korvex", MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace

// As the board has it (red is White), whichever colour the user plays, as other programs read it.
void CopyPosition(const CGame& game, Clipboard& clipboard) {
    Position position = BoardPosition(game.Position(), game.ToMove(), game.UserRed());
    if (game.InSetup())
        position =
            Position{ArrangedBoard(game.Position(), game.UserRed()),
                     BoardSide(game.HumanFirst() ? Side::User : Side::Opponent, game.UserRed())};
    clipboard.SetText(QString::fromStdString(PositionText(position)));
}

std::optional<Position> PastedPosition(QWidget* parent, Clipboard& clipboard, MessageBoxes& boxes) {
    const QString text = clipboard.Text().trimmed();
    if (text.isEmpty()) {
        Refuse(boxes, parent, QCoreApplication::translate("PositionClipboard", "it is empty"));
        return std::nullopt;
    }
    if (text.size() > MaxPositionText) {
        Refuse(boxes, parent,
               QCoreApplication::translate("PositionClipboard",
                                           "its text is too long to be a position"));
        return std::nullopt;
    }
    Phrase error;
    auto position = ParsePosition(text.toStdString(), error);
    // Setup's rules: a pasted position must be one Start Playing would accept.
    if (position && !IsPlayablePosition(*position, error)) position.reset();
    if (!position) Refuse(boxes, parent, Translated(error));
    return position;
}

void StartOnPosition(CGame& game, const Position& position) {
    game.NewGameOn(position.board, position.toMove);
}
