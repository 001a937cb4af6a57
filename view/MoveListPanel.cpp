/*
 * Lists the game's moves in a three-column table: a move number, then White's move and Black's
 * move, refreshed on every StatusChanged from the view. History entry i (entry 0 is the starting
 * position) maps to a cell through m_offset, which is 1 when Black moved first, so that move 1
 * sits in Black's column after a "..." placeholder. Refresh rebuilds the items only when the texts
 * or the offset change. It then relabels the headers, highlights the entry shown, lays notes over
 * the cells as tooltips and italics, and appends the marks given to SetMarks. A click on a move
 * asks the model to show the position after it.
 */
#include "view/MoveListPanel.h"

#include <QHeaderView>
#include <algorithm>

#include "game/BoardSides.h"
#include "rules/Notation.h"
#include "view/KorvexView.h"

namespace {

// Every move of the history in the tool's notation (captures with every landing), as the board
// has it.
std::vector<std::string> MoveTexts(const CGame& game) {
    const auto& history = game.History();
    std::vector<std::string> moves;
    for (std::size_t i = 1; i < history.size(); ++i) {
        MovePath path;
        // Each move is written against the position before it. A path that fails to parse shows as
        // "--", so every entry still gets exactly one cell.
        moves.push_back(PathFromString(BoardMove(history[i]), path)
                            ? MoveText(path, BoardPosition(history[i - 1]).board)
                            : std::string("--"));
    }
    return moves;
}

bool BlackMovedFirst(const CGame& game) {
    // An empty history counts as White moving first.
    return !game.History().empty() &&
           BoardPosition(game.History().front()).toMove == Side::Opponent;
}

}  // namespace

MoveListPanel::MoveListPanel(KorvexView& view, QWidget* parent)
    : QTableWidget(0, 3, parent), m_view(view) {
    setObjectName("moveList");
    setFixedWidth(PanelWidth);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The highlight is the game's, not the mouse's; the keys stay with the board's shortcuts.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    verticalHeader()->hide();
    // The number column fits its text, and the two move columns share the rest of the fixed width.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row, int column) { ClickEntry(EntryAt(row, column)); });
    connect(&m_view, &KorvexView::StatusChanged, this, &MoveListPanel::Refresh);
    Refresh();
}

std::size_t MoveListPanel::EntryAt(int row, int column) const {
    if (row < 0 || column < 1 || column > 2) return 0;
    // index = 2 * row + column - offset. With offset 1, row 0 column 2 gives move 1, and the "..."
    // cell (row 0, column 1) gives 0, which is rejected. With offset 0, row 1 column 1 gives move
    // 3.
    const long long index = 2LL * row + column - m_offset;
    return index >= 1 && static_cast<std::size_t>(index) <= m_moves.size()
               ? static_cast<std::size_t>(index)
               : 0;
}

int MoveListPanel::RowOfEntry(std::size_t index) const {
    // This is the inverse of EntryAt, and index must be at least 1. With offset 1, index 2 gives
    // row (1 + 1) / 2 = 1, and ColumnOfEntry gives column 1.
    return static_cast<int>((index - 1 + static_cast<std::size_t>(m_offset)) / 2);
}

int MoveListPanel::ColumnOfEntry(std::size_t index) const {
    return static_cast<int>((index - 1 + static_cast<std::size_t>(m_offset)) % 2) + 1;
}

void MoveListPanel::Refresh() {
    const CGame& game = m_view.Game();
    std::vector<std::string> moves = MoveTexts(game);
    const int offset = BlackMovedFirst(game) ? 1 : 0;
    // Unchanged texts keep the existing items, so a routine status change does not recreate the
    // table.
    if (moves != m_moves || offset != m_offset) Rebuild(moves, offset);
    // The colours stay; the names follow who plays them now.
    const QString user = KorvexView::SystemUserName();
    const QString opponent = m_view.OpponentName();
    const bool userWhite = game.UserRed();
    setHorizontalHeaderLabels({QString(), tr("White") + "\n" + (userWhite ? user : opponent),
                               tr("Black") + "\n" + (userWhite ? opponent : user)});
    // With an empty history, nothing is highlighted.
    Highlight(game.History().empty() ? 0 : game.Shown());
    Annotate();
    // ApplyMarks runs after Annotate so that a mark's tip is added to the note instead of being
    // replaced by it. It rewrites each text from m_moves every time, so marks never pile up.
    ApplyMarks();
}

void MoveListPanel::SetMarks(std::vector<std::string> moves, std::vector<QString> marks,
                             std::vector<QString> tips) {
    m_markedMoves = std::move(moves);
    m_marks = std::move(marks);
    m_markTips = std::move(tips);
    Refresh();
}

QString MoveListPanel::CellText(std::size_t index) const {
    const QTableWidgetItem* cell = item(RowOfEntry(index), ColumnOfEntry(index));
    return cell ? cell->text() : QString();
}

void MoveListPanel::ApplyMarks() {
    // Marks count only while the marked moves are a prefix of the current list; otherwise every
    // move is shown plain.
    const bool same = m_markedMoves.size() <= m_moves.size() &&
                      std::equal(m_markedMoves.begin(), m_markedMoves.end(), m_moves.begin());
    for (std::size_t i = 1; i <= m_moves.size(); ++i) {
        QTableWidgetItem* move = item(RowOfEntry(i), ColumnOfEntry(i));
        if (!move) continue;
        const bool marked = same && i <= m_marks.size() && !m_marks[i - 1].isEmpty();
        move->setText(QString::fromStdString(m_moves[i - 1]) + (marked ? m_marks[i - 1] : ""));
        if (!marked) continue;
        // Annotate has just set the file's note, if there is a source of notes.
        const QString note = m_annotations ? move->toolTip() : QString();
        move->setToolTip(note.isEmpty() ? m_markTips[i - 1] : note + "\n" + m_markTips[i - 1]);
    }
}

void MoveListPanel::SetAnnotationSource(AnnotationSource source) {
    m_annotations = std::move(source);
    Refresh();
}

void MoveListPanel::Annotate() {
    if (!m_annotations) return;
    // The source is asked once per refresh. Its tags become the tooltip of both move headers.
    const Annotations annotations = m_annotations();
    const QString tags = annotations.tags.join('\n');
    for (int column = 1; column <= 2; ++column)
        if (QTableWidgetItem* head = horizontalHeaderItem(column)) head->setToolTip(tags);
    const auto noteOf = [&](std::size_t i) {
        return i < annotations.notes.size() ? QString::fromStdString(annotations.notes[i])
                                            : QString();
    };
    // Note 0 belongs to the starting position and sits on the first row's number cell; note i
    // belongs to move i.
    if (QTableWidgetItem* first = item(0, 0)) first->setToolTip(noteOf(0));
    for (std::size_t i = 1; i <= m_moves.size(); ++i) {
        QTableWidgetItem* move = item(RowOfEntry(i), ColumnOfEntry(i));
        if (!move) continue;
        const QString note = noteOf(i);
        move->setToolTip(note);
        // A move with a note is set in italics, so the reader knows there is more to see.
        QFont font = this->font();
        // The font is set for every move, so a note that has gone takes its italics with it.
        font.setItalic(!note.isEmpty());
        move->setFont(font);
    }
}

void MoveListPanel::Rebuild(const std::vector<std::string>& moves, int offset) {
    m_moves = moves;
    m_offset = offset;
    // The new items carry no highlight, so the index is cleared for Highlight to set again.
    m_highlighted = 0;
    // Rows are the moves plus the offset, halved and rounded up: 3 moves with offset 1 give (3 + 1
    // + 1) / 2 = 2 rows.
    setRowCount(static_cast<int>((m_moves.size() + static_cast<std::size_t>(m_offset) + 1) / 2));
    if (m_offset == 1 && rowCount() > 0) {
        // The placeholder fills White's empty first cell. It is enabled but cannot be selected or
        // edited.
        auto* none = new QTableWidgetItem(QStringLiteral("..."));
        none->setFlags(Qt::ItemIsEnabled);
        setItem(0, 1, none);
    }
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

void MoveListPanel::Highlight(std::size_t index) {
    if (index == m_highlighted) return;
    if (QTableWidgetItem* old = m_highlighted
                                    ? item(RowOfEntry(m_highlighted), ColumnOfEntry(m_highlighted))
                                    : nullptr) {
        // Empty brushes return the cell to the table's default colours.
        old->setBackground(QBrush());
        old->setForeground(QBrush());
    }
    m_highlighted = 0;
    // An index of 0 or one past the list leaves nothing highlighted.
    if (index == 0 || index > m_moves.size()) return;
    QTableWidgetItem* current = item(RowOfEntry(index), ColumnOfEntry(index));
    if (!current) return;
    current->setBackground(palette().brush(QPalette::Highlight));
    current->setForeground(palette().brush(QPalette::HighlightedText));
    // Scrolling keeps the move shown in view as the game steps through its history.
    scrollToItem(current);
    m_highlighted = index;
}

// The position after the move clicked, whoever is to move there; the model asks nobody to move
// while it is only looked at.
void MoveListPanel::ClickEntry(std::size_t index) {
    CGame& game = m_view.Game();
    // Clicks are ignored on empty cells and while a move is sliding, and the model decides whether
    // the entry may be shown.
    if (index == 0 || m_view.IsAnimating()) return;
    if (game.CanShowEntry(index)) game.ShowEntry(index);
}
