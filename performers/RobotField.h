// The maze field object: the maze state together with the operations that
// draw, edit and save it.
//
// The program has one field (SharedRobotField), created at start; the Robot, the
// field view and the maze editor all work on it. A headless run that judges
// several programs may give each its own TRobotField: a copy holds the whole
// task. A field is not locked: during a run the execution thread touches it only
// inside synchronous calls on the main thread.
#pragma once

#include "performers/FieldPainter.h"
#include "performers/Maze.h"

// Sides for adding and removing rows and columns.
enum TFieldSide : int {
  sideLeft = 0,
  sideRight = 1,
  sideTop = 2,
  sideBottom = 3,
};

class TRobotField {
 public:
  TMazeState Maze;
  int X = 0;  // the cell that the last drawing or editing operation addressed
  int Y = 0;
  bool Modified = false;  // the maze has been edited since editing began

  // The painter that receives every drawn cell; nullptr keeps only the model.
  // The field does not own it.
  void SetPainter(TFieldPainter* painter) { FPainter = painter; }

  // Draws cell (x, y) of the working maze. A code with the Robot sets the
  // Robot's cell and direction and is replaced by its plain kind; a base sets
  // the base's cell. A cell outside the text is not drawn.
  void DrawCell(int x, int y);

  // Redraws the whole field: with reset the working maze starts again from the
  // loaded one and the Robot and the base are found again; the text is made at
  // least 10 x 10 with rows of equal width (with reset the loaded maze takes
  // that text too); fit asks the painter for the scale that fits the window.
  void RedrawAll(bool reset, bool fit);

  // Redraws the cells firstCol..lastCol x firstRow..lastRow that lie inside the
  // field; a first column below 0 means the whole field (RedrawAll).
  void Redraw(int firstCol, int firstRow, int lastCol, int lastRow, bool reset, bool fit);

  // Moves the Robot to cell (x, y) and draws the cell it left and then (x, y).
  // The cell it left loses a Robot code that saving may have written there.
  void MoveRobot(int x, int y);

  // Replaces a Robot code at cell (x, y) by the plain kind of its cell, so that
  // drawing the cell again cannot move or turn the Robot.
  void StripRobotCode(int x, int y);

  // Applies a maze editor tool to cell (x, y): "0" the Robot, "b" the base, "w",
  // ".", "p" or "x" that cell kind. Returns false when nothing changed (a cell
  // outside the field, a wall on the Robot's cell, an unknown tool); otherwise
  // the cell is drawn, Modified is set and the field view should be repainted.
  bool SetCell(int x, int y, char tool);

  // Adds a row or column of free cells at a side; refused (false) when that
  // dimension is already 100 or more. Moves the Robot with the text, sets
  // Modified and redraws the whole field.
  bool InsertRowOrColumn(TFieldSide side);

  // Removes the row or column at a side; refused (false) when that dimension is
  // below 11. A Robot or base on the removed cells is gone.
  bool DeleteRowOrColumn(TFieldSide side);

  // Writes the Robot into a copy of the maze about to be saved: its cell gets
  // the code of its direction on that cell's kind. Nothing changes when the
  // Robot has no cell or the cell lies outside the lines.
  void WriteRobot(TMazeLines& lines) const;

  // The working maze as a maze file holds it: a copy with the Robot written in.
  TMazeLines MazeToSave() const;

 private:
  // Hands cell (x, y) to the painter as it stands, with no side effects.
  void PaintCell(int x, int y);
  // The wall picture number of a wall at (x, y) from its wall neighbours.
  int WallShape(int x, int y) const;
  // Width (length of the first line) and height of the working maze.
  int TextWidth() const;
  int TextRows() const;

  TFieldPainter* FPainter = nullptr;
};

// The program's one maze field, created on first use and kept until the end.
TRobotField& SharedRobotField();
