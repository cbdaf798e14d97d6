// Pixel shapes for the pictures the program draws in code.
//
// A sketch is a small true-colour picture drawn pixel by pixel: a pixel belongs
// to a shape when its centre lies inside it, so every shape comes out crisp and
// the same on every machine, without smoothing. Coordinates are continuous:
// pixel (x, y) covers x .. x + 1 and y .. y + 1.
#pragma once

#include <QImage>
#include <QPointF>
#include <vector>

#include "platform/gui/Color.h"

class TSketch {
 public:
  // A width x height picture filled with the background colour.
  TSketch(int width, int height, TColor background);

  int Width() const { return FImage.width(); }
  int Height() const { return FImage.height(); }
  const QImage& Image() const { return FImage; }

  // The colour of a pixel inside the picture.
  TColor At(int x, int y) const;
  // Sets a pixel; pixels outside the picture are left alone.
  void Put(int x, int y, TColor colour);
  // Fills the pixels x0..x1 by y0..y1 (inclusive).
  void Fill(int x0, int y0, int x1, int y1, TColor colour);
  // Fills a disc.
  void Disc(QPointF centre, double radius, TColor colour);
  // Fills an ellipse with half axes rx (across) and ry (along), turned by the
  // angle in degrees clockwise on the screen.
  void Oval(QPointF centre, double rx, double ry, double degrees, TColor colour);
  // Fills a polygon (even-odd rule).
  void Polygon(const std::vector<QPointF>& corners, TColor colour);
  // Paints every pixel of colour `from` that touches (side by side) a pixel
  // of colour `near` with colour `to`: an outline around the shapes of `near`.
  void Outline(TColor from, TColor near, TColor to);

 private:
  QImage FImage;
};

// The point at distance `length` from `from` in the direction of `degrees`,
// counted clockwise on the screen from straight up.
QPointF Towards(QPointF from, double degrees, double length);
