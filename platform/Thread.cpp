#include "platform/Thread.h"

#include <memory>
#include <utility>

#include "platform/StrTable.h"

namespace {

constexpr TStrId kNoDispatcher = 10400;
constexpr TStrId kWaitForSelf = 10401;
constexpr TStrId kWaitForSelfFreeing = 10402;
constexpr TStrId kWaitForUnstarted = 10403;

const TStringTableSegment kThreadStrings{
    {kNoDispatcher, "No main-thread dispatcher is installed"},
    {kWaitForSelf, "A thread cannot wait for itself"},
    {kWaitForSelfFreeing, "Cannot wait for a thread that frees itself"},
    {kWaitForUnstarted, "Cannot wait for a thread that was not started"},
};

// Static initialisation runs on the thread that starts the program.
const std::thread::id kMainThreadId = std::this_thread::get_id();

std::mutex& DispatcherLock() {
  static std::mutex lock;
  return lock;
}

// The installed dispatcher; shared so that a call in progress keeps the one
// it started with when the host replaces it.
std::shared_ptr<const TMainThreadDispatcher>& InstalledDispatcher() {
  static std::shared_ptr<const TMainThreadDispatcher> dispatcher;
  return dispatcher;
}

}  // namespace

TThread::TThread() = default;

TThread::~TThread() {
  std::lock_guard lock(FJoinLock);
  if (FThread.joinable()) {
    FTerminated = true;
    FThread.join();
  }
}

void TThread::Resume() {
  std::lock_guard lock(FLock);
  if (FStarted) return;
  FThread = std::thread([this] { Run(); });
  FStarted = true;
}

void TThread::Run() {
  try {
    Execute();
  } catch (...) {
    FFatalException = std::current_exception();
  }
  TEvent finished = FFinished;
  if (FFreeOnTerminate) {
    {
      // Resume may still be storing the std::thread that runs this.
      std::lock_guard lock(FLock);
      FThread.detach();
    }
    delete this;
  }
  finished.Set();
}

void TThread::WaitFor() {
  if (FFreeOnTerminate) throw EThreadError(LoadResString(kWaitForSelfFreeing));
  {
    std::lock_guard lock(FLock);
    if (!FStarted) throw EThreadError(LoadResString(kWaitForUnstarted));
    if (FThread.get_id() == std::this_thread::get_id()) {
      throw EThreadError(LoadResString(kWaitForSelf));
    }
  }
  // Joined under a lock of its own, so that the thread may still look at
  // the object (and be refused) while another thread waits for it.
  std::lock_guard lock(FJoinLock);
  if (FThread.joinable()) FThread.join();
}

void TThread::Synchronize(const std::function<void()>& call) {
  if (IsMainThread()) {
    call();
    return;
  }
  std::shared_ptr<const TMainThreadDispatcher> dispatcher;
  {
    std::lock_guard lock(DispatcherLock());
    dispatcher = InstalledDispatcher();
  }
  if (!dispatcher) throw EThreadError(LoadResString(kNoDispatcher));
  std::exception_ptr failure;
  (*dispatcher)([&] {
    try {
      call();
    } catch (...) {
      failure = std::current_exception();
    }
  });
  if (failure) std::rethrow_exception(failure);
}

void TThread::SetMainThreadDispatcher(TMainThreadDispatcher dispatcher) {
  std::shared_ptr<const TMainThreadDispatcher> installed;
  if (dispatcher) installed = std::make_shared<const TMainThreadDispatcher>(std::move(dispatcher));
  std::lock_guard lock(DispatcherLock());
  InstalledDispatcher() = std::move(installed);
}

bool TThread::IsMainThread() {
  return std::this_thread::get_id() == kMainThreadId;
}

namespace {

// How long a side of the queue spins before it blocks; a little longer than a
// typical call on the main thread takes.
constexpr std::chrono::microseconds kSpinTime{50};

// Polls the condition until it holds (true) or the spin time has passed.
template <typename TCondition>
bool SpinUntil(TCondition condition) {
  const auto deadline = std::chrono::steady_clock::now() + kSpinTime;
  for (;;) {
    for (int i = 0; i < 64; ++i)
      if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::yield();
  }
}

}  // namespace

void TMainThreadQueue::Post(std::function<void()> call) {
  {
    std::lock_guard lock(FLock);
    FCalls.push_back(std::move(call));
    FQueued.store(FCalls.size(), std::memory_order_release);
  }
  FPosted.Set();
  if (FPostHook) FPostHook();
}

void TMainThreadQueue::Send(const std::function<void()>& call) {
  TEvent done(TEventReset::Manual);
  std::atomic<bool> finished{false};
  std::exception_ptr failure;
  Post([&call, &failure, &finished, done]() mutable {
    try {
      call();
    } catch (...) {
      failure = std::current_exception();
    }
    finished.store(true, std::memory_order_release);
    done.Set();
  });
  SpinUntil([&] { return finished.load(std::memory_order_acquire); });
  // The event is set last, so waiting for it (at once when the spin saw the
  // flag) also makes sure the call has let go of this frame's locals.
  done.Wait();
  if (failure) std::rethrow_exception(failure);
}

bool TMainThreadQueue::RunUntil(TEvent& done, std::chrono::milliseconds timeout) {
  using std::chrono::steady_clock;
  const steady_clock::time_point start = steady_clock::now();
  for (;;) {
    RunPending();
    std::chrono::milliseconds remaining = timeout;
    if (timeout != kInfiniteWait) {
      const auto elapsed =
          std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - start);
      remaining = elapsed >= timeout ? std::chrono::milliseconds::zero() : timeout - elapsed;
      // Calls that keep arriving do not hold the time-out off.
      if (remaining == std::chrono::milliseconds::zero()) return done.Wait(remaining);
    }
    if (SpinUntil([this] { return FQueued.load(std::memory_order_acquire) > 0; })) continue;
    // A new call takes precedence over the end, so that none is left behind.
    const std::optional<std::size_t> signalled = WaitForAny({&FPosted, &done}, remaining);
    if (!signalled) return false;
    if (*signalled == 1) return true;
  }
}

std::size_t TMainThreadQueue::RunPending() {
  // One call at a time, so that when a posted call throws, the calls behind
  // it stay queued for the next round; calls posted meanwhile wait for it.
  std::size_t count;
  {
    std::lock_guard lock(FLock);
    count = FCalls.size();
  }
  for (std::size_t i = 0; i < count; ++i) {
    std::function<void()> call;
    {
      std::lock_guard lock(FLock);
      call = std::move(FCalls.front());
      FCalls.pop_front();
      FQueued.store(FCalls.size(), std::memory_order_release);
    }
    call();
  }
  return count;
}

TMainThreadDispatcher TMainThreadQueue::Dispatcher() {
  return [this](const std::function<void()>& call) { Send(call); };
}
