// The number of trailing zeros of N! written in base K.
//
// With K = p1^e1 * ... * pr^er, the exponent of pj in N! is the sum of
// N div pj^i over i >= 1, and the number of trailing zeros is the least of
// those exponents divided (rounding down) by ej.
#pragma once

#include <cstdint>

// The exponent of the prime p in n!; 0 for n < p. Counting stops before the
// power of p would pass the 64-bit range, where no further term can count.
std::int64_t PrimeExponentInFactorial(std::int64_t n, std::uint64_t p);

// The number of trailing zeros of n! in base k: 0 when k has no prime factor
// (k < 2) and when n < 2.
std::int64_t TrailingZeros(std::int64_t n, std::int64_t k);
