// The pictures of files, editing and the editor's menus.
#include <cmath>

#include "workbench/GlyphsDraw.h"

namespace glyphdraw {

using namespace glyphcolor;

namespace {

// The undo arrow: from the bottom it turns up through the right and points
// to the left at the top.
void CurvedArrow(QPainter& p) {
  QPainterPath body(QPointF(5.5, 16));
  body.lineTo(11, 16);
  body.arcTo(QRectF(6, 6, 10, 10), -90, 180);
  body.lineTo(7.5, 6);
  Shape(p, Arrow(body, 3, QPointF(2.5, 6), 4.5), Blue, BlueEdge);
}

// One blade of the scissors, from its point to where it meets its ring.
void Blade(QPainter& p, QPointF tip, QPointF heel, qreal half) {
  const QPointF along = heel - tip;
  const qreal length = std::hypot(along.x(), along.y());
  const QPointF across(-along.y() / length * half, along.x() / length * half);
  Shape(p, Poly({tip, heel + across, heel - across}), Steel, Ink);
}

// A ring of the scissors' handle.
void Ring(QPainter& p, QPointF centre) {
  QPainterPath ring = Oval(centre, 3.2, 3.2);
  ring.addPath(Oval(centre, 1.5, 1.5));
  ring.setFillRule(Qt::OddEvenFill);
  Shape(p, ring, Red, RedEdge);
}

// A pen for letters and signs: flat ends, mitred corners.
QPen LetterPen(const QColor& colour, qreal width) {
  return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// A plain arrow along a row: a 2 px shaft from one end to the point of its head.
void FlatArrow(QPainter& p, int y, qreal from, qreal to, const QColor& colour) {
  const qreal direction = to > from ? 1 : -1;
  const qreal base = to - direction * 3.5;
  p.fillRect(QRectF(QPointF(std::min(from, base), y - 1), QPointF(std::max(from, base), y + 1)),
             colour);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(Poly({{base, y - 3.0}, {to, static_cast<qreal>(y)}, {base, y + 3.0}}));
}

}  // namespace

// A blank page with a folded corner.
void DrawNew(QPainter& p) {
  Page(p, 4, 1, 16, 18, 5, false);
}

// An opened yellow folder: its back with the tab, and the front flap tipped
// forward.
void DrawOpen(QPainter& p) {
  Shape(p, Poly({{2.5, 2.5}, {7.5, 2.5}, {9.5, 4.5}, {16.5, 4.5}, {16.5, 17.5}, {2.5, 17.5}}),
        YellowDeep, YellowEdge);
  Box(p, 5, 6, 14, 11, Paper, Ink);
  Shape(p, Poly({{2.5, 17.5}, {5.5, 9.5}, {19.5, 9.5}, {16.5, 17.5}}), Yellow, YellowEdge);
}

// A blue floppy disk with its metal shutter and a paper label.
void DrawSave(QPainter& p) {
  Shape(p, Poly({{2.5, 2.5}, {16.5, 2.5}, {18.5, 4.5}, {18.5, 18.5}, {2.5, 18.5}}), Blue, BlueEdge);
  Box(p, 6, 2, 14, 8, SteelLight, BlueEdge);
  Fill(p, 11, 4, 12, 7, SteelDark);
  Box(p, 4, 11, 16, 18, Paper, BlueEdge);
  Fill(p, 6, 13, 14, 13, TextLine);
  Fill(p, 6, 15, 14, 15, TextLine);
}

// A printer: a sheet going in at the back, the gray body with its lamp, and
// the printed sheet coming out at the front.
void DrawPrint(QPainter& p) {
  Box(p, 5, 1, 15, 8, Paper, Ink);
  Fill(p, 7, 3, 13, 3, TextLine);
  Fill(p, 7, 5, 12, 5, TextLine);
  Box(p, 2, 7, 18, 15, Steel, Ink);
  Fill(p, 3, 8, 17, 8, SteelLight);
  Shape(p, Oval({16.5, 10.5}, 1.2, 1.2), Green, GreenEdge);
  Fill(p, 4, 12, 16, 12, Ink);
  Box(p, 5, 12, 15, 18, Paper, Ink);
  Fill(p, 7, 14, 13, 14, TextLine);
  Fill(p, 7, 16, 11, 16, TextLine);
}

// Scissors, points up, red ring handles below.
void DrawCut(QPainter& p) {
  Blade(p, {7.5, 0.8}, {13.6, 13.4}, 2.1);
  Blade(p, {13.5, 0.8}, {7.4, 13.4}, 2.1);
  Ring(p, {6.5, 15.3});
  Ring(p, {14.5, 15.3});
  Shape(p, Oval({10.5, 9.0}, 1.2, 1.2), SteelDark, Ink);
}

// Two pages with text, one over the other.
void DrawCopy(QPainter& p) {
  Page(p, 2, 1, 12, 13, 3, true);
  Page(p, 8, 6, 18, 18, 3, true);
}

// A clipboard with its clip and a page laid on it.
void DrawPaste(QPainter& p) {
  Box(p, 2, 3, 14, 18, Wood, WoodEdge);
  Box(p, 5, 1, 11, 4, Steel, Ink);
  Fill(p, 7, 2, 9, 2, SteelDark);
  Page(p, 8, 7, 18, 18, 3, true);
}

// A blue arrow that turns back to the left.
void DrawUndo(QPainter& p) {
  CurvedArrow(p);
}

// The undo arrow mirrored: it turns back to the right.
void DrawRedo(QPainter& p) {
  p.save();
  p.translate(21, 0);
  p.scale(-1, 1);
  CurvedArrow(p);
  p.restore();
}

// Lines of a program indented in steps, and a sparkle that tidies them.
void DrawOrder(QPainter& p) {
  static const int kStart[] = {2, 5, 8, 5, 2};
  static const int kEnd[] = {9, 11, 16, 12, 8};
  for (int line = 0; line < 5; ++line)
    Fill(p, kStart[line], 1 + 4 * line, kEnd[line], 2 + 4 * line, BlueEdge);
  Sparkle(p, {15.5, 4.5}, 3.5);
}

// A large "A" and a small "a".
void DrawFont(QPainter& p) {
  QPainterPath a;
  a.moveTo(2.6, 18);
  a.lineTo(7.5, 3.4);
  a.lineTo(12.4, 18);
  a.moveTo(4.6, 12);
  a.lineTo(10.4, 12);
  p.strokePath(a, LetterPen(Ink, 2.2));
  QPainterPath small = Oval({15.3, 14.6}, 2.3, 2.6);
  small.moveTo(18.2, 10.8);
  small.lineTo(18.2, 18);
  p.strokePath(small, LetterPen(Blue, 1.6));
}

// A blue disc with a white question mark.
void DrawHelp(QPainter& p) {
  QRadialGradient light(QPointF(8, 6.5), 10);
  light.setColorAt(0, BlueLight);
  light.setColorAt(1, Blue);
  p.setPen(QPen(BlueEdge, 1));
  p.setBrush(light);
  p.drawPath(Oval({10.5, 10}, 8, 8));
  QuestionMark(p, QRectF(7, 4, 7, 12.5), 2.2, Paper);
}

// The signs of arithmetic: "+", "-", "x" and "=".
void DrawOperators(QPainter& p) {
  Fill(p, 2, 5, 8, 6, BlueEdge);
  Fill(p, 5, 2, 6, 9, BlueEdge);
  Fill(p, 12, 5, 18, 6, BlueEdge);
  QPainterPath times;
  times.moveTo(3, 12);
  times.lineTo(8, 17);
  times.moveTo(8, 12);
  times.lineTo(3, 17);
  p.strokePath(times, LetterPen(BlueEdge, 2));
  Fill(p, 12, 12, 18, 13, BlueEdge);
  Fill(p, 12, 16, 18, 17, BlueEdge);
}

// "f(x)".
void DrawFunctions(QPainter& p) {
  QPainterPath f;
  f.moveTo(8, 3.4);
  f.cubicTo(6.2, 2.4, 5, 3.4, 5, 5.5);
  f.lineTo(5, 17.5);
  f.moveTo(2.5, 8);
  f.lineTo(8, 8);
  p.strokePath(f, LetterPen(Ink, 2));
  QPainterPath x;
  x.moveTo(11.5, 8.5);
  x.lineTo(15.5, 16.5);
  x.moveTo(15.5, 8.5);
  x.lineTo(11.5, 16.5);
  p.strokePath(x, LetterPen(Ink, 1.8));
  QPainterPath brackets;
  brackets.moveTo(10.6, 3.5);
  brackets.quadTo(7.6, 10.5, 10.6, 17.5);
  brackets.moveTo(16.6, 3.5);
  brackets.quadTo(19.6, 10.5, 16.6, 17.5);
  Stroke(p, brackets, 1.5, Blue);
}

// A large blue question mark with a small mouse pointer at its foot.
void DrawWhatsThis(QPainter& p) {
  QuestionMark(p, QRectF(2.5, 1.5, 9.5, 16.5), 3, Blue);
  Pointer(p, {11.5, 7.5}, 11);
}

// A gray gear with eight teeth.
void DrawSettings(QPainter& p) {
  const QPointF centre(10.5, 10);
  const auto at = [&](qreal degrees, qreal radius) {
    const qreal a = degrees * M_PI / 180;
    return centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
  };
  QPolygonF teeth;
  for (int tooth = 0; tooth < 8; ++tooth) {
    const qreal a = tooth * 45.0;
    teeth << at(a - 17, 5.8) << at(a - 10, 8) << at(a + 10, 8) << at(a + 17, 5.8);
  }
  QPainterPath gear;
  gear.addPolygon(teeth);
  gear.closeSubpath();
  gear.addPath(Oval(centre, 2.4, 2.4));
  gear.setFillRule(Qt::OddEvenFill);
  Shape(p, gear, Steel, Ink);
  p.setPen(QPen(SteelDark, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Oval(centre, 4.2, 4.2));
}

// "abc" in straight red quotation marks.
void DrawStrings(QPainter& p) {
  for (const int x : {3, 6, 13, 16}) Fill(p, x, 2, x + 1, 5, Red);
  Fill(p, 6, 12, 7, 17, Ink);
  Fill(p, 9, 7, 10, 17, Ink);
  QPainterPath bowls = Oval({4.3, 14.6}, 2.0, 2.3);
  bowls.addPath(Oval({12.1, 14.6}, 2.0, 2.3));
  const QRectF c(15.0, 12.3, 4.0, 4.6);
  bowls.arcMoveTo(c, 50);
  bowls.arcTo(c, 50, 260);
  p.strokePath(bowls, LetterPen(Ink, 1.5));
}

// A red circle, a blue square and a line between them.
void DrawGraphics(QPainter& p) {
  QPainterPath line;
  line.moveTo(3, 17.5);
  line.lineTo(18, 2.5);
  p.strokePath(line, LetterPen(Green, 1.8));
  Shape(p, Oval({6.5, 6.5}, 4, 4), Red, RedEdge);
  Box(p, 11, 11, 18, 18, Blue, BlueEdge);
}

// A magnifying glass.
void DrawFind(QPainter& p) {
  Magnifier(p, {8.5, 8}, 5, {17.5, 17.5});
}

// A magnifying glass and two arrows, one each way.
void DrawReplace(QPainter& p) {
  Magnifier(p, {7, 6.5}, 4, {12, 11.5});
  FlatArrow(p, 14, 9, 19, Green);
  FlatArrow(p, 17, 18, 8, Red);
}

}  // namespace glyphdraw
