#include "platform/Event.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

// One thread inside WaitForAny; each event it waits for lists it, so that
// Set wakes exactly the threads concerned.
struct TEventWaiter {
  std::condition_variable Wake;
};

struct TEventState {
  std::string Name;
  TEventReset Reset;
  bool Signalled;
  std::vector<TEventWaiter*> Waiters;
};

namespace {

// One mutex guards the state of every event and the table of names, so that
// a wait can look at several events at once without a lock order.
std::mutex& EventMutex() {
  static std::mutex mutex;
  return mutex;
}

// The named events of the process; entries of freed events are swept out
// when the next named event is created.
std::map<std::string, std::weak_ptr<TEventState>>& NamedEvents() {
  static std::map<std::string, std::weak_ptr<TEventState>> events;
  return events;
}

// The deadline of a time-out from now; none for an infinite one or one that
// the clock cannot represent.
std::optional<std::chrono::steady_clock::time_point> DeadlineOf(std::chrono::milliseconds timeout) {
  using std::chrono::steady_clock;
  const steady_clock::time_point now = steady_clock::now();
  if (timeout == kInfiniteWait || timeout > std::chrono::duration_cast<std::chrono::milliseconds>(
                                                steady_clock::time_point::max() - now)) {
    return std::nullopt;
  }
  return now + timeout;
}

}  // namespace

TEvent::TEvent(TEventReset reset, bool signalled)
    : FState(std::make_shared<TEventState>(TEventState{"", reset, signalled, {}})) {}

TEvent::TEvent(const std::string& name, TEventReset reset, bool signalled) {
  if (name.empty()) {
    FState = std::make_shared<TEventState>(TEventState{"", reset, signalled, {}});
    return;
  }
  std::lock_guard lock(EventMutex());
  auto& named = NamedEvents();
  std::erase_if(named, [](const auto& entry) { return entry.second.expired(); });
  if (const auto it = named.find(name); it != named.end()) {
    FState = it->second.lock();
    FAlreadyExisted = true;
    return;
  }
  FState = std::make_shared<TEventState>(TEventState{name, reset, signalled, {}});
  named.emplace(name, FState);
}

void TEvent::Set() {
  std::lock_guard lock(EventMutex());
  FState->Signalled = true;
  for (TEventWaiter* waiter : FState->Waiters) waiter->Wake.notify_one();
}

void TEvent::Reset() {
  std::lock_guard lock(EventMutex());
  FState->Signalled = false;
}

bool TEvent::Wait(std::chrono::milliseconds timeout) {
  TEvent* const self = this;
  return WaitForAny(std::span<TEvent* const>(&self, 1), timeout).has_value();
}

const std::string& TEvent::Name() const {
  return FState->Name;
}

std::optional<std::size_t> WaitForAny(std::span<TEvent* const> events,
                                      std::chrono::milliseconds timeout) {
  // The index of the first signalled event, consuming it when it is
  // auto-reset; called with the event mutex held.
  const auto takeSignalled = [events]() -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < events.size(); ++i) {
      TEventState& state = *events[i]->FState;
      if (!state.Signalled) continue;
      if (state.Reset == TEventReset::Auto) state.Signalled = false;
      return i;
    }
    return std::nullopt;
  };

  std::unique_lock lock(EventMutex());
  std::optional<std::size_t> result = takeSignalled();
  if (result || timeout <= std::chrono::milliseconds::zero()) return result;

  TEventWaiter waiter;
  for (TEvent* event : events) event->FState->Waiters.push_back(&waiter);
  const auto deadline = DeadlineOf(timeout);
  while (!result) {
    if (!deadline) {
      waiter.Wake.wait(lock);
    } else if (waiter.Wake.wait_until(lock, *deadline) == std::cv_status::timeout) {
      result = takeSignalled();
      break;
    }
    result = takeSignalled();
  }
  for (TEvent* event : events) std::erase(event->FState->Waiters, &waiter);
  return result;
}
