#include "execution/Operators.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "execution/ExecErrors.h"
#include "execution/ExecMessages.h"
#include "platform/ConvertError.h"
#include "platform/IntOverflow.h"
#include "translator/Errors.h"
#include "translator/Messages.h"
#include "translator/Vocabulary.h"

namespace {

void SetReal(TDatum& value, double real) {
  value.Type = dkReal;
  value.Real = real;
}

// An int that Power gave for int operands: outside the int range it is the
// invalid-operation error.
int32_t PowerToInt(double power) {
  const double rounded = std::nearbyint(power);
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) throw EInvalidOp();
  return static_cast<int32_t>(rounded);
}

// base to a positive integral power by repeated squaring.
double IntPower(double base, uint32_t exponent) {
  double result = 1.0;
  while (exponent != 0) {
    if (exponent & 1u) result *= base;
    exponent >>= 1;
    if (exponent != 0) base *= base;
  }
  return result;
}

// An operator on two ints; the result replaces left (an int, a real for a
// power with an exponent below 1, a logical for a comparison). What the
// quick form leaves is an overflow, a zero divisor or a power.
void IntOperation(uint8_t operation, TDatum& left, int32_t right) {
  if (QuickIntOperation(operation, left, right)) return;
  const int32_t a = left.Int;
  switch (operation) {
    case opPlus:
    case opMinus:
    case opMultiply:
      throw EIntOverflow();
    case opDivide:
    case opRemainder:
      if (right == 0) RuntimeError(Msg(emDivisionByZero));
      throw EIntOverflow();
    case opPower:
      if (right <= 0)
        SetReal(left, CheckedReal(Power(a, right)));
      else
        left.Int = PowerToInt(Power(a, right));
      return;
    default:
      return;
  }
}

// An operator on two reals; the result replaces left. What the quick form
// leaves is a zero divisor, a result beyond the double range, the remainder
// and a power.
void RealOperation(uint8_t operation, TDatum& left, const TDatum& right) {
  if (QuickRealOperation(operation, left, right)) return;
  switch (operation) {
    case opPlus:
    case opMinus:
    case opMultiply:
      throw EFloatOverflow();
    case opDivide:
      if (right.Real == 0.0) RuntimeError(Msg(emDivisionByZero));
      throw EFloatOverflow();
    case opRemainder:
      RuntimeError(Msg(emRealRemainder));
    case opPower:
      left.Real = CheckedReal(Power(left.Real, right.Real));
      return;
    default:
      return;
  }
}

// "+" of strings and characters: left becomes a char array holding both
// texts and a final zero.
void Concatenate(uint8_t operation, TDatum& left, const TDatum& right) {
  const auto isText = [](const TDatum& value) {
    return value.Type == dkChar || value.Type == dkCharArray;
  };
  if (operation != opPlus || !isText(left) || !isText(right))
    throw EExecuteException(Msg(msgBadStringOperation));
  const std::string_view first = TextView(left);
  const std::string_view second = TextView(right);
  // Both texts go straight into the elements of the new array.
  TDatum joined(dkChar);
  joined.MakeText(first, second);
  left = std::move(joined);
}

}  // namespace

std::string_view TextView(const TDatum& value) {
  if (value.Type == dkChar) return {reinterpret_cast<const char*>(&value.Char), 1};
  if (value.Type != dkCharArray || !value.HasStorage()) {
    // Refused with the message GetText gives.
    value.GetText();
    return {};
  }
  const std::span<const uint8_t> bytes = value.Bytes();
  const size_t limit = std::min<size_t>(value.Size1, bytes.size());
  const auto* chars = reinterpret_cast<const char*>(bytes.data());
  const void* zero = std::memchr(chars, 0, limit);
  return {chars, zero ? static_cast<size_t>(static_cast<const char*>(zero) - chars) : limit};
}

double CheckedReal(double value) {
  if (!std::isfinite(value)) throw EFloatOverflow();
  return value;
}

double Power(double base, double exponent) {
  if (exponent == 0.0) return 1.0;
  if (base == 0.0) {
    if (exponent > 0.0) return 0.0;
    throw EFloatZeroDivide();
  }
  if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647.0) {
    const auto magnitude = static_cast<uint32_t>(std::fabs(exponent));
    const double power = IntPower(base, magnitude);
    return exponent > 0.0 ? power : 1.0 / power;
  }
  if (base < 0.0) throw EInvalidOp();
  return std::exp(exponent * std::log(base));
}

void ApplyNot(TDatum& value) {
  if (value.Type == dkCharArray) throw EExecuteException(Msg(msgBadStringOperation));
  if (!IsScalarType(value.Type)) RuntimeError(Msg(emBadExpression));
  SetLogical(value, !IsTrue(value));
}

void ApplyOperator(uint8_t operation, TDatum& left, TDatum& right) {
  const bool logical = operation == opAnd || operation == opOr || operation == opNot;
  if (!logical && left.Type == dkInt && right.Type == dkInt) {
    IntOperation(operation, left, right.Int);
    return;
  }
  if (left.Type == dkCharArray || right.Type == dkCharArray) {
    Concatenate(operation, left, right);
    return;
  }
  if (!IsScalarType(left.Type) || !IsScalarType(right.Type)) RuntimeError(Msg(emBadExpression));
  if (LogicalOperation(operation, left, right)) return;
  if (operation == opNot) {
    ApplyNot(right);
    left.CopyScalar(right);
    return;
  }
  const uint8_t kind = left.Type > right.Type ? left.Type : right.Type;
  if (kind == dkReal) {
    left.ToReal();
    right.ToReal();
    RealOperation(operation, left, right);
    return;
  }
  left.ToInt();
  right.ToInt();
  IntOperation(operation, left, right.Int);
  if (left.Type != dkInt) return;
  if (kind == dkLogical)
    left.ToLogical();
  else if (kind == dkChar)
    left.ToChar();
}
