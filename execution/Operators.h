// The operators of the language on values: arithmetic, comparison, logic and
// the joining of strings, with the conversion rules between the four scalar
// kinds (logical < char < int < real).
//
// Operands are resolved values (no references). Integer arithmetic is 32-bit
// with overflow detection (EIntOverflow); real arithmetic raises
// EFloatOverflow for a result beyond the double range. Scalar operands are
// handled in place without allocation.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "translator/Values.h"
#include "translator/Vocabulary.h"

// Applies a binary operator: the result replaces left; right may be changed
// by the conversions. Division and remainder by zero, a real remainder and
// operations on strings other than "+" raise the run-time errors of the
// language; a whole array other than a string is no operand.
void ApplyOperator(uint8_t operation, TDatum& left, TDatum& right);

// Sets an int or logical value by writing the whole value slot, so that the
// next copy of the slot reads what was just written in one piece. TValue is a
// TDatum or a TScalar of a compiled expression.
template <typename TValue>
inline void SetIntSlot(TValue& datum, int32_t value) {
  static_assert(std::endian::native == std::endian::little);
  datum.Bits = static_cast<uint32_t>(value);
}

// The meaning of each operator on scalars, written once: TValue is a TDatum
// or a TScalar of a compiled expression, both with the type and the value
// slot of a datum. The quick forms compute the ordinary case in place and
// answer false (left unchanged) where the language gives an error or another
// rule applies; ApplyOperator then gives that error or that rule.

// The truth of a scalar: not zero.
template <typename TValue>
inline bool IsTrue(const TValue& value) {
  switch (value.Type) {
    case dkLogical:
      return value.Logical != 0;
    case dkChar:
      return value.Char != 0;
    case dkInt:
      return value.Int != 0;
    default:
      return value.Real != 0.0;
  }
}

template <typename TValue>
inline void SetLogical(TValue& value, bool flag) {
  value.Type = dkLogical;
  value.Bits = flag ? 1 : 0;
}

// The real value of a scalar, as ToReal converts it.
template <typename TValue>
inline double RealOf(const TValue& value) {
  switch (value.Type) {
    case dkLogical:
      return value.Logical;
    case dkChar:
      return value.Char;
    case dkInt:
      return value.Int;
    default:
      return value.Real;
  }
}

// A comparison of two values of one kind.
template <typename T>
[[gnu::always_inline]] inline bool Compare(uint8_t operation, T a, T b) {
  switch (operation) {
    case opEqual:
      return a == b;
    case opNotEqual:
      return a != b;
    case opLess:
      return a < b;
    case opLessEqual:
      return a <= b;
    case opGreater:
      return a > b;
    default:
      return a >= b;
  }
}

// "+", "-", "*", "/" and "%" on two ints without overflow or a zero divisor,
// and the comparisons; false for any other operator, on overflow and for a
// zero divisor.
template <typename TValue>
[[gnu::always_inline]] inline bool QuickIntOperation(uint8_t operation, TValue& left,
                                                     int32_t right) {
  const int32_t a = left.Int;
  int32_t result;
  switch (operation) {
    case opPlus:
      if (__builtin_add_overflow(a, right, &result)) return false;
      break;
    case opMinus:
      if (__builtin_sub_overflow(a, right, &result)) return false;
      break;
    case opMultiply:
      if (__builtin_mul_overflow(a, right, &result)) return false;
      break;
    case opDivide:
      if (right == 0 || (a == INT32_MIN && right == -1)) return false;
      result = a / right;
      break;
    case opRemainder:
      if (right == 0 || (a == INT32_MIN && right == -1)) return false;
      result = a % right;
      break;
    default:
      if (!IsComparison(operation)) return false;
      SetLogical(left, Compare(operation, a, right));
      return true;
  }
  SetIntSlot(left, result);
  return true;
}

// "+", "-", "*" and "/" on two scalars as reals when the result is finite,
// and the comparisons; false for any other operator, for a zero divisor and
// for a result beyond the double range.
template <typename TValue>
inline bool QuickRealOperation(uint8_t operation, TValue& left, const TValue& right) {
  const double a = RealOf(left);
  const double b = RealOf(right);
  double result;
  switch (operation) {
    case opPlus:
      result = a + b;
      break;
    case opMinus:
      result = a - b;
      break;
    case opMultiply:
      result = a * b;
      break;
    case opDivide:
      if (b == 0.0) return false;
      result = a / b;
      break;
    default:
      if (!IsComparison(operation)) return false;
      SetLogical(left, Compare(operation, a, b));
      return true;
  }
  if (!std::isfinite(result)) return false;
  left.Type = dkReal;
  left.Real = result;
  return true;
}

// "and" and "or" on two scalars; false for any other operator.
template <typename TValue>
inline bool LogicalOperation(uint8_t operation, TValue& left, const TValue& right) {
  if (operation != opAnd && operation != opOr) return false;
  const bool a = IsTrue(left);
  const bool b = IsTrue(right);
  SetLogical(left, operation == opAnd ? a && b : a || b);
  return true;
}

// The logical negation of a value, in place.
void ApplyNot(TDatum& value);

// base to the power exponent: 1 for exponent 0; 0 for base 0 and a positive
// exponent; an integral exponent (at most 2147483647 in magnitude) by
// repeated squaring, a negative one giving the reciprocal; otherwise
// exp(exponent * ln base). Zero to a negative power raises EFloatZeroDivide,
// a negative base with a fractional exponent EInvalidOp. A result beyond the
// double range is infinite; the caller decides what that means.
double Power(double base, double exponent);

// The text of a char or of a char array (up to its first zero) as GetText
// gives it, viewed in place: valid while the value is unchanged. Raises as
// GetText does for any other value.
std::string_view TextView(const TDatum& value);

// The real result of an operation: EFloatOverflow when it is not finite.
double CheckedReal(double value);
