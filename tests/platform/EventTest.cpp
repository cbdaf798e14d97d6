/*
 * Checks events within one thread, between threads and by name. A manual event stays signalled
 * until Reset, while an auto one is used up by the wait that it ends. WaitForAny returns the index
 * of the first signalled event in list order, or nullopt on timeout. Most waits use a zero
 * timeout, which merely asks for the state.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/Event.h"

namespace {

using namespace std::chrono_literals;

TEST(Event, ManualResetStaysSignalledAutoResetIsConsumed) {
  TEvent manual(TEventReset::Manual);
  TEvent automatic(TEventReset::Auto);
  EXPECT_FALSE(manual.Wait(0ms));
  EXPECT_FALSE(automatic.Wait(0ms));

  manual.Set();
  automatic.Set();
  EXPECT_TRUE(manual.Wait(0ms));
  EXPECT_TRUE(manual.Wait(0ms));
  EXPECT_TRUE(automatic.Wait(0ms));
  EXPECT_FALSE(automatic.Wait(0ms));

  manual.Reset();
  EXPECT_FALSE(manual.Wait(0ms));
  EXPECT_TRUE(TEvent(TEventReset::Auto, true).Wait(0ms));
}

TEST(Event, WaitForAnyGivesTheFirstSignalledInOrderAndConsumesOnlyThatOne) {
  TEvent run(TEventReset::Manual);
  TEvent step(TEventReset::Auto);
  TEvent stop(TEventReset::Auto);
  const auto wait = [&] { return WaitForAny({&run, &step, &stop}, 0ms); };

  EXPECT_EQ(wait(), std::nullopt);
  stop.Set();
  step.Set();
  // Index 1 wins by its place in the list, although stop was set first.
  EXPECT_EQ(wait(), 1u);  // step before stop; stop stays signalled
  EXPECT_EQ(wait(), 2u);
  EXPECT_EQ(wait(), std::nullopt);

  step.Set();
  run.Set();
  EXPECT_EQ(wait(), 0u);  // run, manual, is not consumed and hides step
  EXPECT_EQ(wait(), 0u);
  run.Reset();
  // The step set earlier was never consumed, so it shows as soon as run is reset.
  EXPECT_EQ(wait(), 1u);
}

TEST(Event, WaitForAnyTimesOutWhenNothingIsSignalled) {
  TEvent a(TEventReset::Manual);
  TEvent b(TEventReset::Auto);
  EXPECT_EQ(WaitForAny({&a, &b}, 10ms), std::nullopt);
  EXPECT_FALSE(b.Wait(5ms));
}

TEST(Event, WaitForAnyWakesWhenAnotherThreadSets) {
  TEvent a(TEventReset::Manual);
  TEvent b(TEventReset::Auto);
  std::optional<std::size_t> result;
  std::thread waiter([&] { result = WaitForAny({&a, &b}); });
  // The sleep only makes blocking likely; if the waiter starts late, b is still signalled and the
  // result is the same.
  std::this_thread::sleep_for(20ms);  // let it block first
  b.Set();
  waiter.join();
  EXPECT_EQ(result, 1u);
  EXPECT_FALSE(b.Wait(0ms));  // consumed by the waiter
}

TEST(Event, OneSetOfAnAutoResetEventReleasesOneWaiter) {
  TEvent event(TEventReset::Auto);
  std::atomic<int> released{0};
  std::thread first([&] { event.Wait(), ++released; });
  std::thread second([&] { event.Wait(), ++released; });
  event.Set();
  while (released == 0) std::this_thread::yield();
  // The second Set waits until one thread is through. Two Sets in a row could merge into one
  // signal, and the other thread would then never be joined.
  event.Set();
  first.join();
  second.join();
  EXPECT_EQ(released, 2);
  EXPECT_FALSE(event.Wait(0ms));  // each Set was consumed exactly once
}

TEST(Event, EventsOfOneNameAreOneEvent) {
  {
    TEvent created("Test.Named.Event", TEventReset::Auto);
    EXPECT_FALSE(created.AlreadyExisted());
    // Opening an existing name ignores the reset mode and initial state given here.
    TEvent opened("Test.Named.Event", TEventReset::Manual, true);
    EXPECT_TRUE(opened.AlreadyExisted());
    EXPECT_EQ(opened.Name(), "Test.Named.Event");
    EXPECT_FALSE(created.Wait(0ms));  // the opener's state did not apply
    opened.Set();
    EXPECT_TRUE(created.Wait(0ms));
    EXPECT_FALSE(opened.Wait(0ms));  // auto reset, as created

    // A copy refers to the same event, so a Set on it is seen through the original.
    TEvent copy = created;
    copy.Set();
    EXPECT_TRUE(created.Wait(0ms));
    EXPECT_FALSE(TEvent("", TEventReset::Manual).AlreadyExisted());
  }
  // The name went with its last holder at the end of the block, so this creates a new event.
  EXPECT_FALSE(TEvent("Test.Named.Event", TEventReset::Auto).AlreadyExisted());
}

}  // namespace
