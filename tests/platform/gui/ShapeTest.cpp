// Rectangles, ellipses, arcs and brush hatches.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/gui/Canvas.h"
#include "tests/platform/gui/CanvasTestSupport.h"

namespace {

// The right and bottom arguments lie one past the last painted pixel, so the box (5, 6, 15, 20)
// covers x 5..14 and y 6..19.
TEST(Rectangle, OutlineOnTheBoxEdgesWithoutRightAndBottomAndBrushInside) {
  TBitmap bitmap(30, 30);
  ResetForOutlines(bitmap);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clRed);
  canvas.Rectangle(5, 6, 15, 20);
  EXPECT_EQ(InkBounds(bitmap, clWhite), QRect(QPoint(5, 6), QPoint(14, 19)));
  // The top and bottom rows have 10 pixels each. The sides add 12 each, because their corners are
  // already counted in the rows.
  EXPECT_EQ(CountPixels(bitmap, clBlack), 2 * 10 + 2 * 12);
  EXPECT_EQ(CountPixels(bitmap, clRed), 8 * 12);
  // The same count within the inner area as in the whole bitmap shows that no brush pixel lies on
  // or beyond the outline.
  EXPECT_EQ(CountPixels(bitmap, clRed, QRect(QPoint(6, 7), QPoint(13, 18))), 8 * 12);

  // The corners may come in any order.
  TBitmap swapped(30, 30);
  ResetForOutlines(swapped);
  swapped.Canvas().Brush().SetColor(clRed);
  swapped.Canvas().Rectangle(15, 20, 5, 6);
  EXPECT_TRUE(SamePixels(bitmap, swapped));
}

TEST(Rectangle, ClearBrushDrawsTheOutlineOnlyAndClearPenTheBrushOnly) {
  TBitmap bitmap(30, 30);
  ResetForOutlines(bitmap);
  TCanvas& canvas = bitmap.Canvas();
  // The reset leaves a clear brush. A 10 by 10 box has 4 * 10 - 4 = 36 outline pixels and an
  // untouched inside of 8 by 8.
  canvas.Rectangle(2, 2, 12, 12);
  EXPECT_EQ(CountPixels(bitmap, clBlack), 36);
  EXPECT_EQ(CountPixels(bitmap, clWhite, QRect(3, 3, 8, 8)), 64);
  canvas.Pen().SetStyle(TPenStyle::Clear);
  canvas.Brush().SetColor(clRed);
  canvas.Rectangle(15, 15, 25, 22);
  // Without a pen the brush takes over the edge pixels as well: the full 10 by 7 box, not just the
  // 8 by 5 inside.
  EXPECT_EQ(CountPixels(bitmap, clRed, QRect(15, 15, 10, 7)), 70);
  EXPECT_EQ(CountPixels(bitmap, clRed), 70);
  EXPECT_EQ(CountPixels(bitmap, clBlack), 36);
}

TEST(Rectangle, WidePensCentreOnTheEdgeOrStayInsideTheFrame) {
  TBitmap bitmap(40, 40);
  ResetForOutlines(bitmap);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clRed);
  canvas.Pen().SetWidth(3);
  canvas.Rectangle(10, 10, 30, 30);
  // The edge pixels are at 10 and 29, and a three-pixel pen reaches one further on both sides:
  // 9..11 and 28..30. That leaves 12..27 for the brush, a square of 16.
  EXPECT_EQ(InkBounds(bitmap, clWhite), QRect(QPoint(9, 9), QPoint(30, 30)));
  EXPECT_EQ(CountPixels(bitmap, clRed), 16 * 16);
  EXPECT_EQ(CountPixels(bitmap, clBlack), 22 * 22 - 16 * 16);

  ResetForOutlines(bitmap);
  canvas.Brush().SetColor(clRed);
  canvas.Pen().SetWidth(3);
  // InsideFrame moves the whole pen width into the box: 10..12 and 27..29 are frame, and 13..26
  // remains for the brush, a square of 14.
  canvas.Pen().SetStyle(TPenStyle::InsideFrame);
  canvas.Rectangle(10, 10, 30, 30);
  EXPECT_EQ(InkBounds(bitmap, clWhite), QRect(QPoint(10, 10), QPoint(29, 29)));
  EXPECT_EQ(CountPixels(bitmap, clRed), 14 * 14);
  EXPECT_EQ(CountPixels(bitmap, clBlack), 20 * 20 - 14 * 14);
}

TEST(Rectangle, StyledFrameHasGapsAndEmptyBoxesDrawNothing) {
  TBitmap bitmap(60, 60);
  ResetForOutlines(bitmap);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().SetStyle(TPenStyle::Dot);
  canvas.Rectangle(5, 5, 45, 45);
  const int drawn = CountPixels(bitmap, clBlack);
  // A solid frame of this 40 pixel square would have 4 * 39 = 156 pixels. More than 40 means that
  // the dots go on past a single side.
  EXPECT_GT(drawn, 40);
  EXPECT_LT(drawn, 4 * 39);
  canvas.Pen().SetStyle(TPenStyle::Solid);
  // Equal left and right, then equal top and bottom, enclose no pixels. The pen is solid again, so
  // even one stray pixel would change the count.
  canvas.Rectangle(50, 50, 50, 58);
  canvas.Rectangle(50, 50, 58, 50);
  EXPECT_EQ(CountPixels(bitmap, clBlack), drawn);
  // The smallest box that draws is one pixel, and the outline takes it.
  canvas.Rectangle(50, 50, 51, 51);
  EXPECT_EQ(canvas.Pixel(50, 50), clBlack);
}

TEST(Rectangle, FarCornersAreClipped) {
  TBitmap bitmap(20, 20);
  ResetForOutlines(bitmap);
  bitmap.Canvas().Brush().SetColor(clRed);
  // The box is wider than an int can express. Its top edge at row 5 is the one edge that crosses
  // the picture, so 20 pixels are black and the 14 rows below it are red.
  bitmap.Canvas().Rectangle(-2147483647 - 1, 5, 2147483647, 2147483647);
  EXPECT_EQ(CountPixels(bitmap, clBlack), 20);
  EXPECT_EQ(CountPixels(bitmap, clRed), 20 * 14);
}

// Boxes of ellipses: circles of even and odd size, flat and tall ones, thin ones.
const QRect kEllipseBoxes[] = {
    QRect(5, 5, 10, 10), QRect(5, 5, 11, 11), QRect(4, 9, 31, 30), QRect(3, 20, 60, 7),
    QRect(20, 2, 7, 60), QRect(10, 10, 3, 3), QRect(10, 10, 2, 2), QRect(10, 10, 1, 6),
    QRect(2, 30, 66, 3), QRect(1, 1, 68, 68), QRect(8, 8, 40, 41),
};

// The bitmap mirrored inside a box.
bool MirrorSymmetric(const TBitmap& bitmap, const QRect& box) {
  // The mirror of x is left + right - x: in a box over 5..14 the sum is 19, so column 5 pairs with
  // column 14. In odd sizes the middle column pairs with itself. Pixels outside the box are not
  // looked at.
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const TColor c = bitmap.Canvas().Pixel(x, y);
      if (c != bitmap.Canvas().Pixel(box.left() + box.right() - x, y)) return false;
      if (c != bitmap.Canvas().Pixel(x, box.top() + box.bottom() - y)) return false;
    }
  return true;
}

TEST(Ellipse, OutlineFillsItsBoxIsSymmetricAndHoldsAFill) {
  for (const QRect& box : kEllipseBoxes) {
    SCOPED_TRACE(testing::Message()
                 << box.x() << "," << box.y() << " " << box.width() << "x" << box.height());
    TBitmap bitmap(70, 70);
    ResetForOutlines(bitmap);
    TCanvas& canvas = bitmap.Canvas();
    // Ellipse takes edges one past the last pixel, while QRect::right() is the last pixel itself,
    // so the edges are built from the width and height.
    canvas.Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    EXPECT_EQ(InkBounds(bitmap, clWhite), box) << Picture(bitmap, box, clWhite);
    EXPECT_TRUE(MirrorSymmetric(bitmap, box)) << Picture(bitmap, box, clWhite);
    const QPoint centre = box.center();
    // Small figures may have no white inside to fill. In the 2 by 2 box, symmetry and full bounds
    // together already make all four pixels black.
    if (canvas.Pixel(centre.x(), centre.y()) != clWhite) continue;
    canvas.Brush().SetColor(clRed);
    // The fill spreads through connected white pixels, so a gap in the outline would let it run
    // out over the background.
    canvas.FloodFill(centre.x(), centre.y(), clWhite, TFillStyle::Surface);
    EXPECT_EQ(CountPixels(bitmap, clRed), CountPixels(bitmap, clRed, box));
    // Column 0 and row 69 lie outside all the boxes in the table, so this pixel belongs to the
    // background.
    EXPECT_EQ(canvas.Pixel(0, 69), clWhite);
    // The corner lies inside the box, so the counts above would miss a fill that leaked only that
    // far. Smaller figures are exempt because their ink can reach the corner, as in the 2 by 2
    // box.
    if (box.width() >= 6 && box.height() >= 6) {
      EXPECT_EQ(canvas.Pixel(box.left(), box.top()), clWhite) << Picture(bitmap, box, clWhite);
    }
  }
}

// Every box size up to 40 x 40, with one- and three-pixel pens: the outline
// stays in its box (the wide one reaching one pixel out) and a fill from
// inside never gets out.
TEST(Ellipse, EveryOutlineUpToFortyPixelsHoldsAFill) {
  for (const int penWidth : {1, 3}) {
    // Integer division gives the overhang beyond the box: 0 for one pixel and 1 for three.
    const int out = penWidth / 2;
    for (int w = 1; w <= 40; ++w)
      for (int h = 1; h <= 40; ++h) {
        // The largest wide outline covers 2..43, so a white margin stays on all sides. A leaking
        // fill can run through that margin to (0, 0).
        TBitmap bitmap(46, 46);
        ResetForOutlines(bitmap);
        TCanvas& canvas = bitmap.Canvas();
        canvas.Pen().SetWidth(penWidth);
        canvas.Ellipse(3, 3, 3 + w, 3 + h);
        const QRect box(3 - out, 3 - out, w + 2 * out, h + 2 * out);
        // ASSERT ends the test at the first bad size, which keeps one fault from being reported
        // for thousands of sizes.
        ASSERT_EQ(InkBounds(bitmap, clWhite), box) << w << "x" << h;
        // The halves round down, so an even width takes the left one of its two middle columns: w
        // = 4 covers 3..6 and gives 4.
        const QPoint centre(3 + (w - 1) / 2, 3 + (h - 1) / 2);
        if (canvas.Pixel(centre.x(), centre.y()) != clWhite) continue;
        canvas.Brush().SetColor(clRed);
        canvas.FloodFill(centre.x(), centre.y(), clWhite, TFillStyle::Surface);
        ASSERT_EQ(CountPixels(bitmap, clRed), CountPixels(bitmap, clRed, box))
            << w << "x" << h << Picture(bitmap, box, clWhite);
        ASSERT_EQ(canvas.Pixel(0, 0), clWhite) << w << "x" << h;
      }
  }
}

// The same figure is made in two ways, with a brush during Ellipse and with a flood fill of a bare
// outline, and the results must match pixel by pixel. This also requires the inside to be one
// connected area that can be reached from the centre.
TEST(Ellipse, BrushFillsExactlyTheInsideOfTheOutline) {
  for (const QRect& box : kEllipseBoxes) {
    SCOPED_TRACE(testing::Message() << box.width() << "x" << box.height());
    const int x2 = box.left() + box.width(), y2 = box.top() + box.height();
    TBitmap filled(70, 70);
    ResetForOutlines(filled);
    filled.Canvas().Brush().SetColor(clRed);
    filled.Canvas().Ellipse(box.left(), box.top(), x2, y2);
    TBitmap outlined(70, 70);
    ResetForOutlines(outlined);
    outlined.Canvas().Ellipse(box.left(), box.top(), x2, y2);
    // The colour is set after the outline is drawn, because setting it turns the clear brush solid
    // and Ellipse would then fill the figure itself.
    outlined.Canvas().Brush().SetColor(clRed);
    const QPoint centre = box.center();
    // If the outline already covers the centre, no fill is made, and the brushed figure must then
    // equal the outline alone.
    if (outlined.Canvas().Pixel(centre.x(), centre.y()) == clWhite)
      outlined.Canvas().FloodFill(centre.x(), centre.y(), clWhite, TFillStyle::Surface);
    EXPECT_TRUE(SamePixels(filled, outlined)) << Picture(filled, box, clWhite);
  }
}

TEST(Ellipse, ClearPenLeavesTheWholeFigureToTheBrush) {
  TBitmap bitmap(40, 40);
  ResetForOutlines(bitmap);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().SetStyle(TPenStyle::Clear);
  canvas.Brush().SetColor(clRed);
  canvas.Ellipse(5, 5, 25, 19);
  // With no pen the brush reaches the same bounds as an outline would: x 5..24 and y 5..18.
  EXPECT_EQ(InkBounds(bitmap, clWhite), QRect(5, 5, 20, 14));
  EXPECT_EQ(CountPixels(bitmap, clBlack), 0);
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  // With pen and brush both clear, even a box over the whole picture adds nothing, so the earlier
  // bounds remain.
  canvas.Ellipse(0, 0, 40, 40);
  EXPECT_EQ(InkBounds(bitmap, clWhite), QRect(5, 5, 20, 14));
}

TEST(Ellipse, WidePensCentreOnTheOutlineOrStayInsideTheFrame) {
  TBitmap bitmap(60, 60);
  ResetForOutlines(bitmap);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clRed);
  canvas.Pen().SetWidth(5);
  canvas.Ellipse(10, 10, 50, 50);
  // A five-pixel pen reaches two pixels past the edge pixels 10 and 49, which gives 8..51.
  EXPECT_EQ(InkBounds(bitmap, clWhite), QRect(QPoint(8, 8), QPoint(51, 51)));
  // Row 30 runs through the middle and cuts the outline on the left and on the right, 5 pixels
  // each time.
  EXPECT_EQ(CountPixels(bitmap, clBlack, QRect(0, 30, 60, 1)), 10);
  EXPECT_GT(CountPixels(bitmap, clRed), 0);
  EXPECT_EQ(canvas.Pixel(30, 30), clRed);

  ResetForOutlines(bitmap);
  canvas.Pen().SetWidth(5);
  canvas.Pen().SetStyle(TPenStyle::InsideFrame);
  canvas.Ellipse(10, 10, 50, 50);
  // The pen is as thick as before, so row 30 still holds 10 black pixels, but the bounds shrink to
  // the box.
  EXPECT_EQ(InkBounds(bitmap, clWhite), QRect(10, 10, 40, 40));
  EXPECT_EQ(CountPixels(bitmap, clBlack, QRect(0, 30, 60, 1)), 10);
}

TEST(Ellipse, StyledOutlineHasGaps) {
  TBitmap bitmap(60, 60);
  ResetForOutlines(bitmap);
  bitmap.Canvas().Ellipse(5, 5, 55, 55);
  const int solid = CountPixels(bitmap, clBlack);
  ResetForOutlines(bitmap);
  bitmap.Canvas().Pen().SetStyle(TPenStyle::Dash);
  bitmap.Canvas().Ellipse(5, 5, 55, 55);
  const int dashed = CountPixels(bitmap, clBlack);
  // The dashed outline must keep more than half of the solid one's pixels, so dashes outweigh
  // gaps.
  EXPECT_GT(dashed, solid / 2);
  EXPECT_LT(dashed, solid);
}

TEST(Ellipse, HugeBoxesAreClippedOrIgnored) {
  TBitmap bitmap(50, 50);
  ResetForOutlines(bitmap);
  TCanvas& canvas = bitmap.Canvas();
  // A circle of radius 100000 centred far to the left passes through the picture
  // as an almost vertical arc.
  canvas.Ellipse(-200000 + 25, -100000 + 25, 25 + 1, 100000 + 25 + 1);
  // The rightmost pixel of the circle is at x = 25 in row 25, and the rest of the circle is far
  // outside the picture, so the row holds one black pixel.
  EXPECT_EQ(CountPixels(bitmap, clBlack, QRect(0, 25, 50, 1)), 1);
  EXPECT_EQ(canvas.Pixel(25, 25), clBlack);
  ResetForOutlines(bitmap);
  // The sides are 4000000000 long, beyond the int range. The picture lies near the centre of the
  // box, far from its outline, so nothing may appear.
  canvas.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
  // Both ray points sit exactly on the centre of the box, so they give no direction at all.
  canvas.Arc(-2000000000, -2000000000, 2000000000, 2000000000, 0, 0, 0, 0);
  EXPECT_EQ(CountPixels(bitmap, clBlack), 0);
}

// The arc drawn for angles a1, a2 as the "Arc" command computes its points:
// 100 pixels from the box's centre.
void ArcByAngles(TCanvas& canvas, int x1, int y1, int x2, int y2, double a1, double a2) {
  // The sine is subtracted because y grows downwards: in the box 0..100 the angle pi / 2 gives the
  // point (50, -50), straight up. Dividing by 2.0 keeps the half pixel when the sum of the edges
  // is odd.
  const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  canvas.Arc(x1, y1, x2, y2, static_cast<int>(std::lround(cx + 100 * std::cos(a1))),
             static_cast<int>(std::lround(cy - 100 * std::sin(a1))),
             static_cast<int>(std::lround(cx + 100 * std::cos(a2))),
             static_cast<int>(std::lround(cy - 100 * std::sin(a2))));
}

TEST(Arc, RunsCounterClockwiseFromTheStartRayToTheEndRay) {
  constexpr double kPi = std::numbers::pi;
  TBitmap circle(110, 110);
  ResetForOutlines(circle);
  circle.Canvas().Ellipse(0, 0, 100, 100);
  const int whole = CountPixels(circle, clBlack);

  TBitmap bitmap(110, 110);
  ResetForOutlines(bitmap);
  ArcByAngles(bitmap.Canvas(), 0, 0, 100, 100, 0, kPi / 2);
  const int quarter = CountPixels(bitmap, clBlack);
  // From angle 0 to pi / 2 the arc runs from the right side up to the top, so the ink fills the
  // upper right quarter of the box.
  EXPECT_EQ(InkBounds(bitmap, clWhite), QRect(QPoint(50, 0), QPoint(99, 49)));
  // The rays may cut the outline on either side of a pixel, hence the tolerance of 4.
  EXPECT_NEAR(quarter, whole / 4.0, 4);
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < 110; ++x)
      if (bitmap.Canvas().Pixel(x, y) == clBlack) {
        EXPECT_EQ(circle.Canvas().Pixel(x, y), clBlack);
      }

  ResetForOutlines(bitmap);
  // Swapping the rays gives the other three quarters, by way of the left side and the bottom.
  ArcByAngles(bitmap.Canvas(), 0, 0, 100, 100, kPi / 2, 0);
  EXPECT_NEAR(CountPixels(bitmap, clBlack), 3 * whole / 4.0, 4);
  // This area stops one pixel short of both rays, so the end pixels of the arc do not count.
  EXPECT_EQ(CountPixels(bitmap, clBlack, QRect(51, 0, 49, 49)), 0);

  ResetForOutlines(bitmap);
  // Equal rays stand for a full turn, not for an empty arc.
  ArcByAngles(bitmap.Canvas(), 0, 0, 100, 100, 1.0, 1.0);
  EXPECT_TRUE(SamePixels(bitmap, circle));
}

// Brush styles 2..7 over a blue background: where the hatch draws, and that it
// leaves the rest of the background.
TEST(Brush, HatchesAreLinesOfTheBrushColourAlignedToThePicture) {
  struct THatchCase {
    TBrushStyle Style;
    int Count;  // red pixels in a 32 x 32 square
  };
  // One line in every eight pixels gives 4 lines of 32 pixels, which is 128. Cross has two such
  // sets that share 4 * 4 crossing pixels: 256 - 16 = 240. The two sets of DiagCross share no
  // pixel, so it keeps all 256.
  const THatchCase cases[] = {
      {TBrushStyle::Horizontal, 128}, {TBrushStyle::Vertical, 128}, {TBrushStyle::FDiagonal, 128},
      {TBrushStyle::BDiagonal, 128},  {TBrushStyle::Cross, 240},    {TBrushStyle::DiagCross, 256},
  };
  for (const THatchCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Style));
    TBitmap bitmap(40, 40);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clBlue);
    canvas.FillRect(QRect(0, 0, 40, 40));
    canvas.Brush().SetColor(clRed);
    canvas.Brush().SetStyle(c.Style);
    // The square covers x 3..34 and y 5..36. Neither start is a multiple of 8, so a hatch counted
    // from the corner of the fill would differ from one counted from the picture.
    canvas.FillRect(QRect(3, 5, 32, 32));
    EXPECT_EQ(CountPixels(bitmap, clRed), c.Count);
    // The pixels between the hatch lines must still be blue, so the brush paints no background of
    // its own.
    EXPECT_EQ(CountPixels(bitmap, clBlue), 40 * 40 - c.Count);
    for (int y = 5; y < 36; ++y)
      for (int x = 3; x < 34; ++x) {
        const bool red = canvas.Pixel(x, y) == clRed;
        // The hatch repeats every 8 pixels. Near the far edge the partner is taken 8 back to stay
        // in the square: x = 26 looks at 34, but x = 27 looks at 19.
        EXPECT_EQ(red, canvas.Pixel(x + 8 < 35 ? x + 8 : x - 8, y) == clRed);
        EXPECT_EQ(red, canvas.Pixel(x, y + 8 < 37 ? y + 8 : y - 8) == clRed);
        const bool right = canvas.Pixel(x + 1, y) == clRed;
        const bool down = canvas.Pixel(x, y + 1) == clRed;
        const bool fall = canvas.Pixel(x + 1, y + 1) == clRed;
        const bool rise = canvas.Pixel(x + 1, y - 1) == clRed;
        // The direction checks below apply to red pixels. Row 5 is skipped because rise would read
        // row 4, which is outside the filled square.
        if (!red || x == 33 || y == 35 || y == 5) continue;
        switch (c.Style) {
          case TBrushStyle::Horizontal:
            EXPECT_TRUE(right && !down);
            break;
          case TBrushStyle::Vertical:
            EXPECT_TRUE(down && !right);
            break;
          case TBrushStyle::FDiagonal:
            EXPECT_TRUE(fall && !right && !down);
            break;
          case TBrushStyle::BDiagonal:
            EXPECT_TRUE(rise && !right && !down);
            break;
          case TBrushStyle::Cross:
            // On a line of the grid one neighbour is red, and at a crossing both are, so either
            // one is enough.
            EXPECT_TRUE(right || down);
            break;
          default:
            // DiagCross arrives here: a red pixel continues along a falling or a rising line.
            EXPECT_TRUE(fall || rise);
            break;
        }
      }
    // The same hatch wherever the fill starts.
    TBitmap other(40, 40);
    other.Canvas().Brush().SetColor(clBlue);
    other.Canvas().FillRect(QRect(0, 0, 40, 40));
    other.Canvas().Brush().SetColor(clRed);
    other.Canvas().Brush().SetStyle(c.Style);
    other.Canvas().FillRect(QRect(0, 0, 40, 40));
    // The second bitmap is hatched from (0, 0), so just the square that both fills cover is
    // compared.
    for (int y = 5; y < 37; ++y)
      for (int x = 3; x < 35; ++x) EXPECT_EQ(canvas.Pixel(x, y), other.Canvas().Pixel(x, y));
  }
}

TEST(Brush, AColourMakesAClearBrushSolidAndUnknownStylesAreSolid) {
  TBrush brush;
  brush.SetStyle(TBrushStyle::Clear);
  // A colour replaces Clear with Solid but leaves a hatch alone, as the Cross case below shows.
  brush.SetColor(clRed);
  EXPECT_EQ(brush.Style(), TBrushStyle::Solid);
  brush.SetStyle(TBrushStyle::Cross);
  brush.SetColor(clBlue);
  EXPECT_EQ(brush.Style(), TBrushStyle::Cross);
  brush.SetStyle(static_cast<TBrushStyle>(8));
  EXPECT_EQ(brush.Style(), TBrushStyle::Solid);

  // A circle drawn with a clear brush, then a fill after the colour is set.
  TBitmap bitmap(40, 40);
  ResetForOutlines(bitmap);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Ellipse(5, 5, 35, 35);
  EXPECT_EQ(canvas.Pixel(20, 20), clWhite);
  canvas.Brush().SetColor(clGreen);
  // No SetStyle call comes before this fill: setting the colour has already made the brush solid.
  // The old colour is read from the start pixel, which the clear brush left white.
  canvas.FloodFill(20, 20, canvas.Pixel(20, 20), TFillStyle::Surface);
  EXPECT_EQ(canvas.Pixel(20, 20), clGreen);
  // This pixel is outside the circle, which covers 5..34, so it shows that the outline held the
  // fill.
  EXPECT_EQ(canvas.Pixel(1, 1), clWhite);
}

}  // namespace
