/*
 * Draws a tool's cell picture once into an image, then just moves the widget that shows it.
 * ShowTool rebuilds the image, FollowPointer places and reveals it, and each showing starts a
 * timer that hides it again. A new scale has no effect until the next ShowTool.
 */
#include "workbench/CurSpec.h"

#include <QCursor>
#include <QPainter>

#include "performers/CellPictures.h"

namespace {

constexpr int kCheckInterval = 200;  // ms between looks at the pointer
constexpr int kOffset = 5;           // the cursor's distance from the pointer

}  // namespace

TCurForm::TCurForm(QWidget* viewport, QWidget* field) : QWidget(viewport), FField(field) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  Timer1.setInterval(kCheckInterval);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  hide();
}

void TCurForm::ShowTool(char tool) {
  // The starting values 0 and -1 match no real tool and scale, so the first call draws.
  if (tool == FLastTool && FScale == FLastScale) return;
  FLastTool = tool;
  FLastScale = FScale;
  const TCellPictures& pictures = CellPicturesAt(FScale);
  const int size = pictures.CellSize();
  TBitmap picture(size, size);
  TCanvas& canvas = picture.Canvas();
  switch (tool) {
    case 'w':
      canvas.Draw(0, 0, pictures.Wall(0));
      break;
    case 'x':
      canvas.Draw(0, 0, pictures.Target());
      break;
    case 'p':
      canvas.Draw(0, 0, pictures.Painted());
      break;
    case 'b':
      canvas.Draw(0, 0, pictures.Base());
      break;
    default:
      canvas.Draw(0, 0, pictures.Empty());
      // All eight directions share the picture Robot(0), laid over the empty cell.
      if (tool >= '0' && tool <= '7') canvas.Draw(0, 0, pictures.Robot(0));
      break;
  }
  FPicture = picture.Image();
  QPainter painter(&FPicture);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(Qt::black);
  // A one-pixel outline reaches x + width, so at size 20 this covers pixels 0 to 19 and the inner
  // one 1 to 18.
  painter.drawRect(0, 0, size - 1, size - 1);
  painter.setPen(QColor(0xC0, 0xC0, 0xC0));
  painter.drawRect(1, 1, size - 3, size - 3);
  resize(size, size);
  update();
}

void TCurForm::FollowPointer(QPoint fieldPoint) {
  move(parentWidget()->mapFromGlobal(FField->mapToGlobal(fieldPoint)) + QPoint(kOffset, kOffset));
  if (isHidden()) show();
  raise();
}

void TCurForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, FPicture);
}

void TCurForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Timer1.start();
}

void TCurForm::Timer1Timer() {
  // Hiding by other means leaves the timer running; the next tick ends it here.
  if (!isVisible()) {
    Timer1.stop();
    return;
  }
  if (!FField->rect().contains(FField->mapFromGlobal(QCursor::pos()))) {
    Timer1.stop();
    hide();
  }
}
