// The GUI application that the canvas needs for text (the Drawer's and the
// Turtle's "TextOut"): robot-run makes one on the offscreen platform, unless
// the user chose a platform, before any program runs. Builds without Qt have
// no graphic performers and make none.
#pragma once

#include <memory>

class TGuiApplication {
 public:
  // Makes the application; argc and argv must outlive the object. Numbers
  // keep the C locale's decimal point.
  TGuiApplication(int& argc, char** argv);
  ~TGuiApplication();

  TGuiApplication(const TGuiApplication&) = delete;
  TGuiApplication& operator=(const TGuiApplication&) = delete;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
