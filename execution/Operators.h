// The operators of the language on values: arithmetic, comparison, logic and
// the joining of strings, with the conversion rules between the four scalar
// kinds (logical < char < int < real).
//
// Operands are resolved values (no references). Integer arithmetic is 32-bit
// with overflow detection (EIntOverflow); real arithmetic raises
// EFloatOverflow for a result beyond the double range. Scalar operands are
// handled in place without allocation.
#pragma once

#include <cstdint>

#include "translator/Values.h"

// Applies a binary operator: the result replaces left; right may be changed
// by the conversions. Division and remainder by zero, a real remainder and
// operations on strings other than "+" raise the run-time errors of the
// language; a whole array other than a string is no operand.
void ApplyOperator(uint8_t operation, TDatum& left, TDatum& right);

// The logical negation of a value, in place.
void ApplyNot(TDatum& value);

// base to the power exponent: 1 for exponent 0; 0 for base 0 and a positive
// exponent; an integral exponent (at most 2147483647 in magnitude) by
// repeated squaring, a negative one giving the reciprocal; otherwise
// exp(exponent * ln base). Zero to a negative power raises EFloatZeroDivide,
// a negative base with a fractional exponent EInvalidOp. A result beyond the
// double range is infinite; the caller decides what that means.
double Power(double base, double exponent);

// The real result of an operation: EFloatOverflow when it is not finite.
double CheckedReal(double value);
