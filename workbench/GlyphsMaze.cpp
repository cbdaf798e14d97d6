// The pictures of the maze and its editing.
#include <cmath>
#include <string>

#include "workbench/GlyphsDraw.h"

namespace glyphdraw {

using namespace glyphcolor;

namespace {

// The side of the field where a column or a row is added or removed.
enum class TSide { Left, Right, Top, Bottom };

// A field of 4 x 4 cells with the column or row at one side green (being
// added, with a "+" on it) or red (being removed, with a "-").
void EditSide(QPainter& p, TSide side, bool add) {
  const char mark = add ? '+' : '-';
  const std::string plain = "....", marked(4, mark);
  std::string column = plain;
  QPointF sign;
  switch (side) {
    case TSide::Left:
      column.front() = mark;
      Field(p, 2, 2, 4, {column, column, column, column});
      sign = {6, 10};
      break;
    case TSide::Right:
      column.back() = mark;
      Field(p, 2, 2, 4, {column, column, column, column});
      sign = {15, 10};
      break;
    case TSide::Top:
      Field(p, 2, 2, 4, {marked, plain, plain, plain});
      sign = {10, 6};
      break;
    case TSide::Bottom:
      Field(p, 2, 2, 4, {plain, plain, plain, marked});
      sign = {10, 15};
      break;
  }
  Sign(p, sign, add);
}

// A circular arrow turning clockwise around a centre from one angle (degrees,
// counter-clockwise from pointing right) through a sweep, its head at the end.
void RoundArrow(QPainter& p, QPointF centre, qreal radius, qreal from, qreal sweep) {
  const QRectF circle(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
  QPainterPath body;
  body.arcMoveTo(circle, from);
  body.arcTo(circle, from, -sweep);
  const qreal end = (from - sweep) * M_PI / 180;
  const QPointF ahead(std::sin(end), std::cos(end));
  Shape(p, Arrow(body, 2.6, body.currentPosition() + ahead * 3.8, 3.4), Green, GreenEdge);
}

// A bed of brown soil with curved furrows across it, between the rows top
// and bottom.
void Soil(QPainter& p, int top, int bottom) {
  Box(p, 2, top, 18, bottom, glyphcolor::Soil, Furrow);
  QPainterPath furrows;
  for (qreal y = top + 3; y < bottom - 0.5; y += 4) {
    furrows.moveTo(4, y);
    furrows.quadTo(10.5, y + 2, 17, y);
  }
  p.strokePath(furrows, QPen(Furrow, 1.3, Qt::SolidLine, Qt::RoundCap));
}

}  // namespace

// A maze with a green arrow going into it.
void DrawLoadMaze(QPainter& p) {
  Field(p, 6, 2, 4, {"..#", "#..", ".#.", "..."});
  QPainterPath body(QPointF(1.5, 10));
  body.lineTo(7.5, 10);
  Shape(p, Arrow(body, 3, QPointF(12.5, 10), 4.5), Green, GreenEdge);
}

// A maze with a green arrow turning round over it.
void DrawReloadMaze(QPainter& p) {
  Field(p, 2, 2, 4, {"#...", "...#", ".#..", "...#"});
  RoundArrow(p, {10.5, 10}, 5, 120, 280);
}

// An empty field with a sparkle at its corner.
void DrawNewMaze(QPainter& p) {
  Field(p, 2, 2, 4, {"....", "....", "....", "...."});
  Sparkle(p, {15.5, 4.5}, 3.5);
}

// A free cell: a white square with a thin gray frame.
void DrawEmptyCell(QPainter& p) {
  QLinearGradient paper(QPointF(2, 2), QPointF(18, 18));
  paper.setColorAt(0, Paper);
  paper.setColorAt(1, Free);
  p.setPen(QPen(GridLine, 1));
  p.setBrush(paper);
  p.drawRoundedRect(Edges(2, 2, 18, 18), 1.5, 1.5);
}

// A block of bricks seen from the front, a little from above and the right.
void DrawWall(QPainter& p) {
  Shape(p, Poly({{2.5, 5.5}, {5.5, 2.5}, {18.5, 2.5}, {15.5, 5.5}}), BrickTop, Mortar);
  Shape(p, Poly({{15.5, 5.5}, {18.5, 2.5}, {18.5, 15.5}, {15.5, 18.5}}), BrickSide, Mortar);
  Box(p, 2, 5, 15, 18, Brick, Mortar);
  Fill(p, 3, 9, 14, 9, Mortar);
  Fill(p, 3, 13, 14, 13, Mortar);
  Fill(p, 8, 6, 8, 8, Mortar);
  Fill(p, 5, 10, 5, 12, Mortar);
  Fill(p, 11, 10, 11, 12, Mortar);
  Fill(p, 8, 14, 8, 17, Mortar);
}

// A garden bed: brown soil with furrows.
void DrawTarget(QPainter& p) {
  Soil(p, 3, 17);
}

// A flower bed: a red flower with leaves growing from the soil.
void DrawPainted(QPainter& p) {
  Soil(p, 12, 18);
  Fill(p, 10, 7, 10, 12, GreenEdge);
  QPainterPath leaves(QPointF(10.5, 11.5));
  leaves.quadTo(6, 11.5, 5, 7.5);
  leaves.quadTo(9.5, 7.5, 10.5, 11.5);
  leaves.moveTo(10.5, 10.5);
  leaves.quadTo(15, 10.5, 16, 6.5);
  leaves.quadTo(11.5, 6.5, 10.5, 10.5);
  Shape(p, leaves, Green, GreenEdge);
  const QPointF heart(10.5, 5.2);
  for (int petal = 0; petal < 5; ++petal) {
    const qreal a = (petal * 72 - 90) * M_PI / 180;
    Shape(p, Oval(heart + QPointF(std::cos(a), std::sin(a)) * 2.3, 1.9, 1.9), Red, RedEdge);
  }
  Shape(p, Oval(heart, 1.4, 1.4), Heart, YellowEdge);
}

// The Robot's head standing on a cell.
void DrawRobotTool(QPainter& p) {
  Box(p, 2, 11, 18, 18, Free, GridLine);
  RobotHead(p, 6, 6, 14, 15);
}

// The base: a house on a light blue pad.
void DrawBase(QPainter& p) {
  Box(p, 2, 14, 18, 18, BasePad, PadEdge);
  Shape(p, Poly({{10.5, 2.5}, {18, 9.5}, {3, 9.5}}), House, Ink);
  Box(p, 5, 9, 16, 16, House, Ink);
  Box(p, 9, 12, 12, 16, BasePad, Ink);
}

void DrawInsertLeft(QPainter& p) {
  EditSide(p, TSide::Left, true);
}

void DrawInsertRight(QPainter& p) {
  EditSide(p, TSide::Right, true);
}

void DrawInsertTop(QPainter& p) {
  EditSide(p, TSide::Top, true);
}

void DrawInsertBottom(QPainter& p) {
  EditSide(p, TSide::Bottom, true);
}

void DrawDeleteLeft(QPainter& p) {
  EditSide(p, TSide::Left, false);
}

void DrawDeleteRight(QPainter& p) {
  EditSide(p, TSide::Right, false);
}

void DrawDeleteTop(QPainter& p) {
  EditSide(p, TSide::Top, false);
}

void DrawDeleteBottom(QPainter& p) {
  EditSide(p, TSide::Bottom, false);
}

// A pencil over a maze.
void DrawEditMaze(QPainter& p) {
  Field(p, 2, 1, 4, {"..#.", "#...", "..#.", ".#.."});
  Pencil(p, {5, 15}, -45, 16);
}

// A maze with a green tick over it: the editing is done.
void DrawExitDesign(QPainter& p) {
  Field(p, 2, 1, 4, {".#..", "...#", "#...", "..#."});
  QPainterPath tick(QPointF(4, 10.5));
  tick.lineTo(8.5, 15);
  tick.lineTo(17.5, 4.5);
  Shape(p, Thick(tick, 3.4), Green, GreenEdge);
}

}  // namespace glyphdraw
