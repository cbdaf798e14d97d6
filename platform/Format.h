// Filling message templates: "%s", "%d" and "%g" are replaced by the arguments
// in the given order, "%%" by "%". Texts are Windows-1251 bytes.
#pragma once

#include <string>
#include <string_view>
#include <variant>

class TFormatArg {
 public:
  TFormatArg(std::string_view text) : FValue(text) {}
  TFormatArg(const std::string& text) : FValue(std::string_view(text)) {}
  TFormatArg(const char* text) : FValue(std::string_view(text)) {}
  TFormatArg(int value) : FValue(static_cast<long long>(value)) {}
  TFormatArg(long value) : FValue(static_cast<long long>(value)) {}
  TFormatArg(long long value) : FValue(value) {}
  TFormatArg(double value) : FValue(value) {}

  // The argument as "%s", "%d" or "%g" would show it.
  void AppendTo(std::string& out, char conversion) const;

 private:
  std::variant<std::string_view, long long, double> FValue;
};

std::string FormatList(std::string_view pattern, std::initializer_list<TFormatArg> args);

template <typename... TArgs>
std::string Format(std::string_view pattern, const TArgs&... args) {
  return FormatList(pattern, {TFormatArg(args)...});
}
