/*
 * Splits the base into primes, then takes the smallest whole number of times n! can supply each
 * prime's power.
 */
#include "zero/TrailingZeros.h"

#include "zero/Factorize.h"

std::int64_t PrimeExponentInFactorial(std::int64_t n, std::uint64_t p) {
  if (n <= 0) return 0;
  const auto limit = static_cast<std::uint64_t>(n);
  std::uint64_t count = 0;
  for (std::uint64_t power = p; power <= limit; power *= p) {
    count += limit / power;
    // For n = 10, p = 2 the terms are 5, 2, 1; 8 > 10 / 2 then stops before power can wrap.
    if (power > limit / p) break;
  }
  return static_cast<std::int64_t>(count);
}

std::int64_t TrailingZeros(std::int64_t n, std::int64_t k) {
  if (k < 2) return 0;
  std::int64_t answer = 0;
  bool first = true;
  for (const TPrimeFactor& factor : Factorize(static_cast<std::uint64_t>(k))) {
    const std::int64_t zeros = PrimeExponentInFactorial(n, factor.Prime) / factor.Exponent;
    // Without first, the initial 0 would always win the minimum.
    if (first || zeros < answer) answer = zeros;
    first = false;
  }
  return answer;
}
