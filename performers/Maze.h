// The Robot's maze: cell codes, the maze state and the normalisation of its text.
//
// A maze is a list of text lines, one line per row from the top and one
// character per cell from the left. Besides the plain cell kinds, a cell code can
// carry the Robot and its direction; such codes occur in files and are replaced
// by their plain kind when the field is drawn (see TRobotField).
#pragma once

#include <string>
#include <vector>

using TMazeLines = std::vector<std::string>;

// The plain cell kinds. Any other character is no cell kind: drawn as nothing,
// passable, never a wall, flower bed or garden bed.
namespace cell {
constexpr char Free = '.';
constexpr char Wall = 'w';
constexpr char Target = 'x';   // garden bed, not yet planted
constexpr char Painted = 'p';  // flower bed
constexpr char Base = 'b';
}  // namespace cell

// Directions of the Robot, clockwise from up; at rest it is always even.
enum TRobotDirection : int {
  dirUp = 0,
  dirUpRight = 1,
  dirRight = 2,
  dirDownRight = 3,
  dirDown = 4,
  dirDownLeft = 5,
  dirLeft = 6,
  dirUpLeft = 7,
};

// What a cell code says: its plain kind and, when the code carries the Robot,
// the Robot's direction (otherwise -1).
struct TCellCode {
  char Kind;
  int RobotDir;
};

// Reads a cell code: "0".."7" free cell, "B".."H" base, "P".."V" flower bed and
// "X".."^" garden bed, each with the Robot looking in direction code - first
// code; every other character is its own kind without the Robot.
TCellCode DecodeCell(char code);

// The code that stores the Robot looking in direction dir on a cell whose
// character is c, as the maze writer puts it into the text.
char EncodeRobotCell(char c, int dir);

// The maze state shared by the Robot, the field view and the maze editor.
struct TMazeState {
  TMazeLines MazeLoaded;   // the maze as last loaded, created or saved
  TMazeLines MazeWorking;  // the maze the Robot and the editor change
  int RobotX = -1;         // the Robot's cell, -1, -1 when there is none
  int RobotY = -1;
  int RobotDir = dirUp;
  int BaseX = -1;  // the base's cell, -1, -1 when there is none
  int BaseY = -1;
  int FieldCols = 0;  // the field in cells after normalisation
  int FieldRows = 0;

  // True when the Robot has a cell.
  bool HasRobot() const { return RobotX >= 0 && RobotY >= 0; }
  // True when the maze has a base.
  bool HasBase() const { return BaseX >= 0 && BaseY >= 0; }
  // True when the cell lies inside FieldCols x FieldRows.
  bool InsideField(int x, int y) const {
    return x >= 0 && x < FieldCols && y >= 0 && y < FieldRows;
  }
  // The character of a working-maze cell; a row beyond the list or a column
  // beyond its line reads as a free cell.
  char CellAt(int x, int y) const;
};

// Makes a maze text at least 10 x 10 with rows of equal width: empty rows are
// added above and below a text of fewer than 10 lines, free cells before every
// line of a text narrower than 10, and every line is padded with free cells to
// the common width. Returns that width.
int NormaliseMaze(TMazeLines& lines);

// The number of cells the maze text has once NormaliseMaze has padded it.
long long NormalisedCells(const TMazeLines& lines);
