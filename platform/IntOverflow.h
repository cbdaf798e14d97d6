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
