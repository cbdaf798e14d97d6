#include "workbench/FieldView.h"

#include <QPaintEvent>
#include <QPainter>

#include "performers/FieldPicture.h"

TFieldPaintBox::TFieldPaintBox(TFieldPicture& picture, QWidget* parent)
    : QWidget(parent), FPicture(picture) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  TakeSize();
}

void TFieldPaintBox::SetRobot(bool robot) {
  FRobot = robot;
  FieldPaint();
}

void TFieldPaintBox::TakeSize() {
  const QSize size = FPicture.ViewSize(FRobot);
  if (this->size() != size) setFixedSize(size);
}

void TFieldPaintBox::FieldPaint() {
  TakeSize();
  update();
}

void TFieldPaintBox::PaintPartial(const TDirtyRect& dirty) {
  TakeSize();
  if (dirty.IsEmpty()) {
    update();
    return;
  }
  // A stretched copy may touch one view pixel more on each side. The areas
  // changed since the last paint are asked for as one rectangle around them
  // all: a drawing run changes thousands of small areas between two paints,
  // and a region of that many rectangles would cost more than the painting.
  const TViewCopy copy = FPicture.ViewCopy(FRobot, true, dirty);
  FPending |= copy.Target.adjusted(-1, -1, 1, 1);
  update(FPending);
}

void TFieldPaintBox::paintEvent(QPaintEvent* event) {
  FPending = QRect();
  QPainter painter(this);
  const QImage& image = FPicture.FieldPicture.Image();
  const TViewCopy whole = FPicture.ViewCopy(FRobot, false, {});
  if (whole.Source.size() == whole.Target.size()) {
    // 1:1: only the exposed part is copied; what lies beyond the picture
    // (a box not yet resized) stays the background.
    const QRect exposed = event->rect();
    painter.fillRect(exposed, palette().window());
    painter.drawImage(exposed.topLeft(), image, exposed & image.rect());
  } else {
    // Stretched without smoothing, so that every view pixel is a picture
    // pixel; the painter is clipped to the exposed region.
    painter.drawImage(whole.Target, image, whole.Source);
  }
}

TFieldScrollBox::TFieldScrollBox(TFieldPicture& picture, QWidget* parent)
    : QScrollArea(parent), FPicture(picture) {
  setFrameShape(QFrame::StyledPanel);
  setWidgetResizable(false);
}

void TFieldScrollBox::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  FPicture.FitArea = viewport()->size();
}
