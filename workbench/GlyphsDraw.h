// The painting of the glyph pictures: their palette, the shapes several of
// them share, and one function for each picture.
//
// Every function paints on a painter whose unit is one logical pixel of the
// 21 x 20 cell, (0, 0) at its top left; pixel (x, y) covers x .. x + 1 and
// y .. y + 1. Outlines are 1 unit wide and run through the middles of pixels,
// so that at whole-number scales they cover whole device pixels.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <initializer_list>
#include <string_view>

namespace glyphcolor {
constexpr QColor Ink(36, 40, 52);  // the outline of most shapes, and text
constexpr QColor Paper(255, 255, 255);
constexpr QColor PaperShade(206, 214, 228);  // a page's folded corner
constexpr QColor TextLine(118, 134, 170);    // lines of text on a page
constexpr QColor Yellow(255, 214, 64);
constexpr QColor YellowDeep(236, 168, 24);
constexpr QColor YellowEdge(132, 86, 6);
constexpr QColor Blue(44, 116, 222);
constexpr QColor BlueLight(160, 204, 252);
constexpr QColor BlueEdge(18, 48, 120);
constexpr QColor Green(48, 172, 60);
constexpr QColor GreenLight(156, 226, 128);
constexpr QColor GreenEdge(18, 92, 30);
constexpr QColor Red(226, 44, 44);
constexpr QColor RedLight(255, 170, 160);
constexpr QColor RedEdge(120, 16, 16);
constexpr QColor Steel(176, 184, 198);
constexpr QColor SteelLight(226, 230, 238);
constexpr QColor SteelDark(104, 112, 128);
constexpr QColor Wood(200, 144, 82);
constexpr QColor WoodEdge(100, 62, 24);
constexpr QColor Eraser(240, 132, 152);
// The Robot's field, as the field itself shows it.
constexpr QColor Free(238, 238, 222);
constexpr QColor GridLine(150, 150, 134);
constexpr QColor Brick(182, 66, 44);
constexpr QColor BrickTop(222, 112, 84);
constexpr QColor BrickSide(128, 44, 30);
constexpr QColor Mortar(100, 36, 24);
constexpr QColor Soil(164, 112, 62);
constexpr QColor Furrow(96, 62, 30);
constexpr QColor Lawn(86, 168, 70);
constexpr QColor Heart(250, 222, 48);
constexpr QColor BasePad(186, 212, 246);
constexpr QColor PadEdge(72, 112, 184);
constexpr QColor House(28, 70, 164);
constexpr QColor Shell(46, 146, 62);
constexpr QColor ShellPlate(112, 190, 84);
constexpr QColor Skin(168, 196, 96);
constexpr QColor SkinEdge(52, 70, 24);
}  // namespace glyphcolor

namespace glyphdraw {

// The rectangle whose edges run through the middles of the pixel columns
// left and right and the pixel rows top and bottom.
QRectF Edges(int left, int top, int right, int bottom);
// A closed polygon.
QPainterPath Poly(std::initializer_list<QPointF> corners);
// An ellipse around a centre.
QPainterPath Oval(QPointF centre, qreal rx, qreal ry);
// The outline of a line of the given width drawn along a path, with flat
// ends and mitred corners, as one closed shape.
QPainterPath Thick(const QPainterPath& centreLine, qreal width);
// An arrow: a thick body along a path and a triangular head from the path's
// end to the tip, half wide on each side of the body's axis.
QPainterPath Arrow(const QPainterPath& body, qreal width, QPointF tip, qreal half);

// Fills a shape and draws its 1 px outline.
void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& edge);
// Fills the pixels left..right by top..bottom (inclusive) and outlines them.
void Box(QPainter& p, int left, int top, int right, int bottom, const QColor& fill,
         const QColor& edge);
// Fills the pixels left..right by top..bottom (inclusive), without outline.
void Fill(QPainter& p, int left, int top, int right, int bottom, const QColor& colour);
// Draws a path as a line of the given width with round ends (letters, signs).
void Stroke(QPainter& p, const QPainterPath& path, qreal width, const QColor& colour);

// A page with its top right corner folded down, fold pixels deep, with lines
// of text on it or blank.
void Page(QPainter& p, int left, int top, int right, int bottom, int fold, bool text);
// A piece of the Robot's field from its top left pixel, cells of the pitch
// (grid line included), one string per row of cells: '.' a free cell, '#' a
// wall, '+' a cell being added, '-' a cell being removed.
void Field(QPainter& p, int left, int top, int pitch, std::initializer_list<std::string_view> rows);
// A four-pointed yellow sparkle.
void Sparkle(QPainter& p, QPointF centre, qreal radius);
// A pencil whose point is at the tip, lying along the direction (degrees,
// clockwise on the screen from pointing right) from its point to its end.
void Pencil(QPainter& p, QPointF tip, qreal degrees, qreal length);
// A magnifying glass: its lens around the centre, the handle out to its end.
void Magnifier(QPainter& p, QPointF centre, qreal radius, QPointF handleEnd);
// The Robot's boxy head in the pixels left..right by top..bottom, with its
// antenna above them.
void RobotHead(QPainter& p, int left, int top, int right, int bottom);
// A bold question mark in a box: the hook, the stem and the dot.
void QuestionMark(QPainter& p, const QRectF& box, qreal width, const QColor& colour);
// A mouse pointer with its point at the tip, height pixels tall.
void Pointer(QPainter& p, QPointF tip, qreal height);
// A bold white "+" with a green outline or "-" with a red one, 8 pixels
// wide; at whole-number centres its edges lie on pixels.
void Sign(QPainter& p, QPointF centre, bool plus);

// The pictures of files, editing and the editor's menus.
void DrawNew(QPainter& p);
void DrawOpen(QPainter& p);
void DrawSave(QPainter& p);
void DrawPrint(QPainter& p);
void DrawCut(QPainter& p);
void DrawCopy(QPainter& p);
void DrawPaste(QPainter& p);
void DrawUndo(QPainter& p);
void DrawRedo(QPainter& p);
void DrawOrder(QPainter& p);
void DrawFont(QPainter& p);
void DrawHelp(QPainter& p);
void DrawOperators(QPainter& p);
void DrawFunctions(QPainter& p);
void DrawWhatsThis(QPainter& p);
void DrawSettings(QPainter& p);
void DrawStrings(QPainter& p);
void DrawGraphics(QPainter& p);
void DrawFind(QPainter& p);
void DrawReplace(QPainter& p);

// The pictures of the performers and of running a program.
void DrawTurtle(QPainter& p);
void DrawDrawer(QPainter& p);
void DrawRobot(QPainter& p);
void DrawRun(QPainter& p);
void DrawStep(QPainter& p);
void DrawTrace(QPainter& p);
void DrawRunToCursor(QPainter& p);
void DrawVariables(QPainter& p);
void DrawStop(QPainter& p);
void DrawContextHelp(QPainter& p);

// The pictures of the maze and its editing.
void DrawLoadMaze(QPainter& p);
void DrawReloadMaze(QPainter& p);
void DrawNewMaze(QPainter& p);
void DrawEmptyCell(QPainter& p);
void DrawWall(QPainter& p);
void DrawTarget(QPainter& p);
void DrawPainted(QPainter& p);
void DrawRobotTool(QPainter& p);
void DrawBase(QPainter& p);
void DrawInsertLeft(QPainter& p);
void DrawInsertRight(QPainter& p);
void DrawInsertTop(QPainter& p);
void DrawInsertBottom(QPainter& p);
void DrawDeleteLeft(QPainter& p);
void DrawDeleteRight(QPainter& p);
void DrawDeleteTop(QPainter& p);
void DrawDeleteBottom(QPainter& p);
void DrawEditMaze(QPainter& p);
void DrawExitDesign(QPainter& p);

}  // namespace glyphdraw
