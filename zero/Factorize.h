// Prime factorisation of 64-bit numbers.
//
// Small factors are removed by trial division; what is left is tested by a
// deterministic Miller-Rabin test and split by Pollard's rho (Brent's cycle
// search) or, for the larger pieces, the elliptic-curve method, all on
// Montgomery arithmetic with 128-bit products. The cost grows with the
// fourth root of the number at worst, so a prime near 2^63 takes
// microseconds where trial division would take seconds.
#pragma once

#include <cstdint>
#include <vector>

// One distinct prime factor of a number and how often it divides it.
struct TPrimeFactor {
  std::uint64_t Prime;
  unsigned Exponent;

  bool operator==(const TPrimeFactor&) const = default;
};

// True when n is prime; exact for every 64-bit n.
bool IsPrime(std::uint64_t n);

// The distinct prime factors of n in increasing order with their exponents;
// empty for n < 2.
std::vector<TPrimeFactor> Factorize(std::uint64_t n);
