// Bitmaps and their canvases: the drawing surface of the graphic performers and
// of the field view.
//
// A TBitmap owns a true-colour picture and the TCanvas that draws on it. The
// canvas keeps a pen, a brush, a font and a current pen position, and draws
// pixel-exactly, without smoothing, after the conventions of the Windows
// drawing interface the teaching system was made for:
// - coordinates are pixels, (0, 0) the top-left corner, y growing downwards;
// - a line does not paint its end pixel;
// - rectangle and ellipse boxes exclude their right and bottom edge; the brush
//   fills the inside and the pen draws the outline;
// - the gaps of a dashed or dotted line take the brush colour while the brush
//   is solid and stay untouched otherwise, and so does the background of text;
// - a pen wider than one pixel draws solid lines with round ends;
// - giving a clear brush a colour makes it solid;
// - flood fills spread to the four neighbours of a pixel, never diagonally.
// Coordinates are not checked: what lies outside the picture is not drawn.
// Colours are TColor numbers; the flag byte is ignored (see Color.h).
// Everything but text works on plain images; text needs a QGuiApplication
// (a headless program can use the offscreen platform).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>
#include <string_view>

#include "platform/gui/Color.h"
#include "platform/gui/FloodFill.h"
#include "platform/gui/Font.h"

class TBitmap;

// Pen styles, numbered as the "Pen" command numbers them.
enum class TPenStyle {
  Solid,
  Dash,
  Dot,
  DashDot,
  DashDotDot,
  Clear,
  InsideFrame,  // solid; the outline of a rectangle or ellipse stays inside its box
};

// Brush styles, numbered as the "Brush" command numbers them. The hatches are
// lines of the brush colour on a see-through background.
enum class TBrushStyle {
  Solid,
  Clear,
  Horizontal,
  Vertical,
  FDiagonal,  // falling to the right
  BDiagonal,  // rising to the right
  Cross,
  DiagCross,
};

// How a copy between rectangles of different sizes merges pixels.
enum class TStretchMode {
  BlackOnWhite,  // the pixels that fall on one are combined by bitwise and (thin dark
                 // lines survive shrinking)
  DeleteScans,   // one of them is taken
};

class TPen {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor colour) { FColor = colour; }

  // A style number outside the enumeration counts as Solid.
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle style);

  // Width in pixels; widths below 1 draw as 1.
  int Width() const { return FWidth; }
  void SetWidth(int width) { FWidth = width; }

 private:
  TColor FColor = clBlack;
  TPenStyle FStyle = TPenStyle::Solid;
  int FWidth = 1;
};

class TBrush {
 public:
  TColor Color() const { return FColor; }
  // Sets the colour; a clear brush becomes solid.
  void SetColor(TColor colour);

  // A style number outside the enumeration counts as Solid.
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle style);

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = TBrushStyle::Solid;
};

class TCanvas {
 public:
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen& Pen() { return FPen; }
  const TPen& Pen() const { return FPen; }
  TBrush& Brush() { return FBrush; }
  const TBrush& Brush() const { return FBrush; }
  TFont& Font() { return FFont; }
  const TFont& Font() const { return FFont; }

  // The current pen position.
  QPoint PenPos() const { return FPenPos; }
  void MoveTo(int x, int y) { FPenPos = QPoint(x, y); }
  // A line with the pen from the pen position to (x, y), which becomes the pen position.
  void LineTo(int x, int y);
  // MoveTo(x1, y1), then LineTo(x2, y2).
  void Line(int x1, int y1, int x2, int y2);

  // The rectangle with corners (x1, y1) and (x2, y2), in either order.
  void Rectangle(int x1, int y1, int x2, int y2);
  // The ellipse inside that box. Boxes reaching beyond +-2^27 are not drawn.
  void Ellipse(int x1, int y1, int x2, int y2);
  // The outline of the same ellipse, counter-clockwise (as seen on the screen)
  // from the ray out of the centre through (x3, y3) to the ray through (x4, y4);
  // the whole ellipse when the two rays coincide.
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  // Text in Windows-1251 with its top-left corner at (x, y), turned by the font's
  // angle around that corner; the pen position moves to (x + TextWidth(text), y).
  void TextOut(int x, int y, std::string_view text);
  // The unturned extent of a text in the canvas's font.
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;

  // The colour of a pixel, or -1 outside the picture.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor colour);

  // Fills a rectangle with the brush.
  void FillRect(const QRect& rect);

  // Fills with the brush, from (x, y), the region of pixels of the colour
  // (Surface) or the region bounded by pixels of the colour (Border).
  void FloodFill(int x, int y, TColor colour, TFillStyle style);

  // Copies the source rectangle of a canvas (this one included) onto the
  // destination rectangle, stretching or shrinking it to fit; pixels that come
  // from outside the source picture are left as they were.
  void CopyRect(const QRect& dest, const TCanvas& source, const QRect& sourceRect,
                TStretchMode mode = TStretchMode::BlackOnWhite);

  // Copies a picture with its top-left corner at (x, y); when the picture is
  // transparent, its pixels of the transparent colour are left out.
  void Draw(int x, int y, const TBitmap& picture);

 private:
  friend class TBitmap;
  explicit TCanvas(TBitmap& owner) : FOwner(owner) {}

  // The owner's picture.
  QImage& Image();
  const QImage& Image() const;
  // The pen's width as drawn: 1 .. 2^20.
  int PenWidth() const;
  // True when the pen draws a dash pattern (only one-pixel pens do).
  bool Dashed() const;
  // A line with the pen from (x1, y1) to (x2, y2), without its end pixel when
  // the pen is one pixel wide.
  void DrawLine(int x1, int y1, int x2, int y2);

  TBitmap& FOwner;
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
  QPoint FPenPos;
};

class TBitmap {
 public:
  // An empty bitmap (0 x 0).
  TBitmap();
  // A white bitmap of that size.
  TBitmap(int width, int height);
  // A bitmap holding a copy of a picture.
  explicit TBitmap(const QImage& picture);
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return FImage.width(); }
  int Height() const { return FImage.height(); }
  // Resizes; the part both sizes share keeps its pixels, new pixels are white.
  void SetSize(int width, int height);

  TCanvas& Canvas() { return FCanvas; }
  const TCanvas& Canvas() const { return FCanvas; }

  // The picture itself (Format_RGB32), to show or save it.
  const QImage& Image() const { return FImage; }

  // A transparent bitmap is drawn without its pixels of the transparent colour:
  // the colour set, or else the colour of the bottom-left pixel.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool transparent) { FTransparent = transparent; }
  TColor TransparentColor() const;
  void SetTransparentColor(TColor colour) { FTransparentColor = colour; }

 private:
  friend class TCanvas;

  QImage FImage;
  TCanvas FCanvas;
  bool FTransparent = false;
  std::optional<TColor> FTransparentColor;
};
