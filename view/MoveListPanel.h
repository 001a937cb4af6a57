// The game's moves beside the board: numbered in pairs from the side that moved first, in the
// notation of korvex-cli, the move that led to the position shown highlighted. A click on a move
// shows the position after it as Take Back and Replay would; in a network game the list is only
// read.
#pragma once

#include <QTableWidget>
#include <cstddef>
#include <string>
#include <vector>

class CKorvexView;

class CMoveListPanel : public QTableWidget {
    Q_OBJECT
  public:
    static constexpr int PanelWidth = 220;

    explicit CMoveListPanel(CKorvexView& view, QWidget* parent = nullptr);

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
    void Rebuild(const std::vector<std::string>& moves);
    void Highlight(std::size_t index);

    CKorvexView& m_view;
    std::vector<std::string> m_moves;  // the moves as listed, entry 1 first
    std::size_t m_highlighted = 0;
};
