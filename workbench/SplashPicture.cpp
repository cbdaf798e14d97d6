#include "workbench/SplashPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "performers/CellPictures.h"
#include "performers/PerformerPictures.h"
#include "platform/gui/Color.h"
#include "workbench/StartupStrings.h"
#include "workbench/WorkbenchStrings.h"

namespace {

constexpr QColor kSkyTop(255, 255, 255);
constexpr QColor kSkyBottom(206, 222, 246);
constexpr QColor kEdge(20, 44, 112);   // the window's outline
constexpr QColor kTitle(14, 38, 112);  // the product's name
constexpr QColor kTitleShadow(160, 184, 228);
constexpr QColor kLine(58, 78, 122);  // the smaller lines
constexpr QColor kCardEdge(170, 190, 226);
constexpr QColor kPaperGrid(222, 230, 244);
constexpr QColor kAxis(150, 166, 200);
constexpr QColor kInk(20, 24, 32);        // what the Drawer draws
constexpr QColor kTrail(22, 122, 60);     // what the Turtle draws
constexpr QColor kStep(14, 38, 112, 70);  // the Robot's footsteps

// The three cards, side by side over the progress bar's width.
constexpr int kCardTop = 88;
constexpr int kCardHeight = 58;
constexpr int kCardWidth = 92;
constexpr int kCardGap = 10;
constexpr int kCardsLeft = 25;
constexpr int kMazeCell = 3;  // the scale of the maze card's cells (20 px)

QRect CardRect(int index) {
  return QRect(kCardsLeft + index * (kCardWidth + kCardGap), kCardTop, kCardWidth, kCardHeight);
}

// A performer picture with its transparent colour made see-through.
QImage Masked(const TBitmap& picture) {
  QImage image = picture.Image().convertToFormat(QImage::Format_ARGB32);
  if (!picture.Transparent()) return image;
  const QRgb key = ToQRgb(picture.TransparentColor()) | 0xFF000000u;
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] | 0xFF000000u) == key) line[x] = 0;
  }
  return image;
}

QFont SansFont(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// A white card with a soft shadow.
void DrawCard(QPainter& painter, const QRect& card) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(14, 38, 112, 28));
  painter.drawRoundedRect(QRectF(card).translated(1, 2), 5, 5);
  painter.setBrush(Qt::white);
  painter.setPen(QPen(kCardEdge, 1));
  painter.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

// The Robot's card: a piece of maze, two rows of four cells, with the Robot
// beside a garden bed.
void DrawMazeCard(QPainter& painter, const QRect& card) {
  const TCellPictures& cells = CellPicturesAt(kMazeCell);
  const int size = cells.CellSize();
  const QPoint origin(card.center().x() - 2 * size, card.center().y() - size + 1);
  const TBitmap* layout[2][4] = {
      {&cells.Painted(), &cells.Empty(), &cells.Target(), &cells.Wall(2)},
      {&cells.Empty(), &cells.Empty(), &cells.Base(), &cells.Wall(8)},
  };
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 4; ++column)
      painter.drawImage(origin + QPoint(column * size, row * size), layout[row][column]->Image());
  // The field's top row and right column close the grid.
  painter.setPen(ToQColor(cellcolor::Grid));
  painter.drawLine(origin, origin + QPoint(4 * size, 0));
  painter.drawLine(origin + QPoint(4 * size, 0), origin + QPoint(4 * size, 2 * size));
  // The Robot on the first free cell of the second row, looking at the bed.
  painter.drawImage(origin + QPoint(size, size), Masked(cells.Robot(1)));
}

// The Drawer's card: squared paper, the axes and a curve the pencil is
// drawing.
void DrawDrawerCard(QPainter& painter, const QRect& card) {
  const QRect paper = card.adjusted(4, 4, -4, -4);
  painter.save();
  painter.setClipRect(paper);
  painter.setPen(kPaperGrid);
  for (int x = paper.left() + 4; x < paper.right(); x += 8)
    painter.drawLine(x, paper.top(), x, paper.bottom());
  for (int y = paper.top() + 4; y < paper.bottom(); y += 8)
    painter.drawLine(paper.left(), y, paper.right(), y);
  const QPoint zero(paper.left() + 12, paper.bottom() - 12);
  painter.setPen(kAxis);
  painter.drawLine(paper.left() + 2, zero.y(), paper.right() - 2, zero.y());
  painter.drawLine(zero.x(), paper.top() + 2, zero.x(), paper.bottom() - 2);
  painter.restore();

  // A rising wave from the origin; the pencil's tip stands on its end.
  QPainterPath curve(zero);
  const int length = 56;
  for (int step = 1; step <= length; ++step) {
    const double t = step / static_cast<double>(length);
    curve.lineTo(zero.x() + step, zero.y() - 24 * t - 6 * std::sin(t * 3 * M_PI));
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(curve);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QPoint tip = curve.currentPosition().toPoint();
  painter.drawImage(tip - QPoint(kDrawerHotX, kDrawerHotY), Masked(DrawerPicture(true)));
}

// The Turtle's card: the square spiral of the Turtle's first lessons (a
// step, a right turn, a longer step every second turn), and the Turtle where
// the spiral ends, looking up.
void DrawTurtleCard(QPainter& painter, const QRect& card) {
  constexpr int kUnit = 3;  // half the shortest step, in pixels
  constexpr int kSegments = 9;
  const QPoint headings[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // up, then turning right
  // The spiral's middle stands so that the spiral with the Turtle on its end
  // sits in the middle of the card.
  QPoint at = card.center() + QPoint(4, 7);
  QPolygon spiral{at};
  for (int segment = 0; segment < kSegments; ++segment) {
    at += headings[segment % 4] * (kUnit * 2 * (segment / 2 + 1));
    spiral << at;
  }
  painter.setPen(QPen(kTrail, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPolyline(spiral);
  // Entry 0: looking up, along the last step.
  painter.drawImage(at - QPoint(kTurtleHot, kTurtleHot), Masked(TurtlePicture(0)));
}

// The Robot's footsteps crossing the top right corner: the steps the
// program's name speaks of.
void DrawFootsteps(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kStep);
  for (int step = 0; step < 5; ++step) {
    const double x = 244 + step * 19;
    const double y = 50 - step * 8 + ((step % 2) ? -5 : 5);
    painter.save();
    painter.translate(x, y);
    painter.rotate(-20);
    painter.drawEllipse(QRectF(-5, -3, 10, 6));
    painter.drawEllipse(QRectF(6, -2.2, 3.6, 4.4));
    painter.restore();
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

QImage SplashPicture(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, kSkyTop);
  sky.setColorAt(1, kSkyBottom);
  painter.fillRect(image.rect(), sky);
  DrawFootsteps(painter);

  // The product's name with a soft shadow, and its line.
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(SansFont(36, true));
  painter.setPen(kTitleShadow);
  painter.drawText(QPoint(26, 53), WQText(wtAppTitle));
  painter.setPen(kTitle);
  painter.drawText(QPoint(24, 51), WQText(wtAppTitle));
  painter.setFont(SansFont(12));
  painter.setPen(kLine);
  painter.drawText(QPoint(25, 72), SQText(stSplashLine));

  for (int index = 0; index < 3; ++index) DrawCard(painter, CardRect(index));
  DrawMazeCard(painter, CardRect(0));
  DrawDrawerCard(painter, CardRect(1));
  DrawTurtleCard(painter, CardRect(2));

  // The performers' names under the progress bar.
  painter.setFont(SansFont(11));
  painter.setPen(kLine);
  painter.drawText(QRect(0, 170, size.width(), 22), Qt::AlignCenter, SQText(stSplashPerformers));

  painter.setPen(kEdge);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
  return image;
}
