// The game's moves beside the board as the board has them (red is White, see game/BoardSides.h),
// in a White and a Black column headed by the players' names and numbered in pairs from White's
// move, in the notation of korvex-cli; the move that led to the position shown is highlighted. A
// click on a move shows the position after it; in a network game the list is only read.
#pragma once

#include <QStringList>
#include <QTableWidget>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class KorvexView;

class MoveListPanel : public QTableWidget {
    Q_OBJECT
  public:
    static constexpr int PanelWidth = 220;

    explicit MoveListPanel(KorvexView& view, QWidget* parent = nullptr);

    // What the game's record says besides its moves: a note for each history entry as read from
    // a file (comments, variations, NAGs; entry 0: before the first move) and its tags as
    // lines. Shown as tooltips of the moves and of the column heads.
    struct Annotations {
        std::vector<std::string> notes;
        QStringList tags;
    };
    using AnnotationSource = std::function<Annotations()>;
    void SetAnnotationSource(AnnotationSource source);

    // The review's marks ("?", "??") and their explanations, one per move of `moves` (the game
    // reviewed, as listed); shown while the list still starts with those moves.
    void SetMarks(std::vector<std::string> moves, std::vector<QString> marks,
                  std::vector<QString> tips);
    QString CellText(std::size_t index) const;

    // Reads the game again; the window calls it on every change.
    void Refresh();
    // The history entry a move cell stands for (1 is the first move), 0 for none.
    std::size_t EntryAt(int row, int column) const;
    // The cell of history entry index (1 and on).
    int RowOfEntry(std::size_t index) const;
    int ColumnOfEntry(std::size_t index) const;
    // The entry whose move is highlighted, 0 when none is.
    std::size_t HighlightedEntry() const { return m_highlighted; }
    // A click on a move cell, as the mouse gives it.
    void ClickEntry(std::size_t index);

  private:
    void Rebuild(const std::vector<std::string>& moves, int offset);
    void Highlight(std::size_t index);
    void Annotate();
    void ApplyMarks();

    KorvexView& m_view;
    std::vector<std::string> m_moves;  // the moves as listed, entry 1 first
    int m_offset = 0;                  // 1 when Black made the first move: White's cell is empty
    std::size_t m_highlighted = 0;
    AnnotationSource m_annotations;
    std::vector<std::string> m_markedMoves;
    std::vector<QString> m_marks, m_markTips;
};
