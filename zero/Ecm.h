// Lenstra's elliptic-curve method for splitting 64-bit numbers.
//
// For a number whose smallest prime factor has more than about 23 bits it
// finds a factor several times sooner than Pollard's rho: each curve costs
// a few thousand modular products, and a curve succeeds when its group
// modulo the factor happens to have a smooth order, which for factors of
// 32 bits takes about five curves.
#pragma once

#include <cstdint>

// A factor of the odd composite n other than 1 and n. n must have no prime
// factor below 7 (the curves are built with divisions by 2 and 3).
std::uint64_t FindFactorByCurves(std::uint64_t n);
