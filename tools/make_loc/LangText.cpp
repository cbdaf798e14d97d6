/*
 * Turns table text into the entries of a language table. Add cuts its input into lines, and each
 * entry passes ParseId, the UTF-8 check, Unescape, the conversion to Windows-1251 and the length
 * limit before it is stored. The first failure throws with the file and line. Calls on one reader
 * share the ids seen so far, so a repeat in a later table is caught too.
 */
#include "tools/make_loc/LangText.h"

#include "platform/Cp1251.h"

namespace {

// The string table's lookup reads at most this many characters of a text.
constexpr std::size_t kMaxTextLength = 1023;

// The id at the start of a line, or 0 when the digits do not make one.
TStrId ParseId(std::string_view digits) {
  // Leading zeros count toward the five digits: "00007" is 7, but "000007" is refused.
  if (digits.empty() || digits.size() > 5) return 0;
  TStrId id = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    id = id * 10 + (c - '0');
  }
  // A written 0 also returns 0, so Add refuses it like any other bad id.
  return id <= kLangMaxId ? id : 0;
}

// The text with its escapes replaced; throws the message of a bad escape.
std::string Unescape(std::string_view text, const std::string& where) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      plain.push_back(text[i]);
      continue;
    }
    // This steps onto the escaped character and the loop steps past it, so two backslashes before
    // an n give one backslash and a plain n.
    if (++i == text.size()) throw ELangTextError(where, "a backslash ends the line (write \\\\)");
    switch (text[i]) {
      case 'n':
        plain.push_back('\n');
        break;
      case 'r':
        plain.push_back('\r');
        break;
      case 't':
        plain.push_back('\t');
        break;
      case '\\':
        plain.push_back('\\');
        break;
      default:
        throw ELangTextError(where, std::string("unknown escape \\") + text[i] +
                                        " (only \\n, \\r, \\t and \\\\ are known)");
    }
  }
  return plain;
}

}  // namespace

void TLangTextReader::Add(std::string_view utf8, const std::string& fileName) {
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
  int lineNumber = 0;
  while (!utf8.empty()) {
    const std::size_t lineEnd = utf8.find('\n');
    std::string_view line = utf8.substr(0, lineEnd);
    utf8.remove_prefix(lineEnd == std::string_view::npos ? utf8.size() : lineEnd + 1);
    // Comments and empty lines are counted too, so messages give the line number an editor shows.
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;

    const std::string where = fileName + ":" + std::to_string(lineNumber);
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
      throw ELangTextError(where, "expected an id, a TAB and the text");
    const TStrId id = ParseId(line.substr(0, tab));
    if (id == 0)
      throw ELangTextError(
          where, "'" + std::string(line.substr(0, tab)) + "' is not a string id (1 to 65535)");
    const std::string_view escaped = line.substr(tab + 1);
    if (!cp1251::IsValidUtf8(escaped)) throw ELangTextError(where, "the text is not valid UTF-8");
    const std::string plain = Unescape(escaped, where);
    if (plain.empty()) throw ELangTextError(where, "the text is empty");
    std::string text = cp1251::FromUtf8(plain);
    // The round trip finds characters lost in the conversion, as they do not come back the same.
    if (cp1251::ToUtf8(text) != plain)
      throw ELangTextError(where, "the text holds a character that Windows-1251 lacks");
    // The limit applies after unescaping and conversion, so an escape counts as one character.
    if (text.size() > kMaxTextLength)
      throw ELangTextError(where, "the text is longer than 1023 characters");

    // emplace keeps an existing entry, so on a repeat the message can name the earlier place.
    const auto [earlier, added] = FWhere.emplace(id, where);
    if (!added)
      throw ELangTextError(where,
                           "id " + std::to_string(id) + " was already given at " + earlier->second);
    FTexts.emplace(id, std::move(text));
  }
}
