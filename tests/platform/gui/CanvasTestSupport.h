// Helpers of the canvas tests: probes over the pixels of a bitmap.
#pragma once

#include <QRect>
#include <string>

#include "platform/gui/Canvas.h"

constexpr TColor clRed = RgbColor(255, 0, 0);
constexpr TColor clGreen = RgbColor(0, 255, 0);
constexpr TColor clBlue = RgbColor(0, 0, 255);

// A white bitmap with a black one-pixel pen and a clear brush.
void ResetForOutlines(TBitmap& bitmap);

// The number of pixels of a colour, in the whole bitmap or in a rectangle.
int CountPixels(const TBitmap& bitmap, TColor colour);
int CountPixels(const TBitmap& bitmap, TColor colour, const QRect& area);

// The smallest rectangle holding every pixel that differs from the background
// (empty when there is none).
QRect InkBounds(const TBitmap& bitmap, TColor background);

// The rectangle as rows of characters: '.' for the background, '#' for other
// pixels; for failure messages.
std::string Picture(const TBitmap& bitmap, const QRect& area, TColor background);

// True when both bitmaps have the same size and pixels.
bool SamePixels(const TBitmap& a, const TBitmap& b);
