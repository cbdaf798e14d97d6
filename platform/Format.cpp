#include "platform/Format.h"

#include <cstdio>

void TFormatArg::AppendTo(std::string& out, char conversion) const {
  char buf[64];
  if (const auto* text = std::get_if<std::string_view>(&FValue)) {
    out += *text;
  } else if (const auto* number = std::get_if<long long>(&FValue)) {
    if (conversion == 'g')
      std::snprintf(buf, sizeof buf, "%g", static_cast<double>(*number));
    else
      std::snprintf(buf, sizeof buf, "%lld", *number);
    out += buf;
  } else {
    const double value = std::get<double>(FValue);
    if (conversion == 'd')
      std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
    else
      std::snprintf(buf, sizeof buf, "%g", value);
    out += buf;
  }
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
    out += c;
  }
  return out;
}
