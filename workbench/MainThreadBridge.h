// The main thread's side of the execution thread's synchronous calls in the
// workbench.
//
// The calls wait in a queue, and the Qt event loop runs them in slices
// between its own events: a slice runs the calls that keep arriving for a
// few milliseconds and then gives the loop back, so that the window repaints
// and takes keys (Esc) however fast a run keeps calling. A call may run a
// nested event loop of its own (a console read, a message box); no other
// call can arrive meanwhile, since the one execution thread waits for it.
#pragma once

#include <QObject>
#include <atomic>

#include "platform/Thread.h"

class TMainThreadBridge : public QObject {
 public:
  // Installs the bridge as the dispatcher of TThread::Synchronize; make it on
  // the main thread, once, and keep it while runs may call.
  TMainThreadBridge();
  // Removes the dispatcher.
  ~TMainThreadBridge() override;

  TMainThreadBridge(const TMainThreadBridge&) = delete;
  TMainThreadBridge& operator=(const TMainThreadBridge&) = delete;

 protected:
  bool event(QEvent* event) override;

 private:
  // Asks the event loop for a slice, unless one is asked for already (any
  // thread).
  void Wake();
  // Runs the queued calls, and those that follow them closely, for one slice.
  void RunSlice();

  TMainThreadQueue FQueue;
  std::atomic<bool> FWakePending{false};
  bool FRunning = false;  // a slice is in progress (a nested loop may reach event)
};
