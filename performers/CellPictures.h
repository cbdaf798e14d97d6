// The pictures of the Robot's field: a free cell, a wall in its sixteen shapes,
// a garden bed, a flower bed, the base and the Robot looking in each of its
// eight directions, at each of the six scales.
//
// The pictures are drawn in code, each at its own cell size, so that none is
// ever stretched. A cell picture covers its whole cell; its left column and
// bottom row are the grid line between cells (the field picture's top row and
// right column close the grid). The Robot's pictures are drawn masked over the
// cell: their pixel (1, 1) holds the transparent colour.
#pragma once

#include <array>
#include <memory>

#include "platform/gui/Canvas.h"

// The number of scales: 100 %, 75 %, 60 %, 50 %, 40 % and 33 %.
constexpr int kScaleCount = 6;

// The cell width and height in pixels at a scale index (0..5): 40, 30, 24, 20,
// 16, 13. An index outside 0..5 counts as the nearest one.
int CellSizeAt(int scaleIndex);

// The colours a learner tells the cells apart by; a probe at the centre of a
// cell without the Robot finds the first of its kind.
namespace cellcolor {
constexpr TColor Free = RgbColor(238, 238, 222);     // a free cell
constexpr TColor Grid = RgbColor(176, 176, 160);     // the grid line between free cells
constexpr TColor Wall = RgbColor(170, 64, 44);       // brick
constexpr TColor Mortar = RgbColor(112, 40, 28);     // between the bricks and the wall's edge
constexpr TColor Soil = RgbColor(156, 108, 62);      // a garden bed, not yet planted
constexpr TColor Furrow = RgbColor(104, 70, 38);     // the furrows of a garden bed
constexpr TColor Lawn = RgbColor(86, 168, 70);       // a flower bed
constexpr TColor Petal = RgbColor(230, 40, 70);      // the flowers on it
constexpr TColor Heart = RgbColor(250, 222, 48);     // the flowers' middles
constexpr TColor BasePad = RgbColor(186, 212, 246);  // the base
constexpr TColor House = RgbColor(28, 70, 164);      // the house on the base
constexpr TColor Body = RgbColor(58, 66, 78);        // the Robot
constexpr TColor Nose = RgbColor(255, 198, 0);       // the Robot's pointer to where it looks
constexpr TColor Key = RgbColor(255, 0, 255);        // the transparent colour of the Robot
}  // namespace cellcolor

// The pictures of one scale.
class TCellPictures {
 public:
  // Draws every picture at the cell size (at least 8).
  explicit TCellPictures(int cellSize);
  TCellPictures(const TCellPictures&) = delete;
  TCellPictures& operator=(const TCellPictures&) = delete;

  int CellSize() const { return FCellSize; }

  const TBitmap& Empty() const { return *FEmpty; }
  const TBitmap& Painted() const { return *FPainted; }  // flower bed
  const TBitmap& Target() const { return *FTarget; }    // garden bed
  const TBitmap& Base() const { return *FBase; }
  // The wall whose neighbours are walls as the shape says: 1 on the left, 2
  // below, 4 on the right, 8 above (0..15).
  const TBitmap& Wall(int shape) const { return *FWalls[shape & 15]; }
  // The Robot looking in direction dir (0 up, clockwise in eighths to 7
  // up-left), transparent.
  const TBitmap& Robot(int dir) const { return *FRobots[dir & 7]; }

 private:
  int FCellSize;
  std::unique_ptr<TBitmap> FEmpty;
  std::unique_ptr<TBitmap> FPainted;
  std::unique_ptr<TBitmap> FTarget;
  std::unique_ptr<TBitmap> FBase;
  std::array<std::unique_ptr<TBitmap>, 16> FWalls;
  std::array<std::unique_ptr<TBitmap>, 8> FRobots;
};

// The pictures of a scale index (0..5), drawn on first use and kept until the
// program ends.
const TCellPictures& CellPicturesAt(int scaleIndex);
