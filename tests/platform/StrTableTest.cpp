/*
 * Checks string lookup by number: a non-empty replacement comes first, then the built-in text in
 * Windows-1251, then an empty string.
 */
#include "platform/StrTable.h"

#include <gtest/gtest.h>

#include "platform/Cp1251.h"

namespace {
const TStringTableSegment kTestStrings{
    {10990, "слово"},
    {10991, "word"},
};
}  // namespace

TEST(StrTable, BuiltInEntriesAreWindows1251) {
  EXPECT_EQ(LoadResString(10990), cp1251::FromUtf8("слово"));
  EXPECT_EQ(LoadResString(10999), "");
}

TEST(StrTable, ReplacementsWinUnlessEmptyAndNeverTouchBuiltIns) {
  SetStringReplacements({{10990, "other"}, {10991, ""}});
  EXPECT_EQ(LoadResString(10990), "other");
  EXPECT_EQ(LoadResString(10991), "word");
  EXPECT_EQ(LoadBuiltInString(10990), cp1251::FromUtf8("слово"));
  SetStringReplacements({{10990, std::string(2000, 'x')}});
  // Long replacements are cut, here from 2000 characters to 1023.
  EXPECT_EQ(LoadResString(10990).size(), 1023u);
  // Replacements outlive the test, so they are cleared here.
  SetStringReplacements({});
  EXPECT_EQ(LoadResString(10990), cp1251::FromUtf8("слово"));
}
