// The start of the workbench: the application and its look, the check that
// no other copy runs, Qt's own texts in Russian, the splash window while the
// main thread's side of the runs and the main window are built, the window
// opened maximised (the first start shows the readme and the licence); then
// the event loop until the window closes.
#pragma once

#include <functional>

class TMainForm;

// What a caller may watch of the start (the start-up benchmark).
struct TStartHooks {
  // Called once, when the main window has been painted for the first time.
  std::function<void(TMainForm& form)> OnFirstPaint;
  // Called once, when the splash window has closed.
  std::function<void()> OnSplashClosed;
};

// Runs the workbench; answers the process's exit status.
int RunWorkbench(int argc, char** argv, const TStartHooks& hooks = {});
