// One drawing of every pen style and width, every brush style, ellipses,
// arcs, frames, flood fills in both modes and a stretched copy, compared pixel
// for pixel with its expected picture in expected/ (no text, so no font).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/gui/Canvas.h"
#include "tests/platform/gui/CanvasTestSupport.h"
#include "tests/support/ExpectedPicture.h"

namespace {

void Expect(const TBitmap& bitmap, const std::string& name) {
  ExpectPicture(bitmap.Image(), EXPECTED_PICTURES_DIR, name);
}

TEST(ExpectedPicture, PensBrushesShapesFillsAndACopy) {
  TBitmap bitmap(400, 300);
  ResetForOutlines(bitmap);
  TCanvas& canvas = bitmap.Canvas();
  // The seven pen styles, then widths 1 to 6.
  for (int style = 0; style <= 6; ++style) {
    canvas.Pen().SetStyle(static_cast<TPenStyle>(style));
    canvas.Line(10, 10 + 8 * style, 190, 10 + 8 * style);
  }
  canvas.Pen().SetStyle(TPenStyle::Solid);
  for (int width = 1; width <= 6; ++width) {
    canvas.Pen().SetWidth(width);
    canvas.Line(10 + 30 * width, 80, 30 + 30 * width, 120);
  }
  // The eight brush styles in rectangles.
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetColor(RgbColor(0, 51, 153));
  for (int style = 0; style <= 7; ++style) {
    canvas.Brush().SetColor(RgbColor(204, 0, 153));
    canvas.Brush().SetStyle(static_cast<TBrushStyle>(style));
    canvas.Rectangle(10 + 47 * style, 140, 50 + 47 * style, 180);
  }
  // Ellipses, a wide one, one inside its frame, and arcs.
  canvas.Pen().SetColor(clBlack);
  canvas.Brush().SetColor(RgbColor(51, 255, 255));
  canvas.Ellipse(210, 10, 300, 70);
  canvas.Pen().SetWidth(4);
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  canvas.Ellipse(310, 10, 390, 70);
  canvas.Pen().SetStyle(TPenStyle::InsideFrame);
  canvas.Rectangle(310, 10, 390, 70);
  canvas.Pen().SetStyle(TPenStyle::Solid);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetColor(clRed);
  canvas.Arc(210, 80, 300, 130, 400, 105, 255, 0);
  canvas.Pen().SetStyle(TPenStyle::Dash);
  canvas.Ellipse(310, 80, 390, 130);
  // Circles filled after their outline, as the performers fill them.
  canvas.Pen().SetStyle(TPenStyle::Solid);
  canvas.Pen().SetColor(clBlack);
  for (int r = 5; r <= 45; r += 10) canvas.Ellipse(100 - r, 240 - r, 100 + r + 1, 240 + r + 1);
  const TColor rings[] = {RgbColor(255, 51, 51), RgbColor(255, 255, 51), RgbColor(102, 255, 51),
                          RgbColor(0, 102, 255), RgbColor(153, 0, 102)};
  for (int i = 0; i < 5; ++i) {
    canvas.Brush().SetColor(rings[i]);
    canvas.FloodFill(100 + 10 * i + 1, 240, canvas.Pixel(100 + 10 * i + 1, 240),
                     TFillStyle::Surface);
  }
  // A five-pointed star of slanted lines, its inside filled up to its border.
  canvas.MoveTo(300, 185);
  for (int k = 1; k <= 5; ++k) {
    const double a = std::numbers::pi / 2 + k * 4 * std::numbers::pi / 5;
    canvas.LineTo(static_cast<int>(std::lround(300 + 55 * std::cos(a))),
                  static_cast<int>(std::lround(240 - 55 * std::sin(a))));
  }
  canvas.Brush().SetColor(RgbColor(0, 153, 153));
  canvas.Brush().SetStyle(TBrushStyle::DiagCross);
  canvas.FloodFill(300, 240, clBlack, TFillStyle::Border);
  canvas.Brush().SetColor(RgbColor(255, 51, 51));
  canvas.FloodFill(300, 195, clBlack, TFillStyle::Border);
  Expect(bitmap, "canvas_shapes");

  TBitmap half(200, 150);
  half.Canvas().CopyRect(QRect(0, 0, 200, 150), canvas, QRect(0, 0, 400, 300));
  Expect(half, "canvas_shapes_half");
}

}  // namespace
