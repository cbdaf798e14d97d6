// The JSON that robot-run --json writes: one object per program, on one line.
#pragma once

#include <string>
#include <string_view>

// A JSON string literal of UTF-8 text: quotes, backslashes and control
// characters escaped, everything else kept as it is.
std::string JsonString(std::string_view utf8);

// Builds one JSON object field by field, in the order the fields are added.
class TJsonObject {
 public:
  // Adds a string field (UTF-8 text).
  TJsonObject& Add(std::string_view key, std::string_view utf8);
  TJsonObject& Add(std::string_view key, const char* utf8) {
    return Add(key, std::string_view(utf8));
  }
  // Adds a number field.
  TJsonObject& Add(std::string_view key, long long number);
  TJsonObject& Add(std::string_view key, int number) {
    return Add(key, static_cast<long long>(number));
  }
  // Adds a field whose value is another object.
  TJsonObject& Add(std::string_view key, const TJsonObject& object);
  // Adds a field whose value is null.
  TJsonObject& AddNull(std::string_view key);

  // The object as JSON text, without a line break.
  std::string Text() const { return "{" + FFields + "}"; }

 private:
  // Adds the key and its separator, and the comma before it when needed.
  void Key(std::string_view key);

  std::string FFields;  // the fields written so far, joined by commas
};
