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

// The common operators on two ints without a call: "+", "-", "*", "/" and
// "%" without overflow or a zero divisor, and the comparisons. The result replaces left; false
// (left unchanged) for any other operator and on overflow, which ApplyOperator then handles.
template <typename TValue>
[[gnu::always_inline]] inline bool QuickIntOperation(uint8_t operation, TValue& left,
                                                     int32_t right) {
  const int32_t a = left.Int;
  int32_t result;
  bool flag;
  switch (operation) {
    case opPlus:
      if (__builtin_add_overflow(a, right, &result)) return false;
      SetIntSlot(left, result);
      return true;
    case opMinus:
      if (__builtin_sub_overflow(a, right, &result)) return false;
      SetIntSlot(left, result);
      return true;
    case opMultiply:
      if (__builtin_mul_overflow(a, right, &result)) return false;
      SetIntSlot(left, result);
      return true;
    case opDivide:
      if (right == 0 || (a == INT32_MIN && right == -1)) return false;
      SetIntSlot(left, a / right);
      return true;
    case opRemainder:
      if (right == 0 || (a == INT32_MIN && right == -1)) return false;
      SetIntSlot(left, a % right);
      return true;
    case opEqual:
      flag = a == right;
      break;
    case opNotEqual:
      flag = a != right;
      break;
    case opLess:
      flag = a < right;
      break;
    case opLessEqual:
      flag = a <= right;
      break;
    case opGreater:
      flag = a > right;
      break;
    case opGreaterEqual:
      flag = a >= right;
      break;
    default:
      return false;
  }
  left.Type = dkLogical;
  SetIntSlot(left, flag ? 1 : 0);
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
