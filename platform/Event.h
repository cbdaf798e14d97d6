// Events that one thread signals and another waits for, standing in for the
// system's event objects.
//
// A manual-reset event stays signalled until it is reset; an auto-reset event
// is consumed by the wait that returns it. TEvent is a handle: copies refer
// to the same event, and an event lives as long as any handle to it. Events
// created with the same name in one process are one event.
#pragma once

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>

enum class TEventReset { Manual, Auto };

// A time-out that never expires.
inline constexpr std::chrono::milliseconds kInfiniteWait = std::chrono::milliseconds::max();

struct TEventState;

class TEvent {
 public:
  // An unnamed event, unsignalled unless told otherwise.
  explicit TEvent(TEventReset reset, bool signalled = false);

  // A named event. When an event of that name exists in this process the
  // handle refers to it, its reset kind and state stay as they are, and
  // AlreadyExisted() is true. An empty name makes an unnamed event.
  TEvent(const std::string& name, TEventReset reset, bool signalled = false);

  // Signals the event and wakes the threads waiting for it.
  void Set();

  // Makes the event unsignalled.
  void Reset();

  // Waits until the event is signalled or the time-out passes; true when it
  // was signalled (an auto-reset event is consumed).
  bool Wait(std::chrono::milliseconds timeout = kInfiniteWait);

  const std::string& Name() const;
  bool AlreadyExisted() const { return FAlreadyExisted; }

 private:
  friend std::optional<std::size_t> WaitForAny(std::span<TEvent* const> events,
                                               std::chrono::milliseconds timeout);

  std::shared_ptr<TEventState> FState;
  bool FAlreadyExisted = false;
};

// Waits until one of the events is signalled or the time-out passes. Gives
// the index of the first signalled event in the order given (earlier events
// take precedence) and consumes it when it is auto-reset; the others are left
// as they are. Gives no index on time-out; a zero time-out polls. The events
// must stay alive while the call waits.
std::optional<std::size_t> WaitForAny(std::span<TEvent* const> events,
                                      std::chrono::milliseconds timeout = kInfiniteWait);

inline std::optional<std::size_t> WaitForAny(std::initializer_list<TEvent*> events,
                                             std::chrono::milliseconds timeout = kInfiniteWait) {
  return WaitForAny(std::span<TEvent* const>(events.begin(), events.size()), timeout);
}
