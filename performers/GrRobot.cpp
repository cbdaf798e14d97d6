/*
 * Draws for performers that move over a coordinate plane and carries out the canvas commands on
 * the same off-screen picture. FX and FY hold the position in program coordinates, and PixelOf
 * turns them into pixels. Most drawing runs through DrawingFrame, which takes the performer's
 * picture off, draws and puts it back, while DirtyRect gathers the changed area for the repaint.
 * Hiding restores the saved background at the place given by the position and hot spot, so these
 * may change only while the picture is hidden.
 */
#include "performers/GrRobot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "performers/ColourTest.h"
#include "platform/Format.h"
#include "platform/StrTable.h"
#include "translator/Errors.h"

namespace {

enum : TStrId {
  idCannotGoFurther = 3100,
  idAlreadyShown = 3101,
  idAlreadyHidden = 3102,
};

const TStringTableSegment kGrRobotStrings{
    {idCannotGoFurther, "Не могу идти дальше"},
    {idAlreadyShown, "Уже показана"},
    {idAlreadyHidden, "Исполнитель уже скрыт."},
};

// The sixteen numbered colours.
constexpr TColor kNumberedColors[16] = {
    RgbColor(0, 0, 0),       RgbColor(0, 51, 153),  RgbColor(51, 153, 51),  RgbColor(0, 153, 153),
    RgbColor(153, 0, 51),    RgbColor(153, 0, 102), RgbColor(102, 51, 0),   RgbColor(204, 204, 204),
    RgbColor(153, 153, 153), RgbColor(0, 102, 255), RgbColor(102, 255, 51), RgbColor(51, 255, 255),
    RgbColor(255, 51, 51),   RgbColor(204, 0, 153), RgbColor(255, 255, 51), RgbColor(255, 255, 255),
};

// The bisection stops when the two sides are this close.
constexpr double kClipPrecision = 0.01;

// Pixel coordinates are kept within this distance of the origin: far beyond
// the largest picture, well inside the int range.
constexpr double kPixelLimit = 1 << 30;

// The show and hide steps mark this much around the picture as changed.
constexpr int kAroundBefore = 10;
// Both distances count from the picture's top-left corner: a corner at 100 marks 90 to 130.
constexpr int kAroundAfter = 30;

// A coordinate that is already an integer (or beyond the kept range) as an int.
int ToPixel(double v) {
  // The clamp comes before the cast because converting a double outside the int range is
  // undefined.
  return static_cast<int>(std::clamp(v, -kPixelLimit, kPixelLimit));
}

// a + b kept within the pixel range.
int Offset(int a, std::int64_t b) {
  // The sum is formed in 64 bits, so it cannot overflow before it is clamped.
  return static_cast<int>(std::clamp<std::int64_t>(a + b, -(1 << 30), 1 << 30));
}

// The int, real and text arguments of a system procedure record.
int32_t IntArg(const TProcedure& command, int i) {
  return command.Variables.Get(i).Int;
}
double RealArg(const TProcedure& command, int i) {
  return command.Variables.Get(i).Real;
}
std::string TextArg(const TProcedure& command, int i) {
  return command.Variables.Get(i).GetText();
}

}  // namespace

bool IsCanvasCommand(int32_t code) {
  return (code >= ccMoveTo && code <= ccPoint) || code == ccArc;
}

TColor NumberedColor(int32_t number) {
  // Widening first lets even the smallest int32_t lose its sign. Numbers wrap after 16: -17
  // becomes 17 and picks entry 1.
  const std::int64_t magnitude = std::abs(std::int64_t{number});
  return kNumberedColors[magnitude % 16];
}

double Nearest(double v) {
  // In the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return std::nearbyint(v);
}

TGraphRobot::TGraphRobot(TFieldPicture& field)
    : FField(field),
      FOriginX(field.X0),
      FOriginY(field.Y0),
      FWidth(field.FieldWidth),
      FHeight(field.FieldHeight) {}

// Program y grows upwards and pixel y downwards, hence the subtraction. With the origin at (200,
// 200) and a 600 x 600 surface, x may run from -200 to 399 and y from -399 to 200. The 64-bit sums
// keep extreme arguments from overflowing.
bool TGraphRobot::InField(int x, int y) const {
  const std::int64_t px = std::int64_t{FOriginX} + x;
  const std::int64_t py = std::int64_t{FOriginY} - y;
  return px >= 0 && px < FWidth && py >= 0 && py < FHeight;
}

// The real coordinates are rounded before the test, so with the origin at 200 and a width of 600,
// x = 399.4 is inside and 399.6 is outside.
bool TGraphRobot::InFieldAt(double x, double y) const {
  const double px = FOriginX + Nearest(x);
  const double py = FOriginY - Nearest(y);
  return px >= 0 && px < FWidth && py >= 0 && py < FHeight;
}

QPoint TGraphRobot::PixelOf(double x, double y) const {
  return {ToPixel(Nearest(FOriginX + x)), ToPixel(Nearest(FOriginY - y))};
}

// Shortens a move that leaves the field by bisecting the distance from the present position, which
// must itself be inside. A midpoint inside raises the lower bound and one outside lowers the
// upper. From (0, 0) towards (800, 0) on the default surface, 400 is outside and 200 inside, and
// the search closes in on the border near 399.5. The last midpoint tried becomes the target.
void TGraphRobot::ClipTarget(double& tx, double& ty) const {
  const double sx = FX, sy = FY;
  const double d = std::hypot(tx - sx, ty - sy);
  // With no step of the bisection taken the performer stays where it is.
  double px = sx, py = sy;
  // An infinite distance would stay infinite when halved and the loop would never end.
  if (std::isfinite(d)) {
    double lo = 0, hi = d;
    while (std::abs(lo - hi) > kClipPrecision) {
      const double mid = (lo + hi) / 2;
      px = sx + mid * (tx - sx) / d;
      py = sy + mid * (ty - sy) / d;
      if (InFieldAt(px, py))
        lo = mid;
      else
        hi = mid;
    }
  }
  tx = px;
  ty = py;
}

void TGraphRobot::ExtendDirty(const TDirtyRect& rect) {
  // An empty area has no meaningful corners, so the first real one replaces it instead of being
  // joined with it.
  if (DirtyRect.IsEmpty()) {
    DirtyRect = rect;
  } else if (!rect.IsEmpty()) {
    DirtyRect.Left = std::min(DirtyRect.Left, rect.Left);
    DirtyRect.Top = std::min(DirtyRect.Top, rect.Top);
    DirtyRect.Right = std::max(DirtyRect.Right, rect.Right);
    DirtyRect.Bottom = std::max(DirtyRect.Bottom, rect.Bottom);
  }
}

void TGraphRobot::ExtendDirtyOnPicture(const QRect& area) {
  const TBitmap& picture = FField.FieldPicture;
  // Areas reaching past the picture are cut to it: -5 to 10 becomes 0 to 10. One that misses it
  // completely adds nothing.
  const QRect on = area & QRect(0, 0, picture.Width(), picture.Height());
  if (on.isEmpty()) return;
  ExtendDirty({on.left(), on.top(), on.right(), on.bottom()});
}

QRect TGraphRobot::PenArea(TCanvas& canvas, int x1, int y1, int x2, int y2) const {
  // A wide pen reaches half its width beyond the line; one pixel more keeps
  // the area wider than a single column, which would count as no area.
  const int reach = std::clamp(canvas.Pen().Width(), 1, 1 << 20) / 2 + 1;
  // The ends may come in either order, so the smaller and larger are sorted out here. A vertical
  // line at x = 50 with a pen of width 1 has a reach of 1 and gives 49 to 51; a width of 5 has a
  // reach of 3.
  return QRect(QPoint(Offset(std::min(x1, x2), -reach), Offset(std::min(y1, y2), -reach)),
               QPoint(Offset(std::max(x1, x2), reach), Offset(std::max(y1, y2), reach)));
}

// Runs one drawing step on the main thread with the performer's picture out of the way. Drawing
// under a shown picture would be lost, because the next hide puts back the background saved
// earlier. The draw function may change FX and FY, since it runs after the hide has used the old
// position and before the show uses the new one.
void TGraphRobot::DrawingFrame(bool repaint, const std::function<void(TCanvas&)>& draw) {
  Synchronize([&] {
    // Holds back the repaint that HidePicture asks for, so the view is not updated between the
    // hide and the drawing.
    FNoRepaint = true;
    try {
      if (FVisible) HidePicture();
      draw(FField.FieldPicture.Canvas());
    } catch (...) {
      // The flag must be cleared on this path too, or later repaint requests would be ignored.
      FNoRepaint = false;
      throw;
    }
    FNoRepaint = false;
    // ShowPicture asks for a repaint itself, and by then DirtyRect covers the old place, the
    // drawing and the new place. The repaint argument matters only for an invisible performer.
    if (FVisible)
      ShowPicture();
    else if (repaint)
      RequestRepaint();
  });
}

// DirtyRect is emptied before the frame so that it holds this command's changes alone, and after
// it so that the next command does not inherit them.
void TGraphRobot::CanvasDrawing(const std::function<void(TCanvas&)>& draw) {
  DirtyRect = {};
  DrawingFrame(true, draw);
  DirtyRect = {};
}

void TGraphRobot::ShowPicture() {
  if (FShown) RaiseRobotError(LoadResString(idAlreadyShown));
  // This call also sets the hot spot, so it must come before the corner is worked out. With a hot
  // spot of (20, 17), a performer at pixel (200, 200) has its picture's corner at (180, 183).
  // FImage keeps only the address, so the bitmap must stay alive.
  FImage = &GetImage(FHotX, FHotY);
  const QPoint at = PixelOf(FX, FY) - QPoint(FHotX, FHotY);
  ExtendDirty({at.x() - kAroundBefore, at.y() - kAroundBefore, at.x() + kAroundAfter,
               at.y() + kAroundAfter});
  // What the picture covers, of the picture's size; parts beyond the drawing
  // are kept too and never put back there.
  FBackground = std::make_unique<TBitmap>(
      FField.FieldPicture.Image().copy(QRect(at, QSize(FImage->Width(), FImage->Height()))));
  // The background was copied just before this; drawing first would save the picture itself as
  // background.
  TCanvas& canvas = FField.FieldPicture.Canvas();
  canvas.Draw(at.x(), at.y(), *FImage);
  RequestRepaint();
  FShown = true;
}

void TGraphRobot::HidePicture() {
  if (!FShown) RaiseRobotError(LoadResString(idAlreadyHidden));
  // Gives the same corner as the matching ShowPicture only if position and hot spot are unchanged
  // since then.
  const QPoint at = PixelOf(FX, FY) - QPoint(FHotX, FHotY);
  ExtendDirty({at.x() - kAroundBefore, at.y() - kAroundBefore, at.x() + kAroundAfter,
               at.y() + kAroundAfter});
  FField.FieldPicture.Canvas().Draw(at.x(), at.y(), *FBackground);
  RequestRepaint();
  FShown = false;
}

// A move that would leave the field is still carried out as far as the border, with its line, and
// only then reported as an error. Raising the error last keeps the drawing, FX and FY in step.
void TGraphRobot::MoveToPoint(double nx, double ny) {
  const bool blocked = !InFieldAt(nx, ny);
  if (blocked) ClipTarget(nx, ny);
  if (!FPenDown && !FVisible) {
    // Nothing to draw and no picture to move: no call to the main thread.
    FX = nx;
    FY = ny;
  } else {
    DrawingFrame(FPenDown, [&](TCanvas& canvas) {
      if (FPenDown) {
        const QPoint from = PixelOf(FX, FY), to = PixelOf(nx, ny);
        // The colour is set for each line because the colour commands change only FPenColor, not
        // the canvas pen.
        canvas.Pen().SetColor(FPenColor);
        canvas.Line(from.x(), from.y(), to.x(), to.y());
        ExtendDirtyOnPicture(PenArea(canvas, from.x(), from.y(), to.x(), to.y()));
      }
      FX = nx;
      FY = ny;
    });
  }
  if (blocked) RaiseRobotError(LoadResString(idCannotGoFurther));
}

void TGraphRobot::Circle(int r) {
  // With the pen up but the picture visible, the frame still runs and merely takes the picture off
  // and puts it back.
  if (!FPenDown && !FVisible) return;
  DrawingFrame(FPenDown, [&](TCanvas& canvas) {
    if (!FPenDown) return;
    const QPoint at = PixelOf(FX, FY);
    // The radius is widened before it is negated, as the smallest int has no positive counterpart.
    // At pixel (200, 200) a radius of 50 spans 150 to 250.
    const int x1 = Offset(at.x(), -std::int64_t{r}), y1 = Offset(at.y(), -std::int64_t{r});
    const int x2 = Offset(at.x(), r), y2 = Offset(at.y(), r);
    canvas.Pen().SetColor(FPenColor);
    // A clear brush leaves what lies inside the circle untouched.
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    canvas.Ellipse(x1, y1, x2, y2);
    ExtendDirtyOnPicture(PenArea(canvas, x1, y1, x2, y2));
  });
}

void TGraphRobot::FillAt(TColor colour) {
  if (!FPenDown && !FVisible) return;
  DrawingFrame(FPenDown, [&](TCanvas& canvas) {
    if (!FPenDown) return;
    const QPoint at = PixelOf(FX, FY);
    canvas.Brush().SetColor(colour);
    // The fill replaces the connected area that has the colour of the starting pixel. The frame
    // has hidden the performer's picture by now, so that colour comes from the drawing.
    canvas.FloodFill(at.x(), at.y(), canvas.Pixel(at.x(), at.y()), TFillStyle::Surface);
    // How far the fill spread is not known here, so the whole picture counts as changed.
    DirtyRect = {0, 0, FField.FieldPicture.Width() - 1, FField.FieldPicture.Height() - 1};
  });
}

void TGraphRobot::SetVisible(bool flag) {
  // FVisible is the state asked for and FShown whether the picture is drawn now. Returning early
  // means that asking for the present state raises no error.
  if (flag == FVisible) return;
  FVisible = flag;
  Synchronize([&] {
    if (flag)
      ShowPicture();
    else
      HidePicture();
  });
}

// Wraps a change that affects how the performer looks. Unlike DrawingFrame it holds back the
// repaint of the show as well, then asks once for both areas together. An invisible performer
// needs no redraw, so the change runs directly on the calling thread.
void TGraphRobot::ChangePicture(const std::function<void()>& change) {
  if (!FVisible) {
    change();
    return;
  }
  Synchronize([&] {
    FNoRepaint = true;
    try {
      HidePicture();
      change();
      ShowPicture();
    } catch (...) {
      FNoRepaint = false;
      throw;
    }
    FNoRepaint = false;
    RequestRepaint();
  });
}

void TGraphRobot::ClearField() {
  Synchronize([&] {
    FNoRepaint = true;
    try {
      // The picture comes off before the clearing and goes back after it, so that the saved
      // background is the cleared surface. Otherwise the next hide would bring back a piece of the
      // old drawing.
      if (FVisible) HidePicture();
      FField.ClearField();
      if (FVisible) ShowPicture();
    } catch (...) {
      FNoRepaint = false;
      throw;
    }
    FNoRepaint = false;
    // An empty area makes the view copy the whole picture.
    DirtyRect = {};
    RequestRepaint();
  });
}

// Moves the canvas's own pen position, where LineTo starts; FX and FY stay as they are and nothing
// needs a repaint.
void TGraphRobot::MoveTo(int x, int y) {
  Synchronize([&] { FField.FieldPicture.Canvas().MoveTo(x, y); });
}

void TGraphRobot::LineTo(int x, int y) {
  DirtyRect = {};
  Synchronize([&] {
    if (FVisible) HidePicture();
    TCanvas& canvas = FField.FieldPicture.Canvas();
    // The start must be read first because LineTo moves the pen position to the end of the line.
    const QPoint from = canvas.PenPos();
    canvas.LineTo(x, y);
    ExtendDirtyOnPicture(PenArea(canvas, from.x(), from.y(), x, y));
    if (FVisible)
      ShowPicture();
    else
      RequestRepaint();
  });
  DirtyRect = {};
}

// This and the other canvas shapes take picture pixels directly, without PixelOf, so y grows
// downwards and the performer's position plays no part.
void TGraphRobot::Line(int x1, int y1, int x2, int y2) {
  CanvasDrawing([&](TCanvas& canvas) {
    canvas.Line(x1, y1, x2, y2);
    ExtendDirtyOnPicture(PenArea(canvas, x1, y1, x2, y2));
  });
}

void TGraphRobot::Rectangle(int x1, int y1, int x2, int y2) {
  CanvasDrawing([&](TCanvas& canvas) {
    canvas.Rectangle(x1, y1, x2, y2);
    ExtendDirtyOnPicture(PenArea(canvas, x1, y1, x2, y2));
  });
}

void TGraphRobot::Ellipse(int x1, int y1, int x2, int y2) {
  CanvasDrawing([&](TCanvas& canvas) {
    canvas.Ellipse(x1, y1, x2, y2);
    ExtendDirtyOnPicture(PenArea(canvas, x1, y1, x2, y2));
  });
}

void TGraphRobot::Arc(int x1, int y1, int x2, int y2, double a1, double a2) {
  // The rays of the two angles pass through points 100 pixels from the centre.
  const double cx = (static_cast<double>(x1) + x2) / 2;
  // Adding in double keeps two large corners from overflowing an int.
  const double cy = (static_cast<double>(y1) + y2) / 2;
  // Angles are in radians, and the sine is subtracted because pixel y grows downwards, so they
  // turn counter-clockwise. For the box (0, 0) to (100, 100), angle 0 gives the point (150, 50)
  // and a quarter turn (50, -50). The distance of 100 only sets the direction of the ray.
  const int x3 = ToPixel(Nearest(cx + 100 * std::cos(a1)));
  const int y3 = ToPixel(Nearest(cy - 100 * std::sin(a1)));
  const int x4 = ToPixel(Nearest(cx + 100 * std::cos(a2)));
  const int y4 = ToPixel(Nearest(cy - 100 * std::sin(a2)));
  CanvasDrawing([&](TCanvas& canvas) {
    canvas.Arc(x1, y1, x2, y2, x3, y3, x4, y4);
    ExtendDirtyOnPicture(PenArea(canvas, x1, y1, x2, y2));
  });
}

void TGraphRobot::Pen(int colour, int style, int width) {
  const TColor marked = PaletteRelative(colour);
  // Keeping the colour here as well makes the performer's own lines and circles use it.
  FPenColor = marked;
  Synchronize([&] {
    TPen& pen = FField.FieldPicture.Canvas().Pen();
    pen.SetColor(marked);
    pen.SetStyle(static_cast<TPenStyle>(style));
    pen.SetWidth(width);
  });
}

void TGraphRobot::Brush(int colour, int style) {
  const TColor marked = PaletteRelative(colour);
  Synchronize([&] {
    // The performer keeps no copy of the brush: FillAt and Circle alter the same one that is set
    // here.
    TBrush& brush = FField.FieldPicture.Canvas().Brush();
    brush.SetColor(marked);
    brush.SetStyle(static_cast<TBrushStyle>(style));
  });
}

void TGraphRobot::Font(const std::string& name, int size, int style) {
  Synchronize([&] {
    TFont& font = FField.FieldPicture.Canvas().Font();
    font.SetName(name);
    font.SetSize(size);
    font.SetStyle(style);
  });
}

void TGraphRobot::TextColor(int colour) {
  const TColor marked = PaletteRelative(colour);
  Synchronize([&] { FField.FieldPicture.Canvas().Font().SetColor(marked); });
}

void TGraphRobot::TextAngle(int degrees) {
  // Whole turns make no difference; dropping them keeps the tenths in range.
  const int tenths = static_cast<int>(std::int64_t{degrees} % 360 * 10);
  Synchronize([&] { FField.FieldPicture.Canvas().Font().SetAngle(tenths); });
}

void TGraphRobot::TextOut(int x, int y, const std::string& text) {
  CanvasDrawing([&](TCanvas& canvas) {
    canvas.TextOut(x, y, text);
    // The text's box turned around its top-left corner.
    const double w = canvas.TextWidth(text), h = canvas.TextHeight(text);
    // Turns tenths of a degree into radians: 900 becomes 90 degrees, or pi / 2.
    const double a = canvas.Font().Angle() / 10.0 * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    // The corner the text turns around is (0, 0), so the zeros stand for it and the loop adds the
    // other three. A box 40 wide and 10 high turned by 90 degrees reaches from about 0 to 10
    // across and from -40 to 0 down, so the text runs upwards.
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const auto& [u, v] : {std::pair{w, 0.0}, std::pair{0.0, h}, std::pair{w, h}}) {
      const double px = u * c + v * s, py = -u * s + v * c;
      left = std::min(left, px);
      right = std::max(right, px);
      top = std::min(top, py);
      bottom = std::max(bottom, py);
    }
    // Edges are rounded outwards before the margin is added: -0.3 to 10.2 becomes -1 to 11, then
    // -3 to 13.
    const int margin = 2;
    ExtendDirtyOnPicture(QRect(QPoint(Offset(x, std::int64_t(std::floor(left)) - margin),
                                      Offset(y, std::int64_t(std::floor(top)) - margin)),
                               QPoint(Offset(x, std::int64_t(std::ceil(right)) + margin),
                                      Offset(y, std::int64_t(std::ceil(bottom)) + margin))));
  });
}

void TGraphRobot::Point(int x, int y) {
  CanvasDrawing([&](TCanvas& canvas) {
    canvas.SetPixel(x, y, canvas.Pen().Color());
    // One pixel alone would have equal left and right edges and count as no area, so its
    // neighbours are included.
    ExtendDirtyOnPicture(
        QRect(QPoint(Offset(x, -1), Offset(y, -1)), QPoint(Offset(x, 1), Offset(y, 1))));
  });
}

void TGraphRobot::Fill(int x, int y) {
  CanvasDrawing([&](TCanvas& canvas) {
    canvas.FloodFill(x, y, canvas.Pixel(x, y), TFillStyle::Surface);
    ExtendDirtyOnPicture(QRect(0, 0, FField.FieldPicture.Width(), FField.FieldPicture.Height()));
  });
}

void TGraphRobot::FillTo(int x, int y, int colour) {
  const TColor border = PaletteRelative(colour);
  CanvasDrawing([&](TCanvas& canvas) {
    // Here the fill spreads until it meets the border colour, whatever colours lie between, while
    // Fill follows the colour of its starting pixel.
    canvas.FloodFill(x, y, border, TFillStyle::Border);
    ExtendDirtyOnPicture(QRect(0, 0, FField.FieldPicture.Width(), FField.FieldPicture.Height()));
  });
}

// The result tells the caller whether the code was handled; on false a performer goes on to its
// own commands, as TDrawer does. Arguments are read inside each case, so a command needs to supply
// only those it uses.
bool TGraphRobot::ExecuteShared(const TProcedure& command) {
  const auto i = [&](int n) { return IntArg(command, n); };
  switch (command.Code) {
    case gcHome:
      MoveToPoint(0, 0);
      return true;
    case gcHide:
      SetVisible(false);
      return true;
    case gcShow:
      SetVisible(true);
      return true;
    case gcToPoint:
      MoveToPoint(i(0), i(1));
      return true;
    case gcFill:
      FillAt(NumberedColor(i(0)));
      return true;
    case gcFillRgb:
      // The components are tested before FillAt is called, so a bad one raises its error with the
      // drawing untouched.
      FillAt(TestedColor(i(0), i(1), i(2)));
      return true;
    case gcColor:
      // Only the stored colour changes; the canvas pen takes it over at the next line or circle.
      FPenColor = NumberedColor(i(0));
      return true;
    case gcColorRgb:
      FPenColor = TestedColor(i(0), i(1), i(2));
      return true;
    case gcCircle:
      Circle(i(0));
      return true;
    default:
      return false;
  }
}

// Passes the arguments on by position, so the cases must match the order in which each command
// declares them. An unknown code does nothing.
void TGraphRobot::CanvasCommand(const TProcedure& command) {
  const auto i = [&](int n) { return IntArg(command, n); };
  switch (command.Code) {
    case ccMoveTo:
      MoveTo(i(0), i(1));
      break;
    case ccLineTo:
      LineTo(i(0), i(1));
      break;
    case ccLine:
      Line(i(0), i(1), i(2), i(3));
      break;
    case ccRectangle:
      Rectangle(i(0), i(1), i(2), i(3));
      break;
    case ccEllipse:
      Ellipse(i(0), i(1), i(2), i(3));
      break;
    case ccArc:
      // The four corner values are integers, but the two angles at positions 4 and 5 are stored as
      // reals and must be read that way.
      Arc(i(0), i(1), i(2), i(3), RealArg(command, 4), RealArg(command, 5));
      break;
    case ccPen:
      Pen(i(0), i(1), i(2));
      break;
    case ccBrush:
      Brush(i(0), i(1));
      break;
    case ccFont:
      Font(TextArg(command, 0), i(1), i(2));
      break;
    case ccTextColor:
      TextColor(i(0));
      break;
    case ccTextAngle:
      TextAngle(i(0));
      break;
    case ccTextOut:
      TextOut(i(0), i(1), TextArg(command, 2));
      break;
    case ccPoint:
      Point(i(0), i(1));
      break;
    case ccFill:
      Fill(i(0), i(1));
      break;
    case ccFillTo:
      FillTo(i(0), i(1), i(2));
      break;
    default:
      break;
  }
}
