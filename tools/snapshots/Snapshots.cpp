// Writes pictures for looking at by eye into a folder (default "snapshots"):
//
//   canvas_text.png         fonts, sizes, styles, a solid background and text
//                           turned in steps of 45 degrees around one point
//   cell_pictures.png       every cell picture at every scale: empty, target,
//                           planted, base, the 16 wall shapes, the Robot in 8
//                           directions
//   performer_pictures.png  the Turtle in its 16 headings and the Drawer's pen
//                           up and down, four times enlarged
//
// What these pictures must show is checked by the tests through pixel probes;
// text depends on the fonts installed, so no picture here is compared.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <string>

#include "performers/CellPictures.h"
#include "performers/PerformerPictures.h"
#include "platform/Cp1251.h"
#include "platform/gui/Canvas.h"

namespace {

QImage CanvasText() {
  TBitmap bitmap(400, 300);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clWhite);
  canvas.FillRect(QRect(0, 0, 400, 300));
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  canvas.TextOut(10, 10, cp1251::FromUtf8("MS Sans Serif 10: Шагатели, Черепаха"));
  canvas.Font().SetSize(14);
  canvas.Font().SetStyle(TFont::Bold | TFont::Italic);
  canvas.Font().SetColor(RgbColor(0, 51, 153));
  canvas.TextOut(10, 30, "Bold italic 14");
  canvas.Font().SetStyle(TFont::Underline | TFont::StrikeOut);
  canvas.Brush().SetStyle(TBrushStyle::Solid);
  canvas.Brush().SetColor(RgbColor(255, 255, 51));
  canvas.TextOut(10, 55, "Underline, strike-out, on a solid brush");
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  canvas.Font().SetStyle(0);
  canvas.Font().SetColor(clBlack);
  for (int angle = 0; angle < 3600; angle += 450) {
    canvas.Font().SetAngle(angle);
    canvas.TextOut(200, 190, cp1251::FromUtf8("  угол ") + std::to_string(angle / 10));
  }
  canvas.Pen().SetColor(RgbColor(255, 0, 0));
  canvas.Ellipse(197, 187, 204, 194);
  return bitmap.Image();
}

QImage CellSheet() {
  constexpr int kGap = 4, kColumns = 4 + 16 + 8;
  int height = kGap;
  for (int scale = 0; scale < kScaleCount; ++scale) height += CellSizeAt(scale) + kGap;
  TBitmap sheet(kColumns * (40 + kGap) + kGap, height);
  sheet.Canvas().Brush().SetColor(RgbColor(60, 60, 60));
  sheet.Canvas().FillRect(QRect(0, 0, sheet.Width(), sheet.Height()));
  int top = kGap;
  for (int scale = 0; scale < kScaleCount; ++scale) {
    const TCellPictures& p = CellPicturesAt(scale);
    int column = 0;
    const auto put = [&](const TBitmap& picture, const TBitmap* over = nullptr) {
      const int left = kGap + column++ * (40 + kGap);
      sheet.Canvas().Draw(left, top, picture);
      if (over) sheet.Canvas().Draw(left, top, *over);
    };
    put(p.Empty());
    put(p.Target());
    put(p.Painted());
    put(p.Base());
    for (int shape = 0; shape < 16; ++shape) put(p.Wall(shape));
    for (int dir = 0; dir < 8; ++dir) put(p.Empty(), &p.Robot(dir));
    top += p.CellSize() + kGap;
  }
  return sheet.Image();
}

QImage PerformerSheet() {
  constexpr int kZoom = 4, kGap = 8;
  QImage sheet((kTurtleEntries / 2) * (kTurtleSize * kZoom + kGap) + kGap,
               3 * (kTurtleSize * kZoom + kGap) + kGap, QImage::Format_RGB32);
  sheet.fill(qRgb(255, 255, 255));
  QPainter painter(&sheet);
  const auto put = [&](const TBitmap& picture, int x, int y) {
    TBitmap plain(picture.Width(), picture.Height());
    plain.Canvas().Draw(0, 0, picture);
    painter.drawImage(x, y,
                      plain.Image().scaled(picture.Width() * kZoom, picture.Height() * kZoom));
  };
  const int step = kTurtleSize * kZoom + kGap;
  for (int k = 0; k < kTurtleEntries; ++k)
    put(TurtlePicture(k), kGap + (k % 8) * step, kGap + (k / 8) * step);
  put(DrawerPicture(true), kGap, kGap + 2 * step);
  put(DrawerPicture(false), kGap + step + kGap, kGap + 2 * step);
  painter.end();
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("snapshots");
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(folder));
    return 1;
  }
  const struct {
    const char* Name;
    QImage Image;
  } pictures[] = {
      {"canvas_text.png", CanvasText()},
      {"cell_pictures.png", CellSheet()},
      {"performer_pictures.png", PerformerSheet()},
  };
  for (const auto& picture : pictures) {
    const QString path = QDir(folder).filePath(picture.Name);
    if (!picture.Image.save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    std::printf("%s\n", qPrintable(path));
  }
  return 0;
}
