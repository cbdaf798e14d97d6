// TCurForm: the tool cursor of the maze editor, a small picture of the
// current editing tool that follows the mouse pointer over the field.
//
// It is a child of the field's scroll box viewport, so it stays above the
// field on every window system, and it lets the mouse through, so that moves
// and clicks over it reach the field. It hides itself when the pointer has
// left the field (checked every 200 ms).
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

class TCurForm : public QWidget {
 public:
  // A cursor over the viewport that shows the field.
  TCurForm(QWidget* viewport, QWidget* field);

  // The scale whose cell size the picture takes; set before ShowTool.
  void SetScale(int scaleIndex) { FScale = scaleIndex; }
  int Scale() const { return FScale; }

  // Draws the picture of a tool code ("w", "x", "p", "b", "." or a Robot
  // direction "0".."7") at the cell size of the scale, framed in black with a
  // silver line inside.
  void ShowTool(char tool);
  const QImage& Picture() const { return FPicture; }

  // Shows the cursor 5 px right of and below a point of the field.
  void FollowPointer(QPoint fieldPoint);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Every 200 ms: hides the cursor once the pointer has left the field.
  void Timer1Timer();

  QWidget* FField;
  QImage FPicture;
  int FScale = 0;
  char FLastTool = 0;
  int FLastScale = -1;
  QTimer Timer1;
};
