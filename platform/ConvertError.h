// The run-time library's errors of number conversion.
//
// EConvertError: a text that is not a number of the wanted kind (an integer
// constant beyond 32 bits, a real constant that is a lone "."). EInvalidOp: the
// floating-point invalid-operation error, raised when a real has no 32-bit
// integer value (out of range or not a finite number). Both carry the message
// the run-time library gives, in Windows-1251.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const std::string& message) : std::runtime_error(message) {}
};

class EInvalidOp : public std::runtime_error {
 public:
  EInvalidOp();
};

// The decimal text as a 32-bit signed integer: an optional sign and digits only.
// Anything else, or a value outside the int range, raises EConvertError.
int32_t StrToInt(std::string_view text);

// The text as a double with "." as the decimal separator, whatever the locale:
// an optional sign, digits with at most one ".", at least one digit, an optional
// exponent. Anything else, or a value beyond the double range, raises EConvertError.
double StrToFloat(std::string_view text);
