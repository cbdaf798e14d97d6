#include "performers/PerformerPictures.h"

#include <array>
#include <memory>

#include "performers/CellPictures.h"
#include "performers/Sketch.h"

namespace {

constexpr TColor kKey = cellcolor::Key;

constexpr TColor kGraphite = RgbColor(40, 40, 44);
constexpr TColor kWood = RgbColor(232, 196, 146);
constexpr TColor kPaint = RgbColor(246, 196, 34);
constexpr TColor kFerrule = RgbColor(168, 170, 182);
constexpr TColor kEraser = RgbColor(236, 128, 150);
constexpr TColor kPencilEdge = RgbColor(70, 52, 20);
constexpr TColor kShadow = RgbColor(150, 150, 150);

constexpr TColor kShell = RgbColor(46, 146, 62);
constexpr TColor kShellEdge = RgbColor(18, 78, 30);
constexpr TColor kShellPlate = RgbColor(112, 190, 84);
constexpr TColor kSkin = RgbColor(168, 196, 96);
constexpr TColor kSkinEdge = RgbColor(60, 76, 30);

// The pencil pointing down to the right, its point at pixel (tipX, tipY).
void Pencil(TSketch& sketch, double tipX, double tipY) {
  const QPointF tip(tipX + 0.5, tipY + 0.5);
  const double axis = -50;  // from the point up to the left
  // The outline of a stretch of the pencil from distance t0 to t1 from its
  // point, t0 wide at its start and w1 at its end.
  const auto part = [&](double t0, double w0, double t1, double w1, TColor colour) {
    const QPointF a = Towards(tip, axis, t0), b = Towards(tip, axis, t1);
    sketch.Polygon({Towards(a, axis - 90, w0), Towards(a, axis + 90, w0), Towards(b, axis + 90, w1),
                    Towards(b, axis - 90, w1)},
                   colour);
  };
  part(6.0, 2.9, 17.0, 2.9, kPaint);
  part(2.4, 1.0, 6.0, 2.9, kWood);
  part(-0.6, 0.0, 2.6, 1.1, kGraphite);
  part(17.0, 2.9, 18.6, 2.9, kFerrule);
  part(18.6, 2.9, 21.5, 2.9, kEraser);
  sketch.Outline(kKey, kPaint, kPencilEdge);
  sketch.Outline(kKey, kFerrule, kPencilEdge);
  sketch.Outline(kKey, kEraser, kPencilEdge);
}

// The Drawer's picture with its pen down or up.
TSketch DrawerSketch(bool penDown) {
  TSketch sketch(kDrawerWidth, kDrawerHeight, kKey);
  if (penDown) {
    Pencil(sketch, kDrawerHotX, kDrawerHotY);
  } else {
    // Lifted: the pencil's point stands off its shadow on the paper.
    sketch.Oval({kDrawerHotX - 0.5, kDrawerHotY + 0.5}, 1.4, 2.4, 90, kShadow);
    Pencil(sketch, kDrawerHotX - 4, kDrawerHotY - 5);
  }
  return sketch;
}

// The Turtle looking in the direction of `degrees` (clockwise from up): a
// round shell with plates, a head in front, four legs and a tail.
TSketch TurtleSketch(double degrees) {
  TSketch sketch(kTurtleSize, kTurtleSize, kKey);
  const QPointF middle(kTurtleSize / 2.0, kTurtleSize / 2.0);
  for (double leg : {55.0, -55.0, 125.0, -125.0})
    sketch.Disc(Towards(middle, degrees + leg, 5.6), 1.25, kSkin);
  sketch.Disc(Towards(middle, degrees + 180, 6.0), 0.9, kSkin);
  const QPointF head = Towards(middle, degrees, 6.3);
  sketch.Disc(head, 2.6, kSkin);
  sketch.Outline(kKey, kSkin, kSkinEdge);
  sketch.Oval(middle, 4.3, 5.0, degrees, kShellEdge);
  sketch.Oval(middle, 3.3, 4.0, degrees, kShell);
  sketch.Oval(middle, 1.5, 2.0, degrees, kShellPlate);
  // The eyes.
  for (double side : {-1.0, 1.0}) {
    const QPointF eye = Towards(Towards(head, degrees + 90, side), degrees, 0.3);
    sketch.Put(static_cast<int>(eye.x()), static_cast<int>(eye.y()), kSkinEdge);
  }
  return sketch;
}

// A transparent picture of a sketch.
std::unique_ptr<TBitmap> Transparent(const TSketch& sketch) {
  auto picture = std::make_unique<TBitmap>(sketch.Image());
  picture->SetTransparent(true);
  picture->SetTransparentColor(kKey);
  return picture;
}

// The Drawer's two pictures.
const std::array<std::unique_ptr<TBitmap>, 2>& DrawerPictures() {
  static const std::array<std::unique_ptr<TBitmap>, 2> pictures = {Transparent(DrawerSketch(false)),
                                                                   Transparent(DrawerSketch(true))};
  return pictures;
}

// The Turtle's sixteen pictures: four drawn, the others turned from them.
const std::array<std::unique_ptr<TBitmap>, kTurtleEntries>& TurtlePictures() {
  static const std::array<std::unique_ptr<TBitmap>, kTurtleEntries> table = [] {
    std::array<std::unique_ptr<TBitmap>, kTurtleEntries> entries;
    for (int k = 0; k < 4; ++k) entries[k] = Transparent(TurtleSketch(k * 22.5));
    for (int k = 0; k < 4; ++k) {
      entries[k + 4] = std::make_unique<TBitmap>();
      RotateQuarter(*entries[k], *entries[k + 4]);
      entries[k + 8] = std::make_unique<TBitmap>();
      RotateHalf(*entries[k], *entries[k + 8]);
      entries[k + 12] = std::make_unique<TBitmap>();
      RotateQuarter(*entries[k + 8], *entries[k + 12]);
    }
    return entries;
  }();
  return table;
}

// Copies the transparency of a picture to its turned copy.
void CopyTransparency(const TBitmap& source, TBitmap& target) {
  target.SetTransparent(source.Transparent());
  target.SetTransparentColor(source.TransparentColor());
}

}  // namespace

const TBitmap& DrawerPicture(bool penDown) {
  return *DrawerPictures()[penDown ? 1 : 0];
}

const TBitmap& TurtlePicture(int entry) {
  return *TurtlePictures()[((entry % kTurtleEntries) + kTurtleEntries) % kTurtleEntries];
}

void RotateQuarter(const TBitmap& source, TBitmap& target) {
  const int w = source.Width(), h = source.Height();
  target.SetSize(h, w);
  for (int y = 0; y < w; ++y)
    for (int x = 0; x < h; ++x) target.Canvas().SetPixel(x, y, source.Canvas().Pixel(y, h - 1 - x));
  CopyTransparency(source, target);
}

void RotateHalf(const TBitmap& source, TBitmap& target) {
  const int w = source.Width(), h = source.Height();
  target.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      target.Canvas().SetPixel(x, y, source.Canvas().Pixel(w - 1 - x, h - 1 - y));
  CopyTransparency(source, target);
}

void LoadPerformerPictures(const std::function<void(int progress)>& progress) {
  DrawerPictures();
  for (int scale = 0; scale < kScaleCount; ++scale) {
    CellPicturesAt(scale);
    progress(6 * (scale + 1));
  }
  TurtlePicture(0);
  progress(40);
  progress(50);
}
