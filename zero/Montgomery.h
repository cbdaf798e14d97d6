// Arithmetic modulo an odd 64-bit number in Montgomery form: a value x is
// held as x * 2^64 mod n, so that a product needs no division, only 128-bit
// multiplications. Used by the primality test and both factor searches.
#pragma once

#include <cstdint>

class TMontgomery {
 public:
  using u64 = std::uint64_t;
  using u128 = unsigned __int128;

  // The arithmetic modulo the odd n > 1.
  explicit TMontgomery(u64 n) : FN(n), FInverse(InverseModWord(n)), FOne(ToForm(1)) {}

  u64 Modulus() const { return FN; }
  u64 One() const { return FOne; }

  // x (below n) in Montgomery form, and back.
  u64 ToForm(u64 x) const { return static_cast<u64>((static_cast<u128>(x) << 64) % FN); }
  u64 FromForm(u64 x) const { return Reduce(x); }

  // The product of two values in Montgomery form.
  u64 Mul(u64 a, u64 b) const { return Reduce(static_cast<u128>(a) * b); }

  // (x * x + c) * 2^-64 mod n for x below n: a step of the rho method,
  // where adding c before the reduction saves a separate addition.
  u64 SquarePlus(u64 x, u64 c) const { return Reduce(static_cast<u128>(x) * x + c); }

  // a + b and a - b mod n for a, b below n.
  u64 Add(u64 a, u64 b) const { return a >= FN - b ? a - (FN - b) : a + b; }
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

  // The inverse of a (in Montgomery form) when gcd(a, n) = 1, in Montgomery
  // form; otherwise 0, with that gcd (a factor of n, or n itself) in divisor.
  u64 Invert(u64 a, u64& divisor) const {
    // Extended Euclid on the plain value. The coefficients are kept modulo
    // 2^64: the one returned is below n / 2 in size, so its signed reading
    // is exact even where an intermediate one would not fit.
    u64 r = FN;
    u64 nextR = FromForm(a);
    u64 t = 0;
    u64 nextT = 1;
    while (nextR != 0) {
      const u64 q = r / nextR;
      const u64 newT = t - q * nextT;
      t = nextT;
      nextT = newT;
      const u64 newR = r - q * nextR;
      r = nextR;
      nextR = newR;
    }
    divisor = r;
    if (r != 1) return 0;
    const auto value = static_cast<std::int64_t>(t);
    return ToForm(value < 0 ? static_cast<u64>(value) + FN : static_cast<u64>(value));
  }

 private:
  // n^-1 mod 2^64 by Newton's iteration; each step doubles the correct bits
  // (an odd n is its own inverse modulo 8).
  static u64 InverseModWord(u64 n) {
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
