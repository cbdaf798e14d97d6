/*
 * Keeps a pending bit beside each event, so that a poll reads one atomic word instead of seven
 * events. CreateEvents renews both for a run; Signal and Reset then change them together.
 */
#include "execution/RunControl.h"

namespace {

TEventReset ResetOf(int event) {
  return event == reRun || event == reRunTo ? TEventReset::Manual : TEventReset::Auto;
}

std::array<TEvent, kRunEventCount> NewEvents() {
  return {TEvent(ResetOf(0)), TEvent(ResetOf(1)), TEvent(ResetOf(2)), TEvent(ResetOf(3)),
          TEvent(ResetOf(4)), TEvent(ResetOf(5)), TEvent(ResetOf(6))};
}

}  // namespace

TRunControl::TRunControl() : FEvents(NewEvents()) {}

void TRunControl::CreateEvents() {
  FEvents = NewEvents();
  FPending.store(0, std::memory_order_release);
  const TBreakpoints* current = Breakpoints();
  // After an empty list current is null, which matches no set, so all of them are freed.
  std::erase_if(FBreakpointSets, [current](const auto& set) { return set.get() != current; });
}

void TRunControl::SetBreakpoints(std::vector<int32_t> lines) {
  if (lines.empty()) {
    FBreakpoints.store(nullptr, std::memory_order_release);
    return;
  }
  // Earlier sets stay owned, as a reader may still hold one; growth of the vector moves the
  // pointers, not the sets.
  FBreakpointSets.push_back(std::make_unique<const TBreakpoints>(std::move(lines)));
  FBreakpoints.store(FBreakpointSets.back().get(), std::memory_order_release);
}

void TRunControl::Signal(TRunEvent event) {
  // The bit goes first, so a thread woken by the event already finds it set.
  FPending.fetch_or(BitOf(event), std::memory_order_acq_rel);
  FEvents[event].Set();
}

void TRunControl::Reset(TRunEvent event) {
  FEvents[event].Reset();
  FPending.fetch_and(~BitOf(event), std::memory_order_acq_rel);
}

void TRunControl::RequestStop() {
  StopRequested = true;
  Signal(reStop);
}

std::array<TEvent, kRunEventCount> TRunControl::Events() const {
  return FEvents;
}

TRunControl& SharedRunControl() {
  static TRunControl control;
  return control;
}
