/*
 * Computes the colours of the flat look from a palette and recolours button pictures to go with
 * it. MakeXPColors applies Lighten and Darken to a few palette roles, and XPColors keeps the
 * result in static variables until the application palette or the screen's colour class changes.
 * FlatSilhouette and MonochromeMask share one pixel loop, Recolour, and differ only in the test
 * they hand it.
 */
#include "editor/ztXPColors.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kNavy(0x00, 0x00, 0x80);

// One channel moved percent of the way to 255.
int LightenChannel(int c, int percent) {
  // For c = 128 and 25 percent, 127 * 25 / 100 = 31.75 rounds to 32 and gives 160.
  return c + static_cast<int>(std::lround((255 - c) * percent / 100.0));
}

// A pixel of a premultiplied image counts as light when its brightness,
// taken back out of the alpha, is 60 % of white or more: the paper, the
// faces and the light fills of a picture, which a monochrome copy leaves
// out so that its outlines and dark parts keep their shape.
bool IsLight(QRgb pixel) {
  const int brightness = (299 * qRed(pixel) + 587 * qGreen(pixel) + 114 * qBlue(pixel)) / 1000;
  // The limit is scaled by alpha instead of dividing the brightness by it, which also avoids a
  // division by zero on clear pixels. Half-opaque white has brightness 128 and alpha 128; the
  // limit is 153 * 128 / 255 = 76, so it is light.
  return brightness >= 153 * qAlpha(pixel) / 255;
}

// The image with each pixel that passes the test set to color and the others
// made transparent.
template <typename TTest>
QPixmap Recolour(const QPixmap& image, QColor color, TTest takes) {
  // This format has one 32-bit QRgb per pixel, which is what lets the scan lines be read as QRgb
  // arrays below.
  QImage source = image.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  // The value is stored without multiplying it by its alpha, which is exact for an opaque colour.
  const QRgb ink = color.rgba();
  for (int y = 0; y < source.height(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    QRgb* to = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < source.width(); ++x)
      if (takes(from[x])) to[x] = ink;
  }
  QPixmap pixmap = QPixmap::fromImage(result);
  // Without the ratio a picture made for a scaled screen would be drawn larger than its source.
  pixmap.setDevicePixelRatio(image.devicePixelRatio());
  return pixmap;
}

}  // namespace

bool HighColor() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return !screen || screen->depth() >= 16;
}

QColor Lighten(QColor color, int percent, bool highColor) {
  if (!highColor) return color;
  // The cap keeps LightenChannel's result within 0..255.
  percent = std::clamp(percent, 0, 100);
  return QColor(LightenChannel(color.red(), percent), LightenChannel(color.green(), percent),
                LightenChannel(color.blue(), percent));
}

QColor Darken(QColor color, int amount, bool highColor) {
  if (!highColor) return color;
  const auto down = [amount](int c) { return std::clamp(c - amount, 0, 255); };
  return QColor(down(color.red()), down(color.green()), down(color.blue()));
}

TztXPColors MakeXPColors(const QPalette& palette, bool highColor) {
  const QColor buttonFace = palette.color(QPalette::Active, QPalette::Button);
  const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
  const QColor buttonShadow = palette.color(QPalette::Active, QPalette::Dark);
  const QColor window = palette.color(QPalette::Active, QPalette::Base);
  const auto lighten = [highColor](QColor c, int percent) {
    return Lighten(c, percent, highColor);
  };
  const auto darken = [highColor](QColor c, int amount) { return Darken(c, amount, highColor); };

  TztXPColors colors;
  colors.HotFrame = highlight;
  colors.ButtonShadow = buttonShadow;
  colors.ButtonHighlight = palette.color(QPalette::Active, QPalette::Light);
  colors.Window = window;
  colors.WindowText = palette.color(QPalette::Active, QPalette::Text);
  if (highColor) {
    colors.BarFace = lighten(buttonFace, 16);
    colors.DownFace = lighten(highlight, 80);
    colors.HotFace = lighten(highlight, 68);
    colors.HotDownFace = lighten(highlight, 50);
    // With a highlight of (0, 0, 128), lightening by 68 gives (173, 173, 214), and darkening that
    // by 50 gives (123, 123, 164).
    colors.HotImageShadow = darken(lighten(highlight, 68), 50);
    colors.HotDownImageShadow = darken(lighten(highlight, 50), 100);
    colors.MenuFace = lighten(buttonFace, 86);
    colors.LightShadow = lighten(buttonShadow, 25);
    colors.ComboHotFrame = lighten(highlight, 16);
    colors.ComboHotButton = lighten(highlight, 68);
    colors.ComboDroppedButton = lighten(highlight, 68);
    colors.ComboButton = lighten(buttonFace, 50);
  } else {
    colors.BarFace = buttonFace;
    // Lighten returns its argument in this branch, so the three faces are the same plain silver
    // and ComboHotButton is the plain highlight, whatever the percentages.
    colors.DownFace = lighten(kSilver, 80);
    colors.HotFace = lighten(kSilver, 50);
    colors.HotDownFace = lighten(kSilver, 10);
    colors.HotImageShadow = kSilver;
    colors.HotDownImageShadow = kSilver;
    colors.MenuFace = window;
    colors.LightShadow = buttonShadow;
    colors.ComboHotFrame = kNavy;
    colors.ComboHotButton = lighten(highlight, 68);
    colors.ComboDroppedButton = kNavy;
    colors.ComboButton = buttonFace;
  }
  return colors;
}

const TztXPColors& XPColors() {
  static TztXPColors colors;
  static qint64 paletteKey = -1;
  static bool highColor = true;
  const QPalette palette = QGuiApplication::palette();
  const bool high = HighColor();
  // A palette's cache key changes when the palette is modified. The reference returned below is to
  // the static object, so its contents change when a later call recomputes them; copy it to keep a
  // scheme.
  if (palette.cacheKey() != paletteKey || high != highColor) {
    colors = MakeXPColors(palette, high);
    paletteKey = palette.cacheKey();
    highColor = high;
  }
  return colors;
}

QPixmap FlatSilhouette(const QPixmap& image, QColor color) {
  return Recolour(image, color, [](QRgb pixel) { return qAlpha(pixel) >= 128; });
}

QPixmap MonochromeMask(const QPixmap& image, QColor color) {
  // Opaque grey 128 is below the limit of 153 and is kept as ink, while silver at 192 is left out.
  return Recolour(image, color, [](QRgb pixel) { return qAlpha(pixel) >= 128 && !IsLight(pixel); });
}

void FlatFrame(QPainter& painter, const QRect& r, const QColor& color) {
  // QRect's right() and bottom() are the last pixels inside, so all four strips stay within r. The
  // corners are painted twice, which shows only with a translucent colour.
  painter.fillRect(r.left(), r.top(), r.width(), 1, color);
  painter.fillRect(r.left(), r.bottom(), r.width(), 1, color);
  painter.fillRect(r.left(), r.top(), 1, r.height(), color);
  painter.fillRect(r.right(), r.top(), 1, r.height(), color);
}
