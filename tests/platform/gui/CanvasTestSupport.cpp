/*
 * Prepares bitmaps for the canvas tests and examines the result pixel by pixel through
 * Canvas().Pixel. Tests draw with the pen and brush that ResetForOutlines leaves, then count
 * colours, find the bounds of the ink or print an area.
 */
#include "tests/platform/gui/CanvasTestSupport.h"

#include <gtest/gtest.h>

#include "tests/support/GuiTestEnvironment.h"

void ResetForOutlines(TBitmap& bitmap) {
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clWhite);
  canvas.Brush().SetStyle(TBrushStyle::Solid);
  canvas.FillRect(QRect(0, 0, bitmap.Width(), bitmap.Height()));
  // The brush is cleared only after the white fill, which needs it solid.
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  canvas.Pen().SetColor(clBlack);
  canvas.Pen().SetStyle(TPenStyle::Solid);
  canvas.Pen().SetWidth(1);
}

int CountPixels(const TBitmap& bitmap, TColor colour) {
  return CountPixels(bitmap, colour, QRect(0, 0, bitmap.Width(), bitmap.Height()));
}

int CountPixels(const TBitmap& bitmap, TColor colour, const QRect& area) {
  int count = 0;
  // QRect's right() and bottom() are the last column and row inside it, hence the inclusive
  // comparison.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (bitmap.Canvas().Pixel(x, y) == colour) ++count;
  return count;
}

QRect InkBounds(const TBitmap& bitmap, TColor background) {
  QRect bounds;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Canvas().Pixel(x, y) != background) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

std::string Picture(const TBitmap& bitmap, const QRect& area, TColor background) {
  // Starts the picture on a line of its own, so that its columns stay aligned in a message.
  std::string out = "\n";
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x)
      out += bitmap.Canvas().Pixel(x, y) == background ? '.' : '#';
    out += '\n';
  }
  return out;
}

bool SamePixels(const TBitmap& a, const TBitmap& b) {
  return a.Image() == b.Image();
}
