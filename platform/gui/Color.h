// Colours as the teaching language writes them: the number r + 256 g + 65536 b.
//
// The byte above blue carries flags; the only one in use marks a colour as
// palette-relative (on a 256-colour display the nearest palette entry would be
// taken). Our pictures are true colour, so every flag byte is ignored when a
// colour is drawn: only the low 24 bits count.
#pragma once

#include <QColor>
#include <QRgb>

using TColor = int;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

// The flag that marks a colour as palette-relative.
constexpr TColor PaletteRelativeFlag = 0x02000000;

// The colour of three components 0..255.
constexpr TColor RgbColor(int r, int g, int b) {
  return r + 256 * g + 65536 * b;
}

// The colour marked as palette-relative, as every colour argument of a canvas
// command is: PaletteRelativeFlag is added, so 0x7E000000 and above raise
// EIntOverflow.
TColor PaletteRelative(TColor colour);

// The pixel value of a colour (flag byte ignored) and back.
QRgb ToQRgb(TColor colour);
QColor ToQColor(TColor colour);
TColor FromQRgb(QRgb pixel);
