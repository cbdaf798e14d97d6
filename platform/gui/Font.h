// The font of a canvas: name, size in points, style, colour and text angle.
#pragma once

#include <QFont>
#include <QString>
#include <optional>
#include <string>

#include "platform/gui/Color.h"

class TFont {
 public:
  // Style bits; other bits of a style are ignored.
  static constexpr int Bold = 1;
  static constexpr int Italic = 2;
  static constexpr int Underline = 4;
  static constexpr int StrikeOut = 8;

  // The font name in Windows-1251, as the program gave it.
  const std::string& Name() const { return FName; }
  void SetName(std::string name);

  // The size in points; the glyphs are Size * 96 / 72 pixels high (a size of 0
  // counts as 10, a negative size as its magnitude).
  int Size() const { return FSize; }
  void SetSize(int points);

  int Style() const { return FStyle; }
  void SetStyle(int bits);

  // The colour of the text; black until it is set.
  TColor Color() const { return FColor; }
  void SetColor(TColor colour) { FColor = colour; }

  // The direction of the text in tenths of a degree, counter-clockwise.
  int Angle() const { return FAngle; }
  void SetAngle(int tenths) { FAngle = tenths; }

  // The glyph height in pixels.
  int PixelSize() const;

  // The Qt font of these settings on an installed face, drawn without smoothing.
  const QFont& ToQFont() const;

 private:
  std::string FName = "MS Sans Serif";
  int FSize = 10;
  int FStyle = 0;
  TColor FColor = clBlack;
  int FAngle = 0;
  mutable std::optional<QFont> FQFont;
};

// The installed face to use for a requested font name: the face itself when it
// is installed, a face of the same kind for a few common Windows faces, and
// otherwise a sans face (DejaVu Sans, else Liberation Sans, else the system's).
QString InstalledFontFamily(const QString& requested);
