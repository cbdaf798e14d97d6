/*
 * Converts text between single-byte Windows-1251 and Unicode, and changes letter case inside the
 * code page. One table for the upper 128 bytes serves both directions: going out it is indexed by
 * byte, coming back it is inverted into a lookup array, with a linear search for code points too
 * large for that array. The string functions walk their input through these single-character
 * conversions, and a character that has no byte comes out as '?'. The lookup and case tables are
 * built at first use and stay constant afterwards.
 */
#include "platform/Cp1251.h"

#include <array>
#include <utility>

namespace cp1251 {
namespace {

// Code points of the bytes 0x80..0xFF. Byte 0x98 has no character in the code
// page; it maps to U+0098 so that every byte survives a round trip.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411,
    0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432,
    0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D,
    0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448,
    0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Reverse lookup for the code points below U+0500 and the few punctuation marks above.
struct TReverse {
  // Zero marks a code point without a byte. Only U+0000 really maps to zero, which is why
  // FromUnicode tests for it separately.
  std::array<unsigned char, 0x500> Low{};
  TReverse() {
    for (int b = 0; b < 128; ++b) Low[b] = static_cast<unsigned char>(b);
    // Byte 0xC0 has i = 64 and code point 0x0410, so Low[0x0410] becomes 0xC0. Entries such as
    // 0x20AC lie beyond the array; without the size test they would be written out of bounds.
    for (int i = 0; i < 128; ++i)
      if (kHighHalf[i] < Low.size()) Low[kHighHalf[i]] = static_cast<unsigned char>(0x80 + i);
  }
};

const TReverse& Reverse() {
  static const TReverse table;
  return table;
}

// The size of the code point picks the sequence length, then each byte takes six bits from the low
// end. U+0416 becomes D0 96: 0x416 >> 6 is 0x10, and the low six bits are 0x16.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[pos]; returns its length, 0 when malformed.
size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  size_t len;
  // The smallest code point that needs this length. C0 80 would decode to 0, which is below 0x80,
  // so the final check refuses it as overlong.
  char32_t min;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    // A continuation byte (80..BF) or F8..FF cannot start a sequence.
    return 0;
  }
  // Must come before the loop, which reads len - 1 further bytes; a sequence cut off by the end of
  // the text counts as malformed.
  if (pos + len > text.size()) return 0;
  for (size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(text[pos + i]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

char16_t ToUnicode(unsigned char byte) {
  return byte < 0x80 ? char16_t(byte) : kHighHalf[byte - 0x80];
}

char FromUnicode(char32_t cp) {
  const auto& rev = Reverse();
  if (cp < rev.Low.size()) {
    const unsigned char b = rev.Low[cp];
    if (b != 0 || cp == 0) return static_cast<char>(b);
    return '?';
  }
  // Code points from U+0500 up are looked for in the table itself: U+20AC sits at index 8 and
  // gives 0x88.
  for (int i = 0; i < 128; ++i)
    if (kHighHalf[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  // Every table entry fits one UTF-16 unit, so the reserved size is exact.
  out.reserve(text.size());
  for (char c : text) out += ToUnicode(static_cast<unsigned char>(c));
  return out;
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    char32_t cp;
    const size_t len = DecodeUtf8(utf8, pos, cp);
    if (len == 0) {
      out += '?';
      ++pos;
    } else {
      out += FromUnicode(cp);
      pos += len;
    }
  }
  return out;
}

std::string FromUtf16(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char16_t u = utf16[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size()) {
      ++i;  // a surrogate pair lies outside the alphabet
      out += '?';
    } else {
      out += FromUnicode(u);
    }
  }
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  for (size_t pos = 0; pos < bytes.size();) {
    char32_t cp;
    const size_t len = DecodeUtf8(bytes, pos, cp);
    if (len == 0) return false;
    pos += len;
  }
  return true;
}

std::string DecodeFileText(std::string_view bytes) {
  bool hasHigh = false;
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) {
      hasHigh = true;
      break;
    }
  // Pure ASCII reads the same in both encodings and is simply copied. Cyrillic Windows-1251 text
  // seldom passes as UTF-8: in CF F0 the second byte is no continuation byte.
  if (hasHigh && IsValidUtf8(bytes)) return FromUtf8(bytes);
  return std::string(bytes);
}

namespace {

// Upper- and lower-case pairs of the letters outside A..Z and А..я.
constexpr std::array<std::pair<unsigned char, unsigned char>, 14> kOtherPairs = {{
    {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
    {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
    {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3},
}};

struct TCaseTables {
  std::array<char, 256> Lower{}, Upper{};
  TCaseTables() {
    // Each byte starts as its own counterpart, so digits, signs and letters without a pair pass
    // through unchanged.
    for (int b = 0; b < 256; ++b) Lower[b] = Upper[b] = static_cast<char>(b);
    auto pair = [this](int upper, int lower) {
      Lower[upper] = static_cast<char>(lower);
      Upper[lower] = static_cast<char>(upper);
    };
    for (int b = 'A'; b <= 'Z'; ++b) pair(b, b + 32);
    for (int b = 0xC0; b <= 0xDF; ++b) pair(b, b + 32);
    for (auto [upper, lower] : kOtherPairs) pair(upper, lower);
  }
};

const TCaseTables& Cases() {
  static const TCaseTables tables;
  return tables;
}

}  // namespace

// The cast is needed where char is signed: byte 0xC0 would otherwise be -64 and index outside the
// table.
char ToLower(char c) { return Cases().Lower[static_cast<unsigned char>(c)]; }

char ToUpper(char c) { return Cases().Upper[static_cast<unsigned char>(c)]; }

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToLower(c);
  return out;
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToUpper(c);
  return out;
}

}  // namespace cp1251
