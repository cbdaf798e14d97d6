#include "workbench/MainThreadBridge.h"

#include <QCoreApplication>
#include <QEvent>
#include <chrono>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;

// The event that asks for a slice.
const QEvent::Type kSliceEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// How long a slice may run calls before the event loop gets its turn: short
// enough for the window to repaint smoothly and answer a key at once.
constexpr std::chrono::milliseconds kSliceTime{8};

// How long a slice waits for the next call before it ends: a little longer
// than a run takes between two calls of a drawing loop.
constexpr std::chrono::microseconds kFollowTime{50};

}  // namespace

TMainThreadBridge::TMainThreadBridge() {
  FQueue.SetPostHook([this] { Wake(); });
  TThread::SetMainThreadDispatcher(FQueue.Dispatcher());
}

TMainThreadBridge::~TMainThreadBridge() {
  TThread::SetMainThreadDispatcher({});
}

void TMainThreadBridge::Wake() {
  if (FWakePending.exchange(true, std::memory_order_acq_rel)) return;
  QCoreApplication::postEvent(this, new QEvent(kSliceEvent), Qt::LowEventPriority);
}

bool TMainThreadBridge::event(QEvent* event) {
  if (event->type() != kSliceEvent) return QObject::event(event);
  FWakePending.store(false, std::memory_order_release);
  // A slice in progress, waiting in a nested loop, goes on by itself.
  if (!FRunning) RunSlice();
  return true;
}

void TMainThreadBridge::RunSlice() {
  FRunning = true;
  const TClock::time_point end = TClock::now() + kSliceTime;
  for (;;) {
    FQueue.RunPending();
    if (TClock::now() >= end) break;
    const TClock::time_point follow = TClock::now() + kFollowTime;
    while (!FQueue.HasCalls() && TClock::now() < follow) std::this_thread::yield();
    if (!FQueue.HasCalls()) break;
  }
  FRunning = false;
  if (FQueue.HasCalls()) Wake();
}
