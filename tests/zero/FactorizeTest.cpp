/*
 * Checks the primality test, the full factorisation and the search for a single factor on 64-bit
 * numbers. Small inputs are compared with plain trial division, and chosen large ones with known
 * answers. Random large numbers have no answer to compare with, so their factors are multiplied
 * back together and each is passed to IsPrime. Those checks therefore rely on IsPrime, which has
 * its own tests first. The random generators have fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "zero/Ecm.h"
#include "zero/Factorize.h"

namespace {

using u64 = std::uint64_t;

// Factorisation by plain trial division: the slow, obviously right answer.
std::vector<TPrimeFactor> TrialFactorize(u64 n) {
  std::vector<TPrimeFactor> factors;
  // Smaller primes are already divided out, so a d that divides n is prime. The bound shrinks with
  // n: 12 gives 2 twice and leaves 3, and the loop ends because 3 * 3 > 3. Callers stay at or
  // below 10^12, so d * d cannot overflow.
  for (u64 d = 2; d * d <= n; ++d) {
    if (n % d != 0) continue;
    factors.push_back({d, 0});
    while (n % d == 0) {
      n /= d;
      ++factors.back().Exponent;
    }
  }
  // What is left has no divisor up to its root, so it is a prime. For 0 and 1 nothing is left and
  // the list stays empty.
  if (n > 1) factors.push_back({n, 1});
  return factors;
}

// Checks that the factors are increasing primes whose product is n.
void ExpectFactorisationOf(u64 n, const std::vector<TPrimeFactor>& factors) {
  // Wider than 64 bits, so that a product too large by a multiple of 2^64 does not wrap round to
  // n.
  unsigned __int128 product = 1;
  // Starting at 1 rejects 0 and 1 as factors, and the strict comparison below rejects a prime
  // listed twice.
  u64 previous = 1;
  for (const TPrimeFactor& f : factors) {
    EXPECT_GT(f.Prime, previous) << n;
    EXPECT_TRUE(IsPrime(f.Prime)) << f.Prime << " in " << n;
    EXPECT_GE(f.Exponent, 1u);
    for (unsigned i = 0; i < f.Exponent; ++i) product *= f.Prime;
    previous = f.Prime;
  }
  EXPECT_TRUE(product == n) << n;
}

TEST(IsPrime, AgreesWithTrialDivisionBelowTwoHundredThousand) {
  for (u64 n = 0; n < 200000; ++n) {
    const auto factors = TrialFactorize(n);
    // The exponent matters: 9 gives the single entry 3 with exponent 2 and is not prime.
    const bool prime = factors.size() == 1 && factors[0].Exponent == 1 && n > 1;
    ASSERT_EQ(IsPrime(n), prime) << n;
  }
}

TEST(IsPrime, KnownLargePrimesAndPseudoprimes) {
  struct TCase {
    u64 N;
    bool Prime;
  };
  // The values near 2^64 need products wider than 64 bits in modular arithmetic, and the strong
  // pseudoprimes pass a Miller-Rabin test that uses only the small bases named beside them.
  const TCase cases[] = {
      {9223372036854775783ull, true},    // the largest prime below 2^63
      {18446744073709551557ull, true},   // the largest prime below 2^64
      {2305843009213693951ull, true},    // 2^61 - 1
      {4294967291ull, true},             // the largest prime below 2^32
      {9223372036854775807ull, false},   // 2^63 - 1 = 7^2 * 73 * 127 * 337 * 92737 * 649657
      {18446744073709551615ull, false},  // 2^64 - 1
      {3215031751ull, false},            // strong pseudoprime to the bases 2, 3, 5 and 7
      {3825123056546413051ull, false},   // strong pseudoprime to every base up to 23
      {4611686014132420609ull, false},   // (2^31 - 1)^2
      {1795265022ull, false},            // a witness itself
      {18446744030759878681ull, false},  // (2^32 - 5)^2
  };
  for (const TCase& c : cases) EXPECT_EQ(IsPrime(c.N), c.Prime) << c.N;
}

TEST(Factorize, HardAndBoundaryNumbers) {
  struct TCase {
    u64 N;
    std::vector<TPrimeFactor> Factors;
  };
  // The expected lists are in increasing order, and the comparison depends on it. Among them are 0
  // and 1 with no factors, powers of one prime, two primes only 18 apart, and the product of the
  // first fifteen primes.
  const std::vector<TCase> cases = {
      {0, {}},
      {1, {}},
      {2, {{2, 1}}},
      {65536, {{2, 16}}},
      {4611686018427387904ull, {{2, 62}}},
      {9223372036854775807ull, {{7, 2}, {73, 1}, {127, 1}, {337, 1}, {92737, 1}, {649657, 1}}},
      {9223372036854775783ull, {{9223372036854775783ull, 1}}},
      {4611685975477714963ull, {{2147483629, 1}, {2147483647, 1}}},
      {4611686014132420609ull, {{2147483647, 2}}},
      {18446744030759878681ull, {{4294967291ull, 2}}},
      {9223253290108583207ull, {{2097143, 3}}},
      {614889782588491410ull,
       {{2, 1},
        {3, 1},
        {5, 1},
        {7, 1},
        {11, 1},
        {13, 1},
        {17, 1},
        {19, 1},
        {23, 1},
        {29, 1},
        {31, 1},
        {37, 1},
        {41, 1},
        {43, 1},
        {47, 1}}},
      {18446744073709551615ull,
       {{3, 1}, {5, 1}, {17, 1}, {257, 1}, {641, 1}, {65537, 1}, {6700417, 1}}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Factorize(c.N), c.Factors) << c.N;
}

TEST(Factorize, AgreesWithTrialDivisionOnRandomNumbersBelowTenToTheTwelfth) {
  std::mt19937_64 generator(12345);
  // The upper limit keeps trial division to about a million divisors for each number.
  std::uniform_int_distribution<u64> below(2, 1000000000000ull);
  for (int i = 0; i < 300; ++i) {
    const u64 n = below(generator);
    ASSERT_EQ(Factorize(n), TrialFactorize(n)) << n;
  }
}

TEST(Factorize, SplitsRandomSixtyFourBitNumbersIntoPrimes) {
  std::mt19937_64 generator(54321);
  for (int i = 0; i < 2000; ++i) {
    // Trial division could need about 2^32 steps here, so only the properties of the result are
    // checked.
    const u64 n = generator();
    ExpectFactorisationOf(n, Factorize(n));
  }
  // Products of two random primes of about 31 bits, the slowest kind to split.
  std::uniform_int_distribution<u64> half(1ull << 30, 3037000499ull);
  // 3037000499 is the integer root of 2^63, so the products lie between about 2^60 and 2^63.
  // Setting the lowest bit makes the start odd, and steps of 2 then pass over even numbers.
  for (int i = 0; i < 50; ++i) {
    u64 p = half(generator) | 1;
    u64 q = half(generator) | 1;
    while (!IsPrime(p)) p += 2;
    while (!IsPrime(q)) q += 2;
    const auto factors = Factorize(p * q);
    ExpectFactorisationOf(p * q, factors);
    // Equal primes come back as one entry with exponent 2, not as two entries.
    EXPECT_EQ(factors.size(), p == q ? 1u : 2u);
  }
}

TEST(FindFactorByCurves, SplitsSemiprimesPrimePowersAndUnevenProducts) {
  std::mt19937_64 generator(2468);
  // Powers of a prime are included because they have no two different primes to separate.
  std::vector<u64> numbers = {
      4611686014132420609ull,         // (2^31 - 1)^2
      18446744030759878681ull,        // (2^32 - 5)^2
      9223253290108583207ull,         // 2097143^3
      257ull * 71777214294589669ull,  // a small and a large prime
      4611685975477714963ull,         // two 31-bit primes
  };
  // Products of two random primes from 23 to 32 bits each.
  for (int bits = 23; bits <= 32; ++bits) {
    // For 23 bits the range is 4194304 to 8388607. Ten pairs for each of the ten sizes add 100
    // numbers to the five above.
    std::uniform_int_distribution<u64> pick(u64{1} << (bits - 1), (u64{1} << bits) - 1);
    for (int i = 0; i < 10; ++i) {
      u64 p = pick(generator) | 1;
      u64 q = pick(generator) | 1;
      while (!IsPrime(p)) p += 2;
      while (!IsPrime(q)) q += 2;
      numbers.push_back(p * q);
    }
  }
  for (const u64 n : numbers) {
    // Any proper divisor will do, prime or not. The strict bounds rule out the trivial answers 1
    // and n, so every number in the list must be composite.
    const u64 factor = FindFactorByCurves(n);
    EXPECT_GT(factor, 1u) << n;
    EXPECT_LT(factor, n) << n;
    EXPECT_EQ(n % factor, 0u) << n;
  }
}

}  // namespace
