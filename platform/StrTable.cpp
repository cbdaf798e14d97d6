/*
 * Keeps built-in and replacement texts in one shared table. Segments fill the built-in part as
 * they are constructed, SetStringReplacements swaps the other part, and lookups return references
 * into either, falling back from replacement to built-in to a shared empty string.
 */
#include "platform/StrTable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "platform/Cp1251.h"

namespace {

constexpr size_t kMaxLength = 1023;

struct TTable {
  std::unordered_map<TStrId, std::string> BuiltIn;
  std::map<TStrId, std::string> Replaced;
  unsigned Generation = 0;  // calls of SetStringReplacements
};

// A function-local static so that segments may register during static
// initialisation in any order.
TTable& Table() {
  static TTable table;
  return table;
}

// A static object, so that the reference returned for an unknown id stays valid.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace

TStringTableSegment::TStringTableSegment(std::initializer_list<TStrEntry> entries) {
  auto& builtIn = Table().BuiltIn;
  for (const TStrEntry& e : entries) {
    std::string text = cp1251::FromUtf8(e.Utf8);
    // Cut after the conversion, so the limit counts Windows-1251 bytes and cannot split a UTF-8
    // sequence.
    if (text.size() > kMaxLength) text.resize(kMaxLength);
    if (!builtIn.emplace(e.Id, std::move(text)).second) {
      std::fprintf(stderr, "string id %d registered twice\n", e.Id);
      std::abort();
    }
  }
}

const std::string& LoadBuiltInString(TStrId id) {
  const auto& builtIn = Table().BuiltIn;
  const auto it = builtIn.find(id);
  return it == builtIn.end() ? Empty() : it->second;
}

const std::string& LoadResString(TStrId id) {
  const auto& replaced = Table().Replaced;
  if (!replaced.empty()) {
    const auto it = replaced.find(id);
    if (it != replaced.end() && !it->second.empty()) return it->second;
  }
  return LoadBuiltInString(id);
}

std::vector<TStrId> RegisteredStringIds() {
  std::vector<TStrId> ids;
  ids.reserve(Table().BuiltIn.size());
  for (const auto& entry : Table().BuiltIn) ids.push_back(entry.first);
  // The unordered map gives no order of its own.
  std::sort(ids.begin(), ids.end());
  return ids;
}

void SetStringReplacements(std::map<TStrId, std::string> replacements) {
  for (auto& [id, text] : replacements)
    if (text.size() > kMaxLength) text.resize(kMaxLength);
  // The new map takes the place of the old one and is not merged with it, so ids absent from it
  // return to their built-in texts.
  Table().Replaced = std::move(replacements);
  ++Table().Generation;
}

unsigned StringReplacementsGeneration() {
  return Table().Generation;
}
