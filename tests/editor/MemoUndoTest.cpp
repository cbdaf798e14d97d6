// The undo history: grouping of steps, reversing and repeating each kind of
// record, the limit, and a long random editing session undone and redone.
#include <gtest/gtest.h>

#include <random>

#include "editor/MemoCore.h"
#include "editor/MemoUndo.h"

namespace {

using TText = std::vector<std::string>;

// A core that remembers the last undo notification.
struct TMemo : TztMemoCore {
  // The lines go in first because the caret position refers to them. Notified has its initial
  // value before this body runs, so a notification sent from here is kept.
  explicit TMemo(const TText& lines, int col = 0, int line = 0) {
    SetLines(lines);
    MoveCaretTo(col, line);
  }
  TText Text() const { return Lines().Strings(); }
  void Type(const std::string& chars) {
    // A '\r' stands for the Enter key, so one string can describe typing over several lines.
    for (const char c : chars) c == '\r' ? NewLine() : InsertChar(c);
  }
  void UndoChanged(bool canUndo, bool canRedo) override { Notified = {canUndo, canRedo}; }
  std::pair<bool, bool> Notified{false, false};
};

// Two separate calls still form one step because the caret did not move between them: a single
// Undo removes all four letters.
TEST(MemoUndo, TypingAtOnePlaceIsOneStep) {
  TMemo memo({"xy"}, 1);
  memo.Type("abc");
  memo.Type("d");
  memo.Undo();
  EXPECT_EQ(memo.Text(), TText{"xy"});
  EXPECT_EQ(memo.Caret(), (TTextPos{1, 0}));
  EXPECT_FALSE(memo.CanUndo());
  memo.Redo();
  EXPECT_EQ(memo.Text(), TText{"xabcdy"});
  EXPECT_EQ(memo.Caret(), (TTextPos{5, 0}));
}

TEST(MemoUndo, TypingWithEnterIsOneStepAndMovingStartsANewOne) {
  TMemo memo({""});
  memo.Type("abc\rde");
  memo.Undo();
  EXPECT_EQ(memo.Text(), TText{""});
  memo.Redo();
  EXPECT_EQ(memo.Text(), (TText{"abc", "de"}));
  // Moving the caret closes the current group. The "X" is therefore a step of its own, and undoing
  // it leaves the first group still to be undone.
  memo.MoveCaretTo(0, 0);
  memo.Type("X");
  memo.Undo();
  EXPECT_EQ(memo.Text(), (TText{"abc", "de"}));
  EXPECT_TRUE(memo.CanUndo());
}

TEST(MemoUndo, DeletionsAtOnePlaceComeBackInTheirOrder) {
  // Delete removes b, c, d with the caret fixed at 1, while Backspace below removes d, c, b as the
  // caret walks from 4 to 1. Both give "aef", but undo has to put the letters back in opposite
  // orders and return the caret to a different column.
  TMemo del({"abcdef"}, 1);
  for (int i = 0; i < 3; ++i) del.DeleteChar();
  EXPECT_EQ(del.Text(), TText{"aef"});
  del.Undo();
  EXPECT_EQ(del.Text(), TText{"abcdef"});
  EXPECT_EQ(del.Caret(), (TTextPos{1, 0}));
  del.Redo();
  EXPECT_EQ(del.Text(), TText{"aef"});

  TMemo back({"abcdef"}, 4);
  for (int i = 0; i < 3; ++i) back.Backspace();
  EXPECT_EQ(back.Text(), TText{"aef"});
  back.Undo();
  EXPECT_EQ(back.Text(), TText{"abcdef"});
  EXPECT_EQ(back.Caret(), (TTextPos{4, 0}));
}

TEST(MemoUndo, JoinedLinesAreSplitAgain) {
  // The caret is at the end of "ab", so the first delete joins the lines into "ab  cd" and the
  // second takes one blank. Undo must restore that blank before it splits the line at column 2.
  TMemo memo({"ab", "  cd"}, 2);
  memo.DeleteChar();
  memo.DeleteChar();
  EXPECT_EQ(memo.Text(), TText{"ab cd"});
  memo.Undo();
  EXPECT_EQ(memo.Text(), (TText{"ab", "  cd"}));
}

TEST(MemoUndo, EnterWithIndentationIsUndoneExactly) {
  // Column 11 is the "s" of "second": 4 blanks, 5 letters and 2 more blanks. Enter drops those 2
  // blanks from the upper line and puts an indent of 4 before "second", so undo has to reverse
  // both changes, not just join the lines.
  TMemo memo({"    first  second"}, 11);
  memo.NewLine();
  EXPECT_EQ(memo.Text(), (TText{"    first", "    second"}));
  memo.Undo();
  EXPECT_EQ(memo.Text(), TText{"    first  second"});
  EXPECT_EQ(memo.Caret(), (TTextPos{11, 0}));
  memo.Redo();
  EXPECT_EQ(memo.Text(), (TText{"    first", "    second"}));
  // Undo and redo must leave the user's setting as it was.
  EXPECT_TRUE(memo.AutoIndent());
}

TEST(MemoUndo, ANewEditDropsTheUndoneSteps) {
  TMemo memo({""});
  memo.Type("ab");
  memo.Undo();
  EXPECT_EQ(memo.Notified, (std::pair{false, true}));
  // Typing after an undo discards the redo branch, so the Redo below finds nothing and "ab" does
  // not return.
  memo.Type("c");
  EXPECT_EQ(memo.Notified, (std::pair{true, false}));
  memo.Redo();
  EXPECT_EQ(memo.Text(), TText{"c"});
}

TEST(MemoUndo, NothingToUndoOrRedoChangesNothing) {
  TMemo memo({"text"}, 2);
  memo.Undo();
  memo.Redo();
  EXPECT_EQ(memo.Text(), TText{"text"});
  EXPECT_EQ(memo.Caret(), (TTextPos{2, 0}));
}

TEST(MemoUndo, TheLimitDropsTheOldestStep) {
  TMemo memo({""});
  memo.SetUndoLimit(2);
  // Each round types one two-letter step at column 0, giving "ax", "bxax", then "cxbxax". With
  // room for two steps the first is forgotten, so however many undos follow, the text stops at
  // "ax".
  for (const char* word : {"a", "b", "c"}) {
    memo.Type(word);
    memo.Type("x");
    memo.MoveCaretTo(0, 0);
  }
  for (int i = 0; i < 5; ++i) memo.Undo();
  EXPECT_EQ(memo.Text(), TText{"ax"});

  // Requests are clamped to the range 1 to 100: 0 becomes 1 and 500 becomes 100.
  for (const auto& [asked, limit] : {std::pair{0, 1}, {500, 100}, {1, 1}, {7, 7}}) {
    TMemo m({""});
    m.SetUndoLimit(asked);
    EXPECT_EQ(m.UndoLimit(), limit);
  }
  TMemo one({""});
  one.SetUndoLimit(1);
  one.Type("a");
  one.MoveCaretTo(0, 0);
  one.Type("b");
  one.Undo();
  one.Undo();
  EXPECT_EQ(one.Text(), TText{"a"});
}

TEST(MemoUndo, ANewLimitClearsTheHistory) {
  TMemo memo({""});
  memo.Type("a");
  memo.SetUndoLimit(100);
  EXPECT_TRUE(memo.CanUndo());
  // The call with 100 kept the history, but this one empties it, although the single recorded step
  // would fit under 50.
  memo.SetUndoLimit(50);
  EXPECT_FALSE(memo.CanUndo());
}

TEST(MemoUndo, PasteOverASelectionIsTwoSteps) {
  TMemo memo({"one two"});
  memo.SetSelection({0, 0}, {3, 0});
  // Replacing a selection records the deletion and the insertion separately, so the first undo
  // stops at the state between them, " two".
  memo.InsertText("1\r\n2");
  EXPECT_EQ(memo.Text(), (TText{"1", "2 two"}));
  memo.Undo();
  EXPECT_EQ(memo.Text(), TText{" two"});
  memo.Undo();
  EXPECT_EQ(memo.Text(), TText{"one two"});
}

TEST(MemoUndo, UndoIgnoresASelectionMadeAfterTheEdit) {
  TMemo memo({""});
  memo.Type("abc");
  // Undo must work from the recorded positions and not from the current selection, which it also
  // drops.
  memo.SelectAll();
  memo.Undo();
  EXPECT_EQ(memo.Text(), TText{""});
  EXPECT_FALSE(memo.HasSelection());
}

// TText as the editor shows them: trailing blanks are padding.
TText Trimmed(TText lines) {
  // For a line of blanks only, or an empty one, find_last_not_of returns npos. Adding 1 wraps it
  // to 0, so the whole line is erased.
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

// One random edit or caret move.
void RandomStep(TMemo& memo, std::mt19937& random) {
  // The plain remainder, unlike a standard distribution, gives the same sequence with every
  // standard library, so a failing seed can be repeated elsewhere. The argument must be above 0,
  // which pick(count) meets because the text keeps at least one line.
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int count = memo.Lines().Count();
  // Braces evaluate left to right, so the column is drawn before the line on every compiler.
  // Columns run to 7 and may lie beyond the end of a short line.
  const TTextPos somewhere{pick(8), pick(count)};
  switch (pick(12)) {
    case 0:
      memo.PlaceCaret(somewhere);
      break;
    case 1:
      memo.InsertChar("ab \t"[pick(4)]);
      break;
    case 2:
      memo.Type("x y");
      break;
    case 3:
      memo.NewLine();
      break;
    case 4:
      memo.DeleteChar();
      break;
    case 5:
      memo.Backspace();
      break;
    case 6:
      memo.DeleteWordLeft();
      break;
    case 7:
      memo.DeleteLine(somewhere.Line);
      break;
    case 8:
      memo.InsertText(pick(2) ? "p\r\n  q" : "r s");
      break;
    case 9:
      memo.SetSelection(memo.Caret(), somewhere);
      memo.DeleteSelection();
      break;
    case 10:
      memo.InsertTemplate("t\r  u\a\rv");
      break;
    case 11:
      // Switching this in mid-session means edits are undone and redone under a setting that may
      // differ from the one they were made with.
      memo.SetAutoIndent(!memo.AutoIndent());
      break;
  }
}

TEST(MemoUndo, ARandomSessionIsUndoneAndRedoneExactly) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    TMemo memo({"  alpha beta", "", "    gamma", "delta"});
    const TText original = Trimmed(memo.Text());
    std::vector<TText> states{original};
    // The steps of one session must fit within the undo limit, otherwise the oldest would be
    // dropped and undoing everything would stop short of the original text.
    for (int step = 0; step < 40; ++step) {
      RandomStep(memo, random);
      states.push_back(Trimmed(memo.Text()));
    }
    const TText final = states.back();
    while (memo.CanUndo()) memo.Undo();
    ASSERT_EQ(Trimmed(memo.Text()), original) << "seed " << seed;
    while (memo.CanRedo()) memo.Redo();
    ASSERT_EQ(Trimmed(memo.Text()), final) << "seed " << seed;
  }
}

}  // namespace
