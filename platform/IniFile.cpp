/*
 * Keeps an ini file as a plain list of lines and finds sections and keys by scanning that list at
 * each call. Loading turns the bytes into UTF-8 lines; reads locate the section, then the key
 * within its span, and decode the value from the line. Writes replace, insert or erase single
 * lines, which is how comments and unknown entries survive until the text is joined again for
 * saving. No index is kept, so there is nothing to update after a change, but a span or line
 * number found earlier is out of date once lines are inserted or erased.
 */
#include "platform/IniFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "platform/Cp1251.h"
#include "platform/SafeFile.h"

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The result is a view into the caller's text, so it is valid only as long as that text is.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// The name of a section header line ("[name]"), or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  const size_t close = line.find(']');
  // A header without "]" is accepted and its name runs to the end of the line; anything after the
  // first "]" is ignored.
  return Trim(close == std::string_view::npos ? line : line.substr(0, close));
}

// The key of a "key=value" line, or nullopt for a comment or a line without
// "=".
std::optional<std::string_view> KeyName(std::string_view line) {
  line = Trim(line);
  // Lines starting with "[" are headers even when they contain "=", so "[a=b]" is never taken for
  // a key.
  if (line.empty() || line.front() == ';' || line.front() == '[') return std::nullopt;
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = Trim(line.substr(0, equals));
  if (key.empty()) return std::nullopt;
  return key;
}

bool IsQuote(char c) {
  return c == '"' || c == '\'';
}

// The value of a key line, without blanks and one pair of matching quotes.
std::string ValueOf(std::string_view line) {
  // Expects a line that KeyName accepted. The first "=" splits it, so a value may hold further
  // ones, and a ";" after it belongs to the value: "a=b ; c" gives "b ; c".
  std::string_view value = Trim(line.substr(line.find('=') + 1));
  // The length test keeps a value that is one lone quote, where first and last character are the
  // same one.
  if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

// The value as a line must hold it to read back unchanged.
std::string EncodedValue(std::string_view value) {
  std::string line(value);
  // A line break inside the value would split the entry in two at the next load.
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  const bool blankEnds = !line.empty() && (kBlanks.find(line.front()) != std::string_view::npos ||
                                           kBlanks.find(line.back()) != std::string_view::npos);
  const bool quoted = line.size() >= 2 && IsQuote(line.front()) && line.back() == line.front();
  // ValueOf strips just one pair of quotes, so an outer pair protects what is inside: the value
  // "a" with its own quotes is stored as ""a"" and reads back with one pair.
  if (blankEnds || quoted) line = '"' + line + '"';
  return line;
}

// A name with its Latin and Cyrillic capitals made small, for comparing.
std::string FoldedName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte >= 'A' && byte <= 'Z') {
      folded += static_cast<char>(byte - 'A' + 'a');
      continue;
    }
    // Two-byte sequences D0 80 .. D0 BF hold U+0400 .. U+043F, capitals below U+0430.
    if (byte == 0xD0 && i + 1 < name.size()) {
      const auto next = static_cast<unsigned char>(name[i + 1]);
      // The capital is decoded, shifted and encoded again, because the lead byte can change: D0 96
      // (U+0416) becomes D0 B6 (U+0436), but D0 81 (U+0401) becomes D1 91 (U+0451).
      char32_t cp = 0x400 + (next & 0x3F);
      if ((next & 0xC0) == 0x80) {
        if (cp <= 0x40F)
          cp += 0x50;
        else if (cp <= 0x42F)
          cp += 0x20;
        folded += static_cast<char>(0xC0 | (cp >> 6));
        folded += static_cast<char>(0x80 | (cp & 0x3F));
        ++i;
        continue;
      }
    }
    // All other bytes are kept, so letters outside these ranges, such as U+0490 and U+0491, still
    // differ by case.
    folded += static_cast<char>(byte);
  }
  return folded;
}

}  // namespace

TIniFile::TIniFile(std::string_view bytes) {
  // The mark has to go before the lines are split, or a header on the first line would not begin
  // with "[".
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) bytes.remove_prefix(kUtf8Bom.size());
  const std::string text = cp1251::IsValidUtf8(bytes) ? std::string(bytes) : cp1251::ToUtf8(bytes);
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    FLines.push_back(std::move(line));
    // A line break at the very end adds no empty line, as the loop stops once from reaches the
    // size; empty lines in between are kept.
    from = end + 1;
  }
}

std::optional<TIniFile> TIniFile::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return TIniFile(bytes);
}

bool TIniFile::Save(const std::filesystem::path& path) const {
  return WriteFileSafely(path, Text());
}

std::string TIniFile::Text() const {
  std::string text;
  // The last line gets a line end too, even if the file that was read had none there.
  for (const std::string& line : FLines) text += line + "\r\n";
  return text;
}

bool TIniFile::SameName(std::string_view a, std::string_view b) {
  return FoldedName(a) == FoldedName(b);
}

std::optional<int> TIniFile::ParseInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  // A lone "$" or "0x" is not taken as a prefix, so it fails in the digit loop.
  if (text.size() > 1 && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  // Decimal numbers must fit 32 signed bits; hexadecimal ones 32 bits, taken
  // as two's complement ("$FFFFFFFF" is -1).
  const unsigned long long limit =
      base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  unsigned long long magnitude = 0;
  for (const char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    // Checking the limit after every digit also keeps this product far below 64 bits, however long
    // the text is.
    magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    if (magnitude > limit) return std::nullopt;
  }
  // Negating in unsigned arithmetic avoids signed overflow: "-2147483648" has magnitude
  // 0x80000000, whose negated low 32 bits are again 0x80000000, the smallest int.
  const auto bits = static_cast<uint32_t>(negative ? 0ull - magnitude : magnitude);
  return static_cast<int>(static_cast<int32_t>(bits));
}

std::optional<TIniFile::TSectionSpan> TIniFile::FindSection(std::string_view section) const {
  for (size_t i = 0; i < FLines.size(); ++i) {
    const std::optional<std::string_view> name = SectionName(FLines[i]);
    if (!name || !SameName(*name, section)) continue;
    size_t end = i + 1;
    while (end < FLines.size() && !SectionName(FLines[end])) ++end;
    // The section ends at the next header of any name or at the end of the file, so End may equal
    // the number of lines.
    return TSectionSpan{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> TIniFile::FindKey(const TSectionSpan& span, std::string_view key) const {
  for (size_t i = span.Header + 1; i < span.End; ++i) {
    const std::optional<std::string_view> name = KeyName(FLines[i]);
    if (name && SameName(*name, key)) return i;
  }
  return std::nullopt;
}

bool TIniFile::HasSection(std::string_view section) const {
  return FindSection(section).has_value();
}

std::optional<std::string> TIniFile::Value(std::string_view section, std::string_view key) const {
  const std::optional<TSectionSpan> span = FindSection(section);
  if (!span) return std::nullopt;
  const std::optional<size_t> line = FindKey(*span, key);
  if (!line) return std::nullopt;
  return ValueOf(FLines[*line]);
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
  // A key with nothing after "=" counts as present and gives an empty string, not the default.
  return Value(section, key).value_or(std::string(defaultValue));
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  const std::optional<std::string> value = Value(section, key);
  if (!value) return defaultValue;
  // The default also stands in for a value that does not parse, so callers cannot tell that from a
  // missing key.
  return ParseInteger(*value).value_or(defaultValue);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string line = std::string(Trim(key)) + "=" + EncodedValue(value);
  const std::optional<TSectionSpan> span = FindSection(section);
  if (!span) {
    // A new section goes at the end, after an empty line.
    if (!FLines.empty() && !Trim(FLines.back()).empty()) FLines.emplace_back();
    FLines.push_back("[" + std::string(Trim(section)) + "]");
    FLines.push_back(line);
    return;
  }
  if (const std::optional<size_t> at = FindKey(*span, key)) {
    // The key keeps its spelling in the file.
    const std::string_view old = FLines[*at];
    // Blanks around the old name and "=" are dropped: "Key = 1" becomes "Key=2". The new string is
    // complete before the assignment replaces the line that old points into.
    FLines[*at] = std::string(*KeyName(old)) + "=" + EncodedValue(value);
    return;
  }
  // A new key goes after the section's last line that is not empty.
  size_t at = span->End;
  while (at > span->Header + 1 && Trim(FLines[at - 1]).empty()) --at;
  // With the header at 0, a key at 1, an empty line at 2 and the next header at 3, the new line
  // goes in at 2, so the empty line still separates the sections.
  FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(at), line);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
  const std::optional<TSectionSpan> span = FindSection(section);
  if (!span) return;
  // Only the first match is erased; if the section holds the key twice, the second one takes
  // effect from then on.
  if (const std::optional<size_t> at = FindKey(*span, key))
    FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(*at));
}

std::vector<std::string> TIniFile::Sections() const {
  std::vector<std::string> names;
  for (const std::string& line : FLines)
    if (const std::optional<std::string_view> name = SectionName(line)) names.emplace_back(*name);
  // A section that appears twice is listed twice, though lookups reach only the first.
  return names;
}

std::vector<std::string> TIniFile::Keys(std::string_view section) const {
  std::vector<std::string> names;
  const std::optional<TSectionSpan> span = FindSection(section);
  if (!span) return names;
  for (size_t i = span->Header + 1; i < span->End; ++i)
    if (const std::optional<std::string_view> name = KeyName(FLines[i])) names.emplace_back(*name);
  return names;
}
