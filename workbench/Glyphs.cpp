#include "workbench/Glyphs.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <map>
#include <tuple>

#include "workbench/GlyphsDraw.h"

namespace {

using namespace glyphdraw;

// Paints one picture in the 21 x 20 cell of the painter's units.
void PaintGlyph(QPainter& p, TGlyph glyph) {
  switch (glyph) {
    case glNew:
      return DrawNew(p);
    case glOpen:
      return DrawOpen(p);
    case glSave:
      return DrawSave(p);
    case glPrint:
      return DrawPrint(p);
    case glCut:
      return DrawCut(p);
    case glCopy:
      return DrawCopy(p);
    case glPaste:
      return DrawPaste(p);
    case glUndo:
      return DrawUndo(p);
    case glRedo:
      return DrawRedo(p);
    case glOrder:
      return DrawOrder(p);
    case glTurtle:
      return DrawTurtle(p);
    case glDrawer:
      return DrawDrawer(p);
    case glRobot:
      return DrawRobot(p);
    case glLoadMaze:
      return DrawLoadMaze(p);
    case glReloadMaze:
      return DrawReloadMaze(p);
    case glRun:
      return DrawRun(p);
    case glStep:
      return DrawStep(p);
    case glTrace:
      return DrawTrace(p);
    case glRunToCursor:
      return DrawRunToCursor(p);
    case glVariables:
      return DrawVariables(p);
    case glStop:
      return DrawStop(p);
    case glContextHelp:
      return DrawContextHelp(p);
    case glNewMaze:
      return DrawNewMaze(p);
    case glEmptyCell:
      return DrawEmptyCell(p);
    case glWall:
      return DrawWall(p);
    case glTarget:
      return DrawTarget(p);
    case glPainted:
      return DrawPainted(p);
    case glRobotTool:
      return DrawRobotTool(p);
    case glBase:
      return DrawBase(p);
    case glInsertLeft:
      return DrawInsertLeft(p);
    case glInsertRight:
      return DrawInsertRight(p);
    case glInsertTop:
      return DrawInsertTop(p);
    case glInsertBottom:
      return DrawInsertBottom(p);
    case glDeleteLeft:
      return DrawDeleteLeft(p);
    case glDeleteRight:
      return DrawDeleteRight(p);
    case glDeleteTop:
      return DrawDeleteTop(p);
    case glFont:
      return DrawFont(p);
    case glHelp:
      return DrawHelp(p);
    case glOperators:
      return DrawOperators(p);
    case glFunctions:
      return DrawFunctions(p);
    case glWhatsThis:
      return DrawWhatsThis(p);
    case glEditMaze:
      return DrawEditMaze(p);
    case glDeleteBottom:
      return DrawDeleteBottom(p);
    case glSettings:
      return DrawSettings(p);
    case glStrings:
      return DrawStrings(p);
    case glGraphics:
      return DrawGraphics(p);
    case glExitDesign:
      return DrawExitDesign(p);
    case glFind:
      return DrawFind(p);
    case glReplace:
      return DrawReplace(p);
  }
}

// The gray of a disabled picture: each pixel's brightness raised towards
// white, its colour taken away, its opacity lowered a little.
QImage Grayed(const QImage& picture) {
  QImage gray = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < gray.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(gray.scanLine(y));
    for (int x = 0; x < gray.width(); ++x) {
      const int light = 118 + qGray(line[x]) * 137 / 255;
      line[x] = qRgba(light, light, light, qAlpha(line[x]) * 4 / 5);
    }
  }
  return gray.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A picture of `pixels` device pixels, transparent, with the 21 x 20 cell
// drawn at `scale` device pixels a unit and centred on whole pixels; gray
// when disabled. Each kind is drawn once and kept.
const QImage& Picture(TGlyph glyph, QSize pixels, qreal scale, bool disabled) {
  static std::map<std::tuple<int, int, int, qreal, bool>, QImage> drawn;
  const auto key =
      std::make_tuple(static_cast<int>(glyph), pixels.width(), pixels.height(), scale, disabled);
  const auto found = drawn.find(key);
  if (found != drawn.end()) return found->second;
  QImage image;
  if (disabled) {
    image = Grayed(Picture(glyph, pixels, scale, false));
  } else {
    image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(std::round((pixels.width() - kGlyphWidth * scale) / 2),
                      std::round((pixels.height() - kGlyphHeight * scale) / 2));
    painter.scale(scale, scale);
    PaintGlyph(painter, glyph);
  }
  return drawn.emplace(key, image).first->second;
}

// The scale at which the cell fits into a size in device pixels. Above the
// cell's own size it goes down to a quarter step (1, 1.25, 1.5 ...), so that a
// picture asked for a little larger than its cell keeps its lines on pixels.
qreal FitScale(QSize pixels) {
  const qreal fit =
      std::min(pixels.width() / qreal(kGlyphWidth), pixels.height() / qreal(kGlyphHeight));
  return fit < 1 ? fit : std::floor(fit * 4 + 0.1) / 4;
}

// The icon of a glyph: paints the picture anew for the size and pixel ratio
// of every request, gray in the disabled mode.
class TGlyphIconEngine : public QIconEngine {
 public:
  explicit TGlyphIconEngine(TGlyph glyph) : FGlyph(glyph) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const qreal ratio = painter->device()->devicePixelRatio();
    const QSize pixels = rect.size() * ratio;
    QImage image = Picture(FGlyph, pixels, FitScale(pixels), mode == QIcon::Disabled);
    image.setDevicePixelRatio(ratio);
    painter->drawImage(rect.topLeft(), image);
  }

  // The picture at a size in device pixels. QIcon asks for the size a pixel
  // ratio needs through the default scaledPixmap, which comes here.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    return QPixmap::fromImage(Picture(FGlyph, size, FitScale(size), mode == QIcon::Disabled));
  }

  QIconEngine* clone() const override { return new TGlyphIconEngine(FGlyph); }
  QString key() const override { return QStringLiteral("TGlyphIconEngine"); }

 private:
  TGlyph FGlyph;
};

}  // namespace

QPixmap GlyphPixmap(TGlyph glyph, qreal devicePixelRatio) {
  static std::map<std::pair<int, qreal>, QPixmap> drawn;
  const auto key = std::make_pair(static_cast<int>(glyph), devicePixelRatio);
  const auto found = drawn.find(key);
  if (found != drawn.end()) return found->second;
  const QSize pixels(std::lround(kGlyphWidth * devicePixelRatio),
                     std::lround(kGlyphHeight * devicePixelRatio));
  QPixmap pixmap = QPixmap::fromImage(Picture(glyph, pixels, devicePixelRatio, false));
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return drawn.emplace(key, pixmap).first->second;
}

QIcon GlyphIcon(TGlyph glyph) {
  return QIcon(new TGlyphIconEngine(glyph));
}
