// Why a piece could not be lifted or a dropped piece went back, in the player's words, for the
// status bar.
#include "view/KorvexView.h"

QString KorvexView::RefusalText(EntryRefusal why) {
    switch (why) {
        case EntryRefusal::None:
            return {};
        case EntryRefusal::CaptureCompulsory:
            return tr("A capture is compulsory.");
        case EntryRefusal::NoMove:
            return tr("This piece has no move.");
        case EntryRefusal::MustGoOnCapturing:
            return tr("This piece must go on capturing.");
        case EntryRefusal::KingMove:
            return tr("A king moves along a diagonal over free squares.");
        case EntryRefusal::ManMove:
            return tr("A man moves one square diagonally forward.");
    }
    return {};
}
