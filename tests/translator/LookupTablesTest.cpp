// The hash tables behind LookupKeyword and ToCanonicalName against the rule
// they stand for: compare the text with every word of the string table in
// table order. Each case installs a set of replacements (a language file may
// give two words one spelling, or a word the spelling of another); then every
// spelling that any of the words has, in several letter cases, must read the
// same both ways. The tables must follow each change of the replacements,
// also back to none, and on every thread.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <thread>

#include "platform/Cp1251.h"
#include "platform/StrTable.h"
#include "translator/Vocabulary.h"

namespace {

std::string W(const char* utf8) {
  return cp1251::FromUtf8(utf8);
}

// LookupKeyword as the vocabulary defines it, word by word.
TKeywordMatch LinearKeyword(std::string_view text) {
  const std::string lower = cp1251::ToLower(text);
  TKeywordMatch match;
  for (const TKeywordSpelling& spelling : KeywordSpellings())
    if (LoadResString(spelling.Id) == lower) {
      match.Kind = TKeywordMatch::Keyword;
      match.Code = spelling.Code;
    }
  if (match.Kind != TKeywordMatch::None) return match;
  for (const TLiteralWord& word : LiteralWords())
    if (LoadResString(word.Id) == lower) {
      match.Kind = TKeywordMatch::Literal;
      match.Value = word.Value;
      return match;
    }
  return match;
}

// ToCanonicalName as the vocabulary defines it: the first synonym that
// matches.
std::string LinearCanonical(const std::string& text) {
  for (auto table : {BuiltInFunctions(), DrawingCommands()})
    for (const TProcSignature& sig : table)
      if (sig.Synonym != 0 && LoadResString(sig.Synonym) == text) return LoadResString(sig.Name);
  return text;
}

// Every text the words of the vocabulary have now and had built in, as
// written, in lower and in upper case, and a few that are no word.
std::set<std::string> Candidates() {
  std::set<std::string> texts = {"", "x", W("еслиб"), "Not", W("главная")};
  const auto add = [&](TStrId id) {
    for (const std::string& text : {LoadResString(id), LoadBuiltInString(id)}) {
      texts.insert(text);
      texts.insert(cp1251::ToLower(text));
      texts.insert(cp1251::ToUpper(text));
    }
  };
  for (const TKeywordSpelling& spelling : KeywordSpellings()) add(spelling.Id);
  for (const TLiteralWord& word : LiteralWords()) add(word.Id);
  for (auto table : {BuiltInFunctions(), DrawingCommands()})
    for (const TProcSignature& sig : table) {
      add(sig.Name);
      if (sig.Synonym != 0) add(sig.Synonym);
    }
  return texts;
}

bool SameMatch(const TKeywordMatch& a, const TKeywordMatch& b) {
  if (a.Kind != b.Kind) return false;
  if (a.Kind == TKeywordMatch::Keyword) return a.Code == b.Code;
  if (a.Kind == TKeywordMatch::Literal) return a.Value == b.Value;
  return true;
}

// Every candidate reads the same through the tables and word by word.
void ExpectTablesFollowTheWords(const std::string& label) {
  for (const std::string& text : Candidates()) {
    const TKeywordMatch fast = LookupKeyword(text);
    const TKeywordMatch slow = LinearKeyword(text);
    EXPECT_TRUE(SameMatch(fast, slow))
        << label << ": " << cp1251::ToUtf8(text) << " reads as kind " << int(fast.Kind) << " code "
        << int(fast.Code) << ", not kind " << int(slow.Kind) << " code " << int(slow.Code);
    std::string name = text;
    ToCanonicalName(name);
    EXPECT_EQ(name, LinearCanonical(text)) << label << ": " << cp1251::ToUtf8(text);
  }
}

struct TReplacementCase {
  const char* Label;
  std::map<TStrId, const char*> Texts;  // UTF-8
};

const TReplacementCase kCases[] = {
    {"none", {}},
    {"a keyword renamed", {{65287, "когда"}}},
    // "если" takes the spelling of "while": the later keyword in table order wins.
    {"two keywords spelled alike", {{65287, "while"}}},
    // A literal word spelled like a keyword stays the keyword.
    {"a literal word spelled like a keyword", {{65266, "если"}, {65265, "true"}}},
    // A spelling with capitals never matches: the text is compared in lower case.
    {"a spelling with capitals", {{65326, "Again"}}},
    // An empty replacement keeps the built-in text.
    {"an empty replacement", {{65288, ""}}},
    // Two synonyms spelled alike: the first in table order wins; a synonym
    // spelled like a canonical name maps that name.
    {"synonyms spelled alike", {{65239, "размер"}, {65263, "размер"}, {65241, "LineTo"}}},
    {"a renamed canonical name", {{65238, "len"}}},
};

void PrintTo(const TReplacementCase& c, std::ostream* out) {
  *out << c.Label;
}

class LookupTables : public testing::TestWithParam<TReplacementCase> {
 protected:
  ~LookupTables() override { SetStringReplacements({}); }

  static void Install(const TReplacementCase& c) {
    std::map<TStrId, std::string> texts;
    for (const auto& [id, utf8] : c.Texts) texts[id] = W(utf8);
    SetStringReplacements(std::move(texts));
  }
};

TEST_P(LookupTables, ReadEveryWordAsComparingWithEachWordInOrder) {
  // Looked up once before, so that stale tables would show.
  LookupKeyword("if");
  Install(GetParam());
  ExpectTablesFollowTheWords(GetParam().Label);
  SetStringReplacements({});
  ExpectTablesFollowTheWords(std::string(GetParam().Label) + ", then removed");
}

TEST_P(LookupTables, OnAnotherThreadToo) {
  Install(GetParam());
  std::thread other([&] { ExpectTablesFollowTheWords(GetParam().Label); });
  other.join();
}

INSTANTIATE_TEST_SUITE_P(Replacements, LookupTables, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TReplacementCase>& info) {
                           std::string name = info.param.Label;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(LookupTablesExamples, RenamedWordsAsAUserMeetsThem) {
  SetStringReplacements({{65287, W("когда")}, {65239, W("размер")}});
  EXPECT_EQ(LookupKeyword(W("КОГДА")).Code, kwIf);
  EXPECT_EQ(LookupKeyword(W("если")).Kind, TKeywordMatch::None);
  std::string name = W("размер");
  ToCanonicalName(name);
  EXPECT_EQ(name, "length");
  SetStringReplacements({});
  EXPECT_EQ(LookupKeyword(W("если")).Code, kwIf);
  EXPECT_EQ(LookupKeyword(W("когда")).Kind, TKeywordMatch::None);
  name = W("размер");
  ToCanonicalName(name);
  EXPECT_EQ(name, W("размер"));
}

}  // namespace
