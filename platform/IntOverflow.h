// The integer-overflow error: 32-bit signed arithmetic that leaves the int range.
//
// The execution thread shows it with its own fixed text; the message here is the
// one the run-time library gives.
#pragma once

#include <stdexcept>

class EIntOverflow : public std::overflow_error {
 public:
  EIntOverflow() : std::overflow_error("Integer overflow") {}
};

// a + b, or EIntOverflow when the sum leaves the int range.
inline int CheckedAdd(int a, int b) {
  int sum;
  if (__builtin_add_overflow(a, b, &sum)) throw EIntOverflow();
  return sum;
}

// a - b, or EIntOverflow when the difference leaves the int range.
inline int CheckedSub(int a, int b) {
  int difference;
  if (__builtin_sub_overflow(a, b, &difference)) throw EIntOverflow();
  return difference;
}

// a * b, or EIntOverflow when the product leaves the int range.
inline int CheckedMul(int a, int b) {
  int product;
  if (__builtin_mul_overflow(a, b, &product)) throw EIntOverflow();
  return product;
}
