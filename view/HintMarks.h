// The Master's move for the user, marked on the board: a ring on its start and on every landing,
// a dot on each landing, until the user lifts a piece or the position changes.
#pragma once

#include <string>
#include <vector>

#include "rules/MovePath.h"

class BoardGeometry;
class QPainter;

class HintMarks {
  public:
    // Marks path when it is one of legal (the answer is checked as every move is); false and
    // nothing marked otherwise.
    bool Mark(const std::string& path, const std::vector<MovePath>& legal);
    // False when nothing was marked.
    bool Clear();
    // The squares marked, start first; empty when none is.
    const std::string& Path() const { return m_path; }
    void Draw(QPainter& painter, const BoardGeometry& geometry) const;

  private:
    std::string m_path;
};
