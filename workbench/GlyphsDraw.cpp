/*
 * Turns whole pixel numbers and centre points into antialiased vector shapes on the caller's
 * painter. Path builders such as Thick and Arrow only compute geometry, Shape paints a path with
 * its outline, and the larger figures are put together from both. Later shapes cover earlier ones,
 * so the order of calls inside a figure is part of the picture. The painter is the only shared
 * state: many helpers leave their own pen and brush set on it, so code that draws directly
 * afterwards must set its own.
 */
#include "workbench/GlyphsDraw.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace glyphdraw {

using namespace glyphcolor;

QRectF Edges(int left, int top, int right, int bottom) {
  return QRectF(QPointF(left + 0.5, top + 0.5), QPointF(right + 0.5, bottom + 0.5));
}

QPainterPath Poly(std::initializer_list<QPointF> corners) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(corners)));
  path.closeSubpath();
  return path;
}

QPainterPath Oval(QPointF centre, qreal rx, qreal ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

QPainterPath Thick(const QPainterPath& centreLine, qreal width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(Qt::MiterJoin);
  // The raw stroke outline may overlap itself at bends; simplified() merges it, so that Shape
  // draws no edges inside the figure.
  return stroker.createStroke(centreLine).simplified();
}

// The tip must differ from the body's end, because their distance is a divisor. A body ending at
// (7.5, 6) with the tip at (2.5, 6) and half 4.5 gets head corners at (7.5, 1.5) and (7.5, 10.5).
QPainterPath Arrow(const QPainterPath& body, qreal width, QPointF tip, qreal half) {
  const QPointF end = body.currentPosition();
  const QPointF along = tip - end;
  const qreal length = std::hypot(along.x(), along.y());
  const QPointF across(-along.y() / length * half, along.x() / length * half);
  // Uniting body and head before painting keeps an outline from crossing the arrow where they
  // meet.
  return Thick(body, width).united(Poly({end + across, tip, end - across}));
}

void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& edge) {
  p.setPen(QPen(edge, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(fill);
  p.drawPath(path);
}

void Box(QPainter& p, int left, int top, int right, int bottom, const QColor& fill,
         const QColor& edge) {
  QPainterPath path;
  path.addRect(Edges(left, top, right, bottom));
  Shape(p, path, fill, edge);
}

// The bounds are inclusive, hence the + 1: columns 7..13 in row 3 make a 7 x 1 rectangle.
void Fill(QPainter& p, int left, int top, int right, int bottom, const QColor& colour) {
  p.fillRect(QRectF(left, top, right - left + 1, bottom - top + 1), colour);
}

void Stroke(QPainter& p, const QPainterPath& path, qreal width, const QColor& colour) {
  p.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Page(QPainter& p, int left, int top, int right, int bottom, int fold, bool text) {
  const qreal l = left + 0.5, t = top + 0.5, r = right + 0.5, b = bottom + 0.5;
  Shape(p, Poly({{l, t}, {r - fold, t}, {r, t + fold}, {r, b}, {l, b}}), Paper, Ink);
  Shape(p, Poly({{r - fold, t}, {r - fold, t + fold}, {r, t + fold}}), PaperShade, Ink);
  if (!text) return;
  for (int y = top + 3; y <= bottom - 2; y += 2) {
    // Rows beside the fold stop short of it. On a page 2..12 by 1..13 with fold 3, row 4 runs from
    // 4 to 7, and rows 6, 8 and 10 run from 4 to 10.
    const int end = y <= top + fold ? right - fold - 2 : right - 2;
    Fill(p, left + 2, y, end, y, TextLine);
  }
}

void Field(QPainter& p, int left, int top, int pitch,
           std::initializer_list<std::string_view> rows) {
  // The first row sets the width, so there must be at least one row, and no row may be shorter
  // than the first: row[column] is not checked.
  const int columns = static_cast<int>(rows.begin()->size());
  const int right = left + columns * pitch;
  const int bottom = top + static_cast<int>(rows.size()) * pitch;
  // The whole area starts as grid colour; each cell then covers pitch - 1 pixels each way, and
  // what stays uncovered forms the lines.
  Fill(p, left, top, right, bottom, GridLine);
  int y = top + 1;
  for (const std::string_view row : rows) {
    for (int column = 0; column < columns; ++column) {
      const int x = left + 1 + column * pitch;
      QColor colour = Free;
      if (row[column] == '#') colour = Brick;
      if (row[column] == '+') colour = Green;
      if (row[column] == '-') colour = Red;
      Fill(p, x, y, x + pitch - 2, y + pitch - 2, colour);
    }
    y += pitch;
  }
  p.setPen(QPen(Ink, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRect(Edges(left, top, right, bottom));
}

void Sparkle(QPainter& p, QPointF centre, qreal radius) {
  // The inner corners at 0.3 of the radius lie inside the straight lines between neighbouring
  // points, which makes the sides curve in.
  const qreal x = centre.x(), y = centre.y(), r = radius, n = radius * 0.3;
  Shape(p,
        Poly({{x, y - r},
              {x + n, y - n},
              {x + r, y},
              {x + n, y + n},
              {x, y + r},
              {x - n, y + n},
              {x - r, y},
              {x - n, y - n}}),
        Yellow, YellowEdge);
}

void Pencil(QPainter& p, QPointF tip, qreal degrees, qreal length) {
  p.save();
  // From here the x axis runs from the point to the eraser, so the parts below are laid out as if
  // the pencil lay flat. A length above 10.5 is needed to leave room for the body and its shaded
  // strip.
  p.translate(tip);
  p.rotate(degrees);
  const qreal h = 2.5;       // half the pencil's width
  const qreal cone = 5.5;    // the sharpened wood
  const qreal end = length;  // the end of the eraser
  Shape(p, Poly({{cone, -h}, {end - 4, -h}, {end - 4, h}, {cone, h}}), Yellow, Ink);
  p.fillRect(QRectF(QPointF(cone + 0.5, 0.6), QPointF(end - 4.5, h - 0.5)), YellowDeep);
  Shape(p, Poly({{end - 4, -h}, {end - 2.5, -h}, {end - 2.5, h}, {end - 4, h}}), Steel, Ink);
  Shape(p, Poly({{end - 2.5, -h}, {end, -h}, {end, h}, {end - 2.5, h}}), Eraser, Ink);
  Shape(p, Poly({{0, 0}, {cone, -h}, {cone, h}}), Wood, Ink);
  Shape(p, Poly({{0, 0}, {2.2, -1}, {2.2, 1}}), Ink, Ink);
  p.restore();
}

void Magnifier(QPainter& p, QPointF centre, qreal radius, QPointF handleEnd) {
  const QPointF along = handleEnd - centre;
  const qreal length = std::hypot(along.x(), along.y());
  // The handle starts half a unit outside the lens radius, under the rim drawn later, which hides
  // the joint. Its end must not be the centre.
  QPainterPath handle(centre + along * ((radius + 0.5) / length));
  handle.lineTo(handleEnd);
  Shape(p, Thick(handle, 3.4), SteelDark, Ink);
  QRadialGradient glass(centre - QPointF(radius, radius) * 0.4, radius * 1.6);
  glass.setColorAt(0, Paper);
  glass.setColorAt(1, BlueLight);
  p.setPen(Qt::NoPen);
  p.setBrush(glass);
  p.drawPath(Oval(centre, radius, radius));
  QPainterPath rim = Oval(centre, radius + 1, radius + 1);
  rim.addPath(Oval(centre, radius - 1, radius - 1));
  // The odd-even rule leaves the inner circle open, so the glass painted before stays visible.
  rim.setFillRule(Qt::OddEvenFill);
  Shape(p, rim, Steel, Ink);
  QPainterPath shine;
  const QRectF inner(centre - QPointF(radius - 2.3, radius - 2.3),
                     centre + QPointF(radius - 2.3, radius - 2.3));
  // Angles run counter-clockwise from the right, so 110 to 165 degrees is the upper left. The
  // radius must exceed 2.3 for this arc to exist.
  shine.arcMoveTo(inner, 110);
  shine.arcTo(inner, 110, 55);
  Stroke(p, shine, 1.2, Paper);
}

// The antenna needs about five units free above top, and heads with w of 10 or more need two more
// columns on each side for the ears.
void RobotHead(QPainter& p, int left, int top, int right, int bottom) {
  const int w = right - left, h = bottom - top;
  const int middle = (left + right) / 2;
  Fill(p, middle, top - 2, middle, top - 1, Ink);
  Shape(p, Oval({middle + 0.5, top - 3.0}, 1.6, 1.6), Red, RedEdge);
  if (w >= 10) {
    const int earTop = top + h * 3 / 10, earBottom = bottom - h * 3 / 10;
    Box(p, left - 2, earTop, left - 1, earBottom, SteelDark, Ink);
    Box(p, right + 1, earTop, right + 2, earBottom, SteelDark, Ink);
  }
  Box(p, left, top, right, bottom, Steel, Ink);
  Fill(p, left + 1, top + 1, right - 1, top + 1, SteelLight);
  // Square eyes that glow, as far in from the sides as from each other.
  const int eye = w >= 10 ? 3 : 2;
  // An eye covers eye + 1 pixels. A head 14 pixels wide leaves (14 - 8) / 3 = 2 at each side and
  // in between; any remainder widens the middle gap.
  const int inset = (w + 1 - 2 * (eye + 1)) / 3;
  const int eyeTop = top + h * 3 / 10;
  for (const int eyeLeft : {left + inset, right - inset - eye}) {
    Box(p, eyeLeft, eyeTop, eyeLeft + eye, eyeTop + eye, Yellow, Ink);
    Fill(p, eyeLeft + 1, eyeTop + 1, eyeLeft + 1, eyeTop + 1, Paper);
  }
  // One free row separates eyes and mouth, two in taller heads.
  const int mouthTop = eyeTop + eye + 2 + (h >= 11 ? 1 : 0);
  const int mouthLeft = left + inset + 1, mouthRight = right - inset - 1;
  Box(p, mouthLeft, mouthTop, mouthRight, mouthTop + 2, Paper, Ink);
  for (int x = mouthLeft + 2; x < mouthRight; x += 2)
    Fill(p, x, mouthTop + 1, x, mouthTop + 1, Ink);
}

void QuestionMark(QPainter& p, const QRectF& box, qreal width, const QColor& colour) {
  // Half the line width is kept free on each side, so the stroked hook stays within the box.
  const qreal r = (box.width() - width) / 2;
  const qreal cx = box.center().x();
  const QRectF hook(cx - r, box.top() + width / 2, 2 * r, 2 * r);
  QPainterPath mark;
  mark.arcMoveTo(hook, 160);
  // The negative sweep runs clockwise from the left over the top and ends just right of the hook's
  // lowest point.
  mark.arcTo(hook, 160, -235);
  const QPointF turn = mark.currentPosition();
  const qreal dot = width * 0.7;
  // The round cap adds half a width, so the stem ends where the dot begins: with bottom 16.5 and
  // width 2.2, stemEnd is 12.32 and both meet at 13.42.
  const qreal stemEnd = box.bottom() - 2 * dot - width * 0.5;
  // The minimum keeps the curve from passing the stem's end in a low box, which would make the
  // line double back.
  mark.quadTo(QPointF(cx, turn.y() + r * 0.35), QPointF(cx, std::min(stemEnd, turn.y() + r)));
  mark.lineTo(cx, stemEnd);
  Stroke(p, mark, width, colour);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(Oval({cx, box.bottom() - dot}, dot, dot));
}

void Pointer(QPainter& p, QPointF tip, qreal height) {
  // The corners are given for a pointer 16 units tall and scaled: height 11 gives a factor of
  // 0.6875.
  const qreal s = height / 16;
  const auto at = [&](qreal x, qreal y) { return tip + QPointF(x * s, y * s); };
  Shape(p, Poly({at(0, 0), at(0, 14), at(3, 11), at(5.5, 16), at(7.5, 15), at(5, 10), at(10, 10)}),
        Paper, Ink);
}

void Sign(QPainter& p, QPointF centre, bool plus) {
  // Reaching 3.5 each way plus half the outline makes 8 pixels: around x = 10 the sign covers 6 to
  // 14.
  const qreal x = centre.x(), y = centre.y(), l = 3.5, w = 1.5;
  if (plus)
    Shape(p,
          Poly({{x - w, y - l},
                {x + w, y - l},
                {x + w, y - w},
                {x + l, y - w},
                {x + l, y + w},
                {x + w, y + w},
                {x + w, y + l},
                {x - w, y + l},
                {x - w, y + w},
                {x - l, y + w},
                {x - l, y - w},
                {x - w, y - w}}),
          Paper, GreenEdge);
  else {
    QPainterPath minus;
    minus.addRoundedRect(QRectF(x - l, y - w, 2 * l, 2 * w), 1, 1);
    Shape(p, minus, Paper, RedEdge);
  }
}

}  // namespace glyphdraw
