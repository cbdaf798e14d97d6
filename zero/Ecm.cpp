#include "zero/Ecm.h"

#include <array>
#include <bit>
#include <numeric>
#include <vector>

#include "zero/Montgomery.h"

namespace {

using u64 = std::uint64_t;

// Stage one multiplies the point by every prime power up to kBound1; stage
// two looks for one more prime up to about kBound2, in steps of kStride:
// a prime q there is k * kStride +- j, with j below kStride / 2 and prime
// to kStride.
constexpr u64 kBound1 = 200;
constexpr u64 kStride = 210;
constexpr u64 kHalfStride = kStride / 2;
constexpr u64 kBound2 = 50 * kStride;
constexpr std::size_t kBabyCount = 24;  // the j below 105 prime to 2 * 3 * 5 * 7
constexpr std::size_t kGiantCount = kBound2 / kStride + 1;

// The fixed plan of both stages, made once.
struct TPlan {
  std::vector<u64> PrimePowers;          // the largest power of each prime up to kBound1
  std::array<u64, kBabyCount> Babies{};  // the j of stage two, increasing
  u64 FirstGiant = 0;                    // the least k of stage two
  std::size_t GiantCount = 0;
  // For each k from FirstGiant on, one bit per j with k * kStride +- j a
  // prime of stage two.
  std::array<std::uint32_t, kGiantCount> Pairs{};
};

const TPlan& Plan() {
  static const TPlan plan = [] {
    TPlan p;
    std::vector<bool> composite(kBound2 + kStride + 1);
    for (u64 i = 2; i * i < composite.size(); ++i) {
      if (composite[i]) continue;
      for (u64 j = i * i; j < composite.size(); j += i) composite[j] = true;
    }
    for (u64 q = 2; q <= kBound1; ++q) {
      if (composite[q]) continue;
      u64 power = q;
      while (power * q <= kBound1) power *= q;
      p.PrimePowers.push_back(power);
    }
    std::size_t babies = 0;
    for (u64 j = 1; j < kHalfStride; j += 2) {
      if (std::gcd(j, kStride) == 1) p.Babies[babies++] = j;
    }
    p.FirstGiant = (kBound1 + 1 + kHalfStride) / kStride;
    for (u64 q = kBound1 + 1; q <= kBound2; ++q) {
      if (composite[q]) continue;
      const u64 k = (q + kHalfStride) / kStride;
      const u64 j = q > k * kStride ? q - k * kStride : k * kStride - q;
      for (std::size_t b = 0; b < kBabyCount; ++b) {
        if (p.Babies[b] == j) p.Pairs[k - p.FirstGiant] |= std::uint32_t{1} << b;
      }
      p.GiantCount = k - p.FirstGiant + 1;
    }
    return p;
  }();
  return plan;
}

// A point of a Montgomery curve in X:Z coordinates (the y coordinate is not
// needed for multiples).
struct TPoint {
  u64 X;
  u64 Z;
};

// The curve B y^2 = x^3 + A x^2 + x modulo n, given by (A + 2) / 4.
class TCurve {
 public:
  TCurve(const TMontgomery& m, u64 a24) : FM(m), FA24(a24) {}

  // 2P.
  TPoint Double(TPoint p) const {
    const u64 sum = FM.Add(p.X, p.Z);
    const u64 difference = FM.Sub(p.X, p.Z);
    const u64 s = FM.Mul(sum, sum);
    const u64 d = FM.Mul(difference, difference);
    const u64 t = FM.Sub(s, d);
    return {FM.Mul(s, d), FM.Mul(t, FM.Add(d, FM.Mul(FA24, t)))};
  }

  // P + Q, given P - Q.
  TPoint Add(TPoint p, TPoint q, TPoint difference) const {
    const u64 u = FM.Mul(FM.Sub(p.X, p.Z), FM.Add(q.X, q.Z));
    const u64 v = FM.Mul(FM.Add(p.X, p.Z), FM.Sub(q.X, q.Z));
    const u64 sum = FM.Add(u, v);
    const u64 diff = FM.Sub(u, v);
    return {FM.Mul(difference.Z, FM.Mul(sum, sum)), FM.Mul(difference.X, FM.Mul(diff, diff))};
  }

  // kP and (k + 1)P for k >= 1 by the Montgomery ladder, which keeps the
  // two points one P apart so that every addition knows its difference.
  std::array<TPoint, 2> Multiply(TPoint p, u64 k) const {
    TPoint low = p;
    TPoint high = Double(p);
    for (int bit = std::bit_width(k) - 2; bit >= 0; --bit) {
      if ((k >> bit) & 1) {
        low = Add(high, low, p);
        high = Double(high);
      } else {
        high = Add(high, low, p);
        low = Double(low);
      }
    }
    return {low, high};
  }

 private:
  const TMontgomery& FM;
  u64 FA24;
};

// Replaces each value by its inverse with one inversion and three products
// per value (Montgomery's trick). Gives 1, or the gcd of the product of the
// values with n when they are not all invertible.
template <std::size_t N>
u64 InvertAll(const TMontgomery& m, std::array<u64, N>& values, std::size_t count) {
  std::array<u64, N> prefix;
  u64 product = m.One();
  for (std::size_t i = 0; i < count; ++i) {
    prefix[i] = product;
    product = m.Mul(product, values[i]);
  }
  u64 divisor = 1;
  u64 inverse = m.Invert(product, divisor);
  if (divisor != 1) return divisor;
  for (std::size_t i = count; i-- > 0;) {
    const u64 value = values[i];
    values[i] = m.Mul(inverse, prefix[i]);
    inverse = m.Mul(inverse, value);
  }
  return 1;
}

// Runs one curve, chosen by Suyama's parametrisation with sigma (its group
// order is a multiple of 12, which helps it to be smooth). Gives a divisor
// of n: a factor, or 1 or n when the curve found none.
u64 RunCurve(const TMontgomery& m, u64 sigma) {
  const TPlan& plan = Plan();
  const u64 n = m.Modulus();
  const u64 s = m.ToForm(sigma % n);
  const u64 u = m.Sub(m.Mul(s, s), m.ToForm(5 % n));
  const u64 v = m.Add(m.Add(s, s), m.Add(s, s));
  const u64 u3 = m.Mul(m.Mul(u, u), u);
  const u64 v3 = m.Mul(m.Mul(v, v), v);
  const u64 vMinusU = m.Sub(v, u);
  // (A + 2) / 4 = (v - u)^3 (3u + v) / (16 u^3 v)
  const u64 numerator =
      m.Mul(m.Mul(m.Mul(vMinusU, vMinusU), vMinusU), m.Add(m.Add(m.Add(u, u), u), v));
  u64 denominator = m.Mul(u3, v);
  for (int i = 0; i < 4; ++i) denominator = m.Add(denominator, denominator);
  u64 divisor = 1;
  const u64 inverse = m.Invert(denominator, divisor);
  if (divisor != 1) return divisor;
  const TCurve curve(m, m.Mul(numerator, inverse));

  // Stage one: the point times every prime power up to the first bound.
  TPoint point{u3, v3};
  for (const u64 power : plan.PrimePowers) point = curve.Multiply(point, power)[0];
  divisor = std::gcd(m.FromForm(point.Z), n);
  if (divisor != 1) return divisor;

  // Stage two: for a prime q = k * stride +- j the point times q vanishes
  // modulo a factor exactly when x(k * stride * P) = x(j * P) there. The
  // odd multiples jP come one after another two P apart, the giant steps
  // k * stride * P one stride apart.
  std::array<TPoint, kHalfStride / 2 + 1> odd;  // odd[i] = (2i + 1)P
  const TPoint twice = curve.Double(point);
  odd[0] = point;
  odd[1] = curve.Add(twice, point, point);
  for (std::size_t i = 2; i < odd.size(); ++i) odd[i] = curve.Add(odd[i - 1], twice, odd[i - 2]);

  const TPoint stride = curve.Multiply(point, kStride)[0];
  std::array<TPoint, kGiantCount> giants;
  auto [first, second] = curve.Multiply(stride, plan.FirstGiant);
  giants[0] = first;
  if (plan.GiantCount > 1) giants[1] = second;
  for (std::size_t i = 2; i < plan.GiantCount; ++i) {
    giants[i] = curve.Add(giants[i - 1], stride, giants[i - 2]);
  }

  // Compare plain x = X / Z: invert every Z at once.
  std::array<u64, kBabyCount + kGiantCount> zs;
  for (std::size_t b = 0; b < kBabyCount; ++b) zs[b] = odd[plan.Babies[b] / 2].Z;
  for (std::size_t g = 0; g < plan.GiantCount; ++g) zs[kBabyCount + g] = giants[g].Z;
  divisor = InvertAll(m, zs, kBabyCount + plan.GiantCount);
  if (divisor != 1) return divisor;
  std::array<u64, kBabyCount> babyX;
  for (std::size_t b = 0; b < kBabyCount; ++b) babyX[b] = m.Mul(odd[plan.Babies[b] / 2].X, zs[b]);

  u64 product = m.One();
  for (std::size_t g = 0; g < plan.GiantCount; ++g) {
    const u64 giantX = m.Mul(giants[g].X, zs[kBabyCount + g]);
    for (std::uint32_t pairs = plan.Pairs[g]; pairs != 0; pairs &= pairs - 1) {
      product = m.Mul(product, m.Sub(giantX, babyX[std::countr_zero(pairs)]));
    }
  }
  return std::gcd(m.FromForm(product), n);
}

}  // namespace

u64 FindFactorByCurves(u64 n) {
  const TMontgomery m(n);
  for (u64 sigma = 6;; ++sigma) {
    const u64 divisor = RunCurve(m, sigma);
    if (divisor != 1 && divisor != n) return divisor;
  }
}
