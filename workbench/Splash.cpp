#include "workbench/Splash.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "workbench/SplashPicture.h"
#include "workbench/WorkbenchStrings.h"

namespace {

// The bar's colours: navy on blue, and the strip's frame.
constexpr QColor kBarDone(0, 0, 128);
constexpr QColor kBarLeft(72, 118, 230);
constexpr QColor kBarFrame(16, 36, 96);
// How long showing the window may wait for the window system to map it.
constexpr int kExposeWaitMs = 300;

// The splash window that is shown, if any.
TSplashForm* ShownSplash = nullptr;

// a x b / c rounded to the nearest integer (a, b >= 0, c > 0).
int MulDivRounded(int a, int b, int c) {
  return (a * b * 2 + c) / (c * 2);
}

}  // namespace

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FPicture(SplashPicture(QSize(kClientWidth, kClientHeight))) {
  setObjectName("SplashForm");
  setWindowTitle(WQText(wtAppTitle));
  setFixedSize(kClientWidth, kClientHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  FTimer.setInterval(kTickMs);
  connect(&FTimer, &QTimer::timeout, this, [this] { TimerTick(); });
  FTimer.start();
  ShownSplash = this;
}

TSplashForm::~TSplashForm() {
  if (ShownSplash == this) ShownSplash = nullptr;
}

void TSplashForm::ShowNow() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  show();
  // The window system maps the window on its own time; until it has, a paint
  // would not reach the screen. No other window exists yet, so the events
  // processed here are the splash window's own.
  const QDeadlineTimer deadline(kExposeWaitMs);
  while (windowHandle() && !windowHandle()->isExposed() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  repaint();
}

void TSplashForm::SetProgress(int value) {
  FPosition = std::clamp(value, 0, 100);
  FCount = MulDivRounded(FPosition, kLastCount, 100);
  if (isVisible()) repaint(kStrip);
}

void TSplashForm::TimerTick() {
  if (FCount >= kLastCount) {
    FTimer.stop();
    if (ShownSplash == this) ShownSplash = nullptr;
    close();
    return;
  }
  ++FCount;
  FPosition = MulDivRounded(FCount, 100, kLastCount);
  update(kStrip);
}

int TSplashForm::FilledWidth(int position) {
  return MulDivRounded(std::clamp(position, 0, 100), kStrip.width() - 2, 100);
}

void TSplashForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, FPicture);
  painter.fillRect(kStrip, kBarFrame);
  const QRect bar = kStrip.adjusted(1, 1, -1, -1);
  painter.fillRect(bar, kBarLeft);
  painter.fillRect(QRect(bar.topLeft(), QSize(FilledWidth(FPosition), bar.height())), kBarDone);
}

void SetSplashProgress(int value) {
  if (ShownSplash) ShownSplash->SetProgress(value);
}
