// Windows-1251 text: the byte alphabet of the teaching language.
//
// The core holds every text as std::string of Windows-1251 bytes. This header is
// the one place that converts between that alphabet and UTF-8 / UTF-16, and that
// knows its letter cases.
#pragma once

#include <string>
#include <string_view>

namespace cp1251 {

// Unicode code point of one Windows-1251 byte.
char16_t ToUnicode(unsigned char byte);

// Windows-1251 byte of a code point, or '?' when the alphabet has no such character.
char FromUnicode(char32_t codePoint);

std::string ToUtf8(std::string_view text);
std::u16string ToUtf16(std::string_view text);

// Characters that Windows-1251 lacks become '?'; malformed UTF-8 bytes too.
std::string FromUtf8(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// A program or maze file as read from disk: taken as UTF-8 when it is valid UTF-8
// holding at least one non-ASCII byte, otherwise as Windows-1251.
std::string DecodeFileText(std::string_view bytes);

// Letter case under the Windows-1251 alphabet (Latin and Cyrillic letters).
char ToLower(char c);
char ToUpper(char c);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace cp1251
