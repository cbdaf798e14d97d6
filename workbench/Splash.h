// TSplashForm: the window shown while the workbench starts.
//
// A borderless window that stays on top, centred on the screen, 344 x 201
// pixels: the program's picture with a progress bar (294 x 5, navy on blue)
// in a 296 x 7 strip at (25, 157). A 100 ms timer counts from 0 to 30 and
// moves the bar with it; the tick that finds the count at 30 closes the
// window. The main window reports its progress as it is built, which sets
// the count too, so the splash closes about 0.6 s after the main window has
// reported 80 %, once the event loop runs.
#pragma once

#include <QImage>
#include <QRect>
#include <QTimer>
#include <QWidget>

class TSplashForm : public QWidget {
 public:
  static constexpr int kClientWidth = 344;
  static constexpr int kClientHeight = 201;
  static constexpr QRect kStrip{25, 157, 296, 7};  // the progress bar with its frame
  static constexpr int kTickMs = 100;
  static constexpr int kLastCount = 30;

  explicit TSplashForm(QWidget* parent = nullptr);
  ~TSplashForm() override;

  // Shows the window centred on the screen and paints it at once.
  void ShowNow();

  // Sets the bar to a value (0..100) and the count to value x 30 / 100,
  // rounded; repaints at once, as the event loop may not run yet.
  void SetProgress(int value);
  // One tick of the timer: closes the window when the count is at 30,
  // otherwise counts one on and sets the bar to count x 100 / 30, rounded.
  void TimerTick();

  int Position() const { return FPosition; }
  int Count() const { return FCount; }

  // The bar's filled width in pixels for a position (0..100).
  static int FilledWidth(int position);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage FPicture;
  QTimer FTimer;
  int FCount = 0;
  int FPosition = 0;
};

// Reports the start's progress (0..100) to the splash window when one is
// shown; nothing happens otherwise (the tests build windows without it).
void SetSplashProgress(int value);
