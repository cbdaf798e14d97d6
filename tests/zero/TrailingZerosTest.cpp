#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "zero/TrailingZeros.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The counting as first described: factor k by trial division, then for each
// prime add n div p^i while p^i <= n. Usable where k is small and n * p fits.
std::int64_t ReferenceTrailingZeros(std::int64_t n, std::int64_t k) {
  std::int64_t rest = k;
  std::int64_t divisor = 2;
  std::int64_t answer = 0;
  bool first = true;
  while (rest > 1) {
    if (rest % divisor == 0) {
      std::int64_t exponent = 0;
      while (rest % divisor == 0) {
        rest /= divisor;
        ++exponent;
      }
      std::int64_t count = 0;
      for (std::int64_t power = divisor; power <= n; power *= divisor) count += n / power;
      if (first || count / exponent < answer) answer = count / exponent;
      first = false;
    }
    ++divisor;
    if (divisor * divisor > rest) divisor = rest;
  }
  return answer;
}

TEST(PrimeExponentInFactorial, NearTheEndOfTheRange) {
  struct TCase {
    std::int64_t N;
    std::uint64_t P;
    std::int64_t Count;
  };
  const TCase cases[] = {
      {kMax, 2, kMax - 63},  // n minus its binary digit sum
      {kMax, 9223372036854775783ull, 1},
      {kMax, 3037000493ull, 3037000507},  // p^2 just passes 2^63 - 1
      {kMax, 3, 4611686018427387883},
      {9223372036854775782, 9223372036854775783ull, 0},
      {1, 2, 0},
      {0, 2, 0},
      {-1, 2, 0},
      {std::numeric_limits<std::int64_t>::min(), 2, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(PrimeExponentInFactorial(c.N, c.P), c.Count) << c.N;
}

TEST(TrailingZeros, AgreesWithTrialDivisionCounting) {
  std::mt19937_64 generator(777);
  std::uniform_int_distribution<std::int64_t> smallK(-5, 200000);
  std::uniform_int_distribution<std::int64_t> anyN(-10, 40000000000000);
  std::uniform_int_distribution<std::int64_t> smallN(-10, 2000);
  for (int i = 0; i < 3000; ++i) {
    const std::int64_t k = smallK(generator);
    const std::int64_t n = i % 2 == 0 ? anyN(generator) : smallN(generator);
    ASSERT_EQ(TrailingZeros(n, k), ReferenceTrailingZeros(n, k)) << n << " " << k;
  }
}

}  // namespace
