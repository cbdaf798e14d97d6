// The field view: the paint box `Field` that shows the field picture inside
// the scroll box `ScrollBox1`, 1:1 or stretched by the scale.
//
// The Robot's field is composed at the cell size of the scale and copied
// 1:1; the Drawer's and the Turtle's drawing surface is stretched by the
// scale. A performer's repaint request names the changed area of the
// picture; the view turns it into its own coordinates and asks Qt to repaint
// just that, and the paint handler copies the exposed part of the picture.
#pragma once

#include <QScrollArea>
#include <QWidget>

#include "performers/GenRobot.h"

class TFieldPicture;

class TFieldPaintBox : public QWidget {
 public:
  TFieldPaintBox(TFieldPicture& picture, QWidget* parent = nullptr);

  // Whether the picture is the Robot's field (copied 1:1 at every scale).
  void SetRobot(bool robot);
  bool Robot() const { return FRobot; }

  // Repaints the whole view, taking the picture's current size.
  void FieldPaint();
  // Repaints the part of the view that shows the changed area of the
  // picture; an empty area repaints the whole view.
  void PaintPartial(const TDirtyRect& dirty);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Gives the box the size of the picture at the scale.
  void TakeSize();

  TFieldPicture& FPicture;
  bool FRobot = false;
  QRect FPending;  // the view area asked to be repainted since the last paint
};

// The scroll box around the field view; its visible room is where a whole
// redraw with fit makes the Robot's field fit.
class TFieldScrollBox : public QScrollArea {
 public:
  TFieldScrollBox(TFieldPicture& picture, QWidget* parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  TFieldPicture& FPicture;
};
