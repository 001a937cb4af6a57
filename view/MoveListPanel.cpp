#include "view/MoveListPanel.h"

#include <QHeaderView>

#include "rules/Notation.h"
#include "view/KorvexView.h"

namespace {

// Every move of the history in the tool's notation (captures with every landing).
std::vector<std::string> MoveTexts(const CGame& game) {
    const auto& history = game.History();
    std::vector<std::string> moves;
    for (std::size_t i = 1; i < history.size(); ++i) {
        MovePath path;
        moves.push_back(PathFromString(history[i].move, path)
                            ? MoveText(path, history[i - 1].position)
                            : std::string("--"));
    }
    return moves;
}

QString SideName(const CGame& game, Mover side) {
    if (side == Mover::User) return CMoveListPanel::tr("You");
    return game.RemoteOpponent() ? CMoveListPanel::tr("Opponent") : CMoveListPanel::tr("Computer");
}

}  // namespace

CMoveListPanel::CMoveListPanel(CKorvexView& view, QWidget* parent)
    : QTableWidget(0, 3, parent), m_view(view) {
    setObjectName("moveList");
    setFixedWidth(PanelWidth);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The highlight is the game's, not the mouse's; the keys stay with the board's shortcuts.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row, int column) { ClickEntry(EntryAt(row, column)); });
    connect(&m_view, &CKorvexView::StatusChanged, this, &CMoveListPanel::Refresh);
    Refresh();
}

std::size_t CMoveListPanel::EntryAt(int row, int column) const {
    if (row < 0 || column < 1 || column > 2) return 0;
    const std::size_t index = 2 * static_cast<std::size_t>(row) + static_cast<std::size_t>(column);
    return index <= m_moves.size() ? index : 0;
}

int CMoveListPanel::RowOfEntry(std::size_t index) const {
    return static_cast<int>((index - 1) / 2);
}

int CMoveListPanel::ColumnOfEntry(std::size_t index) const {
    return static_cast<int>((index - 1) % 2) + 1;
}

void CMoveListPanel::Refresh() {
    const CGame& game = m_view.Game();
    std::vector<std::string> moves = MoveTexts(game);
    if (moves != m_moves) Rebuild(moves);
    const auto& history = game.History();
    const Mover first = history.empty() ? Mover::User : history.front().toMove;
    setHorizontalHeaderLabels(
        {QString(), SideName(game, first), SideName(game, OtherMover(first))});
    Highlight(history.empty() ? 0 : game.Shown());
}

void CMoveListPanel::Rebuild(const std::vector<std::string>& moves) {
    m_moves = moves;
    m_highlighted = 0;
    setRowCount(static_cast<int>((m_moves.size() + 1) / 2));
    for (int row = 0; row < rowCount(); ++row) {
        auto* number = new QTableWidgetItem(QString("%1.").arg(row + 1));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setFlags(Qt::ItemIsEnabled);
        setItem(row, 0, number);
    }
    for (std::size_t i = 1; i <= m_moves.size(); ++i) {
        auto* move = new QTableWidgetItem(QString::fromStdString(m_moves[i - 1]));
        move->setFlags(Qt::ItemIsEnabled);
        setItem(RowOfEntry(i), ColumnOfEntry(i), move);
    }
}

void CMoveListPanel::Highlight(std::size_t index) {
    if (index == m_highlighted) return;
    if (QTableWidgetItem* old = m_highlighted
                                    ? item(RowOfEntry(m_highlighted), ColumnOfEntry(m_highlighted))
                                    : nullptr) {
        old->setBackground(QBrush());
        old->setForeground(QBrush());
    }
    m_highlighted = 0;
    if (index == 0 || index > m_moves.size()) return;
    QTableWidgetItem* current = item(RowOfEntry(index), ColumnOfEntry(index));
    if (!current) return;
    current->setBackground(palette().brush(QPalette::Highlight));
    current->setForeground(palette().brush(QPalette::HighlightedText));
    scrollToItem(current);
    m_highlighted = index;
}

// A move of the user's in mid-game is followed by the answer to it: Take Back and Replay stop
// only where the user is to move, and the computer is not set thinking by a look at the list.
void CMoveListPanel::ClickEntry(std::size_t index) {
    CGame& game = m_view.Game();
    if (index == 0 || m_view.IsAnimating()) return;
    if (!game.CanShowEntry(index) && index + 1 < game.History().size()) ++index;
    if (game.CanShowEntry(index)) game.ShowEntry(index);
}
