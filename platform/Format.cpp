/*
 * Fills a template by copying the pattern and letting each argument write itself at its
 * placeholder. The type stored in the argument counts as much as the conversion letter, so a
 * mismatch between them still gives text.
 */
#include "platform/Format.h"

#include <charconv>
#include <cmath>

namespace {

// "%g" with "." as the decimal separator whatever the locale.
void AppendGeneral(std::string& out, double value) {
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
  out.append(buf, result.ptr);
}

}  // namespace

void TFormatArg::AppendTo(std::string& out, char conversion) const {
  // Text is inserted whole whatever the letter; a number under "%s" is shown as "%d" would show
  // it.
  if (const auto* text = std::get_if<std::string_view>(&FValue)) {
    out += *text;
    return;
  }
  const auto* number = std::get_if<long long>(&FValue);
  const double value = number ? static_cast<double>(*number) : std::get<double>(FValue);
  if (conversion == 'g') {
    AppendGeneral(out, value);
    return;
  }
  // "%d" of a real shows its integer part (0 when it has none that fits).
  long long whole = 0;
  // Integers skip the double, which cannot hold every value above 2^53. Reals are checked first
  // because converting one outside the range of long long is undefined; 2.9 gives 2.
  if (number)
    whole = *number;
  else if (std::isfinite(value) && std::fabs(value) < 9.2e18)
    whole = static_cast<long long>(value);
  char buf[24];
  const auto result = std::to_chars(buf, buf + sizeof buf, whole);
  out.append(buf, result.ptr);
}

std::string FormatList(std::string_view pattern, std::initializer_list<TFormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 32);
  auto next = args.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char conv = pattern[i + 1];
      if (conv == '%') {
        out += '%';
        ++i;
        continue;
      }
      if ((conv == 's' || conv == 'd' || conv == 'g') && next != args.end()) {
        (next++)->AppendTo(out, conv);
        ++i;
        continue;
      }
    }
    // An unknown letter, a final '%' or a placeholder without an argument left is copied as it
    // stands.
    out += c;
  }
  return out;
}
