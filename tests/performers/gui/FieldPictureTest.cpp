// The field picture: the six scales, the Robot's field composed of cell
// pictures at each of them, the choice of scale that fits, what a repaint of
// the field view copies, and clearing the drawing surface.
#include <gtest/gtest.h>

#include <string>

#include "performers/CellPictures.h"
#include "performers/FieldPicture.h"
#include "performers/RobotField.h"
#include "tests/performers/gui/GraphTestSupport.h"

namespace {

// A maze with every cell kind: walls of several shapes, a garden bed, a flower
// bed, the base, a cell that is no kind ("?") and the Robot looking right.
const TMazeLines kAllKinds = {
    "wwww......",  //
    "w..w..x...",  //
    "w.2w..p...",  //
    "......b...",  //
    ".?........",  //
    "..........",  //
    "...www....",  //
    "....w.....",  //
    "..........",  //
    "..........",  //
};

// True when the cell (x, y) of the picture holds exactly the cell picture,
// with the Robot over it when robot is set.
bool CellShows(const TFieldPicture& field, int x, int y, const TBitmap& cell,
               const TBitmap* robot = nullptr) {
  const int s = field.CellSize();
  for (int py = 0; py < s; ++py)
    for (int px = 0; px < s; ++px) {
      TColor expected = PixelAt(cell, px, py);
      if (robot && PixelAt(*robot, px, py) != robot->TransparentColor())
        expected = PixelAt(*robot, px, py);
      if (PixelAt(field.FieldPicture, x * s + px, y * s + 1 + py) != expected) return false;
    }
  return true;
}

// The number of black pixels in a cell.
int BlackInCell(const TFieldPicture& field, int x, int y) {
  const int s = field.CellSize();
  return CountPixels(field.FieldPicture, clBlack, QRect(x * s, y * s + 1, s, s));
}

TEST(FieldPicture, ScalesAndCellSizes) {
  const int cells[] = {40, 30, 24, 20, 16, 13};
  const TScaleRatio ratios[] = {{1, 1}, {3, 4}, {6, 10}, {1, 2}, {2, 5}, {1, 3}};
  for (int scale = 0; scale < kScaleCount; ++scale) {
    EXPECT_EQ(CellSizeAt(scale), cells[scale]);
    EXPECT_EQ(ScaleRatioAt(scale).Num, ratios[scale].Num);
    EXPECT_EQ(ScaleRatioAt(scale).Den, ratios[scale].Den);
    EXPECT_EQ(TFieldPicture::RobotPictureSize(12, 10, scale),
              QSize(cells[scale] * 12 + 1, cells[scale] * 10 + 1));
  }
  EXPECT_EQ(ScaleBy(600, {3, 4}), 450);
  EXPECT_EQ(ScaleBy(601, {1, 2}), 301);  // halves round up
  EXPECT_EQ(ScaleBy(599, {6, 10}), 359);
  EXPECT_EQ(ScaleBy(-5, {1, 2}), -3);
}

class RobotFieldPicture : public ::testing::TestWithParam<int> {};

TEST_P(RobotFieldPicture, EveryCellShowsItsPicture) {
  const int scale = GetParam();
  TFieldPicture field;
  field.ScaleIndex = scale;
  TRobotField robot;
  robot.SetPainter(&field);
  robot.Maze.MazeLoaded = kAllKinds;
  robot.RedrawAll(true, false);
  const TCellPictures& p = CellPicturesAt(scale);
  const int s = p.CellSize();
  ASSERT_EQ(field.FieldPicture.Width(), 10 * s + 1);
  ASSERT_EQ(field.FieldPicture.Height(), 10 * s + 1);
  EXPECT_EQ(field.Cols(), 10);
  EXPECT_EQ(field.ViewSize(true), QSize(10 * s + 1, 10 * s + 1));
  // The black frame: the top row and the right column.
  EXPECT_EQ(CountPixels(field.FieldPicture, clBlack, QRect(0, 0, 10 * s + 1, 1)), 10 * s + 1);
  EXPECT_EQ(CountPixels(field.FieldPicture, clBlack, QRect(10 * s, 0, 1, 10 * s + 1)), 10 * s + 1);
  // A probe per cell kind.
  EXPECT_TRUE(CellShows(field, 5, 5, p.Empty()));
  EXPECT_TRUE(CellShows(field, 6, 1, p.Target()));
  EXPECT_TRUE(CellShows(field, 6, 2, p.Painted()));
  EXPECT_TRUE(CellShows(field, 6, 3, p.Base()));
  EXPECT_TRUE(CellShows(field, 2, 2, p.Empty(), &p.Robot(2)));
  EXPECT_EQ(BlackInCell(field, 1, 4), s * s);
  // Wall numbers from the neighbours: 1 left, 2 below, 4 right, 8 above.
  EXPECT_TRUE(CellShows(field, 0, 0, p.Wall(2 + 4)));
  EXPECT_TRUE(CellShows(field, 3, 0, p.Wall(1 + 2)));
  EXPECT_TRUE(CellShows(field, 0, 1, p.Wall(2 + 8)));
  EXPECT_TRUE(CellShows(field, 3, 2, p.Wall(8)));
  EXPECT_TRUE(CellShows(field, 4, 6, p.Wall(1 + 2 + 4)));
  EXPECT_TRUE(CellShows(field, 4, 7, p.Wall(8)));
  EXPECT_TRUE(CellShows(field, 1, 0, p.Wall(1 + 4)));
  // The middle of each cell kind shows its colour to the eye.
  const int m = s / 2;
  EXPECT_EQ(PixelAt(field.FieldPicture, 5 * s + m, 5 * s + 1 + m), cellcolor::Free);
  EXPECT_EQ(PixelAt(field.FieldPicture, 2 * s + m - s / 5, 2 * s + 1 + m), cellcolor::Body);
  EXPECT_EQ(PixelAt(field.FieldPicture, 2 * s + m + s / 4, 2 * s + m), cellcolor::Nose);
  EXPECT_TRUE(KeepSnapshot(field.FieldPicture, "robot_field_scale" + std::to_string(scale)));
}

INSTANTIATE_TEST_SUITE_P(SixScales, RobotFieldPicture, ::testing::Range(0, kScaleCount));

TEST(FieldPicture, TheRobotLeavesNoTraceOnACellOfNoKind) {
  TFieldPicture field;
  TRobotField robot;
  robot.SetPainter(&field);
  robot.Maze.MazeLoaded = kAllKinds;
  robot.RedrawAll(true, false);
  robot.MoveRobot(1, 4);
  EXPECT_LT(BlackInCell(field, 1, 4), 40 * 40);
  robot.MoveRobot(2, 4);
  EXPECT_EQ(BlackInCell(field, 1, 4), 40 * 40);
  EXPECT_TRUE(CellShows(field, 2, 4, CellPicturesAt(0).Empty(), &CellPicturesAt(0).Robot(2)));
}

TEST(FieldPicture, AWallInTheFirstRowWithAWallBelow) {
  TFieldPicture field;
  TRobotField robot;
  robot.SetPainter(&field);
  TMazeLines lines(10, std::string(10, '.'));
  lines[0][4] = 'w';
  lines[1][4] = 'w';
  robot.Maze.MazeLoaded = lines;
  robot.RedrawAll(true, false);
  EXPECT_TRUE(CellShows(field, 4, 0, CellPicturesAt(0).Wall(2)));
}

TEST(FieldPicture, FitChoosesTheLargestScaleThatFits) {
  struct TCase {
    int Cols, Rows;
    QSize Area;
    int Scale;
  };
  const TCase cases[] = {
      {10, 10, QSize(401, 401), 0},   {10, 10, QSize(400, 401), 1},  {10, 10, QSize(301, 300), 2},
      {100, 100, QSize(800, 600), 5}, {20, 10, QSize(500, 2000), 2}, {10, 10, QSize(), 0},
      {100, 100, QSize(100, 100), 5},
  };
  for (const TCase& t : cases) {
    TFieldPicture field;
    field.ScaleIndex = 3;
    field.FitArea = t.Area;
    field.BeginField(t.Cols, t.Rows, true);
    EXPECT_EQ(field.ScaleIndex, t.Scale) << t.Cols << "x" << t.Rows;
    EXPECT_EQ(field.FieldPicture.Width(), CellSizeAt(t.Scale) * t.Cols + 1);
  }
  // Without fit the scale stays.
  TFieldPicture field;
  field.ScaleIndex = 4;
  field.FitArea = QSize(10, 10);
  field.BeginField(10, 10, false);
  EXPECT_EQ(field.ScaleIndex, 4);
  EXPECT_EQ(field.FieldPicture.Width(), 161);
  EXPECT_EQ(CountPixels(field.FieldPicture, clBlack), 161 * 161);
}

TEST(FieldPicture, ARepaintCopiesTheChangedAreaScaled) {
  TFieldPicture field;
  field.FieldWidth = 600;
  field.FieldHeight = 400;
  field.SizeForDrawing();
  field.ScaleIndex = 3;
  EXPECT_EQ(field.ViewSize(false), QSize(300, 200));
  // At 50 % a 10 x 10 block at (10, 10) goes to a 5 x 5 block at (5, 5).
  TViewCopy copy = field.ViewCopy(false, true, {10, 10, 19, 19});
  EXPECT_EQ(copy.Source, QRect(10, 10, 10, 10));
  EXPECT_EQ(copy.Target, QRect(5, 5, 5, 5));
  // Not partial, or nothing changed: the whole picture onto the whole view.
  for (const TViewCopy& whole :
       {field.ViewCopy(false, false, {10, 10, 19, 19}), field.ViewCopy(false, true, {})}) {
    EXPECT_EQ(whole.Source, QRect(0, 0, 600, 400));
    EXPECT_EQ(whole.Target, QRect(0, 0, 300, 200));
  }
  // At 100 % pixel for pixel.
  field.ScaleIndex = 0;
  copy = field.ViewCopy(false, true, {3, 4, 20, 30});
  EXPECT_EQ(copy.Source, QRect(QPoint(3, 4), QPoint(20, 30)));
  EXPECT_EQ(copy.Target, copy.Source);
  field.ScaleIndex = 1;
  EXPECT_EQ(field.ViewSize(false), QSize(450, 300));
  field.ScaleIndex = 5;
  EXPECT_EQ(field.ViewSize(false), QSize(200, 133));
  // The Robot's field is never stretched.
  field.ScaleIndex = 3;
  field.BeginField(10, 12, false);
  copy = field.ViewCopy(true, true, {40, 40, 59, 59});
  EXPECT_EQ(copy.Source, QRect(40, 40, 20, 20));
  EXPECT_EQ(copy.Target, copy.Source);
  copy = field.ViewCopy(true, false, {});
  EXPECT_EQ(copy.Source, QRect(0, 0, 201, 241));
  EXPECT_EQ(copy.Target, copy.Source);
}

TEST(FieldPicture, ClearingResetsTheSurface) {
  TFieldPicture field;
  field.SizeForDrawing();
  TCanvas& canvas = field.FieldPicture.Canvas();
  canvas.Pen().SetColor(RgbColor(1, 2, 3));
  canvas.Pen().SetWidth(7);
  canvas.Pen().SetStyle(TPenStyle::Dot);
  canvas.Brush().SetColor(RgbColor(9, 9, 9));
  canvas.Brush().SetStyle(TBrushStyle::Cross);
  canvas.Font().SetName("Arial");
  canvas.Font().SetSize(30);
  canvas.Font().SetStyle(TFont::Bold);
  canvas.Font().SetAngle(900);
  canvas.Rectangle(10, 10, 300, 300);
  const TDirtyRect dirty = field.ClearField();
  EXPECT_EQ(dirty.Left, 0);
  EXPECT_EQ(dirty.Top, 0);
  EXPECT_EQ(dirty.Right, 599);
  EXPECT_EQ(dirty.Bottom, 599);
  EXPECT_EQ(CountPixels(field.FieldPicture, clWhite), 600 * 600);
  EXPECT_EQ(canvas.Pen().Color(), clBlack);
  EXPECT_EQ(canvas.Pen().Width(), 1);
  EXPECT_EQ(canvas.Pen().Style(), TPenStyle::Solid);
  EXPECT_EQ(canvas.Brush().Color(), clWhite);
  EXPECT_EQ(canvas.Brush().Style(), TBrushStyle::Solid);
  EXPECT_EQ(canvas.Font().Name(), "MS Sans Serif");
  EXPECT_EQ(canvas.Font().Size(), 10);
  EXPECT_EQ(canvas.Font().Style(), 0);
  EXPECT_EQ(canvas.Font().Angle(), 0);
}

TEST(FieldPicture, SizingForDrawingKeepsWhatFitsAndWhitensTheRest) {
  TFieldPicture field;
  field.BeginField(10, 10, false);  // 401 x 401 black
  field.FieldWidth = 500;
  field.FieldHeight = 300;
  field.SizeForDrawing();
  EXPECT_EQ(field.FieldPicture.Width(), 500);
  EXPECT_EQ(field.FieldPicture.Height(), 300);
  EXPECT_EQ(PixelAt(field.FieldPicture, 450, 100), clWhite);
  EXPECT_EQ(PixelAt(field.FieldPicture, 100, 100), clBlack);
}

}  // namespace
