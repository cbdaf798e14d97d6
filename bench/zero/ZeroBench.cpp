// Times the trailing-zeros computation on many random 64-bit pairs, by kind
// of K, and compares it with factorising K by trial division where that
// still finishes in reasonable time.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "zero/Factorize.h"
#include "zero/TrailingZeros.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct TPair {
  std::int64_t N;
  std::int64_t K;
};

struct TTiming {
  double MeanMicroseconds;
  double WorstMicroseconds;
  std::int64_t Checksum;  // keeps the work from being optimised away
};

// Times each pair on its own.
TTiming Time(const std::vector<TPair>& pairs,
             const std::function<std::int64_t(std::int64_t, std::int64_t)>& count) {
  TTiming timing{0, 0, 0};
  for (const TPair& p : pairs) {
    const auto start = TClock::now();
    timing.Checksum += count(p.N, p.K);
    const double us = std::chrono::duration<double, std::micro>(TClock::now() - start).count();
    timing.MeanMicroseconds += us;
    timing.WorstMicroseconds = std::max(timing.WorstMicroseconds, us);
  }
  timing.MeanMicroseconds /= static_cast<double>(pairs.size());
  return timing;
}

// A random prime in [low, high].
std::int64_t RandomPrime(std::mt19937_64& generator, std::int64_t low, std::int64_t high) {
  std::uniform_int_distribution<std::int64_t> pick(low, high);
  for (;;) {
    const std::int64_t candidate = pick(generator);
    if (IsPrime(static_cast<std::uint64_t>(candidate))) return candidate;
  }
}

// The counting with K factorised by trial division, as first described.
std::int64_t TrialDivisionTrailingZeros(std::int64_t n, std::int64_t k) {
  std::int64_t rest = k;
  std::int64_t answer = 0;
  bool first = true;
  for (std::int64_t divisor = 2; rest > 1;) {
    if (rest % divisor == 0) {
      unsigned exponent = 0;
      while (rest % divisor == 0) {
        rest /= divisor;
        ++exponent;
      }
      const std::int64_t zeros =
          PrimeExponentInFactorial(n, static_cast<std::uint64_t>(divisor)) / exponent;
      if (first || zeros < answer) answer = zeros;
      first = false;
    }
    ++divisor;
    if (divisor > rest / divisor) divisor = rest;
  }
  return answer;
}

void Report(const char* kind, const TTiming& t) {
  std::printf("%-44s mean %9.2f us  worst %9.2f us  (checksum %lld)\n", kind, t.MeanMicroseconds,
              t.WorstMicroseconds, static_cast<long long>(t.Checksum));
}

}  // namespace

int main() {
  std::mt19937_64 generator(20240601);
  std::uniform_int_distribution<std::int64_t> anyPositive(1, kMax);
  const auto pairsOf = [&](int count, const std::function<std::int64_t()>& k) {
    std::vector<TPair> pairs;
    for (int i = 0; i < count; ++i) pairs.push_back({anyPositive(generator), k()});
    return pairs;
  };

  const auto uniform = pairsOf(20000, [&] { return anyPositive(generator); });
  const auto primes =
      pairsOf(2000, [&] { return RandomPrime(generator, kMax - (kMax >> 8), kMax); });
  const auto semiprimes = pairsOf(2000, [&] {
    return RandomPrime(generator, 2000000000, 3037000499) *
           RandomPrime(generator, 2000000000, 3037000499);
  });
  Report("K uniform in [1, 2^63)", Time(uniform, TrailingZeros));
  Report("K a prime near 2^63", Time(primes, TrailingZeros));
  Report("K = p * q, p and q primes near 2^31.5", Time(semiprimes, TrailingZeros));

  // Trial division's cost grows with the square root of K's second-largest
  // factor; K below 2^40 keeps it to a few milliseconds a pair.
  const auto small = pairsOf(300, [&] { return RandomPrime(generator, 2, std::int64_t{1} << 40); });
  const TTiming fast = Time(small, TrailingZeros);
  const TTiming slow = Time(small, TrialDivisionTrailingZeros);
  Report("K a prime below 2^40", fast);
  Report("K a prime below 2^40, trial division", slow);
  std::printf("trial division / this factorisation, primes below 2^40: %.0fx\n",
              slow.MeanMicroseconds / fast.MeanMicroseconds);
  return fast.Checksum == slow.Checksum ? 0 : 1;
}
