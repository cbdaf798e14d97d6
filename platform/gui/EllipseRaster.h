// The pixels of an ellipse inside a box, row by row.
//
// A pixel belongs to the figure when its centre lies inside the ellipse whose
// axes reach half a pixel beyond the centres of the box's edge pixels; so that
// thin and flat figures too touch all four edges of the box (and never leave
// it), the middle row spans the box and every row holds at least the middle
// pixel. The one-pixel
// outline is the figure's pixels that have a neighbour to the left, right,
// above or below outside the figure: an 8-connected closed curve, which holds a
// fill that spreads to the four neighbours of a pixel. Wider outlines are the
// band between two such ellipses, centred on the one-pixel outline or, for a
// pen inside the frame, kept inside the box.
#pragma once

#include <cstdint>

#include "platform/gui/Raster.h"

// One row of the figure: Outer holds all its pixels, Inner the ones the brush
// fills (inside Outer); the outline is Outer without Inner.
struct TEllipseRow {
  TSpan Outer;
  TSpan Inner;
};

class TEllipseRaster {
 public:
  // The ellipse inside the box of pixels left..right, top..bottom (inclusive,
  // left <= right, top <= bottom, coordinates within +-2^27), with an outline
  // penWidth pixels wide (0: no outline, the brush fills the whole figure;
  // at most 2^20), centred on the edge or, when insideFrame, inside the box.
  TEllipseRaster(int left, int top, int right, int bottom, int penWidth, bool insideFrame);

  // The rows that can hold pixels of the figure.
  int FirstRow() const { return FFirstRow; }
  int LastRow() const { return FLastRow; }

  // The pixels of row y (not clipped to any picture).
  TEllipseRow Row(int y) const;

  // Twice the centre's coordinates, so that 2 x - CentreX2() and 2 y - CentreY2()
  // are the exact offsets of pixel (x, y) from the centre, doubled.
  std::int64_t CentreX2() const { return FCentreX2; }
  std::int64_t CentreY2() const { return FCentreY2; }

 private:
  // The pixels of row y inside the ellipse of doubled semi-axes p and q; with
  // reachEdges, widened to the pixels nearest the ends of the axes.
  TSpan SpanOf(std::int64_t p, std::int64_t q, int y, bool reachEdges) const;

  std::int64_t FCentreX2, FCentreY2;
  std::int64_t FOuterP, FOuterQ;  // doubled semi-axes of the figure
  std::int64_t FInnerP, FInnerQ;  // doubled semi-axes of the inside of a wide outline
  int FParity;                    // parity of 2 x - CentreX2()
  int FPenWidth;
  int FFirstRow, FLastRow;
};
