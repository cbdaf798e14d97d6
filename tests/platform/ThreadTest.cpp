/*
 * Tests the life of a TThread and the ways a worker hands calls to the main thread. A thread is
 * created suspended, runs Execute after Resume and signals Finished at its end. Synchronize blocks
 * the worker until the main thread has run the call, so tests with workers that use it must keep
 * serving the queue with RunUntil. Results in plain variables are read only after the worker has
 * finished.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Thread.h"

namespace {

using namespace std::chrono_literals;

// A thread whose body is given as a function.
class TBodyThread : public TThread {
 public:
  explicit TBodyThread(std::function<void(TBodyThread&)> body) : FBody(std::move(body)) {}
  // The thread must have ended before FBody is destroyed, because Execute runs it. WaitFor throws
  // on a thread that never started, and an exception leaving a destructor would end the program,
  // hence the check of Started.
  ~TBodyThread() override {
    Terminate();
    if (Started) WaitFor();
  }
  // Tests start the thread through this method rather than Resume, so that the destructor knows it
  // has to wait.
  void Start() {
    Started = true;
    Resume();
  }
  bool Started = false;

 protected:
  void Execute() override { FBody(*this); }

 private:
  std::function<void(TBodyThread&)> FBody;
};

// Installs a headless queue as the main-thread dispatcher for one test.
class ThreadWithQueue : public testing::Test {
 protected:
  void SetUp() override { TThread::SetMainThreadDispatcher(FQueue.Dispatcher()); }
  // The dispatcher is shared by all threads and refers to this fixture's queue, so it is removed
  // before the queue goes away.
  void TearDown() override { TThread::SetMainThreadDispatcher(nullptr); }

  TMainThreadQueue FQueue;
};

TEST(Thread, StartsSuspendedAndRunsExecuteOnResume) {
  std::atomic<bool> ran{false};
  bool onMainThread = true;
  TBodyThread thread([&](TBodyThread&) {
    ran = true;
    onMainThread = TThread::IsMainThread();
  });
  // Gives a thread that wrongly started by itself some time to show it.
  EXPECT_FALSE(thread.Finished().Wait(10ms));
  EXPECT_FALSE(ran);
  thread.Start();
  thread.Resume();  // a second Resume changes nothing
  thread.WaitFor();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(onMainThread);
  EXPECT_TRUE(thread.Finished().Wait(0ms));
  EXPECT_TRUE(TThread::IsMainThread());
}

TEST(Thread, TerminateAsksExecuteToStop) {
  std::atomic<int> rounds{0};
  TBodyThread thread([&](TBodyThread& self) {
    while (!self.Terminated()) ++rounds, std::this_thread::yield();
  });
  thread.Start();
  while (rounds == 0) std::this_thread::yield();
  // The loop above has seen at least one round, so the request reaches a body that is already
  // running.
  thread.Terminate();
  thread.WaitFor();
  EXPECT_TRUE(thread.Terminated());
}

TEST(Thread, KeepsTheExceptionThatEscapedExecute) {
  TBodyThread thread([](TBodyThread&) { throw std::runtime_error("lost"); });
  thread.Start();
  thread.WaitFor();
  // WaitFor returns normally even though the body threw; the exception is only kept for whoever
  // asks.
  ASSERT_TRUE(thread.FatalException());
  EXPECT_THROW(std::rethrow_exception(thread.FatalException()), std::runtime_error);
}

TEST(Thread, WaitingThatCannotEndIsRefused) {
  TBodyThread unstarted([](TBodyThread&) {});
  EXPECT_THROW(unstarted.WaitFor(), EThreadError);

  std::string error;
  TBodyThread self([&](TBodyThread& me) {
    // Caught inside the body, since an exception that escaped would end up in FatalException
    // instead of in the text compared below.
    try {
      me.WaitFor();
    } catch (const EThreadError& e) {
      error = e.what();
    }
  });
  self.Start();
  self.WaitFor();
  EXPECT_EQ(error, "A thread cannot wait for itself");
}

TEST(Thread, FreeOnTerminateDeletesTheObjectBeforeFinishedIsSignalled) {
  std::atomic<bool> destroyed{false};
  // Sets a flag from its destructor, which runs on the thread itself.
  class TSelfFreeing : public TThread {
   public:
    explicit TSelfFreeing(std::atomic<bool>& destroyed) : FDestroyed(destroyed) {}
    ~TSelfFreeing() override { FDestroyed = true; }

   protected:
    void Execute() override {}

   private:
    std::atomic<bool>& FDestroyed;
  };
  auto* thread = new TSelfFreeing(destroyed);
  thread->SetFreeOnTerminate(true);
  EXPECT_THROW(thread->WaitFor(), EThreadError);
  // The event is copied before Resume, because the object may delete itself at any moment
  // afterwards and the pointer must not be used again.
  TEvent finished = thread->Finished();
  thread->Resume();
  finished.Wait();
  EXPECT_TRUE(destroyed);
}

TEST(Thread, SynchronizeOnTheMainThreadRunsAtOnce) {
  int calls = 0;
  // No dispatcher is installed in this test, so a call from the main thread has to run directly
  // and let its exception pass straight through.
  TThread::Synchronize([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_THROW(TThread::Synchronize([] { throw std::logic_error("here"); }), std::logic_error);
}

TEST(Thread, SynchronizeWithoutADispatcherIsRefused) {
  std::string error;
  TBodyThread thread([&](TBodyThread&) {
    try {
      TThread::Synchronize([] {});
    } catch (const EThreadError& e) {
      error = e.what();
    }
  });
  thread.Start();
  thread.WaitFor();
  EXPECT_EQ(error, "No main-thread dispatcher is installed");
}

TEST_F(ThreadWithQueue, SynchronizedCallsRunOnTheMainThreadInOrderWhileTheWorkerWaits) {
  std::vector<int> order;  // touched only on the main thread
  bool allOnMain = true;
  std::atomic<int> workerSaw{0};
  TBodyThread thread([&](TBodyThread&) {
    for (int i = 0; i < 100; ++i) {
      int seen = -1;
      // Capturing the loop's locals by reference works only because the worker stays blocked here
      // until the call is done.
      TThread::Synchronize([&] {
        allOnMain = allOnMain && TThread::IsMainThread();
        order.push_back(i);
        seen = i;
      });
      // The call has completed when Synchronize returns.
      if (seen == i) ++workerSaw;
    }
  });
  thread.Start();
  TEvent finished = thread.Finished();
  // Serves the worker's 100 calls on this thread and returns once the worker has signalled its
  // end.
  EXPECT_TRUE(FQueue.RunUntil(finished));
  thread.WaitFor();
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
  EXPECT_TRUE(allOnMain);
  EXPECT_EQ(workerSaw, 100);
}

// An exception type of the caller's own, to see that the type survives.
struct ECustom {
  int Code;
};

TEST_F(ThreadWithQueue, ExceptionsOfTheMainThreadCallAreRethrownInTheWorker) {
  std::string message;
  int code = 0;
  bool continued = false;
  TBodyThread thread([&](TBodyThread&) {
    try {
      TThread::Synchronize([] { throw std::runtime_error("on the main thread"); });
    } catch (const std::runtime_error& e) {
      message = e.what();
    }
    try {
      TThread::Synchronize([] { throw ECustom{42}; });
    } catch (const ECustom& e) {
      code = e.Code;
    }
    // Shows that two failed calls leave both the worker and the queue able to go on.
    TThread::Synchronize([&] { continued = true; });
  });
  thread.Start();
  TEvent finished = thread.Finished();
  EXPECT_TRUE(FQueue.RunUntil(finished));
  EXPECT_EQ(message, "on the main thread");
  EXPECT_EQ(code, 42);
  EXPECT_TRUE(continued);
}

TEST(MainThreadQueue, RunUntilGivesFalseWhenTheTimeOutPassesFirst) {
  TMainThreadQueue queue;
  // Manual reset keeps the event set once Set is called, so the later check with no waiting time
  // still finds it.
  TEvent never(TEventReset::Manual);
  int ran = 0;
  queue.Post([&] { ++ran; });
  EXPECT_FALSE(queue.RunUntil(never, 10ms));
  // The queued call is served even though the awaited event never came.
  EXPECT_EQ(ran, 1);
  never.Set();
  EXPECT_TRUE(queue.RunUntil(never, 0ms));
}

TEST(MainThreadQueue, RunUntilEndsAtItsTimeOutWhileCallsKeepArriving) {
  // Each call takes a millisecond, and the sender keeps a few queued until
  // it has posted them all, so the queue is never seen empty before then.
  constexpr int kCalls = 1000;
  TMainThreadQueue queue;
  TEvent never(TEventReset::Manual);
  std::atomic<int> served{0};
  std::thread sender([&] {
    for (int posted = 0; posted < kCalls;) {
      // At most four calls are waiting at a time, which keeps the queue filled without posting
      // everything at once.
      if (posted - served < 4) {
        queue.Post([&] {
          std::this_thread::sleep_for(1ms);
          ++served;
        });
        ++posted;
      }
    }
  });
  // All the calls together need at least a second, so a RunUntil that checked the time only on an
  // empty queue would serve every one and fail the next check.
  EXPECT_FALSE(queue.RunUntil(never, 20ms));
  EXPECT_LT(served, kCalls);
  while (served < kCalls) queue.RunPending();
  // The loop above has served every call, so the sender has nothing left to wait for and can be
  // joined.
  sender.join();
}

TEST(MainThreadQueue, APostedCallThatThrowsLeavesTheCallsBehindItQueued) {
  TMainThreadQueue queue;
  std::vector<int> ran;
  queue.Post([&] { ran.push_back(1); });
  queue.Post([] { throw std::runtime_error("posted"); });
  queue.Post([&] { ran.push_back(3); });
  EXPECT_THROW(queue.RunPending(), std::runtime_error);
  EXPECT_EQ(ran, std::vector<int>{1});
  // The call that threw is gone from the queue and is not repeated; only the third one is left to
  // run and be counted.
  EXPECT_EQ(queue.RunPending(), 1u);
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST(MainThreadQueue, SendWaitsForTheCallAndCarriesItsException) {
  TMainThreadQueue queue;
  TEvent done(TEventReset::Manual);
  std::atomic<int> value{0};
  bool threw = false;
  std::thread sender([&] {
    queue.Send([&] { value = 7; });
    const int seen = value;  // set before Send returned
    try {
      queue.Send([] { throw std::runtime_error("sent"); });
    } catch (const std::runtime_error&) {
      // True only if the first call had finished before Send returned and the second one's
      // exception came back to the sender.
      threw = seen == 7;
    }
    done.Set();
  });
  EXPECT_TRUE(queue.RunUntil(done));
  // The result in threw is read only after the join.
  sender.join();
  EXPECT_TRUE(threw);
}

}  // namespace
