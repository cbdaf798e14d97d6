#include "zero/Factorize.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

#include "zero/Ecm.h"
#include "zero/Montgomery.h"

namespace {

using u64 = std::uint64_t;

// The primes below 256, used for trial division before the factor searches.
constexpr std::array<u64, 54> kSmallPrimes = {
    2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,
    67,  71,  73,  79,  83,  89,  97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151,
    157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251};
constexpr u64 kTrialBound = 256;

// From this size on the elliptic-curve method splits a number sooner than
// the rho method does.
constexpr u64 kCurvesFrom = u64{1} << 46;

// Bases that make the strong-probable-prime test exact for every n < 2^64.
constexpr std::array<u64, 7> kWitnesses = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};

// The strong-probable-prime test of the odd n > 1 to one witness.
bool PassesWitness(const TMontgomery& m, u64 witness) {
  const u64 n = m.Modulus();
  const u64 a = witness % n;
  if (a == 0) return true;
  u64 d = n - 1;
  const int twos = std::countr_zero(d);
  d >>= twos;
  const u64 minusOne = n - m.One();
  u64 x = m.Pow(m.ToForm(a), d);
  if (x == m.One() || x == minusOne) return true;
  for (int i = 1; i < twos; ++i) {
    x = m.Mul(x, x);
    if (x == minusOne) return true;
  }
  return false;
}

// A factor of the odd composite n other than 1 and n, found by Pollard's rho
// with Brent's cycle search: y runs ahead while x stays at the start of the
// round, and the differences x - y are multiplied in batches so that one gcd
// serves many steps. An unlucky polynomial is replaced by the next.
u64 FindFactorByRho(u64 n) {
  constexpr u64 kBatch = 128;
  const TMontgomery m(n);
  for (u64 addend = 1;; ++addend) {
    const auto step = [&](u64 value) { return m.SquarePlus(value, addend); };
    u64 y = m.One();
    u64 x = y;
    u64 saved = y;
    u64 product = m.One();
    u64 divisor = 1;
    for (u64 length = 1; divisor == 1; length *= 2) {
      x = y;
      for (u64 i = 0; i < length; ++i) y = step(y);
      for (u64 done = 0; done < length && divisor == 1; done += kBatch) {
        saved = y;
        const u64 count = std::min(kBatch, length - done);
        for (u64 i = 0; i < count; ++i) {
          y = step(y);
          product = m.Mul(product, m.Sub(x, y));
        }
        divisor = std::gcd(product, n);
      }
    }
    if (divisor == n) {
      // The batch overshot: walk it again one step at a time.
      do {
        saved = step(saved);
        divisor = std::gcd(m.Sub(x, saved), n);
      } while (divisor == 1);
    }
    if (divisor != n) return divisor;
  }
}

}  // namespace

bool IsPrime(u64 n) {
  if (n < 2) return false;
  for (const u64 p : kSmallPrimes) {
    if (n % p == 0) return n == p;
  }
  if (n < kTrialBound * kTrialBound) return true;
  const TMontgomery m(n);
  return std::all_of(kWitnesses.begin(), kWitnesses.end(),
                     [&](u64 witness) { return PassesWitness(m, witness); });
}

std::vector<TPrimeFactor> Factorize(u64 n) {
  if (n < 2) return {};
  std::vector<u64> primes;
  for (const u64 p : kSmallPrimes) {
    while (n % p == 0) {
      primes.push_back(p);
      n /= p;
    }
  }
  // What is left has no factor below the trial bound: split it until every
  // piece is prime.
  std::vector<u64> pending;
  if (n > 1) pending.push_back(n);
  while (!pending.empty()) {
    const u64 piece = pending.back();
    pending.pop_back();
    if (piece < kTrialBound * kTrialBound || IsPrime(piece)) {
      primes.push_back(piece);
    } else {
      const u64 factor = piece < kCurvesFrom ? FindFactorByRho(piece) : FindFactorByCurves(piece);
      pending.push_back(factor);
      pending.push_back(piece / factor);
    }
  }
  std::sort(primes.begin(), primes.end());
  std::vector<TPrimeFactor> factors;
  for (const u64 p : primes) {
    if (!factors.empty() && factors.back().Prime == p) {
      ++factors.back().Exponent;
    } else {
      factors.push_back({p, 1});
    }
  }
  return factors;
}
