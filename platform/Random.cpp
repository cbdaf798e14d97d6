/*
 * Derives integer and real draws from one atomic seed, which each draw advances by a
 * compare-and-swap, so threads sharing a generator do not lose steps.
 */
#include "platform/Random.h"

#include <chrono>

void TRandom::Randomize() {
  const auto ticks =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count() ^
                                 std::chrono::steady_clock::now().time_since_epoch().count());
  SetSeed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

std::uint32_t TRandom::Next() {
  std::uint32_t seed = FSeed.load(std::memory_order_relaxed);
  std::uint32_t next;
  do {
    // Recomputed on each pass, because a failed exchange reloads seed.
    next = seed * 0x08088405u + 1;
  } while (!FSeed.compare_exchange_weak(seed, next, std::memory_order_relaxed));
  return next;
}

std::uint32_t TRandom::Random(std::uint32_t range) {
  // A stepped seed of 0x80000000 with range 10 gives 5.
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(Next()) * range) >> 32);
}

double TRandom::RandomReal() {
  return Next() * (1.0 / 4294967296.0);
}

TRandom& TRandom::Global() {
  static TRandom generator;
  return generator;
}
