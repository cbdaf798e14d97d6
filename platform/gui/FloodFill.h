// Flood fill on the pixels of a picture, by scan lines.
//
// The region grows from a start pixel to the four neighbours of each of its
// pixels, never diagonally, so that a one-pixel outline drawn with diagonal
// steps (a circle, a slanted line) holds it.
#pragma once

#include <QRgb>
#include <functional>

#include "platform/gui/Raster.h"

enum class TFillStyle {
  Surface,  // the region of pixels of the given colour
  Border,   // the region bounded by pixels of the given colour
};

// Finds the region of (x, y) and calls paint(y, x0, x1) once for each run of
// it, a row at a time; the runs are disjoint and together are the region.
// colour has no top byte. Nothing happens when (x, y) lies outside the picture
// or is not part of a region (a Surface fill from a pixel of another colour, a
// Border fill from a pixel of the border colour). paint may change the pixels
// of the runs it gets; the region is what it was before the fill.
void FloodFillRegion(const TPixels& pixels, int x, int y, QRgb colour, TFillStyle style,
                     const std::function<void(int y, int x0, int x1)>& paint);
