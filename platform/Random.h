// The run-time library's pseudo-random generator: a 32-bit linear
// congruential generator. Each draw first steps the seed,
// seed := seed * 0x08088405 + 1 (mod 2^32), and then scales it: a number
// below n is (seed * n) >> 32, a real is seed / 2^32. The same seed always
// gives the same sequence, which the language file's unscrambling relies on.
#pragma once

#include <atomic>
#include <cstdint>

class TRandom {
 public:
  explicit TRandom(std::uint32_t seed = 0) : FSeed(seed) {}

  TRandom(const TRandom&) = delete;
  TRandom& operator=(const TRandom&) = delete;

  std::uint32_t Seed() const { return FSeed.load(std::memory_order_relaxed); }
  void SetSeed(std::uint32_t seed) { FSeed.store(seed, std::memory_order_relaxed); }

  // Seeds the generator from the clock.
  void Randomize();

  // The next number from 0 to range - 1; 0 when range is 0.
  std::uint32_t Random(std::uint32_t range);

  // The next real number in [0, 1).
  double RandomReal();

  // The generator the whole program shares.
  static TRandom& Global();

 private:
  // Steps the seed and gives its new value; safe when threads draw at once.
  std::uint32_t Next();

  std::atomic<std::uint32_t> FSeed;
};
