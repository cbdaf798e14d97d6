// Flood fills in both modes: where they stop, and what they fill with.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/gui/FloodFill.h"
#include "tests/platform/gui/CanvasTestSupport.h"

namespace {

// A 40 x 40 white picture split by a black vertical line at x = 20, with a blue
// square at (5, 5)-(9, 9) on the left and one at (30, 30)-(34, 34) on the right.
class FloodFillTest : public testing::Test {
 protected:
  // The pen line leaves out its end point, so it covers rows 0 to 39 and closes off the left half.
  // ResetForOutlines leaves a clear brush, and the squares rely on SetColor making it solid again.
  // Red is set last and appears nowhere in the picture, so every red pixel counted later comes
  // from a fill.
  FloodFillTest() : FBitmap(40, 40) {
    ResetForOutlines(FBitmap);
    Canvas().Line(20, 0, 20, 40);
    Canvas().Brush().SetColor(clBlue);
    Canvas().FillRect(QRect(5, 5, 5, 5));
    Canvas().FillRect(QRect(30, 30, 5, 5));
    Canvas().Brush().SetColor(clRed);
  }

  TCanvas& Canvas() { return FBitmap.Canvas(); }

  TBitmap FBitmap;
};

TEST_F(FloodFillTest, SurfaceFillsTheRegionOfTheStartColourOnly) {
  Canvas().FloodFill(2, 30, clWhite, TFillStyle::Surface);
  // The left half has 800 pixels, and the 25 of its blue square are not white and stay.
  EXPECT_EQ(CountPixels(FBitmap, clRed), 20 * 40 - 25);
  EXPECT_EQ(CountPixels(FBitmap, clRed, QRect(20, 0, 20, 40)), 0);
  EXPECT_EQ(CountPixels(FBitmap, clBlue), 50);
  EXPECT_EQ(CountPixels(FBitmap, clBlack), 40);
}

TEST_F(FloodFillTest, BorderFillsEverythingUpToTheBorderColour) {
  Canvas().FloodFill(2, 30, clBlack, TFillStyle::Border);
  // Only black stops this mode, so the left blue square is filled over and the one behind the line
  // survives.
  EXPECT_EQ(CountPixels(FBitmap, clRed), 20 * 40);
  EXPECT_EQ(CountPixels(FBitmap, clBlue), 25);
  EXPECT_EQ(CountPixels(FBitmap, clBlack), 40);
}

TEST_F(FloodFillTest, ABorderColourThatIsNotThereFillsThePicture) {
  Canvas().FloodFill(2, 30, clGreen, TFillStyle::Border);
  // Even the black line is painted over, because it is not the border colour asked for.
  EXPECT_EQ(CountPixels(FBitmap, clRed), 40 * 40);
}

TEST_F(FloodFillTest, StartsThatAreNotInARegionFillNothing) {
  const QImage before = FBitmap.Image();
  // The four starts are left of the picture, right of it, on a blue pixel when white is asked for,
  // and on the border colour itself.
  Canvas().FloodFill(-1, 5, clWhite, TFillStyle::Surface);
  Canvas().FloodFill(40, 5, clBlack, TFillStyle::Border);
  Canvas().FloodFill(6, 6, clWhite, TFillStyle::Surface);
  Canvas().FloodFill(20, 6, clBlack, TFillStyle::Border);
  EXPECT_EQ(FBitmap.Image(), before);
  // A clear brush has nothing to paint, so even a valid start changes nothing.
  Canvas().Brush().SetStyle(TBrushStyle::Clear);
  Canvas().FloodFill(2, 2, clWhite, TFillStyle::Surface);
  EXPECT_EQ(FBitmap.Image(), before);
}

TEST_F(FloodFillTest, FillingARegionWithItsOwnColourEnds) {
  Canvas().Brush().SetColor(clWhite);
  // Filled pixels still look like unfilled ones here, so a search that relied on the colour alone
  // to know where it had been would never end.
  Canvas().FloodFill(2, 2, clWhite, TFillStyle::Surface);
  Canvas().FloodFill(2, 2, clBlack, TFillStyle::Border);
  // The border fill also turns the left blue square white, which leaves the 40 pixels of the line
  // and the 25 of the right square.
  EXPECT_EQ(CountPixels(FBitmap, clWhite), 40 * 40 - 40 - 25);
}

TEST_F(FloodFillTest, HatchedBrushDrawsItsLinesOverTheRegion) {
  Canvas().Brush().SetStyle(TBrushStyle::Vertical);
  Canvas().FloodFill(2, 30, clWhite, TFillStyle::Surface);
  // Columns 0, 8 and 16 of the left half, less the blue square's column 8.
  EXPECT_EQ(CountPixels(FBitmap, clRed), 3 * 40 - 5);
  EXPECT_EQ(CountPixels(FBitmap, clRed, QRect(20, 0, 20, 40)), 0);
}

// The region is reached through four-neighbour steps only: a line of diagonal
// steps is a wall.
TEST(FloodFill, DiagonalStepsHoldTheFill) {
  for (const TFillStyle style : {TFillStyle::Surface, TFillStyle::Border}) {
    TBitmap bitmap(30, 30);
    ResetForOutlines(bitmap);
    TCanvas& canvas = bitmap.Canvas();
    // The two diagonals cut the picture into four triangles that touch only at corners.
    canvas.Line(0, 0, 30, 30);
    canvas.Line(29, 0, -1, 30);
    canvas.Brush().SetColor(clRed);
    // The colour means the region to fill in one mode and the wall to stop at in the other.
    canvas.FloodFill(15, 3, style == TFillStyle::Surface ? clWhite : clBlack, style);
    // The top triangle holds 28 + 26 + ... + 2 = 210 pixels; the areas checked below lie in the
    // other three.
    EXPECT_GT(CountPixels(bitmap, clRed), 100);
    EXPECT_EQ(CountPixels(bitmap, clRed, QRect(0, 10, 5, 10)), 0);
    EXPECT_EQ(CountPixels(bitmap, clRed, QRect(25, 10, 5, 10)), 0);
    EXPECT_EQ(CountPixels(bitmap, clRed, QRect(10, 25, 10, 5)), 0);
  }
}

// A plus sign outlined by level and upright one-pixel lines: both modes fill
// exactly its inside, 9 x 29 twice less the 9 x 9 middle they share.
TEST(FloodFill, StopsExactlyAtAnOutlineWithoutDiagonalSteps) {
  const QPoint corners[] = {{10, 0},  {20, 0},  {20, 10}, {30, 10}, {30, 20}, {20, 20},
                            {20, 30}, {10, 30}, {10, 20}, {0, 20},  {0, 10},  {10, 10}};
  for (const TFillStyle style : {TFillStyle::Surface, TFillStyle::Border}) {
    TBitmap bitmap(40, 40);
    ResetForOutlines(bitmap);
    TCanvas& canvas = bitmap.Canvas();
    // Starting at the last corner makes the first LineTo draw the closing edge. Each line leaves
    // out its end point, which the next one then draws, so the outline has no gap.
    canvas.MoveTo(corners[11].x(), corners[11].y());
    for (const QPoint& corner : corners) canvas.LineTo(corner.x(), corner.y());
    const int outline = CountPixels(bitmap, clBlack);
    canvas.Brush().SetColor(clRed);
    canvas.FloodFill(15, 15, style == TFillStyle::Surface ? clWhite : clBlack, style);
    EXPECT_EQ(CountPixels(bitmap, clRed), 9 * 29 * 2 - 9 * 9);
    EXPECT_EQ(CountPixels(bitmap, clBlack), outline);
    // These two points lie in notches outside the plus sign, and the next two in the far corners
    // of its arms.
    EXPECT_EQ(canvas.Pixel(5, 5), clWhite);
    EXPECT_EQ(canvas.Pixel(25, 25), clWhite);
    EXPECT_EQ(canvas.Pixel(11, 1), clRed);
    EXPECT_EQ(canvas.Pixel(29, 19), clRed);
  }
}

TEST(FloodFill, ACircleOutlineHoldsABorderFill) {
  TBitmap bitmap(100, 100);
  ResetForOutlines(bitmap);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().SetColor(clBlue);
  canvas.Ellipse(10, 10, 91, 91);
  // The line cuts the circle in two, so the fill has to stop at a curved wall and a straight one.
  canvas.Line(50, 0, 50, 100);
  canvas.Brush().SetColor(clRed);
  canvas.FloodFill(30, 50, clBlue, TFillStyle::Border);
  EXPECT_EQ(canvas.Pixel(70, 50), clWhite);
  EXPECT_EQ(canvas.Pixel(50, 50), clBlue);
  // Rows 0 to 8 lie above the circle, so red there would mean that the fill had leaked through the
  // outline.
  EXPECT_EQ(CountPixels(bitmap, clRed, QRect(0, 0, 100, 9)), 0);
  EXPECT_EQ(canvas.Pixel(12, 12), clWhite);
  // Half of a circle of radius 40 is about 2500 pixels, so the limit leaves room for the outline.
  EXPECT_GT(CountPixels(bitmap, clRed), 1000);
}

// A square spiral corridor one pixel wide: the fill has to follow every turn.
TEST(FloodFill, FollowsAWindingCorridorToItsEnd) {
  const int size = 81;
  TBitmap bitmap(size, size);
  ResetForOutlines(bitmap);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clBlack);
  canvas.FillRect(QRect(0, 0, size, size));
  // Carve the corridor from the outside inwards, a wall left between its legs.
  int x = 1, y = 1, left = 1, top = 1, right = size - 2, bottom = size - 2;
  canvas.SetPixel(x, y, clWhite);
  auto carve = [&](int dx, int dy) {
    x += dx;
    y += dy;
    canvas.SetPixel(x, y, clWhite);
  };
  // Each leg moves one bound by 2, one for the corridor and one for the wall. The first leg runs
  // along row 1 to column 79 and sets top to 3, so the fourth leg climbs only to row 3 and row 2
  // stays black.
  for (int leg = 0; left <= right && top <= bottom; ++leg) {
    switch (leg % 4) {
      case 0:
        while (x < right) carve(1, 0);
        top += 2;
        break;
      case 1:
        while (y < bottom) carve(0, 1);
        right -= 2;
        break;
      case 2:
        while (x > left) carve(-1, 0);
        bottom -= 2;
        break;
      default:
        while (y > top) carve(0, -1);
        left += 2;
        break;
    }
  }
  const QPoint last(x, y);
  // Counted before the fill, while the corridor is still the only white in the picture.
  const int corridor = CountPixels(bitmap, clWhite);
  canvas.Brush().SetColor(clRed);
  canvas.FloodFill(1, 1, clWhite, TFillStyle::Surface);
  EXPECT_EQ(canvas.Pixel(last.x(), last.y()), clRed);
  EXPECT_EQ(CountPixels(bitmap, clRed), corridor);
}

// The region search itself: every run reported once, rows in the picture.
TEST(FloodFill, RegionRunsAreDisjointAndCoverTheRegion) {
  TBitmap bitmap(50, 50);
  ResetForOutlines(bitmap);
  bitmap.Canvas().Ellipse(3, 3, 47, 47);
  bitmap.Canvas().Rectangle(15, 15, 35, 35);
  QImage image = bitmap.Image();
  const TPixels pixels(image);
  std::vector<int> hits(50 * 50, 0);
  FloodFillRegion(pixels, 25, 5, 0xFFFFFF, TFillStyle::Surface, [&](int y, int x0, int x1) {
    // Keeps a wrong row from writing outside hits; a failed assertion leaves only this callback,
    // not the test.
    ASSERT_GE(y, 0);
    ASSERT_LT(y, 50);
    // A run includes both of its ends.
    for (int x = x0; x <= x1; ++x) ++hits[y * 50 + x];
  });
  int region = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) {
      // A second hit would mean that two runs overlap.
      EXPECT_LE(hits[y * 50 + x], 1);
      if (hits[y * 50 + x] == 1) {
        ++region;
        EXPECT_EQ(bitmap.Canvas().Pixel(x, y), clWhite);
      }
    }
  // The region is the ring between the ellipse and the square, roughly 1100 pixels.
  EXPECT_GT(region, 500);
  // The centre is closed off by the square and the corner by the ellipse, so neither may be
  // reported even though both are white.
  EXPECT_EQ(hits[25 * 50 + 25], 0);
  EXPECT_EQ(hits[1 * 50 + 1], 0);
}

}  // namespace
