// The pictures of the performers and of running a program.
#include <cmath>

#include "workbench/GlyphsDraw.h"

namespace glyphdraw {

using namespace glyphcolor;

namespace {

// A play triangle with its left edge on a pixel column and its point to the
// right.
void Play(QPainter& p, qreal left, qreal top, qreal right, qreal bottom) {
  Shape(p, Poly({{left, top}, {right, (top + bottom) / 2}, {left, bottom}}), Green, GreenEdge);
}

// An octagon in a box whose corners are cut by the given amount.
QPainterPath Octagon(const QRectF& box, qreal cut) {
  const qreal l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
  return Poly({{l + cut, t},
               {r - cut, t},
               {r, t + cut},
               {r, b - cut},
               {r - cut, b},
               {l + cut, b},
               {l, b - cut},
               {l, t + cut}});
}

// A letter "x" in a box.
void LetterX(QPainter& p, const QRectF& box) {
  QPainterPath x;
  x.moveTo(box.topLeft());
  x.lineTo(box.bottomRight());
  x.moveTo(box.topRight());
  x.lineTo(box.bottomLeft());
  p.strokePath(x, QPen(Ink, 1.4, Qt::SolidLine, Qt::FlatCap));
}

// A letter "y" in a box, its tail below the box.
void LetterY(QPainter& p, const QRectF& box) {
  QPainterPath y;
  y.moveTo(box.topLeft());
  y.lineTo(box.center().x(), box.bottom());
  y.moveTo(box.topRight());
  y.lineTo(box.left() + box.width() * 0.2, box.bottom() + box.height() * 0.35);
  p.strokePath(y, QPen(Ink, 1.4, Qt::SolidLine, Qt::FlatCap));
}

}  // namespace

// A green turtle seen from above: head up, four legs, a tail and a shell with
// plates.
void DrawTurtle(QPainter& p) {
  for (const QPointF leg :
       {QPointF(5.8, 5.8), QPointF(15.2, 5.8), QPointF(5.8, 15.0), QPointF(15.2, 15.0)})
    Shape(p, Oval(leg, 2.1, 2.1), Skin, SkinEdge);
  Shape(p, Poly({{9.3, 16}, {10.5, 19.2}, {11.7, 16}}), Skin, SkinEdge);
  Shape(p, Oval({10.5, 3.6}, 2.3, 2.5), Skin, SkinEdge);
  p.setPen(Qt::NoPen);
  p.setBrush(Ink);
  p.drawPath(Oval({9.5, 3.0}, 0.6, 0.6));
  p.drawPath(Oval({11.5, 3.0}, 0.6, 0.6));
  const QPointF centre(10.5, 10.6);
  Shape(p, Oval(centre, 5.6, 6.4), Shell, GreenEdge);
  QPolygonF plate;
  QPainterPath seams;
  for (int corner = 0; corner < 6; ++corner) {
    const qreal a = (corner * 60 + 30) * M_PI / 180;
    const QPointF inner = centre + QPointF(std::cos(a) * 2.6, std::sin(a) * 3.0);
    plate << inner;
    seams.moveTo(inner);
    seams.lineTo(centre + QPointF(std::cos(a) * 5.6, std::sin(a) * 6.4));
  }
  p.strokePath(seams, QPen(GreenEdge, 1));
  QPainterPath plates;
  plates.addPolygon(plate);
  plates.closeSubpath();
  Shape(p, plates, ShellPlate, GreenEdge);
}

// A pencil drawing a blue line.
void DrawDrawer(QPainter& p) {
  QPainterPath line(QPointF(18.5, 16.5));
  line.cubicTo(12, 12.5, 8, 19.5, 4, 16.2);
  Stroke(p, line, 1.8, Blue);
  Pencil(p, {4, 16}, -45, 17);
}

// The Robot's head.
void DrawRobot(QPainter& p) {
  RobotHead(p, 4, 6, 16, 17);
}

// A green "play" triangle.
void DrawRun(QPainter& p) {
  Play(p, 5.5, 1.5, 17.5, 18.5);
}

// An arrow that jumps over a line of the program and comes down on a dot.
void DrawStep(QPainter& p) {
  Box(p, 6, 11, 12, 13, SteelLight, Ink);
  QPainterPath body(QPointF(3, 13.5));
  body.cubicTo(3, 3, 15, 2, 15, 9.5);
  Shape(p, Arrow(body, 3, QPointF(15, 14), 3.5), Blue, BlueEdge);
  Shape(p, Oval({15, 17.2}, 1.6, 1.6), Ink, Ink);
}

// An arrow going down into a bracket.
void DrawTrace(QPainter& p) {
  QPainterPath bracket(QPointF(4, 8.5));
  bracket.lineTo(4, 17);
  bracket.lineTo(17, 17);
  bracket.lineTo(17, 8.5);
  Shape(p, Thick(bracket, 3), Steel, Ink);
  QPainterPath body(QPointF(10.5, 1.5));
  body.lineTo(10.5, 8.5);
  Shape(p, Arrow(body, 4, QPointF(10.5, 14.5), 5), Blue, BlueEdge);
}

// A play triangle and the text caret it runs to.
void DrawRunToCursor(QPainter& p) {
  Play(p, 2.5, 3.5, 12, 16.5);
  Fill(p, 15, 2, 16, 17, Ink);
  Fill(p, 13, 2, 18, 2, Ink);
  Fill(p, 13, 17, 18, 17, Ink);
}

// A small window that lists the variables "x" and "y" with their values.
void DrawVariables(QPainter& p) {
  Box(p, 2, 1, 18, 18, Paper, Ink);
  Fill(p, 3, 2, 17, 4, Blue);
  LetterX(p, QRectF(4, 6.5, 3.6, 4));
  LetterY(p, QRectF(4, 12, 3.6, 3.4));
  for (const int row : {7, 9, 13, 15}) Fill(p, 9, row, 11, row, Ink);
  Box(p, 13, 6, 16, 10, BlueLight, BlueEdge);
  Box(p, 13, 12, 16, 16, BlueLight, BlueEdge);
}

// A red octagon with a white rim.
void DrawStop(QPainter& p) {
  Shape(p, Octagon(QRectF(QPointF(2.5, 1.5), QPointF(18.5, 18.5)), 5), Red, RedEdge);
  p.setPen(QPen(Paper, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Octagon(QRectF(QPointF(4.5, 3.5), QPointF(16.5, 16.5)), 4.2));
}

// A mouse pointer with a blue question mark beside it.
void DrawContextHelp(QPainter& p) {
  Pointer(p, {3.5, 1.5}, 16);
  QuestionMark(p, QRectF(13, 2, 6, 11), 2, Blue);
}

}  // namespace glyphdraw
