// The line store and the style list on their own (no editor behind them).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "editor/CharStyle.h"
#include "editor/MemoErrors.h"
#include "editor/MemoStrings.h"
#include "platform/Cp1251.h"

namespace {

using TText = std::vector<std::string>;

// The message an operation fails with, or "" when it does not fail.
template <typename TError, typename TAction>
std::string ErrorOf(TAction action) {
  try {
    action();
  } catch (const TError& e) {
    // Only TError is caught. An exception of another type leaves the helper and fails the test, so
    // each use checks the error's type as well as its text.
    return e.what();
  }
  return {};
}

// Deleting the sole line, clearing and assigning an empty list all leave one empty line, so index
// 0 is valid after each of them.
TEST(MemoStrings, AlwaysHoldsAtLeastOneLine) {
  TztMemoStrings lines;
  EXPECT_EQ(lines.Strings(), TText{""});
  lines.Put(0, "only");
  lines.Delete(0);
  EXPECT_EQ(lines.Strings(), TText{""});
  lines.Assign({"a", "b"});
  lines.Clear();
  EXPECT_EQ(lines.Strings(), TText{""});
  lines.Assign({});
  EXPECT_EQ(lines.Count(), 1);
}

TEST(MemoStrings, PlainEditingWithoutAnEditor) {
  TztMemoStrings lines;
  lines.Assign({"one", "three"});
  lines.Insert(1, "two");
  EXPECT_EQ(lines.Add("four"), 3);
  // Delete ignores an index outside the list, on either side, whereas Get, GetObject and PutObject
  // throw for one. The four lines must still be there afterwards.
  lines.Delete(7);
  lines.Delete(-1);
  EXPECT_EQ(lines.Strings(), (TText{"one", "two", "three", "four"}));
  lines.Delete(0);
  EXPECT_EQ(lines[0], "two");
}

TEST(MemoStrings, IndexErrorsCarryTheirIndex) {
  TztMemoStrings lines;
  // A new list already holds one empty line, so 0 is a good index here and 1 is the first bad one.
  EXPECT_EQ(ErrorOf<EztListError>([&] { lines.GetObject(3); }), "Incorrect index of list item 3");
  EXPECT_EQ(ErrorOf<EztListError>([&] { lines.PutObject(-1, nullptr); }),
            "Incorrect index of list item -1");
  EXPECT_EQ(ErrorOf<EztListError>([&] { lines.Get(1); }), "Incorrect index of list item 1");
  // A non-null object is refused with another error type and must add nothing: the null call below
  // still gets index 1, right after the initial empty line.
  EXPECT_EQ(ErrorOf<EztInvalidOperation>([&] { lines.AddObject("x", &lines); }),
            cp1251::FromUtf8("Связанные объекты не поддерживаются"));
  EXPECT_EQ(lines.AddObject("x", nullptr), 1);
}

TEST(MemoStrings, ObjectsAndPropertiesLiveInTheLineProperty) {
  TztMemoStrings lines;
  lines.Assign({"a", "b"});
  // A line has no property record until something needs one. Readers must cope with the null:
  // GetObject gives null, LineStyle gives 0 and AttrsValid gives false.
  EXPECT_EQ(lines.PropOf(1), nullptr);
  EXPECT_EQ(lines.GetObject(1), nullptr);
  int token = 0;
  lines.PutObject(1, &token);
  ASSERT_NE(lines.PropOf(1), nullptr);
  EXPECT_EQ(lines.GetObject(1), &token);
  // The record was made for the object alone, so its bracket state must read -1, no open bracket,
  // and not 0, which would be the first bracket of a list.
  EXPECT_EQ(lines.PropOf(1)->StartBracket, -1);
  EXPECT_EQ(lines.LineStyle(0), 0);
  EXPECT_FALSE(lines.AttrsValid(0));
}

TEST(MemoStrings, AttributesAreInvalidatedByRangeAndByNewText) {
  TztMemoStrings lines;
  lines.Assign({"a", "b", "c", "d"});
  for (int i = 0; i < 4; ++i) lines.SetAttrs(i, std::string(1, '\1'));
  lines.InvalidateAttrs(1, 1);
  EXPECT_TRUE(lines.AttrsValid(0));
  EXPECT_FALSE(lines.AttrsValid(1));
  EXPECT_TRUE(lines.AttrsValid(2));
  lines.InvalidateAttrs(2, -1);
  EXPECT_FALSE(lines.AttrsValid(3));
  lines.Put(0, "new");
  EXPECT_FALSE(lines.AttrsValid(0));
}

TEST(MemoStrings, LongestLineFollowsEveryChange) {
  TztMemoStrings lines;
  EXPECT_EQ(lines.MaxLength(), 0);
  lines.Assign({"ab", "abcdef", "abc"});
  EXPECT_EQ(lines.MaxLength(), 6);
  // Shortening the longest line makes the next longest count. With lengths 2, 1 and 3 the answer
  // is 3, which neither the old maximum 6 nor the new line's 1 would give.
  lines.Put(1, "a");
  EXPECT_EQ(lines.MaxLength(), 3);
  lines.Insert(0, std::string(9, 'x'));
  EXPECT_EQ(lines.MaxLength(), 9);
  lines.Delete(0);
  EXPECT_EQ(lines.MaxLength(), 3);
}

TEST(MemoStrings, UpdateCounterNeverFallsBelowZero) {
  TztMemoStrings lines;
  // An unmatched EndUpdate must leave the counter at 0. Had it gone to -1, the two begins and one
  // end below would give 0 instead of 1.
  lines.EndUpdate();
  EXPECT_EQ(lines.UpdateCount(), 0);
  lines.BeginUpdate();
  lines.BeginUpdate();
  lines.EndUpdate();
  EXPECT_EQ(lines.UpdateCount(), 1);
}

TEST(MemoStrings, LoadFromFileSplitsEveryKindOfLineBreak) {
  // A "\r\n" pair is one break, and a break at the very end adds no empty line, while two breaks
  // in a row do give one. The last two cases hold single-byte and UTF-8 input, and both must
  // arrive in the single-byte encoding.
  const struct {
    std::string Bytes;
    TText Expected;
  } cases[] = {
      {"a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"", {""}},
      {"\xEF\xF0\xE8\xE2\xE5\xF2", {cp1251::FromUtf8("привет")}},
      {"\xD0\xBF\xD1\x80\xD0\xB8", {cp1251::FromUtf8("при")}},
  };
  const std::string path = testing::TempDir() + "memo_load.txt";
  for (const auto& c : cases) {
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // load. Binary mode keeps the line breaks exactly as written in the case.
    std::ofstream(path, std::ios::binary) << c.Bytes;
    TztMemoStrings lines;
    lines.LoadFromFile(path);
    EXPECT_EQ(lines.Strings(), c.Expected) << c.Bytes;
  }
  std::remove(path.c_str());
  TztMemoStrings lines;
  EXPECT_EQ(ErrorOf<EztFileError>([&] { lines.LoadFromFile("/no/such/file.prg"); }),
            "Cannot open file \"/no/such/file.prg\"");
}

TEST(StyleList, IndexedEntriesWithOneErrorForEveryBadIndex) {
  TStyleList styles;
  EXPECT_EQ(styles.AddStyle(Qt::black, Qt::white, {}), 0);
  EXPECT_EQ(styles.AddStyle(Qt::yellow, Qt::red, fsBold), 1);
  // The argument order differs from AddStyle: here the font style comes before the background
  // colour, there after it.
  styles.SetStyle(0, Qt::blue, fsItalic | fsUnderline, Qt::gray);
  EXPECT_EQ(styles.TextColor(0), QColor(Qt::blue));
  EXPECT_EQ(styles.BkColor(0), QColor(Qt::gray));
  EXPECT_EQ(styles.Style(0), fsItalic | fsUnderline);
  styles.SetBkColor(1, Qt::green);
  EXPECT_EQ(styles.Get(1), (TCharStyle{Qt::yellow, Qt::green, fsBold}));
  EXPECT_EQ(ErrorOf<EztListError>([&] { styles.Get(2); }), "Incorrect list item index 2");
  EXPECT_EQ(ErrorOf<EztListError>([&] { styles.SetTextColor(-1, Qt::red); }),
            "Incorrect list item index -1");
}

}  // namespace
