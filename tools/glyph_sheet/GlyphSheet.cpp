// Writes a contact sheet of the glyph list to a PNG file: for each picture its
// index, then on a toolbar's light gray its 100 % picture, its disabled
// picture and its 200 % picture, and the same on white.
//
//   glyph_sheet [file]   (docs/screenshots/glyphs.png of the source tree by default)
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "workbench/Glyphs.h"

namespace {

constexpr int kColumns = 7;
constexpr int kGap = 6;
constexpr int kLabel = 16;
constexpr int kBand = 2 * kGlyphHeight + 2 * kGap;  // one background's height
constexpr int kTileWidth = 2 * kGlyphWidth + 2 * kGlyphWidth + 4 * kGap;
constexpr int kTileHeight = kLabel + 2 * kBand + kGap;

const QColor kToolbar(236, 236, 236);
const QColor kWhite(255, 255, 255);
const QColor kSheet(200, 204, 210);

// Draws a picture pixel for pixel, whatever its pixel ratio.
void Put(QPainter& painter, int x, int y, const QImage& picture) {
  QImage pixels = picture;
  pixels.setDevicePixelRatio(1);
  painter.drawImage(x, y, pixels);
}

// Draws one band of a tile: the 100 %, the disabled and the 200 % picture on
// a background.
void Band(QPainter& painter, int left, int top, TGlyph glyph, const QColor& background) {
  painter.fillRect(left, top, kTileWidth - kGap, kBand, background);
  const int middle = top + kBand / 2;
  int x = left + kGap;
  Put(painter, x, middle - kGlyphHeight / 2, GlyphPixmap(glyph, 1).toImage());
  x += kGlyphWidth + kGap;
  const QIcon icon = GlyphIcon(glyph);
  Put(painter, x, middle - kGlyphHeight / 2,
      icon.pixmap(QSize(kGlyphWidth, kGlyphHeight), 1.0, QIcon::Disabled).toImage());
  x += kGlyphWidth + kGap;
  Put(painter, x, middle - kGlyphHeight, GlyphPixmap(glyph, 2).toImage());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral(ROBOT_SOURCE_DIR "/docs/screenshots/glyphs.png");
  const int rows = (kGlyphCount + kColumns - 1) / kColumns;
  QImage sheet(kColumns * kTileWidth + kGap, rows * kTileHeight + kGap, QImage::Format_RGB32);
  sheet.fill(kSheet);
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  for (int index = 0; index < kGlyphCount; ++index) {
    const int left = kGap + (index % kColumns) * kTileWidth;
    const int top = kGap + (index / kColumns) * kTileHeight;
    const TGlyph glyph = static_cast<TGlyph>(index);
    painter.setPen(Qt::black);
    painter.drawText(QRect(left, top, kTileWidth - kGap, kLabel), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(index));
    Band(painter, left, top + kLabel, glyph, kToolbar);
    Band(painter, left, top + kLabel + kBand, glyph, kWhite);
  }
  painter.end();
  QDir().mkpath(QFileInfo(target).absolutePath());
  if (!sheet.save(target)) {
    std::fprintf(stderr, "glyph_sheet: cannot write %s\n", qPrintable(target));
    return 1;
  }
  return 0;
}
