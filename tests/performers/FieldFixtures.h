// Helpers for the performer tests: mazes written as text and a painter that
// keeps what the field picture shows.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "performers/FieldPainter.h"
#include "performers/RobotField.h"

// What the picture shows in one cell.
struct TShownCell {
  char Kind = 0;
  int WallShape = 0;
  int RobotDir = -1;
};

// A painter that remembers the last picture of every cell and every call.
class TPictureGrid : public TFieldPainter {
 public:
  void BeginField(int cols, int rows, bool fit) override {
    Cells.clear();
    Cols = cols;
    Rows = rows;
    Fit = fit;
    ++Begins;
  }
  void PaintCell(int x, int y, char kind, int wallShape, int robotDir) override {
    Cells[{x, y}] = {kind, wallShape, robotDir};
    Painted.push_back({x, y});
    PaintedRobotDirs.push_back(robotDir);
  }
  const TShownCell& At(int x, int y) { return Cells[{x, y}]; }
  // Cells that show the Robot.
  std::vector<std::pair<int, int>> RobotCells() const {
    std::vector<std::pair<int, int>> cells;
    for (const auto& [xy, shown] : Cells)
      if (shown.RobotDir >= 0) cells.push_back(xy);
    return cells;
  }

  std::map<std::pair<int, int>, TShownCell> Cells;
  std::vector<std::pair<int, int>> Painted;  // every painted cell in order
  std::vector<int> PaintedRobotDirs;         // and the Robot's direction it showed
  int Cols = 0;
  int Rows = 0;
  bool Fit = false;
  int Begins = 0;
};

// Loads a maze text as the workbench does: it becomes the loaded maze and the
// field is drawn with reset.
inline void LoadMaze(TRobotField& field, TMazeLines lines) {
  field.Maze.MazeLoaded = std::move(lines);
  field.RedrawAll(true, false);
}

// A maze of rows x cols free cells with the given cells replaced; handy for
// fields that need no padding.
inline TMazeLines FreeMaze(int cols, int rows,
                           std::initializer_list<std::pair<std::pair<int, int>, char>> cells = {}) {
  TMazeLines lines(rows, std::string(cols, '.'));
  for (const auto& [xy, c] : cells) lines[xy.second][xy.first] = c;
  return lines;
}
