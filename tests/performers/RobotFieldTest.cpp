/*
 * Drives a field through loading, redrawing, saving, the editor's tools and the adding or removing
 * of rows and columns, and compares its state with what a recording painter received. Loading pads
 * the text, takes the Robot and the base out of the cell codes and draws the result. After that
 * the Robot lives in the position and direction fields, while the working text holds plain cells
 * until WriteRobot puts a code back. Many cases therefore check state, text and picture together,
 * since one of them could fall behind the others.
 */
#include <gtest/gtest.h>

#include "performers/RobotField.h"
#include "tests/performers/FieldFixtures.h"

namespace {

class RobotFieldTest : public ::testing::Test {
 protected:
  RobotFieldTest() { Field.SetPainter(&Picture); }

  TRobotField Field;
  TPictureGrid Picture;
  // A reference and not a copy: a test that writes through it changes the state the field itself
  // works on.
  TMazeState& Maze = Field.Maze;
};

TEST_F(RobotFieldTest, RobotFoundWhereTheCodeStandsAfterPadding) {
  LoadMaze(Field, {"..0.."});
  // Five cells wide: three free cells come before the line; one line: five rows above it.
  EXPECT_EQ(Maze.RobotX, 5);
  EXPECT_EQ(Maze.RobotY, 5);
  EXPECT_EQ(Maze.RobotDir, dirUp);
  // Both shortfalls are odd, so the field ends up wider than ten: 3 + 5 + 3 columns and 5 + 1 + 5
  // rows.
  EXPECT_EQ(Maze.FieldCols, 11);
  EXPECT_EQ(Maze.FieldRows, 11);
  // The working text holds the plain cell; the loaded text keeps the code.
  EXPECT_EQ(Maze.MazeWorking[5], std::string(11, '.'));
  EXPECT_EQ(Maze.MazeLoaded[5], "..." + std::string("..0..") + "...");
  EXPECT_EQ(Picture.At(5, 5).RobotDir, dirUp);
  EXPECT_EQ(Picture.Cols, 11);
  EXPECT_EQ(Picture.Begins, 1);
}

struct TCodeCase {
  char Code;
  char Kind;
  int Dir;
  bool Base;
};

TEST_F(RobotFieldTest, RobotCodesSetPositionDirectionAndBase) {
  const TCodeCase cases[] = {
      {'6', '.', dirLeft, false}, {'D', 'b', dirRight, true}, {'B', 'b', dirUp, true},
      {'T', 'p', dirDown, false}, {'^', 'x', dirLeft, false},
  };
  // The same field is loaded again and again, so whatever the last maze left must go: the base
  // found for 'B' may not survive into the load of 'T'.
  for (const TCodeCase& c : cases) {
    LoadMaze(Field, FreeMaze(10, 10, {{{3, 4}, c.Code}}));
    EXPECT_EQ(Maze.RobotX, 3) << c.Code;
    EXPECT_EQ(Maze.RobotY, 4) << c.Code;
    EXPECT_EQ(Maze.RobotDir, c.Dir) << c.Code;
    EXPECT_EQ(Maze.MazeWorking[4][3], c.Kind) << c.Code;
    EXPECT_EQ(Maze.HasBase(), c.Base) << c.Code;
    EXPECT_EQ(Picture.At(3, 4).Kind, c.Kind) << c.Code;
    EXPECT_EQ(Picture.At(3, 4).RobotDir, c.Dir) << c.Code;
  }
}

TEST_F(RobotFieldTest, OddDirectionLetterCodesAreNoRobot) {
  // These are 'B', 'P' and 'X' plus 7. They stay in the working text as they are and are not
  // reduced to a plain cell.
  for (const char code : {'I', 'W', '_'}) {
    LoadMaze(Field, FreeMaze(10, 10, {{{3, 4}, code}}));
    EXPECT_FALSE(Maze.HasRobot()) << code;
    EXPECT_EQ(Maze.MazeWorking[4][3], code);
  }
}

TEST_F(RobotFieldTest, LaterRobotAndBaseWinAndOnlyOneRobotIsShown) {
  // The order is by rows: (1, 6) is further left than (8, 1) but lower, so a scan column by column
  // would pick the other Robot.
  LoadMaze(Field, FreeMaze(10, 10, {{{8, 1}, '2'}, {{1, 6}, 'V'}, {{0, 0}, 'b'}, {{9, 9}, 'b'}}));
  EXPECT_EQ(Maze.RobotX, 1);
  EXPECT_EQ(Maze.RobotY, 6);
  EXPECT_EQ(Maze.RobotDir, dirLeft);
  // The Robot that lost is cleared from the text as well, or a later scan could find it again.
  EXPECT_EQ(Maze.MazeWorking[1][8], '.');
  EXPECT_EQ(Maze.BaseX, 9);
  EXPECT_EQ(Maze.BaseY, 9);
  const std::vector<std::pair<int, int>> robots{{1, 6}};
  EXPECT_EQ(Picture.RobotCells(), robots);
}

TEST_F(RobotFieldTest, ResetStartsAgainFromTheLoadedMaze) {
  LoadMaze(Field, FreeMaze(10, 10, {{{2, 2}, '0'}, {{5, 5}, 'x'}}));
  Field.MoveRobot(2, 3);
  Maze.MazeWorking[5][5] = 'p';
  // The reset drops the move and the edit: the Robot goes back from row 3 to row 2, and the
  // planted 'p' is 'x' again.
  Field.RedrawAll(true, true);
  EXPECT_EQ(Maze.RobotY, 2);
  EXPECT_EQ(Maze.MazeWorking[5][5], 'x');
  EXPECT_TRUE(Picture.Fit);
}

TEST_F(RobotFieldTest, RedrawWithoutResetKeepsRobotAndWorkingText) {
  LoadMaze(Field, FreeMaze(10, 10, {{{2, 2}, '0'}, {{5, 5}, 'x'}, {{7, 7}, 'b'}}));
  Field.MoveRobot(2, 3);
  Maze.MazeWorking[5][5] = 'p';
  // With both flags false the loaded maze is not consulted, so the current position and the edited
  // cell stay, and the base is still known.
  Field.Redraw(-1, 0, 0, 0, false, false);
  EXPECT_EQ(Maze.RobotY, 3);
  EXPECT_EQ(Maze.MazeWorking[5][5], 'p');
  EXPECT_EQ(Maze.BaseX, 7);
  EXPECT_EQ(Picture.At(2, 3).RobotDir, dirUp);
  EXPECT_EQ(Picture.At(2, 2).RobotDir, -1);
}

TEST_F(RobotFieldTest, PartialRedrawDrawsOnlyCellsInsideTheField) {
  LoadMaze(Field, FreeMaze(10, 10));
  Picture.Painted.clear();
  // The requested area reaches past the 10 x 10 field; from (8, 9) on, only columns 8 and 9 of row
  // 9 are left. The record was cleared first because loading had filled it.
  Field.Redraw(8, 9, 12, 14, false, false);
  const std::vector<std::pair<int, int>> drawn{{8, 9}, {9, 9}};
  EXPECT_EQ(Picture.Painted, drawn);
  // The one start counted here comes from loading; a partial redraw does not begin a new picture.
  EXPECT_EQ(Picture.Begins, 1);
}

struct TWallCase {
  TMazeLines Text;  // ten rows are given so that no padding moves the cell
  int X, Y;
  int Shape;
};

TEST_F(RobotFieldTest, WallShapeCountsWallNeighbours) {
  // Eight filler rows, which make ten together with the two rows of a case.
  TMazeLines tenRows(8, std::string(10, '.'));
  const auto with = [&](TMazeLines top) {
    top.insert(top.end(), tenRows.begin(), tenRows.end());
    return top;
  };
  // The shape is a sum over neighbouring walls: 1 for left, 2 for below, 4 for right and 8 for
  // above. A wall with neighbours left, right and above has 1 + 4 + 8 = 13. The field's edge does
  // not count as a wall.
  const TWallCase cases[] = {
      {with({"w.........", "w........."}), 0, 0, 2},  // first row, wall below
      {with({"www.......", ".w........"}), 1, 0, 1 + 2 + 4},
      {with({".w........", "www......."}), 1, 1, 1 + 4 + 8},
      {with({"........ww", "........ww"}), 9, 0, 1 + 2},  // right edge: no wall beyond
      {with({"w.........", ".........."}), 0, 0, 0},
  };
  for (const TWallCase& c : cases) {
    LoadMaze(Field, c.Text);
    EXPECT_EQ(Picture.At(c.X, c.Y).WallShape, c.Shape) << c.Text[0] << "/" << c.Text[1];
  }
}

TEST_F(RobotFieldTest, ForeignCharactersAreDrawnAsThemselves) {
  LoadMaze(Field, FreeMaze(10, 10, {{{4, 4}, ' '}}));
  EXPECT_EQ(Picture.At(4, 4).Kind, ' ');
  EXPECT_EQ(Maze.MazeWorking[4][4], ' ');
}

TEST_F(RobotFieldTest, ModelWorksWithoutPainter) {
  // Having no painter is a valid state: loading must still find the Robot and the base.
  Field.SetPainter(nullptr);
  LoadMaze(Field, {"0b"});
  EXPECT_TRUE(Maze.HasRobot());
  EXPECT_TRUE(Maze.HasBase());
}

TEST_F(RobotFieldTest, WriteRobotRoundTripsTheRobotCode) {
  LoadMaze(Field, FreeMaze(10, 10, {{{3, 3}, 'D'}}));
  EXPECT_EQ(Field.MazeToSave()[3][3], 'D');
  Maze.MazeWorking[3][3] = 'p';
  Maze.RobotDir = dirLeft;
  // The code is put together from the current cell and direction, not taken from the loaded text:
  // 'P' + 6 is 'V'.
  EXPECT_EQ(Field.MazeToSave()[3][3], 'V');
  // MazeToSave leaves the working maze alone; WriteRobot changes the list it gets.
  EXPECT_EQ(Maze.MazeWorking[3][3], 'p');
  Field.WriteRobot(Maze.MazeWorking);
  EXPECT_EQ(Maze.MazeWorking[3][3], 'V');
}

TEST_F(RobotFieldTest, WriteRobotWithoutRobotChangesNothing) {
  LoadMaze(Field, FreeMaze(10, 10, {{{3, 3}, 'x'}}));
  TMazeLines lines = Maze.MazeWorking;
  Field.WriteRobot(lines);
  EXPECT_EQ(lines, Maze.MazeWorking);
  TMazeLines shortLines{"."};
  // The list is smaller than the field, and (5, 5) lies beyond its only line, so WriteRobot must
  // check the position against the list it gets.
  Maze.RobotX = Maze.RobotY = 5;
  Field.WriteRobot(shortLines);
  EXPECT_EQ(shortLines, TMazeLines{"."});
}

TEST_F(RobotFieldTest, MovingAfterSavingDoesNotPullTheRobotBack) {
  LoadMaze(Field, FreeMaze(10, 10, {{{3, 3}, '2'}}));
  Field.WriteRobot(Maze.MazeWorking);  // the working text holds "2" again
  Field.MoveRobot(4, 3);
  EXPECT_EQ(Maze.RobotX, 4);
  // The move has to turn the written '2' back into a plain cell; left there, it would count as a
  // second Robot at the old place.
  EXPECT_EQ(Maze.MazeWorking[3][3], '.');
  const std::vector<std::pair<int, int>> robots{{4, 3}};
  EXPECT_EQ(Picture.RobotCells(), robots);
}

// The maze editor's tools.
TEST_F(RobotFieldTest, RobotToolMovesTheRobotAndClearsAWall) {
  LoadMaze(Field, FreeMaze(10, 10, {{{1, 1}, '0'}, {{5, 5}, 'w'}}));
  // The tool's digit is not stored as a cell: the wall becomes free, and the Robot is kept only in
  // its position fields.
  EXPECT_TRUE(Field.SetCell(5, 5, '0'));
  EXPECT_EQ(Maze.RobotX, 5);
  EXPECT_EQ(Maze.MazeWorking[5][5], '.');
  EXPECT_TRUE(Field.Modified);
  const std::vector<std::pair<int, int>> robots{{5, 5}};
  EXPECT_EQ(Picture.RobotCells(), robots);
}

TEST_F(RobotFieldTest, RobotToolTurnsTheRobotOnItsOwnSavedCell) {
  LoadMaze(Field, FreeMaze(10, 10, {{{1, 1}, '0'}}));
  Field.WriteRobot(Maze.MazeWorking);
  Maze.RobotDir = dirRight;  // the window turns it before setting the cell
  // The cell already holds '0', the same character as the tool, yet the call may not stop there:
  // the Robot was turned and has to be drawn again. The tool's digit does not set the direction
  // either, so dirRight stays.
  EXPECT_TRUE(Field.SetCell(1, 1, '0'));
  EXPECT_EQ(Maze.RobotDir, dirRight);
  EXPECT_EQ(Picture.At(1, 1).RobotDir, dirRight);
}

TEST_F(RobotFieldTest, WallOnTheRobotsCellDoesNothing) {
  LoadMaze(Field, FreeMaze(10, 10, {{{1, 1}, '0'}}));
  // A refused change returns false and leaves Modified alone, so the maze does not count as
  // edited.
  EXPECT_FALSE(Field.SetCell(1, 1, 'w'));
  EXPECT_EQ(Maze.MazeWorking[1][1], '.');
  EXPECT_FALSE(Field.Modified);
}

TEST_F(RobotFieldTest, BaseToolMovesTheBase) {
  LoadMaze(Field, FreeMaze(10, 10, {{{1, 1}, 'b'}}));
  // There is one base at a time, so setting a new one frees the old cell in the text and in the
  // picture.
  EXPECT_TRUE(Field.SetCell(6, 2, 'b'));
  EXPECT_EQ(Maze.MazeWorking[1][1], '.');
  EXPECT_EQ(Maze.MazeWorking[2][6], 'b');
  EXPECT_EQ(Maze.BaseX, 6);
  EXPECT_EQ(Maze.BaseY, 2);
  EXPECT_EQ(Picture.At(1, 1).Kind, '.');
}

TEST_F(RobotFieldTest, PaintingOverTheBaseRemovesIt) {
  LoadMaze(Field, FreeMaze(10, 10, {{{1, 1}, 'b'}}));
  EXPECT_TRUE(Field.SetCell(1, 1, '.'));
  EXPECT_FALSE(Maze.HasBase());
}

TEST_F(RobotFieldTest, NewWallRedrawsItsNeighbours) {
  LoadMaze(Field, FreeMaze(10, 10, {{{4, 4}, 'w'}}));
  // A wall's shape depends on the cells beside it, so a change at (5, 4) must also redraw (4, 4).
  // This holds for removal too: the 'x' below takes its shape from 4 back to 0.
  EXPECT_TRUE(Field.SetCell(5, 4, 'w'));
  EXPECT_EQ(Picture.At(4, 4).WallShape, 4);
  EXPECT_EQ(Picture.At(5, 4).WallShape, 1);
  EXPECT_TRUE(Field.SetCell(5, 4, 'x'));
  EXPECT_EQ(Picture.At(4, 4).WallShape, 0);
}

TEST_F(RobotFieldTest, SetCellIgnoresCellsOutsideAndUnknownTools) {
  LoadMaze(Field, FreeMaze(10, 10));
  // Columns run from 0 to 9, so 10 is the first one outside.
  EXPECT_FALSE(Field.SetCell(10, 0, 'w'));
  EXPECT_FALSE(Field.SetCell(0, -1, 'w'));
  EXPECT_FALSE(Field.SetCell(0, 0, 'q'));
  EXPECT_FALSE(Field.Modified);
}

// Adding and removing rows and columns.
TEST_F(RobotFieldTest, LeftColumnOfElevenCanBeRemovedOnce) {
  LoadMaze(Field, FreeMaze(11, 10, {{{0, 3}, '0'}, {{4, 4}, 'b'}}));
  // Ten columns are the least a field may have, so 11 can shrink once. The Robot stood in the
  // removed column and is gone; the base moves from column 4 to 3.
  EXPECT_TRUE(Field.DeleteRowOrColumn(sideLeft));
  EXPECT_EQ(Maze.FieldCols, 10);
  EXPECT_FALSE(Maze.HasRobot());
  EXPECT_EQ(Maze.BaseX, 3);
  EXPECT_TRUE(Field.Modified);
  Field.Modified = false;
  EXPECT_FALSE(Field.DeleteRowOrColumn(sideLeft));
  EXPECT_EQ(Maze.FieldCols, 10);
  EXPECT_FALSE(Field.Modified);
}

TEST_F(RobotFieldTest, HundredColumnsCannotGrow) {
  LoadMaze(Field, FreeMaze(100, 100));
  // A hundred is the upper limit in both directions, and a refused insertion leaves the size as it
  // was.
  for (const TFieldSide side : {sideLeft, sideRight, sideTop, sideBottom})
    EXPECT_FALSE(Field.InsertRowOrColumn(side));
  EXPECT_EQ(Maze.FieldCols, 100);
  EXPECT_EQ(Maze.FieldRows, 100);
}

struct TSideCase {
  bool Insert;
  TFieldSide Side;
  int Cols, Rows;      // the field afterwards
  int RobotX, RobotY;  // the Robot afterwards, from (0, 0)
  int BaseX, BaseY;    // the base afterwards, from (10, 10)
};

TEST_F(RobotFieldTest, RowsAndColumnsMoveRobotAndBase) {
  // Only changes at the left or top shift positions, by one cell. Whoever stands in a removed row
  // or column gets -1 for both coordinates: the Robot at (0, 0) for left and top, the base at (10,
  // 10) for right and bottom.
  const TSideCase cases[] = {
      {true, sideLeft, 12, 11, 1, 0, 11, 10},   {true, sideRight, 12, 11, 0, 0, 10, 10},
      {true, sideTop, 11, 12, 0, 1, 10, 11},    {true, sideBottom, 11, 12, 0, 0, 10, 10},
      {false, sideLeft, 10, 11, -1, -1, 9, 10}, {false, sideRight, 10, 11, 0, 0, -1, -1},
      {false, sideTop, 11, 10, -1, -1, 10, 9},  {false, sideBottom, 11, 10, 0, 0, -1, -1},
  };
  for (const TSideCase& c : cases) {
    LoadMaze(Field, FreeMaze(11, 11, {{{0, 0}, '0'}, {{10, 10}, 'b'}}));
    EXPECT_TRUE(c.Insert ? Field.InsertRowOrColumn(c.Side) : Field.DeleteRowOrColumn(c.Side));
    const std::string what = (c.Insert ? "insert " : "delete ") + std::to_string(c.Side);
    EXPECT_EQ(Maze.FieldCols, c.Cols) << what;
    EXPECT_EQ(Maze.FieldRows, c.Rows) << what;
    EXPECT_EQ(Maze.RobotX, c.RobotX) << what;
    EXPECT_EQ(Maze.RobotY, c.RobotY) << what;
    EXPECT_EQ(Maze.BaseX, c.BaseX) << what;
    EXPECT_EQ(Maze.BaseY, c.BaseY) << what;
    // A column change has to reach every row, or the text would no longer be a rectangle.
    for (const std::string& line : Maze.MazeWorking) EXPECT_EQ(line.size(), size_t(c.Cols));
  }
}

TEST(SharedRobotField, IsOneObject) {
  EXPECT_EQ(&SharedRobotField(), &SharedRobotField());
}

}  // namespace
