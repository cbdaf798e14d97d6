// Numbers as text with "." as the decimal separator, whatever the locale:
// the fixed ("%.Nf") and general ("%.Ng") notations of printf.
#pragma once

#include <charconv>
#include <string>

// value in fixed notation with the given number of decimals ("%.2f" for 2).
inline std::string FixedText(double value, int decimals) {
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

// value in general notation with the given significant digits ("%g" for 6).
inline std::string GeneralText(double value, int precision = 6) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  return std::string(buffer, result.ptr);
}
