// The field picture: the one off-screen picture that every performer draws
// into and the field view shows, with its scale and the geometry of both kinds
// of field.
//
// For the Robot the picture is composed cell by cell from the cell pictures of
// the current scale (the field painter of TRobotField); for the Drawer and the
// Turtle it is a drawing surface of the configured size with the origin of
// program coordinates at (X0, Y0). The program has one (SharedFieldPicture); it
// is touched only on the main thread.
#pragma once

#include <QRect>
#include <QSize>

#include "performers/CellPictures.h"
#include "performers/FieldPainter.h"
#include "performers/GenRobot.h"
#include "platform/gui/Canvas.h"

// A scale as a fraction: view pixels = picture pixels x Num / Den.
struct TScaleRatio {
  int Num;
  int Den;
};

// The ratio of a scale index (0..5): 1/1, 3/4, 6/10, 1/2, 2/5, 1/3.
TScaleRatio ScaleRatioAt(int scaleIndex);

// v x Num / Den, rounded half away from zero.
int ScaleBy(int v, TScaleRatio ratio);

// One copy from the field picture onto the field view: the source rectangle
// of the picture, stretched onto the target rectangle of the view.
struct TViewCopy {
  QRect Source;
  QRect Target;
};

class TFieldPicture : public TFieldPainter {
 public:
  TFieldPicture();
  TFieldPicture(const TFieldPicture&) = delete;
  TFieldPicture& operator=(const TFieldPicture&) = delete;

  // The picture itself.
  TBitmap FieldPicture;
  // The scale of the field view, 0 (100 %) to 5 (33 %).
  int ScaleIndex = 0;
  // The graphic performers' surface: its size, and the pixel of the origin of
  // program coordinates (settings).
  int FieldWidth = 600;
  int FieldHeight = 600;
  int X0 = 200;
  int Y0 = 200;
  // The room the field view offers; a whole redraw with fit chooses the
  // largest scale whose Robot field fits it. 0 offers room for any field.
  QSize FitArea;

  // The cell size of the current scale.
  int CellSize() const { return CellSizeAt(ScaleIndex); }
  // The ratio of the current scale.
  TScaleRatio ScaleRatio() const { return ScaleRatioAt(ScaleIndex); }

  // The size of the Robot's field picture of cols x rows cells at a scale:
  // (cell x cols + 1) x (cell x rows + 1).
  static QSize RobotPictureSize(int cols, int rows, int scaleIndex);

  // Makes the picture the graphic performers' surface: FieldWidth x
  // FieldHeight, the part it gains white.
  void SizeForDrawing();

  // Clears the drawing surface: brush white and solid, pen black, solid, one
  // pixel wide, font "MS Sans Serif" of size 10 without style, and the whole
  // picture white. Gives the whole picture as the changed area.
  TDirtyRect ClearField();

  // A whole redraw of the Robot's field begins: with fit the scale is chosen
  // again, then the picture takes the size of the field at the scale and is
  // filled black.
  void BeginField(int cols, int rows, bool fit) override;

  // Draws cell (x, y): the picture of its kind (nothing but black for a
  // character that is no cell kind), then the Robot over it when robotDir is
  // 0..7.
  void PaintCell(int x, int y, char kind, int wallShape, int robotDir) override;

  // The columns and rows of the Robot's field as last begun.
  int Cols() const { return FCols; }
  int Rows() const { return FRows; }

  // The size of the field view: the Robot's field at the current scale, or
  // the drawing surface stretched by the scale.
  QSize ViewSize(bool robot) const;

  // What a repaint of the field view copies. A partial repaint with a changed
  // area copies that area (inclusive coordinates), stretched by the scale for
  // a drawing at a scale other than 100 %; otherwise the whole view.
  TViewCopy ViewCopy(bool robot, bool partial, const TDirtyRect& dirty) const;

 private:
  int FCols = 0;
  int FRows = 0;
};

// The program's one field picture, created on first use (on the main thread)
// and kept until the end.
TFieldPicture& SharedFieldPicture();
