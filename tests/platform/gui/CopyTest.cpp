// Copies between canvases, stretching, transparent pictures and bitmap sizes.
#include <gtest/gtest.h>

#include "platform/gui/Canvas.h"
#include "tests/platform/gui/CanvasTestSupport.h"

namespace {

// A picture whose every pixel has its own colour.
void FillWithCoordinates(TBitmap& bitmap) {
  // Colours are unique while both coordinates stay below 256.
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.Canvas().SetPixel(x, y, RgbColor(x, y, 7));
}

TEST(CopyRect, CopiesOneToOneAndLeavesWhatComesFromOutsideTheSource) {
  TBitmap source(20, 20);
  FillWithCoordinates(source);
  TBitmap target(30, 30);
  // The source rectangle runs to 24 but the source ends at 19, so only 5 x 5 pixels arrive. Target
  // (6, 7) gets source (19, 19), while (7, 7) would need column 20 and stays white.
  target.Canvas().CopyRect(QRect(2, 3, 10, 10), source.Canvas(), QRect(15, 15, 10, 10));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const int sx = x - 2 + 15, sy = y - 3 + 15;
      const bool copied = x >= 2 && x < 12 && y >= 3 && y < 13 && sx < 20 && sy < 20;
      EXPECT_EQ(target.Canvas().Pixel(x, y), copied ? RgbColor(sx, sy, 7) : clWhite)
          << x << "," << y;
    }
}

TEST(CopyRect, OverlappingCopyWithinOneCanvas) {
  TBitmap bitmap(20, 10);
  FillWithCoordinates(bitmap);
  // Source and target share columns 3 to 14. Copying in place from left to right would read pixels
  // already overwritten: column 6 would get the colour of column 0 instead of 3.
  bitmap.Canvas().CopyRect(QRect(3, 0, 15, 10), bitmap.Canvas(), QRect(0, 0, 15, 10));
  for (int x = 0; x < 20; ++x) {
    const int expected = x < 3 ? x : x < 18 ? x - 3 : x;
    EXPECT_EQ(bitmap.Canvas().Pixel(x, 4), RgbColor(expected, 4, 7)) << x;
  }
}

TEST(CopyRect, StretchingRepeatsEachPixel) {
  TBitmap source(4, 3);
  FillWithCoordinates(source);
  TBitmap target(12, 9);
  target.Canvas().CopyRect(QRect(0, 0, 12, 9), source.Canvas(), QRect(0, 0, 4, 3));
  // Each source pixel becomes a 3 x 3 block, so target column 5 shows source column 1.
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(target.Canvas().Pixel(x, y), RgbColor(x / 3, y / 3, 7));
}

TEST(CopyRect, ShrinkingMergesBlackOnWhiteOrDropsScans) {
  // A half-scale copy of a 10 x 10 block to a 5 x 5 block at (5, 5), as the
  // field view makes of a changed area at 50 %.
  TBitmap source(40, 40);
  ResetForOutlines(source);
  // Inside the copied block the lines lie at column offset 1 and row offset 5. Halved and rounded
  // down these are 0 and 2, which puts them at column 5 and row 7 of the target.
  source.Canvas().Line(11, 0, 11, 40);
  source.Canvas().Line(0, 15, 40, 15);
  TBitmap merged(40, 40);
  merged.Canvas().CopyRect(QRect(5, 5, 5, 5), source.Canvas(), QRect(10, 10, 10, 10));
  EXPECT_EQ(InkBounds(merged, clWhite), QRect(5, 5, 5, 5));
  // The two lines share the pixel where they cross.
  EXPECT_EQ(CountPixels(merged, clBlack), 5 + 5 - 1);
  EXPECT_EQ(CountPixels(merged, clBlack, QRect(5, 5, 1, 5)), 5);
  EXPECT_EQ(CountPixels(merged, clBlack, QRect(5, 7, 5, 1)), 5);

  TBitmap dropped(40, 40);
  dropped.Canvas().CopyRect(QRect(5, 5, 5, 5), source.Canvas(), QRect(10, 10, 10, 10),
                            TStretchMode::DeleteScans);
  // Both lines lie on scans that this mode throws away, so nothing black remains.
  EXPECT_EQ(CountPixels(dropped, clBlack), 0);
}

TEST(Draw, TransparentPicturesLeaveOutTheirTransparentColour) {
  TBitmap picture(5, 4);
  picture.Canvas().Brush().SetColor(clGreen);
  picture.Canvas().FillRect(QRect(0, 0, 5, 4));
  picture.Canvas().SetPixel(2, 1, clRed);
  picture.Canvas().SetPixel(0, 0, clBlue);

  TBitmap target(10, 10);
  target.Canvas().Draw(3, 3, picture);
  // Twenty pixels less the red and the blue one.
  EXPECT_EQ(CountPixels(target, clGreen), 18);

  picture.SetTransparent(true);
  // The colour was not set by hand, and it is not taken from the top left pixel, which is blue.
  EXPECT_EQ(picture.TransparentColor(), clGreen);
  TBitmap transparent(10, 10);
  transparent.Canvas().Draw(3, 3, picture);
  EXPECT_EQ(CountPixels(transparent, clGreen), 0);
  EXPECT_EQ(transparent.Canvas().Pixel(5, 4), clRed);
  EXPECT_EQ(transparent.Canvas().Pixel(3, 3), clBlue);
  EXPECT_EQ(CountPixels(transparent, clWhite), 98);

  picture.SetTransparentColor(clBlue);
  TBitmap clipped(10, 10);
  // Only picture columns 2 to 4 and rows 1 to 3 land on the canvas, and the red pixel (2, 1) falls
  // on (0, 0). Green is drawn again because blue is now the transparent colour.
  clipped.Canvas().Draw(-2, -1, picture);
  EXPECT_EQ(CountPixels(clipped, clGreen), 3 * 3 - 1);
  EXPECT_EQ(clipped.Canvas().Pixel(0, 0), clRed);
}

TEST(Bitmap, ResizingKeepsTheSharedPartAndAddsWhite) {
  TBitmap bitmap(6, 4);
  FillWithCoordinates(bitmap);
  // One side grows while the other shrinks, so both cases are covered by one call.
  bitmap.SetSize(8, 3);
  EXPECT_EQ(bitmap.Width(), 8);
  EXPECT_EQ(bitmap.Height(), 3);
  EXPECT_EQ(bitmap.Canvas().Pixel(5, 2), RgbColor(5, 2, 7));
  EXPECT_EQ(bitmap.Canvas().Pixel(6, 0), clWhite);
  // Row 3 no longer exists, and reading outside the bitmap gives -1.
  EXPECT_EQ(bitmap.Canvas().Pixel(0, 3), -1);
  bitmap.Canvas().Pen().SetColor(clRed);
  bitmap.Canvas().Line(0, 2, 8, 2);
  // The line has to reach the two added columns as well.
  EXPECT_EQ(CountPixels(bitmap, clRed), 8);

  // A bitmap without a size must accept every drawing call and do nothing.
  TBitmap empty;
  EXPECT_EQ(empty.Canvas().Pixel(0, 0), -1);
  empty.Canvas().Line(0, 0, 10, 10);
  empty.Canvas().FloodFill(0, 0, clWhite, TFillStyle::Surface);
  empty.Canvas().Ellipse(0, 0, 10, 10);
  EXPECT_EQ(empty.Width(), 0);

  // The pixels are never set, since only the conversion to a format without alpha is checked.
  const QImage image(3, 2, QImage::Format_ARGB32);
  TBitmap fromImage(image);
  EXPECT_EQ(fromImage.Image().format(), QImage::Format_RGB32);
}

}  // namespace
