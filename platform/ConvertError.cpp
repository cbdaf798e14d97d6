/*
 * Converts text to numbers strictly: the whole text must be a number, with no spaces or trailing
 * characters, or EConvertError is thrown with the text in its message. StrToFloat checks the
 * syntax itself before calling the C library, whose parser accepts more.
 */
#include "platform/ConvertError.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "platform/Format.h"
#include "platform/StrTable.h"

namespace {

constexpr TStrId kNotInteger = 10100;
constexpr TStrId kNotFloat = 10101;
constexpr TStrId kInvalidOp = 10102;

const TStringTableSegment kConvertStrings{
    {kNotInteger, "'%s' is not a valid integer value"},
    {kNotFloat, "'%s' is not a valid floating point value"},
    {kInvalidOp, "Invalid floating point operation"},
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// True when the text is a decimal real number as StrToFloat accepts it.
bool IsFloatText(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Counts digits on both sides of the point together, so "5." and ".5" pass while "." fails.
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == text.size();
}

}  // namespace

EInvalidOp::EInvalidOp() : std::runtime_error(LoadResString(kInvalidOp)) {}

int32_t StrToInt(std::string_view text) {
  size_t start = 0;
  // from_chars accepts a leading minus but no plus, so the plus is skipped here.
  if (!text.empty() && text[0] == '+') start = 1;
  int32_t value = 0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // Rejects empty text and a lone "+", overflow, and leftovers as in "12a". The last test stops
  // "+-5", which would otherwise be read as -5 once the plus is skipped.
  if (first == last || error != std::errc() || end != last ||
      (start == 1 && first < last && *first == '-'))
    throw EConvertError(Format(LoadResString(kNotInteger), text));
  return value;
}

double StrToFloat(std::string_view text) {
  if (!IsFloatText(text)) throw EConvertError(Format(LoadResString(kNotFloat), text));
  // The C locale keeps "." as the separator; a value too small for a double
  // becomes 0 or a denormal, one too large is an error.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  // A string_view need not end in a null character, which strtod_l relies on.
  const std::string copy(text);
  const double value = strtod_l(copy.c_str(), nullptr, cLocale);
  // Overflow yields infinity, so "1e999" is refused here although its syntax is valid.
  if (!std::isfinite(value)) throw EConvertError(Format(LoadResString(kNotFloat), text));
  return value;
}
