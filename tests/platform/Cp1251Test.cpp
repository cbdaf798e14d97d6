/*
 * Checks the conversions between Windows-1251 and UTF-8 or UTF-16, the guess of a file's encoding,
 * and letter case in both alphabets. Characters that the code page lacks turn into question marks
 * instead of failing.
 */
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

TEST(Cp1251, EveryByteSurvivesUtf8AndUtf16RoundTrips) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(cp1251::FromUtf8(cp1251::ToUtf8(all)), all);
  EXPECT_EQ(cp1251::FromUtf16(cp1251::ToUtf16(all)), all);
}

TEST(Cp1251, ConvertsRussianTextBothWays) {
  const std::string word = "\xEF\xEE\xE2\xF2\xEE\xF0\xE8";  // повтори
  EXPECT_EQ(cp1251::ToUtf8(word), "повтори");
  EXPECT_EQ(cp1251::FromUtf8("повтори"), word);
  EXPECT_EQ(cp1251::FromUtf8("№ «ё»"), "\xB9 \xAB\xB8\xBB");
}

TEST(Cp1251, CharactersOutsideTheAlphabetBecomeQuestionMarks) {
  EXPECT_EQ(cp1251::FromUtf8("a\u4E2Db"), "a?b");
  // The literal is split because b would otherwise be read as one more hex digit.
  EXPECT_EQ(cp1251::FromUtf8("a\xFF" "b"), "a?b");  // malformed UTF-8
  // The surrogate pair is one character and gives one question mark.
  EXPECT_EQ(cp1251::FromUtf16(u"x\U0001F600y"), "x?y");
}

TEST(Cp1251, FileTextIsUtf8OnlyWhenValidAndNotPlainAscii) {
  EXPECT_EQ(cp1251::DecodeFileText("если"), "\xE5\xF1\xEB\xE8");
  // E5 opens a three-byte sequence in UTF-8 but F1 cannot continue it, so the bytes are taken as
  // Windows-1251.
  EXPECT_EQ(cp1251::DecodeFileText("\xE5\xF1\xEB\xE8"), "\xE5\xF1\xEB\xE8");
  EXPECT_EQ(cp1251::DecodeFileText("plain"), "plain");
}

TEST(Cp1251, LetterCaseCoversLatinAndCyrillic) {
  EXPECT_EQ(cp1251::ToLower(cp1251::FromUtf8("ЕСЛИ If ЁЇ")), cp1251::FromUtf8("если if ёї"));
  EXPECT_EQ(cp1251::ToUpper(cp1251::FromUtf8("не или и ё")), cp1251::FromUtf8("НЕ ИЛИ И Ё"));
  EXPECT_EQ(cp1251::ToUpper("a1_"), "A1_");
}
