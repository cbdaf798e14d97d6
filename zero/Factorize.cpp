#include "zero/Factorize.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// The primes below 256, used for trial division before the rho method.
constexpr std::array<u64, 54> kSmallPrimes = {
    2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,
    67,  71,  73,  79,  83,  89,  97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151,
    157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251};
constexpr u64 kTrialBound = 256;

// Bases that make the strong-probable-prime test exact for every n < 2^64.
constexpr std::array<u64, 7> kWitnesses = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};

// Arithmetic modulo an odd n > 1 in Montgomery form: a value x is held as
// x * 2^64 mod n, so that a product needs no division.
class TMontgomery {
 public:
  explicit TMontgomery(u64 n) : FN(n), FInverse(InverseOf(n)), FOne(ToForm(1)) {}

  u64 Modulus() const { return FN; }
  u64 One() const { return FOne; }

  // x (below n) in Montgomery form.
  u64 ToForm(u64 x) const { return static_cast<u64>((static_cast<u128>(x) << 64) % FN); }

  // The product of two values in Montgomery form.
  u64 Mul(u64 a, u64 b) const { return Reduce(static_cast<u128>(a) * b); }

  // (x * x + c) * 2^-64 mod n for x below n: a step of the rho method,
  // where adding c before the reduction saves a separate addition.
  u64 SquarePlus(u64 x, u64 c) const { return Reduce(static_cast<u128>(x) * x + c); }

  // a - b mod n for a, b below n.
  u64 Sub(u64 a, u64 b) const { return a >= b ? a - b : a + (FN - b); }

  // base^exponent for a base in Montgomery form.
  u64 Pow(u64 base, u64 exponent) const {
    u64 result = FOne;
    while (exponent != 0) {
      if (exponent & 1) result = Mul(result, base);
      base = Mul(base, base);
      exponent >>= 1;
    }
    return result;
  }

 private:
  // n^-1 mod 2^64 by Newton's iteration; each step doubles the correct bits
  // (an odd n is its own inverse modulo 8).
  static u64 InverseOf(u64 n) {
    u64 inverse = n;
    for (int i = 0; i < 5; ++i) inverse *= 2 - n * inverse;
    return inverse;
  }

  // t * 2^-64 mod n for t < n * 2^64. m is chosen so that the low words of
  // t and m * n agree; the difference of the high words is then exact.
  u64 Reduce(u128 t) const {
    const u64 m = static_cast<u64>(t) * FInverse;
    const u64 mnHigh = static_cast<u64>((static_cast<u128>(m) * FN) >> 64);
    const u64 tHigh = static_cast<u64>(t >> 64);
    return tHigh >= mnHigh ? tHigh - mnHigh : tHigh - mnHigh + FN;
  }

  u64 FN;
  u64 FInverse;
  u64 FOne;
};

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

// One walk of Pollard's rho with Brent's cycle search: Y runs ahead, X is
// the value at the start of the round, Saved the value at the start of the
// current batch, Product the differences X - Y multiplied together.
struct TWalk {
  u64 Addend;
  u64 Y;
  u64 X;
  u64 Saved;
  u64 Product;
};

// Steps the walk's value through its polynomial.
inline u64 Advance(const TMontgomery& m, const TWalk& walk, u64 value) {
  return m.SquarePlus(value, walk.Addend);
}

// Walks the last batch again one step at a time to find the step whose
// difference shares a factor with n; n when no single step does.
u64 Backtrack(const TMontgomery& m, TWalk& walk) {
  u64 divisor = 1;
  do {
    walk.Saved = Advance(m, walk, walk.Saved);
    divisor = std::gcd(m.Sub(walk.X, walk.Saved), m.Modulus());
  } while (divisor == 1);
  return divisor;
}

// Takes one step of the walk, multiplying its difference into the product.
inline void StepAndMultiply(const TMontgomery& m, TWalk& walk) {
  walk.Y = Advance(m, walk, walk.Y);
  walk.Product = m.Mul(walk.Product, m.Sub(walk.X, walk.Y));
}

// Checks the walk's product after a batch: a factor of n when one is found,
// 1 when none is yet, 0 when the walk closed its cycle modulo every factor
// at once and cannot find one.
u64 CheckWalk(const TMontgomery& m, TWalk& walk) {
  u64 divisor = std::gcd(walk.Product, m.Modulus());
  if (divisor == m.Modulus()) divisor = Backtrack(m, walk);
  return divisor == m.Modulus() ? 0 : divisor;
}

// Runs two walks side by side until one of them finds a factor of n; their
// steps do not depend on each other, so the processor overlaps them, and
// the first of two walks arrives sooner than a single one. Differences are
// multiplied in batches so that one gcd serves many steps. Gives 0 when a
// walk fails.
u64 RunWalks(const TMontgomery& m, u64 firstAddend) {
  constexpr u64 kBatch = 128;
  TWalk a{firstAddend, m.One(), m.One(), m.One(), m.One()};
  TWalk b{firstAddend + 1, m.One(), m.One(), m.One(), m.One()};
  for (u64 length = 1;; length *= 2) {
    a.X = a.Y;
    b.X = b.Y;
    for (u64 i = 0; i < length; ++i) {
      a.Y = Advance(m, a, a.Y);
      b.Y = Advance(m, b, b.Y);
    }
    for (u64 done = 0; done < length; done += kBatch) {
      a.Saved = a.Y;
      b.Saved = b.Y;
      const u64 count = std::min(kBatch, length - done);
      for (u64 i = 0; i < count; ++i) {
        StepAndMultiply(m, a);
        StepAndMultiply(m, b);
      }
      for (TWalk* walk : {&a, &b}) {
        const u64 divisor = CheckWalk(m, *walk);
        if (divisor != 1) return divisor;
      }
    }
  }
}

// A factor of the odd composite n other than 1 and n; an unlucky pair of
// polynomials is replaced by the next pair.
u64 FindFactor(u64 n) {
  const TMontgomery m(n);
  for (u64 addend = 1;; addend += 2) {
    const u64 divisor = RunWalks(m, addend);
    if (divisor != 0) return divisor;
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
      const u64 factor = FindFactor(piece);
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
