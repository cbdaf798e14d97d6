/*
 * Converts TColor numbers, with red in the lowest byte, then green and blue, to Qt colours and
 * back; bits above those three bytes are dropped.
 */
#include "platform/gui/Color.h"

#include "platform/IntOverflow.h"

TColor PaletteRelative(TColor colour) {
  return CheckedAdd(colour, PaletteRelativeFlag);
}

QRgb ToQRgb(TColor colour) {
  const unsigned bits = static_cast<unsigned>(colour);
  return qRgb(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
              static_cast<int>((bits >> 16) & 0xFF));
}

QColor ToQColor(TColor colour) {
  return QColor::fromRgb(ToQRgb(colour));
}

TColor FromQRgb(QRgb pixel) {
  return RgbColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}
