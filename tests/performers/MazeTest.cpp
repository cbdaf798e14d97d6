/*
 * Pins down the one-character cell codes and the padding of maze text. Decoding splits a code into
 * the plain cell and the Robot's direction, encoding puts them together, and a round trip ties the
 * two for even directions. The state cases then check that lookups outside the text give a free
 * cell and that short or ragged text grows to a full rectangle of at least ten by ten.
 */
#include <gtest/gtest.h>

#include "performers/Maze.h"

namespace {

struct TDecodeCase {
  char Code;
  char Kind;
  // -1 means that the code holds no Robot; Kind is then the code itself.
  int RobotDir;
};

TEST(MazeCells, DecodeCellKnowsEveryRobotCodeAndNothingBeyond) {
  // A digit up to 7 is the direction on a free cell. A letter is 'B', 'P' or 'X' plus the
  // direction: 'D' is 'B' + 2 and '^' is 'X' + 6. Offset 7 gives 'I', 'W' and '_', which are no
  // Robot.
  const TDecodeCase cases[] = {
      {'0', '.', 0},  {'7', '.', 7},  {'8', '8', -1}, {'A', 'A', -1}, {'B', 'b', 0},
      {'D', 'b', 2},  {'H', 'b', 6},  {'I', 'I', -1}, {'O', 'O', -1}, {'P', 'p', 0},
      {'V', 'p', 6},  {'W', 'W', -1}, {'X', 'x', 0},  {'^', 'x', 6},  {'_', '_', -1},
      {'b', 'b', -1}, {'p', 'p', -1}, {'x', 'x', -1}, {'w', 'w', -1}, {' ', ' ', -1},
  };
  for (const TDecodeCase& c : cases) {
    const TCellCode code = DecodeCell(c.Code);
    EXPECT_EQ(code.Kind, c.Kind) << c.Code;
    EXPECT_EQ(code.RobotDir, c.RobotDir) << c.Code;
  }
}

struct TEncodeCase {
  char Cell;
  int Dir;
  char Code;
};

TEST(MazeCells, EncodeRobotCellFollowsTheCellKind) {
  // The result replaces what has no letter code of its own: a wall with direction 0 becomes '0',
  // and an old '3' with direction 2 becomes '2'. 'B', 'P' and 'X' are encoded anew, so 'B' with 3
  // gives 'E'.
  const TEncodeCase cases[] = {
      {'b', 2, 'D'},
      {'B', 3, 'E'},
      {'p', 6, 'V'},
      {'P', 4, 'T'},
      {'x', 1, 'Y'},
      {'X', 0, 'X'},
      {'.', 5, '5'},
      {'3', 2, '2'},
      {'w', 0, '0'},
      {' ', 4, '4'},
      // Letter codes that already hold the Robot stay as they are.
      {'C', 4, 'C'},
      {'I', 0, 'I'},
      {'Q', 2, 'Q'},
      {'W', 6, 'W'},
      {'Y', 0, 'Y'},
      {'_', 2, '_'},
  };
  for (const TEncodeCase& c : cases)
    EXPECT_EQ(EncodeRobotCell(c.Cell, c.Dir), c.Code) << c.Cell << " " << c.Dir;
}

TEST(MazeCells, EncodedCodeDecodesBackForEvenDirections) {
  for (const char kind : {'.', 'b', 'p', 'x'})
    for (int dir = 0; dir < 8; dir += 2) {
      const TCellCode code = DecodeCell(EncodeRobotCell(kind, dir));
      EXPECT_EQ(code.Kind, kind);
      EXPECT_EQ(code.RobotDir, dir);
    }
}

TEST(MazeState, CellAtReadsFreeBeyondTheText) {
  TMazeState maze;
  maze.MazeWorking = {"wx", "p"};
  EXPECT_EQ(maze.CellAt(1, 0), 'x');
  EXPECT_EQ(maze.CellAt(0, 1), 'p');
  // Row 1 has a single cell, so column 1 is past its end although row 0 reaches that far.
  EXPECT_EQ(maze.CellAt(1, 1), '.');
  EXPECT_EQ(maze.CellAt(0, 2), '.');
  EXPECT_EQ(maze.CellAt(-1, 0), '.');
  EXPECT_EQ(maze.CellAt(0, -1), '.');
}

struct TNormaliseCase {
  TMazeLines Text;
  TMazeLines Expected;
};

// A line of n dots.
std::string Dots(int n) {
  return std::string(n, '.');
}

TEST(MazeState, NormaliseMakesAtLeastTenByTenWithEqualRows) {
  // The shortfall to ten is halved, rounded up and added on both sides. Three rows lack 7, so 4 go
  // above and 4 below, which makes 11; four columns lack 6, so 3 on each side make 10.
  const TNormaliseCase cases[] = {
      // 3 lines of 4: 4 rows above and below, 3 cells on each side.
      {{"wwww", "w0xw", "wwww"},
       {Dots(10), Dots(10), Dots(10), Dots(10), "...wwww...", "...w0xw...", "...wwww...", Dots(10),
        Dots(10), Dots(10), Dots(10)}},
      // Nothing at all: ten rows of ten free cells.
      {{}, TMazeLines(10, Dots(10))},
      // Ragged lines wider than ten are padded on the right only.
      {{Dots(12), "w", "", Dots(5) + "x", Dots(12), Dots(12), Dots(12), Dots(12), Dots(12),
        Dots(12)},
       {Dots(12), "w" + Dots(11), Dots(12), Dots(5) + "x" + Dots(6), Dots(12), Dots(12), Dots(12),
        Dots(12), Dots(12), Dots(12)}},
      // A width of 9 gains one cell on each side.
      {TMazeLines(10, std::string(9, 'w')), TMazeLines(10, "." + std::string(9, 'w') + ".")},
  };
  for (const TNormaliseCase& c : cases) {
    TMazeLines lines = c.Text;
    // The list is changed in place, hence the copy; the common row width is returned.
    const int width = NormaliseMaze(lines);
    EXPECT_EQ(lines, c.Expected);
    EXPECT_EQ(width, static_cast<int>(c.Expected.front().size()));
  }
}

TEST(MazeState, NormaliseAddsTheOddShortfallOnBothSides) {
  TMazeLines lines(9, Dots(10));
  // One row is missing, and half of it rounds up to 1 on each side: 9 + 2 = 11 and not 10.
  NormaliseMaze(lines);
  EXPECT_EQ(lines.size(), 11u);
}

}  // namespace
