// The pictures of the graphic performers: the Drawer's pencil with its pen down
// and up, and the Turtle turned in sixteen steps of 22.5 degrees.
//
// All are drawn in code over a transparent colour. The Turtle's table holds its
// four drawn pictures (0, 22.5, 45 and 67.5 degrees) and their quarter, half and
// three-quarter turns.
#pragma once

#include <functional>

#include "platform/gui/Canvas.h"

// The picture sizes and the hot spots: the pixel of the picture that lies on
// the performer's position.
constexpr int kDrawerWidth = 21;
constexpr int kDrawerHeight = 20;
constexpr int kDrawerHotX = 20;
constexpr int kDrawerHotY = 17;
constexpr int kTurtleSize = 18;
constexpr int kTurtleHot = 9;
constexpr int kTurtleEntries = 16;

// The Drawer with its pen down (pencil on the paper) or up (lifted above its
// shadow), transparent.
const TBitmap& DrawerPicture(bool penDown);

// Entry k (0..15) of the Turtle's table: the Turtle turned by k x 22.5
// degrees clockwise from looking up, transparent.
const TBitmap& TurtlePicture(int entry);

// A w x h picture turned by 90 degrees clockwise: h x w, its pixel (x, y) the
// source's (y, h - 1 - x). Transparency goes with it.
void RotateQuarter(const TBitmap& source, TBitmap& target);
// The picture turned by 180 degrees: pixel (x, y) is the source's
// (w - 1 - x, h - 1 - y).
void RotateHalf(const TBitmap& source, TBitmap& target);

// Draws every performer picture now (at start-up), reporting progress as the
// splash window counts it: the Drawer's pictures first, then each scale of the
// Robot's field (6, 12, ... 36), the Turtle's four pictures (40) and their
// turns (50).
void LoadPerformerPictures(const std::function<void(int progress)>& progress);
