// Lines: the pixels of one-pixel lines, clipping, pen styles and widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/gui/Canvas.h"
#include "tests/platform/gui/CanvasTestSupport.h"

namespace {

// Order matters: the tests expect the first point to be painted and the second to stay blank.
struct TLineCase {
  int X1, Y1, X2, Y2;
};

// Four of the slopes come in both directions, since swapping the ends changes which end pixel is
// dropped. All coordinates lie in 1..30, so on a 32 by 32 bitmap nothing is clipped and the pixel
// counts are exact. The last row drops by a single pixel over 25 columns.
const TLineCase kLines[] = {
    {2, 5, 30, 5},    {30, 5, 2, 5},    {7, 1, 7, 28},   {7, 28, 7, 1},  {1, 1, 25, 25},
    {25, 1, 1, 25},   {3, 4, 29, 13},   {29, 13, 3, 4},  {4, 2, 11, 30}, {11, 30, 4, 2},
    {10, 10, 11, 10}, {10, 10, 11, 11}, {5, 20, 30, 19},
};

// True when (x, y) has a black pixel among its eight neighbours.
bool HasBlackNeighbour(const TBitmap& bitmap, int x, int y) {
  // The offset (0, 0) is skipped, or a lone black pixel would count as its own neighbour.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if ((dx != 0 || dy != 0) && bitmap.Canvas().Pixel(x + dx, y + dy) == clBlack) return true;
  return false;
}

TEST(Line, PaintsOnePixelPerStepWithoutItsEndPixel) {
  for (const TLineCase& c : kLines) {
    SCOPED_TRACE(testing::Message() << c.X1 << "," << c.Y1 << " -> " << c.X2 << "," << c.Y2);
    TBitmap bitmap(32, 32);
    ResetForOutlines(bitmap);
    bitmap.Canvas().Line(c.X1, c.Y1, c.X2, c.Y2);
    // The longer of the two distances sets the pixel count. From (3, 4) to (29, 13) it is max(26,
    // 9) = 26: one pixel in each of the columns 3..28, with column 29 left to the unpainted end.
    const int steps = std::max(std::abs(c.X2 - c.X1), std::abs(c.Y2 - c.Y1));
    EXPECT_EQ(CountPixels(bitmap, clBlack), steps);
    EXPECT_EQ(bitmap.Canvas().Pixel(c.X1, c.Y1), clBlack);
    EXPECT_EQ(bitmap.Canvas().Pixel(c.X2, c.Y2), clWhite);
    // The pixels stay within the line's box and form one 8-connected chain.
    const QRect box(QPoint(std::min(c.X1, c.X2), std::min(c.Y1, c.Y2)),
                    QPoint(std::max(c.X1, c.X2), std::max(c.Y1, c.Y2)));
    // A QRect built from two points includes both of them, so the box also covers the unpainted
    // end pixel. The ink may therefore be smaller than the box, and the test is containment, not
    // equality.
    EXPECT_TRUE(box.contains(InkBounds(bitmap, clWhite)));
    // Lines of one step are exempt: (10, 10) to (11, 10) paints a single pixel, which has no
    // neighbour.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (steps > 1 && bitmap.Canvas().Pixel(x, y) == clBlack) {
          EXPECT_TRUE(HasBlackNeighbour(bitmap, x, y)) << x << "," << y;
        }
  }
}

TEST(Line, LineToMovesThePenPositionAndAPointLineIsEmpty) {
  TBitmap bitmap(20, 20);
  ResetForOutlines(bitmap);
  TCanvas& canvas = bitmap.Canvas();
  canvas.MoveTo(3, 3);
  // The target equals the pen position, so there are zero steps and no pixel, not even the start.
  canvas.LineTo(3, 3);
  EXPECT_EQ(CountPixels(bitmap, clBlack), 0);
  canvas.LineTo(10, 3);
  // The pen stands on the end pixel although that pixel is still white; the next LineTo paints it
  // as its own start.
  EXPECT_EQ(canvas.PenPos(), QPoint(10, 3));
  canvas.LineTo(10, 10);
  canvas.LineTo(3, 3);
  // Each corner is painted once, by the line that starts there.
  EXPECT_EQ(CountPixels(bitmap, clBlack), 7 + 7 + 7);
  EXPECT_EQ(canvas.Pixel(10, 3), clBlack);
  EXPECT_EQ(canvas.Pixel(10, 10), clBlack);
}

// A line far outside the picture gives the same pixels in the picture as the
// same line drawn, moved, on a picture big enough to hold it.
TEST(Line, ClippingKeepsEveryVisiblePixelInPlace) {
  const TLineCase far[] = {
      {-300, -100, 500, 170}, {500, 170, -300, -100}, {-40, 90, 90, -50},
      {20, -900, 40, 900},    {-1000, 31, 1000, 32},  {63, 63, -700, -640},
  };
  for (const TLineCase& c : far) {
    SCOPED_TRACE(testing::Message() << c.X1 << "," << c.Y1 << " -> " << c.X2 << "," << c.Y2);
    TBitmap small(64, 64);
    ResetForOutlines(small);
    small.Canvas().Line(c.X1, c.Y1, c.X2, c.Y2);
    // The coordinates below run from -1000 to 1000, so the shift moves them to 0..2000, which fits
    // the 2100 pixel picture without clipping.
    const int shift = 1000;
    TBitmap large(2100, 2100);
    ResetForOutlines(large);
    // Both ends move by the same amount, so the slope and the place of each sideways step must
    // match the small picture. The line from (-1000, 31) to (1000, 32) is the sharpest case: it
    // changes row once in 2000 columns, and a slope worked out again from clipped ends would move
    // that step.
    large.Canvas().Line(c.X1 + shift, c.Y1 + shift, c.X2 + shift, c.Y2 + shift);
    TBitmap window(64, 64);
    // Copies columns and rows 1000..1063 back to 0..63, which undoes the shift. The copy covers
    // the whole window, so the window needs no reset first.
    window.Canvas().CopyRect(QRect(0, 0, 64, 64), large.Canvas(), QRect(shift, shift, 64, 64));
    EXPECT_TRUE(SamePixels(small, window)) << Picture(small, QRect(0, 0, 64, 64), clWhite)
                                           << Picture(window, QRect(0, 0, 64, 64), clWhite);
  }
}

TEST(Line, CoordinatesAtTheEndsOfTheIntRangeAreClipped) {
  TBitmap bitmap(40, 30);
  ResetForOutlines(bitmap);
  // The ends are 4000000000 apart, more than an int can hold, so plain int differences would
  // overflow here.
  bitmap.Canvas().Line(-2000000000, 5, 2000000000, 5);
  // The lowest int is written as a subtraction because 2147483648 alone does not fit an int
  // literal.
  bitmap.Canvas().Line(7, 2147483647, 7, -2147483647 - 1);
  EXPECT_EQ(CountPixels(bitmap, clBlack, QRect(0, 5, 40, 1)), 40);
  EXPECT_EQ(CountPixels(bitmap, clBlack, QRect(7, 0, 1, 30)), 30);
  // The row of 40 and the column of 30 share the pixel (7, 5), which counts once: 40 + 30 - 1.
  EXPECT_EQ(CountPixels(bitmap, clBlack), 40 + 29);
  // Both distances are equal, so this is an exact diagonal and must pass through (20, 20) after
  // clipping.
  bitmap.Canvas().Line(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647);
  EXPECT_EQ(bitmap.Canvas().Pixel(20, 20), clBlack);
}

// The lengths of the runs of pen-coloured pixels along row y from x0.
std::vector<int> PenRuns(const TBitmap& bitmap, int y, int x0, int x1, TColor pen) {
  // Both x0 and x1 are included. Black at 0..2 and 5..6 gives {3, 2}; a row without the pen colour
  // gives an empty vector.
  std::vector<int> runs;
  int run = 0;
  for (int x = x0; x <= x1; ++x) {
    if (bitmap.Canvas().Pixel(x, y) == pen) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  // A run that reaches x1 has no other pixel after it to close it, so it is stored here.
  if (run > 0) runs.push_back(run);
  return runs;
}

TEST(Line, StyledPensLeaveGapsInTheBrushColourWhileTheBrushIsSolid) {
  for (const TPenStyle style :
       {TPenStyle::Dash, TPenStyle::Dot, TPenStyle::DashDot, TPenStyle::DashDotDot}) {
    SCOPED_TRACE(static_cast<int>(style));
    TBitmap bitmap(120, 10);
    ResetForOutlines(bitmap);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen().SetStyle(style);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    canvas.Line(0, 2, 100, 2);
    const int drawn = CountPixels(bitmap, clBlack);
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 100);
    // With a clear brush the gaps keep the white background, so pen pixels and white pixels add up
    // to the whole bitmap.
    EXPECT_EQ(CountPixels(bitmap, clWhite), 120 * 10 - drawn);
    // Setting a colour also turns the clear brush solid, so the gaps are now painted green. The
    // line covers x 0..99, hence 100 - drawn gap pixels.
    canvas.Brush().SetColor(clGreen);
    canvas.Line(0, 6, 100, 6);
    EXPECT_EQ(CountPixels(bitmap, clBlack, QRect(0, 6, 120, 1)), drawn);
    EXPECT_EQ(CountPixels(bitmap, clGreen, QRect(0, 6, 120, 1)), 100 - drawn);
    // A hatched brush is not solid, so it leaves the gaps unpainted just as a clear one does.
    canvas.Brush().SetStyle(TBrushStyle::Cross);
    canvas.Line(0, 8, 100, 8);
    EXPECT_EQ(CountPixels(bitmap, clGreen, QRect(0, 8, 120, 1)), 0);
  }
  // A dot pen draws shorter runs than a dash pen.
  TBitmap bitmap(120, 4);
  ResetForOutlines(bitmap);
  bitmap.Canvas().Pen().SetStyle(TPenStyle::Dash);
  bitmap.Canvas().Line(0, 1, 100, 1);
  bitmap.Canvas().Pen().SetStyle(TPenStyle::Dot);
  bitmap.Canvas().Line(0, 2, 100, 2);
  const std::vector<int> dashes = PenRuns(bitmap, 1, 0, 99, clBlack);
  const std::vector<int> dots = PenRuns(bitmap, 2, 0, 99, clBlack);
  EXPECT_GT(dots.size(), dashes.size());
  EXPECT_LT(*std::max_element(dots.begin(), dots.end()),
            *std::max_element(dashes.begin(), dashes.end()));
}

TEST(Line, ClearPenDrawsNothingAndInsideFramePenIsSolid) {
  TBitmap bitmap(40, 10);
  ResetForOutlines(bitmap);
  bitmap.Canvas().Pen().SetStyle(TPenStyle::Clear);
  bitmap.Canvas().Line(0, 2, 30, 2);
  EXPECT_EQ(CountPixels(bitmap, clBlack), 0);
  bitmap.Canvas().Pen().SetStyle(TPenStyle::InsideFrame);
  bitmap.Canvas().Line(0, 2, 30, 2);
  EXPECT_EQ(CountPixels(bitmap, clBlack), 30);
}

TEST(Line, UnknownPenStyleNumbersDrawSolid) {
  TPen pen;
  // The numbers 9 and -1 lie on either side of the known styles, and Style() must report Solid for
  // both.
  pen.SetStyle(static_cast<TPenStyle>(9));
  EXPECT_EQ(pen.Style(), TPenStyle::Solid);
  pen.SetStyle(static_cast<TPenStyle>(-1));
  EXPECT_EQ(pen.Style(), TPenStyle::Solid);
}

struct TWidthCase {
  int Width;
  int Rows;  // thickness of a level line
};

TEST(Line, WidePensCoverTheirWidthAndHaveRoundEnds) {
  // Widths of zero and below draw like width 1.
  const TWidthCase cases[] = {{0, 1}, {-4, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 7}};
  for (const TWidthCase& c : cases) {
    SCOPED_TRACE(c.Width);
    TBitmap bitmap(60, 40);
    ResetForOutlines(bitmap);
    bitmap.Canvas().Pen().SetWidth(c.Width);
    bitmap.Canvas().Line(10, 20, 50, 20);
    // Column 30 is the middle of the line, far from the round ends, so it shows the plain
    // thickness.
    EXPECT_EQ(CountPixels(bitmap, clBlack, QRect(30, 0, 1, 40)), c.Rows);
    // A thin line paints x 10..49, which is 40 pixels. The two round ends of a wide pen add its
    // width in total: 47 pixels for width 7.
    EXPECT_EQ(CountPixels(bitmap, clBlack, QRect(0, 20, 60, 1)), c.Rows == 1 ? 40 : 40 + c.Rows);
  }
  // A wide styled pen draws solid, and a wide slanted line has no holes.
  TBitmap bitmap(60, 60);
  ResetForOutlines(bitmap);
  bitmap.Canvas().Pen().SetStyle(TPenStyle::Dot);
  bitmap.Canvas().Pen().SetWidth(3);
  bitmap.Canvas().Line(5, 5, 50, 30);
  // The columns within three pixels of the ends are left out, because the round ends get thinner
  // there.
  for (int x = 8; x <= 47; ++x) {
    int column = 0;
    for (int y = 0; y < 60; ++y) column += bitmap.Canvas().Pixel(x, y) == clBlack;
    // A vertical cut through a slanted line is longer than its width, here about 3 * 1.14, so
    // fewer than 3 pixels means a hole or a dot gap.
    EXPECT_GE(column, 3) << x;
  }
}

}  // namespace
