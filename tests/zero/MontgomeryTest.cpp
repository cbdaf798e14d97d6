/*
 * Checks TMontgomery against plain 128-bit arithmetic: random residues of each modulus go through
 * ToForm, are combined in that form and are compared after FromForm.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>

#include "zero/Montgomery.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

TEST(Montgomery, ProductsAndInversesMatchPlainArithmetic) {
  std::mt19937_64 generator(99);
  // Every modulus is odd; "| 1" makes the random ones so.
  const u64 moduli[] = {3,
                        257 * 263,
                        4611686014132420609ull,
                        9223372036854775783ull,
                        18446744073709551557ull,
                        18446744073709551615ull,
                        generator() | 1,
                        (generator() >> 20) | 1};
  for (const u64 n : moduli) {
    const TMontgomery m(n);
    for (int i = 0; i < 200; ++i) {
      const u64 a = generator() % n;
      const u64 b = generator() % n;
      const u64 fa = m.ToForm(a);
      const u64 fb = m.ToForm(b);
      ASSERT_EQ(m.FromForm(fa), a);
      ASSERT_EQ(m.FromForm(m.Mul(fa, fb)), static_cast<u64>(static_cast<u128>(a) * b % n)) << n;
      ASSERT_EQ(m.FromForm(m.Add(fa, fb)), static_cast<u64>((static_cast<u128>(a) + b) % n));
      // Adding n first keeps the unsigned difference from wrapping: for n = 3, a = 1, b = 2 it
      // gives 2.
      ASSERT_EQ(m.FromForm(m.Sub(fa, fb)), static_cast<u64>((static_cast<u128>(a) + n - b) % n));
      u64 divisor = 0;
      const u64 inverse = m.Invert(fa, divisor);
      ASSERT_EQ(divisor, std::gcd(a, n)) << a << " mod " << n;
      if (divisor == 1) {
        ASSERT_EQ(m.Mul(fa, inverse), m.One()) << a << " mod " << n;
      } else {
        // Without an inverse the result must be 0; a = 0 lands here too, as gcd(0, n) is n.
        ASSERT_EQ(inverse, 0u);
      }
    }
  }
}

}  // namespace
