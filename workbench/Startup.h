// The start of the workbench: the application and its look, Qt's own texts
// in Russian, the main thread's side of the runs, and the main window,
// opened maximised; then the event loop until the window closes.
#pragma once

#include <functional>

class TMainForm;

// What a caller may watch of the start (the start-up benchmark).
struct TStartHooks {
  // Called once, when the main window has been painted for the first time.
  std::function<void(TMainForm& form)> OnFirstPaint;
};

// Runs the workbench; answers the process's exit status.
int RunWorkbench(int argc, char** argv, const TStartHooks& hooks = {});
