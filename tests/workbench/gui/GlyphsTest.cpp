// The glyph list: each picture is drawn inside its cell on a clear ground,
// none repeats another, the 200 % pictures are drawn anew rather than
// enlarged, and the icons paint the same pictures at every pixel ratio with a
// gray disabled mode.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>

#include "workbench/Glyphs.h"

namespace {

// The glyph's pixmap at a pixel ratio as an image of its device pixels.
QImage Pixels(TGlyph glyph, qreal ratio) {
  QImage image = GlyphPixmap(glyph, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
  image.setDevicePixelRatio(1);
  return image;
}

// Any picture as an image of its device pixels, premultiplying undone.
QImage Pixels(const QPixmap& pixmap) {
  QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  image.setDevicePixelRatio(1);
  return image;
}

// The number of pixels of two images of one size that differ by more than
// the threshold in some channel (alpha included).
int Differing(const QImage& a, const QImage& b, int threshold) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
      if (most > threshold) ++count;
    }
  return count;
}

// The bounds of the pixels that are more than half opaque, and their number.
struct TInk {
  QRect Bounds;
  int Pixels = 0;
};

TInk InkOf(const QImage& image) {
  TInk ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 128) {
        ink.Bounds |= QRect(x, y, 1, 1);
        ++ink.Pixels;
      }
  return ink;
}

TEST(GlyphsTest, EveryGlyphFillsTheMiddleOfItsCellAndLeavesItsCornersClear) {
  for (int index = 0; index < kGlyphCount; ++index) {
    SCOPED_TRACE(index);
    const QImage image = Pixels(static_cast<TGlyph>(index), 1);
    ASSERT_EQ(image.size(), QSize(kGlyphWidth, kGlyphHeight));
    // A 2 x 2 block at each corner is fully transparent.
    for (const QPoint corner : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 18), QPoint(19, 18)})
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
          EXPECT_EQ(qAlpha(image.pixel(corner.x() + dx, corner.y() + dy)), 0)
              << "at " << corner.x() + dx << ", " << corner.y() + dy;
    // The picture spans 16 to 18 pixels one way and at least 12 the other,
    // stays a pixel off every edge, and is neither a speck nor a filled
    // block.
    const TInk ink = InkOf(image);
    const int longer = std::max(ink.Bounds.width(), ink.Bounds.height());
    const int shorter = std::min(ink.Bounds.width(), ink.Bounds.height());
    EXPECT_GE(longer, 16);
    EXPECT_LE(longer, 18);
    EXPECT_GE(shorter, 12);
    EXPECT_GE(ink.Bounds.left(), 1);
    EXPECT_GE(ink.Bounds.top(), 1);
    EXPECT_LE(ink.Bounds.right(), kGlyphWidth - 2);
    EXPECT_LE(ink.Bounds.bottom(), kGlyphHeight - 2);
    EXPECT_GE(ink.Pixels, 80);
    EXPECT_LE(ink.Pixels, 330);
  }
}

TEST(GlyphsTest, NoTwoGlyphsAreTheSamePicture) {
  QImage images[kGlyphCount];
  for (int index = 0; index < kGlyphCount; ++index)
    images[index] = Pixels(static_cast<TGlyph>(index), 1);
  for (int a = 0; a < kGlyphCount; ++a)
    for (int b = a + 1; b < kGlyphCount; ++b)
      EXPECT_GE(Differing(images[a], images[b], 24), 20) << "glyphs " << a << " and " << b;
}

TEST(GlyphsTest, TheDoubleDensityPictureIsDrawnAnewNotEnlarged) {
  for (int index = 0; index < kGlyphCount; ++index) {
    SCOPED_TRACE(index);
    const TGlyph glyph = static_cast<TGlyph>(index);
    const QPixmap pixmap = GlyphPixmap(glyph, 2);
    EXPECT_EQ(pixmap.size(), QSize(42, 40));
    EXPECT_EQ(pixmap.devicePixelRatio(), 2);
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(kGlyphWidth, kGlyphHeight));
    // Enlarged copies of the 100 % picture, pixel for pixel or smoothed,
    // lack the edges of the picture drawn at 200 %.
    const QImage small = Pixels(glyph, 1), large = Pixels(pixmap);
    const QImage blocky = small.scaled(42, 40, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage smooth = small.scaled(42, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    EXPECT_GE(Differing(large, blocky, 32), 20);
    EXPECT_GE(Differing(large, smooth, 32), 20);
  }
}

TEST(GlyphsTest, TheIconPaintsThePictureAtEachPixelRatio) {
  for (int index = 0; index < kGlyphCount; ++index) {
    SCOPED_TRACE(index);
    const TGlyph glyph = static_cast<TGlyph>(index);
    const QIcon icon = GlyphIcon(glyph);
    ASSERT_FALSE(icon.isNull());
    const QSize cell(kGlyphWidth, kGlyphHeight);
    for (const qreal ratio : {1.0, 2.0}) {
      const QPixmap pixmap = icon.pixmap(cell, ratio);
      EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
      EXPECT_EQ(Pixels(pixmap), Pixels(glyph, ratio)) << "ratio " << ratio;
    }
    // Painted into a 200 % surface the icon gives the 200 % picture.
    QImage surface(42, 40, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(2);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    icon.paint(&painter, QRect(QPoint(0, 0), cell));
    painter.end();
    surface = surface.convertToFormat(QImage::Format_ARGB32);
    surface.setDevicePixelRatio(1);
    EXPECT_EQ(surface, Pixels(glyph, 2));
    // A menu's smaller size shrinks the whole picture into it.
    const QImage menu = Pixels(icon.pixmap(QSize(16, 16), 1.0));
    EXPECT_EQ(menu.size(), QSize(16, 16));
    EXPECT_GE(InkOf(menu).Pixels, 40);
    EXPECT_EQ(qAlpha(menu.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(menu.pixel(15, 15)), 0);
  }
}

TEST(GlyphsTest, TheDisabledIconIsAGrayCopyOfTheShape) {
  for (int index = 0; index < kGlyphCount; ++index) {
    SCOPED_TRACE(index);
    const QIcon icon = GlyphIcon(static_cast<TGlyph>(index));
    const QSize cell(kGlyphWidth, kGlyphHeight);
    const QImage normal = Pixels(icon.pixmap(cell, 1.0, QIcon::Normal));
    const QImage disabled = Pixels(icon.pixmap(cell, 1.0, QIcon::Disabled));
    ASSERT_EQ(disabled.size(), cell);
    EXPECT_GE(Differing(normal, disabled, 24), 40);
    for (int y = 0; y < cell.height(); ++y)
      for (int x = 0; x < cell.width(); ++x) {
        const QRgb p = disabled.pixel(x, y);
        // The same shape: clear where the normal picture is clear, seen where
        // it is seen.
        const int seen = qAlpha(normal.pixel(x, y));
        if (seen == 0) {
          EXPECT_EQ(qAlpha(p), 0) << "at " << x << ", " << y;
        } else if (seen >= 8) {
          EXPECT_GT(qAlpha(p), 0) << "at " << x << ", " << y;
        }
        if (qAlpha(p) < 32) continue;
        // Gray, and never darker than a dim outline.
        const int high = std::max({qRed(p), qGreen(p), qBlue(p)});
        const int low = std::min({qRed(p), qGreen(p), qBlue(p)});
        EXPECT_LE(high - low, 6) << "at " << x << ", " << y;
        EXPECT_GE(low, 100) << "at " << x << ", " << y;
      }
  }
}

}  // namespace
