/*
 * Pins the exact number sequence of TRandom, its ranges and its behaviour when threads share it.
 * Each draw first steps the 32-bit seed and then scales the new seed to the range, so equal seeds
 * and an equal number of draws give equal results. The expected values are fixed, and a change to
 * the step or the scaling breaks them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "platform/Random.h"

namespace {

TEST(Random, FollowsTheLinearCongruentialSequence) {
  TRandom generator(0);
  const std::uint32_t expected[] = {0, 3, 86, 20, 27, 67};
  for (const std::uint32_t value : expected) EXPECT_EQ(generator.Random(100), value);
  // This is the seed behind the last value: divided by 2^32 it is about 0.6717, which times 100
  // rounds down to 67.
  EXPECT_EQ(generator.Seed(), 0xABF18B42u);

  generator.SetSeed(12345);
  const std::uint32_t bytes[] = {98, 74, 20, 141, 162};
  for (const std::uint32_t value : bytes) EXPECT_EQ(generator.Random(256), value);

  generator.SetSeed(7);
  const double real = generator.RandomReal();
  // Exact comparison works because dividing a 32-bit integer by a power of two loses nothing in a
  // double.
  EXPECT_EQ(real, generator.Seed() / 4294967296.0);
}

TEST(Random, SameSeedSameSequenceAndAlwaysInRange) {
  TRandom a(2024);
  TRandom b(2024);
  const std::uint32_t ranges[] = {0, 1, 2, 7, 256, 1000000, 0x80000000u, 0xFFFFFFFFu};
  for (int round = 0; round < 500; ++round) {
    for (const std::uint32_t range : ranges) {
      const std::uint32_t value = a.Random(range);
      ASSERT_EQ(value, b.Random(range));
      if (range <= 1) {
        ASSERT_EQ(value, 0u);
      } else {
        ASSERT_LT(value, range);
      }
    }
    const double real = a.RandomReal();
    ASSERT_EQ(real, b.RandomReal());
    ASSERT_GE(real, 0.0);
    ASSERT_LT(real, 1.0);
  }
  // The seed that steps to the largest one gives the largest draws.
  a.SetSeed(0x4D60AE66u);
  EXPECT_LT(a.RandomReal(), 1.0);
  EXPECT_EQ(a.Seed(), 0xFFFFFFFFu);
  a.SetSeed(0x4D60AE66u);
  EXPECT_EQ(a.Random(0xFFFFFFFFu), 0xFFFFFFFEu);
}

TEST(Random, DrawsFromSeveralThreadsStepTheSeedOnceEach) {
  TRandom generator(0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) generator.Random(10);
    });
  }
  for (std::thread& t : threads) t.join();
  // The order in which the threads draw does not matter, but a lost update would leave fewer than
  // 4000 steps.
  EXPECT_EQ(generator.Seed(), 2232900704u);  // the seed 0 stepped 4000 times
}

TEST(Random, TheProgramSharesOneGenerator) {
  EXPECT_EQ(&TRandom::Global(), &TRandom::Global());
  TRandom::Global().Randomize();
  // The seed has to be read before the draw, which changes it.
  const std::uint32_t seed = TRandom::Global().Seed();
  TRandom copy(seed);
  EXPECT_EQ(TRandom::Global().Random(1000), copy.Random(1000));
}

}  // namespace
