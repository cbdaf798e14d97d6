#include "performers/CellPictures.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "performers/Sketch.h"

namespace {

constexpr int kCellSizes[kScaleCount] = {40, 30, 24, 20, 16, 13};

constexpr TColor kBedEdge = RgbColor(52, 112, 44);   // the edge of a flower bed
constexpr TColor kPadEdge = RgbColor(96, 136, 200);  // the edge of the base
constexpr TColor kRim = RgbColor(22, 26, 32);        // the Robot's outline

// The inside of a cell, left of the grid column and above the grid row.
struct TInside {
  int Left, Top, Right, Bottom;  // inclusive
};

TInside InsideOf(int size) {
  return {1, 0, size - 1, size - 2};
}

// The middle of a cell's inside in continuous coordinates.
QPointF MiddleOf(int size) {
  return {(1 + size) / 2.0, (size - 1) / 2.0};
}

// A free cell with its grid line on the left and at the bottom.
TSketch FreeCell(int size) {
  TSketch sketch(size, size, cellcolor::Free);
  sketch.Fill(0, 0, 0, size - 1, cellcolor::Grid);
  sketch.Fill(0, size - 1, size - 1, size - 1, cellcolor::Grid);
  return sketch;
}

// The rectangle of a bed or pad inside a free cell, a margin away from the grid.
TInside BedOf(int size) {
  const int margin = std::max(1, size / 12);
  const TInside in = InsideOf(size);
  return {in.Left + margin, in.Top + margin, in.Right - margin, in.Bottom - margin};
}

// Fills a bed with its colour and an edge line of another.
void Bed(TSketch& sketch, const TInside& bed, TColor fill, TColor edge) {
  sketch.Fill(bed.Left, bed.Top, bed.Right, bed.Bottom, edge);
  sketch.Fill(bed.Left + 1, bed.Top + 1, bed.Right - 1, bed.Bottom - 1, fill);
}

// A garden bed: brown soil with dark furrows across it.
TSketch TargetCell(int size) {
  TSketch sketch = FreeCell(size);
  const TInside bed = BedOf(size);
  Bed(sketch, bed, cellcolor::Soil, cellcolor::Furrow);
  const int step = std::max(3, size / 5);
  for (int y = bed.Top + step; y < bed.Bottom - 1; y += step)
    sketch.Fill(bed.Left + 2, y, bed.Right - 2, y, cellcolor::Furrow);
  return sketch;
}

// A flower bed: green with red flowers.
TSketch PaintedCell(int size) {
  TSketch sketch = FreeCell(size);
  const TInside bed = BedOf(size);
  Bed(sketch, bed, cellcolor::Lawn, kBedEdge);
  const double w = bed.Right - bed.Left + 1, h = bed.Bottom - bed.Top + 1;
  // Five flowers like the five on a die, four at the small sizes.
  static const QPointF kFive[] = {
      {0.27, 0.27}, {0.73, 0.27}, {0.5, 0.5}, {0.27, 0.73}, {0.73, 0.73}};
  static const QPointF kFour[] = {{0.3, 0.3}, {0.7, 0.3}, {0.3, 0.7}, {0.7, 0.7}};
  const bool small = size < 20;
  const int count = small ? 4 : 5;
  for (int i = 0; i < count; ++i) {
    const QPointF at = small ? kFour[i] : kFive[i];
    const QPointF centre(bed.Left + at.x() * w, bed.Top + at.y() * h);
    if (small) {
      // A cross of four petals around a middle pixel.
      const int x = static_cast<int>(centre.x()), y = static_cast<int>(centre.y());
      sketch.Fill(x - 1, y, x + 1, y, cellcolor::Petal);
      sketch.Fill(x, y - 1, x, y + 1, cellcolor::Petal);
      sketch.Put(x, y, cellcolor::Heart);
    } else {
      sketch.Disc(centre, size * 0.12, cellcolor::Petal);
      sketch.Disc(centre, size * 0.05, cellcolor::Heart);
    }
  }
  return sketch;
}

// The base: a light blue pad with a dark blue house on it.
TSketch BaseCell(int size) {
  TSketch sketch = FreeCell(size);
  const TInside pad = BedOf(size);
  // Small pads leave out their edge, which would take half of them.
  Bed(sketch, pad, cellcolor::BasePad, size < 20 ? cellcolor::BasePad : kPadEdge);
  const double s = size;
  const QPointF m = MiddleOf(size);
  sketch.Polygon({{m.x(), m.y() - 0.3 * s},
                  {m.x() + 0.3 * s, m.y() - 0.02 * s},
                  {m.x() - 0.3 * s, m.y() - 0.02 * s}},
                 cellcolor::House);
  sketch.Polygon({{m.x() - 0.2 * s, m.y() - 0.04 * s},
                  {m.x() + 0.2 * s, m.y() - 0.04 * s},
                  {m.x() + 0.2 * s, m.y() + 0.28 * s},
                  {m.x() - 0.2 * s, m.y() + 0.28 * s}},
                 cellcolor::House);
  // The door.
  sketch.Polygon({{m.x() - 0.06 * s, m.y() + 0.08 * s},
                  {m.x() + 0.06 * s, m.y() + 0.08 * s},
                  {m.x() + 0.06 * s, m.y() + 0.28 * s},
                  {m.x() - 0.06 * s, m.y() + 0.28 * s}},
                 cellcolor::BasePad);
  return sketch;
}

// A wall: a block of bricks in the middle of the cell with an arm to every side
// whose neighbour is a wall too, so that walls side by side join up; where two
// arms meet at a corner the corner is filled as well, so that a block of walls
// two cells wide shows no hole where four of them meet.
TSketch WallCell(int size, int shape) {
  TSketch sketch = FreeCell(size);
  const int margin = std::max(2, size / 7);
  const int lo = margin, hi = size - 1 - margin;
  // Which pixels belong to the wall.
  const auto inWall = [&](int x, int y) {
    const bool midX = x >= lo && x <= hi, midY = y >= lo && y <= hi;
    if (midX && midY) return true;
    if (midY && x < lo && (shape & 1)) return true;
    if (midX && y > hi && (shape & 2)) return true;
    if (midY && x > hi && (shape & 4)) return true;
    if (midX && y < lo && (shape & 8)) return true;
    const bool left = x < lo, right = x > hi, top = y < lo, bottom = y > hi;
    if (left && bottom) return (shape & 3) == 3;
    if (right && bottom) return (shape & 6) == 6;
    if (right && top) return (shape & 12) == 12;
    if (left && top) return (shape & 9) == 9;
    return false;
  };
  // Bricks in rows, every other row shifted by half a brick, laid from the
  // cell's corner so that the rows of neighbouring cells meet.
  const int row = std::max(3, size / 5);
  const int brick = 2 * row;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!inWall(x, y)) continue;
      const int shift = (y / row) % 2 ? row : 0;
      const bool mortar = y % row == row - 1 || (x + shift) % brick == brick - 1;
      // The wall's edge where it does not go on into the next cell.
      const auto open = [&](int nx, int ny) {
        return nx >= 0 && ny >= 0 && nx < size && ny < size && !inWall(nx, ny);
      };
      const bool edge = open(x - 1, y) || open(x + 1, y) || open(x, y - 1) || open(x, y + 1);
      sketch.Put(x, y, mortar || edge ? cellcolor::Mortar : cellcolor::Wall);
    }
  }
  return sketch;
}

// The Robot: a round body with a yellow pointer that shows where it looks,
// drawn over the transparent colour.
TSketch RobotCell(int size, int dir) {
  TSketch sketch(size, size, cellcolor::Key);
  const double s = size;
  const QPointF m = MiddleOf(size);
  const double degrees = dir * 45.0;
  sketch.Disc(m, 0.35 * s, kRim);
  sketch.Disc(m, 0.35 * s - 1, cellcolor::Body);
  const QPointF tip = Towards(m, degrees, 0.43 * s);
  const QPointF left = Towards(m, degrees - 90, 0.19 * s);
  const QPointF right = Towards(m, degrees + 90, 0.19 * s);
  sketch.Polygon({tip, right, left}, cellcolor::Nose);
  sketch.Outline(cellcolor::Key, cellcolor::Nose, kRim);
  return sketch;
}

}  // namespace

int CellSizeAt(int scaleIndex) {
  return kCellSizes[std::clamp(scaleIndex, 0, kScaleCount - 1)];
}

TCellPictures::TCellPictures(int cellSize) : FCellSize(std::max(cellSize, 8)) {
  const int size = FCellSize;
  FEmpty = std::make_unique<TBitmap>(FreeCell(size).Image());
  FPainted = std::make_unique<TBitmap>(PaintedCell(size).Image());
  FTarget = std::make_unique<TBitmap>(TargetCell(size).Image());
  FBase = std::make_unique<TBitmap>(BaseCell(size).Image());
  for (int shape = 0; shape < 16; ++shape)
    FWalls[shape] = std::make_unique<TBitmap>(WallCell(size, shape).Image());
  for (int dir = 0; dir < 8; ++dir) {
    FRobots[dir] = std::make_unique<TBitmap>(RobotCell(size, dir).Image());
    TBitmap& robot = *FRobots[dir];
    robot.SetTransparent(true);
    robot.SetTransparentColor(robot.Canvas().Pixel(1, 1));
  }
}

const TCellPictures& CellPicturesAt(int scaleIndex) {
  static std::unique_ptr<TCellPictures> pictures[kScaleCount];
  static std::once_flag drawn[kScaleCount];
  const int index = std::clamp(scaleIndex, 0, kScaleCount - 1);
  std::call_once(drawn[index],
                 [&] { pictures[index] = std::make_unique<TCellPictures>(kCellSizes[index]); });
  return *pictures[index];
}
