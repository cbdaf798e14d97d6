// Worker threads and calls that a worker runs on the main thread.
//
// TThread wraps std::thread the way the execution thread expects: created
// suspended, started by Resume, its body the virtual Execute, a Terminated
// flag to ask it to stop, and Synchronize to run a step on the main thread
// while the worker waits. The main thread's side of Synchronize is a
// dispatcher that the host installs: a Qt host installs a blocking queued
// call into its event loop; a headless host runs a TMainThreadQueue.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/Event.h"

// A misuse of a thread object (waiting for a thread that cannot be waited
// for, a synchronous call without a dispatcher).
class EThreadError : public std::runtime_error {
 public:
  explicit EThreadError(const std::string& message) : std::runtime_error(message) {}
};

// Runs a call on the main thread and returns once it has finished there.
// The call never throws (Synchronize catches for it).
using TMainThreadDispatcher = std::function<void(const std::function<void()>& call)>;

class TThread {
 public:
  // Creates the thread suspended: Execute starts with Resume.
  TThread();

  // Asks a running thread to stop and waits until Execute has returned. A
  // derived class whose Execute uses its own members must do that in its own
  // destructor (call Terminate and WaitFor), before those members go.
  virtual ~TThread();

  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  // Starts Execute on a thread of its own; does nothing once started.
  void Resume();

  // Sets the Terminated flag, which Execute is expected to poll.
  void Terminate() { FTerminated = true; }
  bool Terminated() const { return FTerminated; }

  // When set (before Resume), the object deletes itself on its own thread
  // once Execute has returned; it must not be deleted or waited for then.
  void SetFreeOnTerminate(bool free) { FFreeOnTerminate = free; }
  bool FreeOnTerminate() const { return FFreeOnTerminate; }

  // Waits until Execute has returned. Raises EThreadError on the thread
  // itself, for a thread that frees itself and for one never started.
  void WaitFor();

  // A manual-reset event signalled once the thread has finished: after
  // Execute returned and, for a thread that frees itself, after its object
  // was deleted. The handle stays valid after that.
  TEvent Finished() const { return FFinished; }

  // The exception that escaped Execute, if any; read it after the thread
  // has finished.
  std::exception_ptr FatalException() const { return FFatalException; }

  // Runs call on the main thread and returns when it has run there; on the
  // main thread itself the call runs at once. An exception thrown by the
  // call is rethrown here. Raises EThreadError on another thread when no
  // dispatcher is installed.
  static void Synchronize(const std::function<void()>& call);

  // Installs how calls reach the main thread; an empty dispatcher removes
  // it. Install it before any thread synchronises.
  static void SetMainThreadDispatcher(TMainThreadDispatcher dispatcher);

  // True on the thread that started the program.
  static bool IsMainThread();

 protected:
  // The thread's body.
  virtual void Execute() = 0;

 private:
  // What the new thread runs: Execute, then the end of the thread.
  void Run();

  std::mutex FLock;      // guards the start: FThread and FStarted
  std::mutex FJoinLock;  // lets one thread at a time join
  std::thread FThread;
  bool FStarted = false;
  std::atomic<bool> FTerminated{false};
  std::atomic<bool> FFreeOnTerminate{false};
  TEvent FFinished{TEventReset::Manual};
  std::exception_ptr FFatalException;
};

// The main thread's side of Synchronize for a host without an event loop:
// other threads post calls, and the main thread runs them inside RunUntil.
//
// A run hands calls over one after another, often tens of thousands a second,
// so both sides spin for a few microseconds before they block: a call posted
// or finished within that time is taken without the cost of waking a
// sleeping thread.
class TMainThreadQueue {
 public:
  TMainThreadQueue() = default;
  TMainThreadQueue(const TMainThreadQueue&) = delete;
  TMainThreadQueue& operator=(const TMainThreadQueue&) = delete;

  // Queues a call for the thread that runs the queue; returns at once.
  void Post(std::function<void()> call);

  // Queues a call and waits until it has run; an exception it threw is
  // rethrown here. Not for the thread that runs the queue.
  void Send(const std::function<void()>& call);

  // Runs the queued calls on this thread until done is signalled; false
  // when the time-out passed first. Calls queued before done was seen are
  // run before it returns.
  bool RunUntil(TEvent& done, std::chrono::milliseconds timeout = kInfiniteWait);

  // Runs the calls queued so far and gives how many ran.
  std::size_t RunPending();

  // True while calls wait in the queue.
  bool HasCalls() const { return FQueued.load(std::memory_order_acquire) > 0; }

  // Called on the posting thread after each call is queued, so that a host
  // with an event loop of its own can wake it; set before calls arrive.
  void SetPostHook(std::function<void()> hook) { FPostHook = std::move(hook); }

  // A dispatcher that sends calls through this queue, for
  // TThread::SetMainThreadDispatcher. The queue must outlive its use.
  TMainThreadDispatcher Dispatcher();

 private:
  std::mutex FLock;  // guards FCalls
  std::deque<std::function<void()>> FCalls;
  std::atomic<std::size_t> FQueued{0};  // FCalls.size(), readable without the lock
  TEvent FPosted{TEventReset::Auto};
  std::function<void()> FPostHook;
};
