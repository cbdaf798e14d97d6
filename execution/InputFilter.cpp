#include "execution/InputFilter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

void TInputFilter::Begin(TInputMode mode) {
  FMode = mode;
  FTypedCount = 0;
  FSeparatorTyped = false;
}

void TInputFilter::End() {
  FMode = TInputMode::None;
}

TCharAction TInputFilter::Accept(char c, int caretColumn, char leftOfCaret) {
  if (!Active()) return TCharAction::Drop;
  const bool numeric = FMode == TInputMode::Integer || FMode == TInputMode::Real;

  if (c == kBackspaceChar) {
    // A Backspace at the start of the line deletes nothing but still counts:
    // the count may fall below zero, and then a sign is accepted again for
    // each extra Backspace (the conversion refuses a second sign).
    --FTypedCount;
    if (caretColumn <= 0) return TCharAction::Drop;
    if (leftOfCaret == kDecimalSeparator) FSeparatorTyped = false;
    return TCharAction::Edit;
  }
  if (c == kEnterChar) {
    End();
    return TCharAction::Finish;
  }
  if (numeric) {
    const bool digit = c >= '0' && c <= '9';
    const bool separator = FMode == TInputMode::Real && c == kDecimalSeparator;
    if (!digit && !separator && c != '-') return TCharAction::Drop;
    if (c == '-' && FTypedCount > 0) return TCharAction::Drop;
    if (separator && FSeparatorTyped) return TCharAction::Drop;
    if (separator) FSeparatorTyped = true;
  }
  ++FTypedCount;
  return TCharAction::Edit;
}

std::string TypeInputLine(TInputMode mode, std::string_view keys, int tabSize) {
  if (tabSize < 1) tabSize = 1;
  TInputFilter filter;
  filter.Begin(mode);
  std::string line;
  for (char c : keys) {
    const int caret = static_cast<int>(line.size());
    const TCharAction action = filter.Accept(c, caret, caret > 0 ? line.back() : '\0');
    if (action == TCharAction::Finish) break;
    if (action == TCharAction::Drop) continue;
    const auto code = static_cast<unsigned char>(c);
    if (c == kBackspaceChar)
      line.pop_back();
    else if (c == kTabChar)
      line.append(tabSize - caret % tabSize, ' ');
    else if (code >= 32 && code != 127)
      line += c;
  }
  return line;
}

namespace {

// The text without the blanks and control characters around it.
std::string_view TrimTyped(std::string_view text) {
  auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the run of digits at the start of text.
size_t DigitRun(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  return n;
}

// True when text is digits with at most one separator (at least one digit),
// followed by an optional exponent with an optional sign and digits.
bool IsRealSyntax(std::string_view text) {
  size_t pos = DigitRun(text);
  size_t digits = pos;
  if (pos < text.size() && text[pos] == kDecimalSeparator) {
    const size_t fraction = DigitRun(text.substr(pos + 1));
    digits += fraction;
    pos += 1 + fraction;
  }
  if (digits == 0) return false;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    const size_t exponent = DigitRun(text.substr(pos));
    if (exponent == 0) return false;
    pos += exponent;
  }
  return pos == text.size();
}

// True when a text of real syntax whose value lies outside the double range
// is too small rather than too large: its first non-zero digit stands below
// the units once the exponent is applied.
bool IsBelowOne(std::string_view text) {
  const size_t whole = DigitRun(text);
  const size_t nonZero = text.find_first_not_of("0.");
  int64_t power = 0;
  if (nonZero < whole)
    power = static_cast<int64_t>(whole - nonZero) - 1;
  else if (nonZero < text.size())
    power = -static_cast<int64_t>(nonZero - whole);
  const size_t mark = text.find_first_of("eE");
  if (mark != std::string_view::npos) {
    std::string_view exponent = text.substr(mark + 1);
    const bool negative = exponent.front() == '-';
    if (exponent.front() == '-' || exponent.front() == '+') exponent.remove_prefix(1);
    int64_t magnitude = 0;
    for (char c : exponent) magnitude = std::min<int64_t>(magnitude * 10 + (c - '0'), 1000000000);
    power += negative ? -magnitude : magnitude;
  }
  return power < 0;
}

}  // namespace

bool ConvertTypedInteger(std::string_view text, int& value) {
  value = kBadIntegerInput;
  text = TrimTyped(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || DigitRun(text) != text.size()) return false;
  long long magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  const long long number = negative ? -magnitude : magnitude;
  if (number < -2147483648LL || number > 2147483647LL) return false;
  value = static_cast<int>(number);
  return true;
}

bool ConvertTypedReal(std::string_view text, double& value) {
  value = kBadRealInput;
  text = TrimTyped(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (!IsRealSyntax(text)) return false;
  // from_chars reads "." as the separator in every locale.
  static_assert(kDecimalSeparator == '.');
  double magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (end != text.data() + text.size()) return false;
  // A number too small for a double is read as zero; one too large is refused.
  if (error == std::errc::result_out_of_range && IsBelowOne(text))
    magnitude = 0.0;
  else if (error != std::errc() || !std::isfinite(magnitude))
    return false;
  value = negative ? -magnitude : magnitude;
  return true;
}
