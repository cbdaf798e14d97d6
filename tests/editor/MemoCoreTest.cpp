// The editing core without a window: caret, selection, editing operations,
// templates, search, the line store's editing path and line attributes.
#include <gtest/gtest.h>

#include <functional>

#include "editor/MemoCore.h"
#include "platform/Cp1251.h"

namespace {

using TText = std::vector<std::string>;

// A core holding the given lines with the caret at (col, line).
struct TMemo : TztMemoCore {
  // The lines go in before the caret is placed, since a caret position is only valid against the
  // lines loaded. A column past the line's end is allowed and pads that line with blanks.
  TMemo(const TText& lines, int col = 0, int line = 0) {
    SetLines(lines);
    MoveCaretTo(col, line);
  }
  TText Text() const { return Lines().Strings(); }
};

TEST(MemoCore, CaretBeyondTheEndPadsTheLineUntilItLeaves) {
  TMemo memo({"ab", "cd"});
  memo.SetCaretCol(5);
  EXPECT_EQ(memo.Lines()[0], "ab   ");
  memo.SetCaretLine(1);
  EXPECT_EQ(memo.Text(), (TText{"ab", "cd   "}));
  EXPECT_EQ(memo.CaretCol(), 5);
  memo.SetCaretCol(-1);
  EXPECT_EQ(memo.Caret(), (TTextPos{2, 0}));
  EXPECT_EQ(memo.Text(), (TText{"ab", "cd"}));
  memo.SetCaretLine(9);
  EXPECT_EQ(memo.CaretLine(), 1);
}

// Once a character follows the padding, the blanks are ordinary text in front of it and stay.
TEST(MemoCore, TypingBeyondTheEndKeepsThePadding) {
  TMemo memo({"ab"}, 5);
  memo.InsertChar('x');
  EXPECT_EQ(memo.Text(), TText{"ab   x"});
}

TEST(MemoCore, TabInsertsBlanksToTheNextStop) {
  // With the default stop every 4 columns, a tab adds 4 - col % 4 blanks: column 3 needs 1 and
  // column 6 needs 2. The start columns beyond the empty line are padded first, so the whole line
  // is col + blanks long.
  for (const auto& [col, blanks] : {std::pair{0, 4}, {3, 1}, {4, 4}, {6, 2}}) {
    TMemo memo({""}, col);
    memo.InsertChar('\t');
    EXPECT_EQ(memo.Lines()[0], std::string(static_cast<size_t>(col + blanks), ' ')) << col;
    EXPECT_EQ(memo.CaretCol(), col + blanks);
  }
  TMemo memo({""});
  // A tab size of 0 behaves as 1, so a tab still inserts one blank.
  memo.SetTabSize(0);
  memo.InsertChar('\t');
  EXPECT_EQ(memo.Lines()[0], " ");
}

// Column 10 lies just after the blank that follows "first"; that blank is dropped from the upper
// line. At column 2 the split falls inside the indentation: the upper line becomes empty and the
// new one starts with two blanks, not four. At the end of the text, column 16, the new line holds
// nothing but the indentation, kept while the caret stands there.
TEST(MemoCore, EnterContinuesAtTheIndentation) {
  const struct {
    bool AutoIndent;
    int Col;
    TText Expected;
    TTextPos Caret;
  } cases[] = {
      {true, 10, {"    first", "    second"}, {4, 1}},
      {false, 10, {"    first", "second"}, {0, 1}},
      {true, 2, {"", "  first second"}, {2, 1}},
      {true, 16, {"    first second", "    "}, {4, 1}},
  };
  for (const auto& c : cases) {
    TMemo memo({"    first second"}, c.Col);
    memo.SetAutoIndent(c.AutoIndent);
    memo.NewLine();
    EXPECT_EQ(memo.Text(), c.Expected) << c.Col;
    EXPECT_EQ(memo.Caret(), c.Caret);
  }
}

TEST(MemoCore, DeleteJoinsAtTheCaretAndBackspaceJoinsAtTheLineEnd) {
  // Column 4 is two past the end of "ab", so the join keeps two blanks: "ab  cd".
  TMemo memo({"ab", "cd"}, 4);
  memo.DeleteChar();
  EXPECT_EQ(memo.Text(), TText{"ab  cd"});
  TMemo back({"ab", "cd"}, 0, 1);
  back.Backspace();
  EXPECT_EQ(back.Text(), TText{"abcd"});
  EXPECT_EQ(back.Caret(), (TTextPos{2, 0}));
  // At the very start of the text there is nothing to join, so Backspace changes nothing.
  back.MoveCaretTo(0, 0);
  back.Backspace();
  EXPECT_EQ(back.Text(), TText{"abcd"});
}

TEST(MemoCore, DeletingASelectionJoinsItsEnds) {
  TMemo memo({"abcd", "efgh", "ijkl"}, 2);
  // This fixes the selection's anchor at (2, 0). The two caret moves leave it there, and
  // ExtendSelection then stretches the selection to the caret at (1, 2).
  memo.CollapseSelection();
  memo.SetCaretLine(2);
  memo.SetCaretCol(1);
  memo.ExtendSelection();
  EXPECT_EQ(memo.SelText(), "cd\r\nefgh\r\ni");
  memo.DeleteSelection();
  EXPECT_EQ(memo.Text(), TText{"abjkl"});
  EXPECT_EQ(memo.Caret(), (TTextPos{2, 0}));
  EXPECT_FALSE(memo.HasSelection());
  memo.Undo();
  EXPECT_EQ(memo.Text(), (TText{"abcd", "efgh", "ijkl"}));
}

// The start column 4 is past the end of "ab", so two blanks are added before "ef" is joined on.
TEST(MemoCore, SelectionFromBeyondALineEndPadsIt) {
  TMemo memo({"ab", "cdef"});
  memo.SetSelection({4, 0}, {2, 1});
  memo.DeleteSelection();
  EXPECT_EQ(memo.Text(), TText{"ab  ef"});
}

// A stop lies wherever the kind of character changes, so blanks count as a run of their own: from
// column 6 of "hello world" the left stop is 5, the end of "hello". Signs group together too,
// which makes "+=" one step from 1 to 3. On the last line, a step right from the end goes one
// column beyond it, from 11 to 12.
TEST(MemoCore, WordBoundaries) {
  const struct {
    std::string Line;
    int Col;
    int Left;
    int Right;
  } cases[] = {
      {"hello world", 11, 6, 12}, {"hello world", 6, 5, 11}, {"hello world", 3, 0, 5},
      {"a+=b", 1, 0, 3},          {"a+=b", 3, 1, 4},         {"x  ", 1, 0, 2},
  };
  for (const auto& c : cases) {
    TMemo memo({c.Line}, c.Col);
    EXPECT_EQ(memo.WordLeftPos(), (TTextPos{c.Left, 0})) << c.Line << " " << c.Col;
    EXPECT_EQ(memo.WordRightPos(), (TTextPos{c.Right, 0})) << c.Line << " " << c.Col;
  }
  // With a line below, the step right from the end goes to its start instead.
  TMemo memo({"ab", "cd"}, 2);
  EXPECT_EQ(memo.WordRightPos(), (TTextPos{0, 1}));
  memo.MoveCaretTo(0, 1);
  EXPECT_EQ(memo.WordLeftPos(), (TTextPos{0, 0}));
}

TEST(MemoCore, DeleteWordLeftRemovesBackToTheBoundary) {
  TMemo memo({"call(value"}, 10);
  memo.DeleteWordLeft();
  EXPECT_EQ(memo.Text(), TText{"call("});
  memo.DeleteWordLeft();
  EXPECT_EQ(memo.Text(), TText{"call"});
}

TEST(MemoCore, ALineFlagStaysWithItsTextThroughEdits) {
  // The flag starts on "c" (line 2) of a b c d.
  const struct {
    const char* Edit;
    std::function<void(TMemo&)> Apply;
    int FlaggedLine;
  } cases[] = {
      {"Enter above", [](TMemo& m) { m.MoveCaretTo(1, 0); m.NewLine(); }, 3},
      {"Enter at the line's start", [](TMemo& m) { m.MoveCaretTo(0, 2); m.NewLine(); }, 3},
      {"Enter inside the line", [](TMemo& m) { m.MoveCaretTo(1, 2); m.InsertChar('x'); m.NewLine(); }, 2},
      {"lines pasted at its start", [](TMemo& m) { m.MoveCaretTo(0, 2); m.InsertText("p\r\nq\r\n"); }, 4},
      {"a line deleted above", [](TMemo& m) { m.DeleteLine(0, std::nullopt, true); }, 1},
      {"joined onto an empty line", [](TMemo& m) {
         m.MoveCaretTo(0, 1); m.DeleteLine(1, std::nullopt, true); m.InsertText("\r\n");
         m.MoveCaretTo(0, 2); m.Backspace(); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Edit);
    TMemo memo({"a", "b", "c", "d"});
    memo.SetLineFlagged(2, true);
    c.Apply(memo);
    EXPECT_EQ(memo.FlaggedLines(), std::vector<int>{c.FlaggedLine});
    EXPECT_EQ(memo.Lines()[c.FlaggedLine].substr(0, 1), "c");
  }
}

// A text never drops below one line, so deleting the only one leaves an empty line. After the last
// line goes, the caret moves up to the new last line, and Undo brings back its old position as
// well.
TEST(MemoCore, DeleteLineMovesTheCaretToAnExistingLine) {
  TMemo only({"abc"}, 2);
  only.DeleteLine(0);
  EXPECT_EQ(only.Text(), TText{""});
  EXPECT_EQ(only.Caret(), (TTextPos{0, 0}));
  only.Undo();
  EXPECT_EQ(only.Text(), TText{"abc"});

  TMemo last({"first", "second", "third"}, 4, 2);
  last.DeleteLine(2);
  EXPECT_EQ(last.Text(), (TText{"first", "second"}));
  EXPECT_EQ(last.Caret(), (TTextPos{4, 1}));
  last.Undo();
  EXPECT_EQ(last.Text(), (TText{"first", "second", "third"}));
  EXPECT_EQ(last.Caret(), (TTextPos{4, 2}));

  TMemo middle({"first", "x", "third"}, 4, 1);
  middle.DeleteLine(1);
  EXPECT_EQ(middle.Caret(), (TTextPos{4, 1}));
  // Column 6 does not fit "ab", which moves up into the deleted place. The caret is pulled back to
  // 2 rather than padding the line.
  TMemo shorter({"first", "second", "ab"}, 6, 1);
  shorter.DeleteLine(1);
  EXPECT_EQ(shorter.Caret(), (TTextPos{2, 1}));
}

TEST(MemoCore, InsertTextSplitsAtCrLfOnly) {
  TMemo memo({"head tail"}, 5);
  memo.InsertText("one\r\ntwo\r\nthree ");
  EXPECT_EQ(memo.Text(), (TText{"head one", "two", "three tail"}));
  EXPECT_EQ(memo.Caret(), (TTextPos{6, 2}));
  memo.SetSelection({0, 0}, {4, 0});
  // A lone carriage return is no line break here and stays in the line as a character.
  memo.InsertText("x\ry");
  EXPECT_EQ(memo.Lines()[0], "x\ry one");
}

// In a template \r ends a line and \a marks the caret's place. Lines after the first get the
// indentation of the line being edited, even the empty one. The caret column is 4 + 7 + 3 = 14,
// which holds because each Cyrillic letter is one byte in code page 1251.
TEST(MemoCore, TemplatesIndentEveryLineAndPlaceTheCaretAtTheMark) {
  const std::string loop = cp1251::FromUtf8("повтори");
  TMemo memo({"    "}, 4);
  memo.InsertTemplate(loop + " ( \a )\r  {\r\r  }");
  EXPECT_EQ(memo.Text(), (TText{"    " + loop + " (  )", "      {", "    ", "      }"}));
  EXPECT_EQ(memo.Caret(), (TTextPos{14, 0}));

  const std::string program = cp1251::FromUtf8("Программа");
  TMemo fresh({""});
  fresh.InsertTemplate(program + "\r  {\r  \a\r  }");
  EXPECT_EQ(fresh.Text(), (TText{program, "  {", "  ", "  }"}));
  EXPECT_EQ(fresh.Caret(), (TTextPos{2, 2}));

  // The indentation comes from the line's two leading blanks, not from the caret column 3. \r\n
  // counts as one break, the tab is left out, and a single Undo takes back the whole template.
  TMemo pairs({"  x"}, 3);
  pairs.InsertTemplate("a\r\nb\a\tc");
  EXPECT_EQ(pairs.Text(), (TText{"  xa", "  bc"}));
  EXPECT_EQ(pairs.Caret(), (TTextPos{3, 1}));
  pairs.Undo();
  EXPECT_EQ(pairs.Text(), TText{"  x"});
}

TEST(MemoCore, TemplateReplacesTheSelection) {
  TMemo memo({"old text"});
  memo.SetSelection({0, 0}, {3, 0});
  memo.InsertTemplate("new");
  EXPECT_EQ(memo.Text(), TText{"new text"});
  EXPECT_EQ(memo.Caret(), (TTextPos{3, 0}));
}

// The first option is the direction, true for downwards; the second accepts whole words only,
// which skips "xABCx". Case is ignored. An upward match must end at or before the caret: from
// column 6 the "abc" at 4 to 7 is passed over, from column 7 it is found. A failed search leaves
// the caret alone.
TEST(MemoCore, FindSearchesFromTheCaretInEitherDirection) {
  const TText text{"abc abc", "xABCx", "abc"};
  const struct {
    TTextPos From;
    TFindOptions Options;
    bool Found;
    TTextPos Caret;
  } cases[] = {
      {{1, 0}, {true, false}, true, {4, 0}},  {{5, 0}, {true, false}, true, {1, 1}},
      {{5, 0}, {true, true}, true, {0, 2}},   {{3, 2}, {true, false}, false, {3, 2}},
      {{6, 0}, {false, false}, true, {0, 0}}, {{7, 0}, {false, false}, true, {4, 0}},
      {{2, 2}, {false, false}, true, {1, 1}}, {{2, 2}, {false, true}, true, {4, 0}},
  };
  for (const auto& c : cases) {
    TMemo memo(text, c.From.Col, c.From.Line);
    EXPECT_EQ(memo.FindText("abc", c.Options, false), c.Found) << c.From.Col << "," << c.From.Line;
    EXPECT_EQ(memo.Caret(), c.Caret) << c.From.Col << "," << c.From.Line;
  }
}

// The caret ends on the side the search was heading for: after the match at 11 going down, at its
// start 8 going up. An empty search text is never found.
TEST(MemoCore, FindWithSelectSelectsTheMatch) {
  TMemo down({"one two two"}, 5);
  ASSERT_TRUE(down.FindText("two", {true, false}, true));
  EXPECT_EQ(down.SelText(), "two");
  EXPECT_EQ(down.Caret(), (TTextPos{11, 0}));
  TMemo up({"one two two"}, 11);
  ASSERT_TRUE(up.FindText("TWO", {false, false}, true));
  EXPECT_EQ(up.SelStart(), (TTextPos{8, 0}));
  EXPECT_EQ(up.Caret(), (TTextPos{8, 0}));
  EXPECT_FALSE(up.FindText("", {true, false}, true));
}

// Add returns the index of the last line it added, hence 2 for a text of two lines. The first Add
// fills the single empty line instead of following it. Insert at the line count appends.
TEST(MemoCore, LineStoreCallsGoThroughTheEditingPath) {
  TMemo memo({""});
  EXPECT_EQ(memo.Lines().Add("first"), 0);
  EXPECT_EQ(memo.Lines().Add("second\r\nthird"), 2);
  EXPECT_EQ(memo.Text(), (TText{"first", "second", "third"}));
  EXPECT_EQ(memo.Caret(), (TTextPos{5, 2}));
  memo.Lines().Insert(1, "inserted");
  memo.Lines().Insert(4, "appended");
  EXPECT_EQ(memo.Text(), (TText{"first", "inserted", "second", "third", "appended"}));
  memo.Lines().Delete(0);
  EXPECT_EQ(memo.Lines()[0], "inserted");
  memo.Undo();
  EXPECT_EQ(memo.Lines()[0], "first");
  memo.Lines().Clear();
  EXPECT_EQ(memo.Text(), TText{""});
  memo.Undo();
  EXPECT_EQ(memo.Text(), (TText{"first", "inserted", "second", "third", "appended"}));
}

// New lines drop the undo history and limit the caret to the new text: column 2 fits "new", but
// column 9 becomes 1 on "a" without padding it.
TEST(MemoCore, AssigningLinesKeepsTheCaretInsideTheText) {
  TMemo memo({"a", "b", "c"}, 1, 2);
  memo.InsertChar('x');
  memo.SetLines({"new"});
  EXPECT_EQ(memo.Caret(), (TTextPos{2, 0}));
  EXPECT_EQ(memo.Text(), TText{"new"});
  EXPECT_FALSE(memo.CanUndo());
  memo.SetCaretCol(9);
  memo.SetLines({"a", "b"});
  EXPECT_EQ(memo.Caret(), (TTextPos{1, 0}));
  EXPECT_EQ(memo.Text(), (TText{"a", "b"}));
}

// A core whose attributes mark the characters inside braces, a state that
// runs across line ends; it counts how often each line is computed.
struct TBraceMemo : TMemo {
  using TMemo::TMemo;
  // Counts go by line index and do not move when lines are inserted.
  std::vector<int> Computed;

  bool HasLineAttrs() const override { return true; }
  // The opening brace sets the state before its attribute is written and the closing one clears it
  // afterwards, so both braces are marked. A line without stored properties starts outside.
  void GetLineAttrs(int line, std::string& attrs) override {
    if (Computed.size() < static_cast<size_t>(Lines().Count()))
      Computed.resize(static_cast<size_t>(Lines().Count()));
    ++Computed[static_cast<size_t>(line)];
    const TLineProp* prop = Lines().PropOf(line);
    unsigned char inside = prop ? prop->StartState : 0;
    for (const char c : Lines()[line]) {
      if (c == '{') inside = 1;
      attrs += static_cast<char>(inside);
      if (c == '}') inside = 0;
    }
    if (line + 1 < Lines().Count()) {
      TLineProp& next = Lines().WritableProp(line + 1);
      // The next line is invalidated only if its start state really changes. This is what stops a
      // recomputation from running on through the rest of the text.
      if (next.StartState != inside) {
        next.StartState = inside;
        next.AttrsValid = false;
      }
    }
  }
};

TEST(MemoCore, AttributesAreComputedLazilyAndCarriedDownwards) {
  TBraceMemo memo({"a", "b", "c", "d"});
  EXPECT_EQ(memo.AttrAt(3, 1), 0);
  EXPECT_EQ(memo.AttrAt(3, 2), 0);
  EXPECT_EQ(memo.Computed, (std::vector<int>{1, 1, 1, 1}));
  memo.InsertChar('{');
  EXPECT_EQ(memo.AttrAt(1, 1), 1);
  EXPECT_EQ(memo.Computed, (std::vector<int>{2, 2, 1, 1}));
  EXPECT_EQ(memo.AttrAt(3, 1), 1);
  EXPECT_EQ(memo.AttrAt(0, 2), 1);
  memo.MoveCaretTo(0, 2);
  memo.NewLine();
  EXPECT_EQ(memo.AttrAt(4, 1), 1);
  EXPECT_EQ(memo.AttrAt(7, 1), 0);
  EXPECT_EQ(memo.AttrAt(-1, 1), 0);
}

TEST(MemoCore, CharacterMarkAndLineStyles) {
  TMemo memo({"a", "b"});
  // ChangeLineStyle returns the style it replaces, so the second call yields the 3 set here. A
  // line that does not exist has style 0.
  EXPECT_EQ(memo.ChangeLineStyle(1, 3), 0);
  EXPECT_EQ(memo.ChangeLineStyle(1, 2), 3);
  EXPECT_EQ(memo.GetLineStyle(1), 2);
  EXPECT_EQ(memo.GetLineStyle(5), 0);
  memo.MarkChar(1, 0, 4);
  EXPECT_EQ(memo.Mark().Style, 4);
  memo.UnmarkChar();
  EXPECT_EQ(memo.Mark().Line, -1);
  EXPECT_EQ(memo.Mark().Col, -1);
}

}  // namespace
