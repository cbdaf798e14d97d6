/*
 * Checks how colour numbers map to components and to Qt colours, and how the palette flag is added
 * and later ignored in drawing. The table of known colours feeds both the conversion test and the
 * flag test. Additions outside the int range must throw EIntOverflow rather than wrap.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/IntOverflow.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Color.h"
#include "tests/platform/gui/CanvasTestSupport.h"

namespace {

struct TColorCase {
  TColor Colour;
  int R, G, B;
};

// The language's colour numbers and the components they stand for.
const TColorCase kColorCases[] = {
    {0, 0, 0, 0},
    {255, 255, 0, 0},
    {256 * 255, 0, 255, 0},
    {65536 * 255, 0, 0, 255},
    {RgbColor(0, 51, 153), 0, 51, 153},
    {RgbColor(204, 0, 153), 204, 0, 153},
    {0xFFFFFF, 255, 255, 255},
};

TEST(Color, NumbersAreRedPlus256GreenPlus65536Blue) {
  for (const TColorCase& c : kColorCases) {
    SCOPED_TRACE(c.Colour);
    // For example 0, 51, 153 gives 51 * 256 + 153 * 65536 = 10040064.
    EXPECT_EQ(RgbColor(c.R, c.G, c.B), c.Colour);
    const QColor q = ToQColor(c.Colour);
    EXPECT_EQ(q.red(), c.R);
    EXPECT_EQ(q.green(), c.G);
    EXPECT_EQ(q.blue(), c.B);
    EXPECT_EQ(qAlpha(ToQRgb(c.Colour)), 255);
    // Qt keeps red in the high colour byte and this program in the low one, so the way back has to
    // swap them and drop the alpha.
    EXPECT_EQ(FromQRgb(ToQRgb(c.Colour)), c.Colour);
  }
}

TEST(Color, PaletteRelativeAddsTheFlagAndOverflowsFrom7E000000) {
  EXPECT_EQ(PaletteRelative(0), 33554432);
  EXPECT_EQ(PaletteRelative(0xFFFFFF), 0xFFFFFF + 33554432);
  EXPECT_EQ(PaletteRelative(-1), 33554431);
  EXPECT_EQ(PaletteRelative(INT_MIN), INT_MIN + 33554432);
  // The flag is 0x02000000, so 0x7DFFFFFF is the largest number that still fits; one more,
  // 2113929216, throws.
  EXPECT_EQ(PaletteRelative(0x7DFFFFFF), INT_MAX);
  EXPECT_THROW(PaletteRelative(2113929216), EIntOverflow);
  EXPECT_THROW(PaletteRelative(INT_MAX), EIntOverflow);
}

TEST(Color, TheFlagByteDoesNotChangeTheColourDrawn) {
  for (const TColorCase& c : kColorCases) {
    SCOPED_TRACE(c.Colour);
    EXPECT_EQ(ToQRgb(PaletteRelative(c.Colour)), ToQRgb(c.Colour));
  }
  TBitmap bitmap(20, 20);
  TCanvas& canvas = bitmap.Canvas();
  canvas.SetPixel(1, 1, PaletteRelative(clRed));
  EXPECT_EQ(canvas.Pixel(1, 1), clRed);
  canvas.Pen().SetColor(PaletteRelative(clBlue));
  canvas.Line(0, 5, 10, 5);
  // The line leaves out its end point, so x runs from 0 to 9.
  EXPECT_EQ(CountPixels(bitmap, clBlue), 10);
  canvas.Brush().SetColor(PaletteRelative(clGreen));
  // The border colour carries the flag but the pixels do not, so the fill must compare without it
  // or it would run over the blue line.
  canvas.FloodFill(15, 15, PaletteRelative(clBlue), TFillStyle::Border);
  EXPECT_EQ(canvas.Pixel(15, 15), clGreen);
  EXPECT_EQ(canvas.Pixel(5, 5), clBlue);
}

TEST(IntOverflow, CheckedAddThrowsOnlyOutsideTheIntRange) {
  EXPECT_EQ(CheckedAdd(INT_MAX - 1, 1), INT_MAX);
  EXPECT_EQ(CheckedAdd(INT_MIN, -0), INT_MIN);
  EXPECT_THROW(CheckedAdd(INT_MAX, 1), EIntOverflow);
  EXPECT_THROW(CheckedAdd(INT_MIN, -1), EIntOverflow);
}

}  // namespace
