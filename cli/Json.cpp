/*
 * Builds JSON text by appending to one string. Adding a field writes the comma, key and colon
 * through Key and then the value; keys are not compared, so one added twice appears twice.
 */
#include "cli/Json.h"

#include <cstdio>

std::string JsonString(std::string_view utf8) {
  std::string text = "\"";
  for (const char c : utf8) {
    switch (c) {
      case '"':
        text += "\\\"";
        break;
      case '\\':
        text += "\\\\";
        break;
      case '\n':
        text += "\\n";
        break;
      case '\r':
        text += "\\r";
        break;
      case '\t':
        text += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          text += escape;
        } else {
          text += c;
        }
    }
  }
  return text + "\"";
}

void TJsonObject::Key(std::string_view key) {
  if (!FFields.empty()) FFields += ',';
  FFields += JsonString(key);
  FFields += ':';
}

TJsonObject& TJsonObject::Add(std::string_view key, std::string_view utf8) {
  Key(key);
  FFields += JsonString(utf8);
  return *this;
}

TJsonObject& TJsonObject::Add(std::string_view key, long long number) {
  Key(key);
  FFields += std::to_string(number);
  return *this;
}

TJsonObject& TJsonObject::Add(std::string_view key, const TJsonObject& object) {
  Key(key);
  FFields += object.Text();
  return *this;
}

TJsonObject& TJsonObject::AddNull(std::string_view key) {
  Key(key);
  FFields += "null";
  return *this;
}
