// Times the hand-over of calls from a worker to the main thread through the
// headless main-thread queue: what every drawing step, sensor and console
// operation of a headless run pays once.
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/Thread.h"

int main() {
  constexpr int kCalls = 100000;
  TMainThreadQueue queue;
  TThread::SetMainThreadDispatcher(queue.Dispatcher());
  TEvent done(TEventReset::Manual);
  int counter = 0;
  std::thread worker([&] {
    for (int i = 0; i < kCalls; ++i) TThread::Synchronize([&] { ++counter; });
    done.Set();
  });
  const auto start = std::chrono::steady_clock::now();
  queue.RunUntil(done);
  const auto stop = std::chrono::steady_clock::now();
  worker.join();
  TThread::SetMainThreadDispatcher({});
  std::printf("%d synchronous calls: %.2f us per call\n", counter,
              std::chrono::duration<double, std::micro>(stop - start).count() / kCalls);
}
