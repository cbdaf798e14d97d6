// The graphic performer base: the Drawer and the Turtle draw on the drawing
// surface of the field picture.
//
// The base keeps the performer's position in program coordinates (reals, the
// origin at picture pixel (X0, Y0), y growing upwards), its pen and its
// visibility. While visible its picture stands over the drawing: every drawing
// step takes the picture off first (restoring the drawing under it) and puts it
// back after, so the picture is never part of what is drawn or filled. It also
// carries out the canvas commands, which work in picture pixels ((0, 0) the
// top-left corner, y growing downwards).
//
// The performer's fields are touched on the execution thread, and on the main
// thread only inside synchronous calls while the execution thread waits. Every
// drawing step runs on the main thread: a whole step (taking the picture off,
// drawing, putting it back, the repaint) is one synchronous call.
#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "performers/FieldPicture.h"
#include "performers/GenRobot.h"
#include "platform/gui/Canvas.h"
#include "translator/ProcedureCodes.h"

// True for the codes of the canvas commands (2100..2113 and 2115).
bool IsCanvasCommand(int32_t code);

// Numbered colour abs(number) mod 16 of the performer commands "цвет" and
// "закрась".
TColor NumberedColor(int32_t number);

// v rounded to the nearest integer, ties to even.
double Nearest(double v);

class TGraphRobot : public TGenericRobot {
 public:
  // A performer at (0, 0), hidden, pen up, pen colour black, drawing on a
  // field picture: the program's shared one unless a run brings its own. The
  // size of the surface and the origin are read from the picture now.
  explicit TGraphRobot(TFieldPicture& field = SharedFieldPicture());

  // True when 0 <= X0 + x < FieldWidth and 0 <= Y0 - y < FieldHeight.
  bool InField(int x, int y) const override;

  // The canvas commands, with the arguments as the program gives them; every
  // colour is marked as palette-relative first (raising EIntOverflow for
  // 0x7E000000 and above). What a drawing command draws is marked as changed
  // and reaches the field view at once.
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Line(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  // The arc of the ellipse inside the box, counter-clockwise from angle a1 to
  // a2 (radians, counter-clockwise from the positive x direction).
  void Arc(int x1, int y1, int x2, int y2, double a1, double a2);
  // Pen styles: 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot, 5
  // none, 6 solid inside the frame; the colour is also the performer's.
  void Pen(int colour, int style, int width);
  // Brush styles: 0 solid, 1 none, 2 horizontal, 3 vertical, 4 falling and 5
  // rising diagonals, 6 cross, 7 diagonal cross.
  void Brush(int colour, int style);
  // Style bits: 1 bold, 2 italic, 4 underline, 8 strike-out; the name is
  // Windows-1251.
  void Font(const std::string& name, int size, int style);
  void TextColor(int colour);
  void TextAngle(int degrees);
  void TextOut(int x, int y, const std::string& text);
  void Point(int x, int y);
  void Fill(int x, int y);
  void FillTo(int x, int y, int colour);

  // Carries out the canvas command of a system procedure record, reading its
  // argument variables in the order of the program; other codes do nothing.
  void CanvasCommand(const TProcedure& command);

  // Clears the drawing surface (TFieldPicture::ClearField) with the
  // performer's picture kept over it, and repaints the whole field view.
  void ClearField();

  // The position in program coordinates and the pen.
  double X() const { return FX; }
  double Y() const { return FY; }
  bool PenDown() const { return FPenDown; }
  bool Visible() const { return FVisible; }
  TColor PenColor() const { return FPenColor; }

 protected:
  // The picture that shows the performer in its present state, transparent,
  // and its hot spot: the picture's pixel that lies on the position.
  virtual const TBitmap& GetImage(int& hotX, int& hotY) const = 0;

  // Moves to (nx, ny), drawing a line while the pen is down. A target outside
  // the surface is cut back to the edge by bisection; the performer stops
  // there with the line drawn up to it, and "Не могу идти дальше" is raised.
  void MoveToPoint(double nx, double ny);
  // A circle of radius r around the position while the pen is down.
  void Circle(int r);
  // Fills the region of the position's colour while the pen is down.
  void FillAt(TColor colour);
  // Carries out the commands the Drawer and the Turtle share: home, hide,
  // show, to a point, fills, colours and circles. False for any other code.
  bool ExecuteShared(const TProcedure& command);
  // Shows or hides the performer's picture; nothing when it already is so.
  void SetVisible(bool flag);
  // Makes a change of the performer's state that its picture shows: while
  // visible the picture is taken off, the change made and the picture put
  // back for the new state, in one call to the main thread with one repaint
  // at the end; while hidden only the change is made.
  void ChangePicture(const std::function<void()>& change);

  double FX = 0;  // position in program coordinates
  double FY = 0;
  TColor FPenColor = clBlack;  // colour of the performer's lines and circles
  bool FVisible = false;       // the program wants the picture shown
  bool FPenDown = false;       // moves draw lines

 private:
  // Runs one drawing step on the main thread: the picture off, the drawing,
  // the picture back; with repaint set, an invisible performer's step
  // requests a repaint as well. Repaint requests during the step are held
  // back (FNoRepaint) and one follows it.
  void DrawingFrame(bool repaint, const std::function<void(TCanvas&)>& draw);
  // A canvas command that draws: DrawingFrame with repaint, the changed area
  // starting empty and emptied after.
  void CanvasDrawing(const std::function<void(TCanvas&)>& draw);

  // Puts the picture on the drawing and keeps what it covers; on the main thread.
  void ShowPicture();
  // Puts back what the picture covered; on the main thread.
  void HidePicture();

  // The pixel of a point in program coordinates.
  QPoint PixelOf(double x, double y) const;
  // InField of the point rounded to the nearest integers.
  bool InFieldAt(double x, double y) const;
  // The last point of the bisection from the position towards (tx, ty) that
  // tells inside from outside within 0.01.
  void ClipTarget(double& tx, double& ty) const;

  // Extends DirtyRect by a rectangle (smaller coordinates first).
  void ExtendDirty(const TDirtyRect& rect);
  // Extends DirtyRect by the part of an area that lies on the picture.
  void ExtendDirtyOnPicture(const QRect& area);
  // The area a line or an outline with the canvas's pen covers.
  QRect PenArea(TCanvas& canvas, int x1, int y1, int x2, int y2) const;

  TFieldPicture& FField;
  const int FOriginX;  // X0 and Y0
  const int FOriginY;
  const int FWidth;  // FieldWidth and FieldHeight
  const int FHeight;
  const TBitmap* FImage = nullptr;       // the picture as last shown
  std::unique_ptr<TBitmap> FBackground;  // the drawing the shown picture covers
  int FHotX = 0;
  int FHotY = 0;
  bool FShown = false;  // the picture is on the drawing now
};
