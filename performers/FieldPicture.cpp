/*
 * Holds the picture in two ways: composed of cell pictures already at the chosen scale, or as a
 * drawing surface that is stretched only when it is copied to the view. BeginField fixes the scale
 * and size that later PaintCell calls rely on, so it comes first in a whole redraw. ViewSize and
 * ViewCopy work out what the view shows without changing the picture.
 */
#include "performers/FieldPicture.h"

#include <algorithm>
#include <cstdint>

#include "performers/Maze.h"

namespace {

constexpr TScaleRatio kRatios[kScaleCount] = {{1, 1}, {3, 4}, {6, 10}, {1, 2}, {2, 5}, {1, 3}};

}  // namespace

TScaleRatio ScaleRatioAt(int scaleIndex) {
  return kRatios[std::clamp(scaleIndex, 0, kScaleCount - 1)];
}

// Integer division drops the fraction, so half the denominator is added first, and negative values
// are mirrored to round the same way. With 3/4, 2 gives (6 + 2) / 4 = 2 and -2 gives -2.
int ScaleBy(int v, TScaleRatio ratio) {
  const std::int64_t product = std::int64_t{v} * ratio.Num;
  const std::int64_t half = ratio.Den / 2;
  return static_cast<int>(product >= 0 ? (product + half) / ratio.Den
                                       : -((-product + half) / ratio.Den));
}

TFieldPicture::TFieldPicture() : FieldPicture(600, 600) {}

QSize TFieldPicture::RobotPictureSize(int cols, int rows, int scaleIndex) {
  const int cell = CellSizeAt(scaleIndex);
  return {cell * cols + 1, cell * rows + 1};
}

void TFieldPicture::SizeForDrawing() {
  // The colour is set before the resize so that the area gained comes out white.
  FieldPicture.Canvas().Brush().SetColor(clWhite);
  FieldPicture.SetSize(FieldWidth, FieldHeight);
}

TDirtyRect TFieldPicture::ClearField() {
  TCanvas& canvas = FieldPicture.Canvas();
  canvas.Brush().SetColor(clWhite);
  canvas.Brush().SetStyle(TBrushStyle::Solid);
  canvas.Pen().SetColor(clBlack);
  canvas.Pen().SetStyle(TPenStyle::Solid);
  canvas.Pen().SetWidth(1);
  // Setting the font's name, size and style rebuilds it without a turn.
  canvas.Font().SetName("MS Sans Serif");
  canvas.Font().SetSize(10);
  canvas.Font().SetStyle(0);
  canvas.Font().SetAngle(0);
  canvas.FillRect(QRect(0, 0, FieldPicture.Width(), FieldPicture.Height()));
  // The rectangle is inclusive, so a width of 600 ends at 599.
  return {0, 0, FieldPicture.Width() - 1, FieldPicture.Height() - 1};
}

void TFieldPicture::BeginField(int cols, int rows, bool fit) {
  FCols = cols;
  FRows = rows;
  if (fit) {
    ScaleIndex = 0;
    // The search starts at full size and steps down until the field fits. The smallest scale is
    // taken even if the field is still too big.
    const auto tooBig = [&] {
      if (FitArea.isEmpty()) return false;
      const QSize size = RobotPictureSize(cols, rows, ScaleIndex);
      return size.width() > FitArea.width() || size.height() > FitArea.height();
    };
    while (ScaleIndex < kScaleCount - 1 && tooBig()) ++ScaleIndex;
  }
  const QSize size = RobotPictureSize(cols, rows, ScaleIndex);
  FieldPicture.SetSize(size.width(), size.height());
  TCanvas& canvas = FieldPicture.Canvas();
  const TBrush brush = canvas.Brush();
  canvas.Brush().SetColor(clBlack);
  canvas.FillRect(QRect(0, 0, size.width(), size.height() + 1));
  canvas.Brush() = brush;
}

void TFieldPicture::PaintCell(int x, int y, char kind, int wallShape, int robotDir) {
  const TCellPictures& pictures = CellPicturesAt(ScaleIndex);
  const int size = pictures.CellSize();
  // Cells start one pixel down, which leaves the top row black: with a cell size of 20, cell (2,
  // 1) starts at (40, 21).
  const int left = x * size, top = y * size + 1;
  TCanvas& canvas = FieldPicture.Canvas();
  switch (kind) {
    case cell::Free:
      canvas.Draw(left, top, pictures.Empty());
      break;
    case cell::Wall:
      canvas.Draw(left, top, pictures.Wall(wallShape));
      break;
    case cell::Target:
      canvas.Draw(left, top, pictures.Target());
      break;
    case cell::Painted:
      canvas.Draw(left, top, pictures.Painted());
      break;
    case cell::Base:
      canvas.Draw(left, top, pictures.Base());
      break;
    default: {
      // No cell kind: the black of the background, also where the Robot stood.
      const TBrush brush = canvas.Brush();
      canvas.Brush().SetColor(clBlack);
      canvas.FillRect(QRect(left, top, size, size));
      canvas.Brush() = brush;
      break;
    }
  }
  if (robotDir >= 0) canvas.Draw(left, top, pictures.Robot(robotDir));
}

QSize TFieldPicture::ViewSize(bool robot) const {
  if (robot) return RobotPictureSize(FCols, FRows, ScaleIndex);
  const TScaleRatio ratio = ScaleRatio();
  return {ScaleBy(FieldPicture.Width(), ratio), ScaleBy(FieldPicture.Height(), ratio)};
}

TViewCopy TFieldPicture::ViewCopy(bool robot, bool partial, const TDirtyRect& dirty) const {
  const bool changedArea = partial && !dirty.IsEmpty();
  const QRect area(QPoint(dirty.Left, dirty.Top), QPoint(dirty.Right, dirty.Bottom));
  // Only a drawing is stretched here; the Robot's cells were already painted at the scale. At 1/2,
  // a changed area from 10 to 19 is 10 wide and lands at 5 with width 5.
  if (!robot && ScaleIndex != 0) {
    const TScaleRatio ratio = ScaleRatio();
    if (changedArea)
      return {area, QRect(ScaleBy(area.left(), ratio), ScaleBy(area.top(), ratio),
                          ScaleBy(area.width(), ratio), ScaleBy(area.height(), ratio))};
    return {QRect(0, 0, FieldPicture.Width(), FieldPicture.Height()),
            QRect(QPoint(0, 0), ViewSize(false))};
  }
  if (changedArea) return {area, area};
  const QRect whole(QPoint(0, 0), ViewSize(robot));
  return {whole, whole};
}

TFieldPicture& SharedFieldPicture() {
  static TFieldPicture picture;
  return picture;
}
