// The picture side of the Robot's field.
//
// TRobotField decides what each cell shows; a painter turns that into pixels of
// the field picture. The workbench installs a painter that draws the cell
// pictures; a run without a picture installs none and keeps only the model.
#pragma once

class TFieldPainter {
 public:
  virtual ~TFieldPainter() = default;

  // A whole redraw begins: make the picture cols x rows cells (choosing the
  // scale at which it fits the window when fit is set) and fill it black.
  virtual void BeginField(int cols, int rows, bool fit) = 0;

  // Draws cell (x, y). kind is the cell's character: ".", "w", "x", "p", "b",
  // or any other character, which leaves the black background. wallShape
  // (0..15) chooses the wall picture: 1 wall on the left, 2 below, 4 on the
  // right, 8 above. robotDir is the Robot's direction when it stands on the
  // cell, otherwise -1.
  virtual void PaintCell(int x, int y, char kind, int wallShape, int robotDir) = 0;
};
