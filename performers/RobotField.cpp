/*
 * Keeps a maze as text beside separately stored positions of the Robot and the base, and hands
 * cells to a painter. Drawing is also parsing: DrawCell moves a Robot code out of the text into
 * the maze state and records a base it meets, so one pass over the field both paints and
 * registers. From then on the Robot is tracked by its stored position, so edits that shift the
 * text must shift it too, and MazeToSave puts it back into a copy. Edits that touch a wall or the
 * dimensions go through RedrawAll.
 */
#include "performers/RobotField.h"

#include <algorithm>

namespace {

constexpr int kMaxCells = 100;  // a dimension at or above this cannot grow
constexpr int kMinCells = 10;   // a dimension at or below this cannot shrink

// True when (x, y) is a cell of the text.
bool InText(const TMazeLines& lines, int x, int y) {
  // The row is tested before lines[y] is read, and the column against that row's own length, so
  // rows of unequal length are handled.
  return y >= 0 && y < static_cast<int>(lines.size()) && x >= 0 &&
         x < static_cast<int>(lines[y].size());
}

}  // namespace

void TRobotField::DrawCell(int x, int y) {
  X = x;
  Y = y;
  TMazeLines& lines = Maze.MazeWorking;
  if (!InText(lines, x, y)) return;
  char& c = lines[y][x];
  const TCellCode code = DecodeCell(c);
  if (code.RobotDir >= 0) {
    const bool elsewhere = Maze.HasRobot() && (Maze.RobotX != x || Maze.RobotY != y);
    const int oldX = Maze.RobotX;
    const int oldY = Maze.RobotY;
    Maze.RobotX = x;
    Maze.RobotY = y;
    Maze.RobotDir = code.RobotDir;
    // From here the text holds the plain kind, so a later redraw does not place the Robot again
    // from an old code. The base test below then also sees a base under the Robot.
    c = code.Kind;
    // The cell the Robot stood on so far must not keep showing it.
    if (elsewhere) PaintCell(oldX, oldY);
  }
  if (c == cell::Base) {
    Maze.BaseX = x;
    Maze.BaseY = y;
  }
  PaintCell(x, y);
}

void TRobotField::RedrawAll(bool reset, bool fit) {
  if (reset) Maze.MazeWorking = Maze.MazeLoaded;
  const int width = NormaliseMaze(Maze.MazeWorking);
  if (reset) Maze.MazeLoaded = Maze.MazeWorking;
  Maze.FieldCols = width;
  Maze.FieldRows = static_cast<int>(Maze.MazeWorking.size());
  if (FPainter) FPainter->BeginField(Maze.FieldCols, Maze.FieldRows, fit);
  // Forgets both positions before the scan, so a maze without a Robot or base ends with -1.
  // Without reset they stay, because the text no longer carries the Robot.
  if (reset) {
    Maze.RobotX = Maze.RobotY = -1;
    Maze.BaseX = Maze.BaseY = -1;
  }
  for (int y = 0; y < Maze.FieldRows; ++y)
    for (int x = 0; x < Maze.FieldCols; ++x) DrawCell(x, y);
}

void TRobotField::Redraw(int firstCol, int firstRow, int lastCol, int lastRow, bool reset,
                         bool fit) {
  if (firstCol < 0) {
    RedrawAll(reset, fit);
    return;
  }
  for (int y = std::max(firstRow, 0); y <= lastRow && y < Maze.FieldRows; ++y)
    for (int x = firstCol; x <= lastCol && x < Maze.FieldCols; ++x) DrawCell(x, y);
}

void TRobotField::MoveRobot(int x, int y) {
  const bool had = Maze.HasRobot();
  const int oldX = Maze.RobotX;
  const int oldY = Maze.RobotY;
  // Must precede DrawCell on the old cell: a Robot code left there would make that call set the
  // Robot's position back. The new position is likewise stored before drawing, so the old cell is
  // painted without the Robot.
  if (had) StripRobotCode(oldX, oldY);
  Maze.RobotX = x;
  Maze.RobotY = y;
  if (had) DrawCell(oldX, oldY);
  DrawCell(x, y);
}

void TRobotField::StripRobotCode(int x, int y) {
  TMazeLines& lines = Maze.MazeWorking;
  if (InText(lines, x, y)) lines[y][x] = DecodeCell(lines[y][x]).Kind;
}

bool TRobotField::SetCell(int x, int y, char tool) {
  if (!Maze.InsideField(x, y) || !InText(Maze.MazeWorking, x, y)) return false;
  char& target = Maze.MazeWorking[y][x];
  // Copied because target is overwritten below, while the choice of redraw depends on the former
  // kind.
  const char before = target;
  const bool onRobot = Maze.RobotX == x && Maze.RobotY == y;
  switch (tool) {
    case '0':
      MoveRobot(x, y);
      if (before == cell::Wall) {
        target = cell::Free;
        RedrawAll(false, false);
      }
      break;
    case cell::Base:
      if (Maze.HasBase()) {
        const int oldX = Maze.BaseX;
        const int oldY = Maze.BaseY;
        // The old base is cleared before the new one is written, so using the tool on the base's
        // own cell frees it and then makes it the base again.
        Maze.BaseX = Maze.BaseY = -1;
        if (InText(Maze.MazeWorking, oldX, oldY)) Maze.MazeWorking[oldY][oldX] = cell::Free;
        DrawCell(oldX, oldY);
      }
      target = cell::Base;
      if (before == cell::Wall) RedrawAll(false, false);
      break;
    case cell::Wall:
    case cell::Free:
    case cell::Painted:
    case cell::Target:
      if (tool == cell::Wall && onRobot) return false;
      if (Maze.BaseX == x && Maze.BaseY == y) Maze.BaseX = Maze.BaseY = -1;
      target = tool;
      // A wall's picture depends on its four neighbours, so adding or removing one can change
      // cells around it.
      if (before == cell::Wall || tool == cell::Wall) RedrawAll(false, false);
      break;
    default:
      return false;
  }
  // Records a newly placed base, and points X and Y back at the edited cell after RedrawAll has
  // left them on the last cell of the field.
  DrawCell(x, y);
  Modified = true;
  return true;
}

int TRobotField::TextWidth() const {
  return Maze.MazeWorking.empty() ? 0 : static_cast<int>(Maze.MazeWorking.front().size());
}

int TRobotField::TextRows() const {
  return static_cast<int>(Maze.MazeWorking.size());
}

bool TRobotField::InsertRowOrColumn(TFieldSide side) {
  TMazeLines& lines = Maze.MazeWorking;
  const int width = TextWidth();
  const int rows = TextRows();
  switch (side) {
    case sideLeft:
      if (width >= kMaxCells) return false;
      for (std::string& line : lines) line.insert(line.begin(), cell::Free);
      // The Robot is not in the text and must be moved by hand; the base is a character in it, so
      // RedrawAll finds its new column. A width of 99 may still grow to 100, which is then
      // refused.
      if (Maze.HasRobot()) ++Maze.RobotX;
      break;
    case sideRight:
      if (width >= kMaxCells) return false;
      for (std::string& line : lines) line.push_back(cell::Free);
      break;
    case sideTop:
      if (rows >= kMaxCells) return false;
      lines.insert(lines.begin(), std::string(width, cell::Free));
      if (Maze.HasRobot()) ++Maze.RobotY;
      break;
    case sideBottom:
      if (rows >= kMaxCells) return false;
      lines.push_back(std::string(width, cell::Free));
      break;
  }
  Modified = true;
  RedrawAll(false, false);
  return true;
}

bool TRobotField::DeleteRowOrColumn(TFieldSide side) {
  TMazeLines& lines = Maze.MazeWorking;
  const int width = TextWidth();
  const int rows = TextRows();
  // Shifts a position back by one cell, or drops it when it falls off.
  const auto shiftBack = [](int& along, int& across) {
    // Position 0 lay on the removed line and becomes -1 in both coordinates; an absent position
    // stays -1. The base needs this too, since RedrawAll without reset would keep the position of
    // a base whose character is gone.
    if (along < 1) {
      along = across = -1;
    } else {
      --along;
    }
  };
  // Drops a position standing on the removed last row or column.
  const auto dropAt = [](int& along, int& across, int last) {
    if (along == last) along = across = -1;
  };
  switch (side) {
    case sideLeft:
      if (width <= kMinCells) return false;
      for (std::string& line : lines)
        if (!line.empty()) line.erase(line.begin());
      shiftBack(Maze.RobotX, Maze.RobotY);
      shiftBack(Maze.BaseX, Maze.BaseY);
      break;
    case sideRight:
      if (width <= kMinCells) return false;
      for (std::string& line : lines)
        if (static_cast<int>(line.size()) > width - 1) line.resize(width - 1);
      // With 12 columns the removed one is number 11, so only a position with X equal to 11 is
      // dropped; the others keep their numbers.
      dropAt(Maze.RobotX, Maze.RobotY, width - 1);
      dropAt(Maze.BaseX, Maze.BaseY, width - 1);
      break;
    case sideTop:
      if (rows <= kMinCells) return false;
      lines.erase(lines.begin());
      // For rows, Y is the coordinate that shifts, so the arguments are swapped.
      shiftBack(Maze.RobotY, Maze.RobotX);
      shiftBack(Maze.BaseY, Maze.BaseX);
      break;
    case sideBottom:
      if (rows <= kMinCells) return false;
      lines.pop_back();
      dropAt(Maze.RobotY, Maze.RobotX, rows - 1);
      dropAt(Maze.BaseY, Maze.BaseX, rows - 1);
      break;
  }
  Modified = true;
  RedrawAll(false, false);
  return true;
}

void TRobotField::WriteRobot(TMazeLines& lines) const {
  if (!Maze.HasRobot() || !InText(lines, Maze.RobotX, Maze.RobotY)) return;
  char& c = lines[Maze.RobotY][Maze.RobotX];
  c = EncodeRobotCell(c, Maze.RobotDir);
}

TMazeLines TRobotField::MazeToSave() const {
  // Works on a copy so that the working maze stays free of the Robot code.
  TMazeLines lines = Maze.MazeWorking;
  WriteRobot(lines);
  return lines;
}

void TRobotField::PaintCell(int x, int y) {
  if (!FPainter || !InText(Maze.MazeWorking, x, y)) return;
  const char kind = Maze.MazeWorking[y][x];
  const int shape = kind == cell::Wall ? WallShape(x, y) : 0;
  const bool robotHere = Maze.RobotX == x && Maze.RobotY == y;
  FPainter->PaintCell(x, y, kind, shape, robotHere ? Maze.RobotDir : -1);
}

int TRobotField::WallShape(int x, int y) const {
  const auto wall = [this](int cx, int cy) { return Maze.CellAt(cx, cy) == cell::Wall; };
  // One bit per neighbouring wall: 1 left, 2 in the next row, 4 right, 8 in the previous row.
  // Walls on the left and in the previous row give 1 + 8 = 9, and a lone wall gives 0.
  return (wall(x - 1, y) ? 1 : 0) | (wall(x, y + 1) ? 2 : 0) | (wall(x + 1, y) ? 4 : 0) |
         (wall(x, y - 1) ? 8 : 0);
}

TRobotField& SharedRobotField() {
  static TRobotField field;
  return field;
}
