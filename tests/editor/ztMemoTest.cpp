// The editor control driven by real key, mouse and wheel events: typing and
// editing keys, selection, clipboard, search, undo steps, the scroll bars and
// what the painting shows.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>

#include "editor/MemoErrors.h"
#include "editor/ztMemo.h"
#include "platform/Cp1251.h"
#include "tests/editor/KeySteps.h"
#include "tests/editor/QtTestApp.h"

namespace {

using TText = std::vector<std::string>;

constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// The editor keeps one CP1251 byte per character, while the literals here are UTF-8. Comparing
// needs this step: "привет" is 6 columns in the editor but 12 bytes in the source.
TText Cp1251(const TText& utf8) {
  TText out;
  for (const std::string& line : utf8) out.push_back(cp1251::FromUtf8(line));
  return out;
}

class MemoWidget : public testing::Test {
 protected:
  // Runs before the first fixture object is built, so the application exists when the memo member
  // is constructed.
  static void SetUpTestSuite() { QtTestApp(); }

  MemoWidget() {
    // The fixed size makes the number of visible lines and columns the same for all tests that do
    // not resize the memo.
    memo.resize(400, 200);
    memo.show();
  }

  // The caret is placed last, when the lines it refers to are there. MoveCaretTo takes the column
  // first, then the line.
  void Load(const TText& lines, TTextPos caret = {}) {
    memo.Clear();
    memo.SetLines(Cp1251(lines));
    memo.MoveCaretTo(caret.Col, caret.Line);
  }
  TText Text() const { return memo.Lines().Strings(); }
  void Run(const std::vector<TStep>& steps) { PressSteps(memo, steps); }
  // Types text key by key (any characters, not only ASCII).
  void Type(const QString& text) { TypeText(memo, text); }
  // The centre of a text cell in client coordinates.
  QPoint CellPoint(TTextPos cell) const {
    const QRect text = memo.TextRect();
    return {text.left() + (cell.Col - memo.LeftCol()) * memo.CharWidth() + memo.CharWidth() / 2,
            text.top() + (cell.Line - memo.TopLine()) * memo.LineHeight() + memo.LineHeight() / 2};
  }
  // Numbers start at 0, so each text names its own line index.
  TText Numbered(int count) const {
    TText lines;
    for (int i = 0; i < count; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
  }

  // A new editor for each test, but shared by all the steps and table rows inside one, so settings
  // carry over until they are changed.
  TztCustomMemo memo;
};

TEST_F(MemoWidget, KeySequences) {
  // Positions are written column first. In the first row End goes to column 2 and three moves
  // right reach column 5, padding "ab" with three spaces; "x" lands there and the caret ends at 6.
  // Padding lasts only while the caret is on the line, so in the second row "ab" is trimmed again
  // and "cd" is padded to 5. In the tab row the stops are every 4 columns: from 6 the second Tab
  // adds only two spaces.
  const struct {
    const char* Name;
    TText Lines;
    TTextPos Caret;
    std::vector<TStep> Steps;
    TText Expected;
    TTextPos ExpectedCaret;
    // A row that leaves this out checks that nothing is selected at the end.
    const char* Selected = "";
  } cases[] = {
      {"typing beyond the end pads the line",
       {"ab"},
       {0, 0},
       {K(Qt::Key_End), K(Qt::Key_Right), K(Qt::Key_Right), K(Qt::Key_Right), T("x")},
       {"ab   x"},
       {6, 0}},
      {"padding goes when the caret leaves",
       {"ab", "cd"},
       {2, 0},
       {K(Qt::Key_Right), K(Qt::Key_Right), K(Qt::Key_Right), K(Qt::Key_Down)},
       {"ab", "cd   "},
       {5, 1}},
      {"tab stops", {""}, {0, 0}, {K(Qt::Key_Tab), T("ab"), K(Qt::Key_Tab)}, {"    ab  "}, {8, 0}},
      {"enter keeps the indentation",
       {"    first second"},
       {10, 0},
       {K(Qt::Key_Return), T("x")},
       {"    first", "    xsecond"},
       {5, 1}},
      {"backspace joins lines", {"ab", "cd"}, {0, 1}, {K(Qt::Key_Backspace)}, {"abcd"}, {2, 0}},
      {"delete joins at the caret", {"ab", "cd"}, {2, 0}, {K(Qt::Key_Delete)}, {"abcd"}, {2, 0}},
      {"ctrl+backspace deletes a word",
       {"call(value"},
       {10, 0},
       {K(Qt::Key_Backspace, kCtrl)},
       {"call("},
       {5, 0}},
      {"ctrl+y empties the only line", {"abc"}, {1, 0}, {K(Qt::Key_Y, kCtrl)}, {""}, {0, 0}},
      {"ctrl+y on the last line",
       {"a", "bb", "ccc"},
       {3, 2},
       {K(Qt::Key_Y, kCtrl)},
       {"a", "bb"},
       {2, 1}},
      {"typing does not replace a selection",
       {"abcdef"},
       {1, 0},
       {K(Qt::Key_Right, kShift), K(Qt::Key_Right, kShift), T("X")},
       {"abcXdef"},
       {4, 0}},
      {"backspace deletes the selection",
       {"abcdef"},
       {1, 0},
       {K(Qt::Key_Right, kShift), K(Qt::Key_Right, kShift), K(Qt::Key_Backspace)},
       {"adef"},
       {1, 0}},
      {"word selection",
       {"one two three"},
       {0, 0},
       {K(Qt::Key_Right, kShift | kCtrl), K(Qt::Key_Right, kShift | kCtrl)},
       {"one two three"},
       {4, 0},
       "one "},
      {"selection across lines by shift+down",
       {"abc", "def"},
       {1, 0},
       {K(Qt::Key_Down, kShift), K(Qt::Key_Right, kShift)},
       {"abc", "def"},
       {2, 1},
       "bc\r\nde"},
      {"a plain move collapses the selection",
       {"abc"},
       {0, 0},
       {K(Qt::Key_Right, kShift), K(Qt::Key_Right)},
       {"abc"},
       {2, 0}},
      {"end trims, home returns", {"  abc  "}, {1, 0}, {K(Qt::Key_End)}, {"  abc"}, {5, 0}},
      {"home", {"  abc"}, {4, 0}, {K(Qt::Key_Home)}, {"  abc"}, {0, 0}},
      {"ctrl+page down and up",
       {"a", "bb", "ccc"},
       {0, 1},
       {K(Qt::Key_PageDown, kCtrl)},
       {"a", "bb", "ccc"},
       {3, 2}},
      {"ctrl+page up selects to the start",
       {"a", "bb"},
       {1, 1},
       {K(Qt::Key_PageUp, kCtrl | kShift)},
       {"a", "bb"},
       {0, 0},
       "a\r\nb"},
      {"left wraps to the previous line",
       {"ab", "cd"},
       {0, 1},
       {K(Qt::Key_Left)},
       {"ab", "cd"},
       {2, 0}},
      {"right never wraps", {"ab", "cd"}, {2, 0}, {K(Qt::Key_Right)}, {"ab ", "cd"}, {3, 0}},
      {"ctrl+up does not move", {"a", "b"}, {0, 1}, {K(Qt::Key_Up, kCtrl)}, {"a", "b"}, {0, 1}},
      {"cyrillic typing", {""}, {0, 0}, {T("привет")}, {"привет"}, {6, 0}},
      {"escape and ctrl+letters type nothing",
       {"a"},
       {1, 0},
       {K(Qt::Key_Escape), K(Qt::Key_B, kCtrl), K(Qt::Key_F5)},
       {"a"},
       {1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Set explicitly, because these rows expect typing to keep the selected text. Backspace
    // deletes the selection even so.
    memo.SetDelErase(false);
    Load(c.Lines, c.Caret);
    Run(c.Steps);
    // The expected text is converted as well, since the editor's lines are CP1251.
    EXPECT_EQ(Text(), Cp1251(c.Expected));
    EXPECT_EQ(memo.Caret(), c.ExpectedCaret);
    EXPECT_EQ(memo.SelText(), c.Selected);
  }
}

TEST_F(MemoWidget, PageKeysMoveByTheVisibleLinesLessOne) {
  Load(Numbered(100), {0, 0});
  // One line of the old page stays in view, so a page is one less than the visible lines. The keys
  // take the caret from 0 to page, to 2 * page and back to page.
  const int page = memo.VisibleLines() - 1;
  QTest::keyClick(&memo, Qt::Key_PageDown);
  QTest::keyClick(&memo, Qt::Key_PageDown);
  EXPECT_EQ(memo.CaretLine(), 2 * page);
  EXPECT_GE(memo.CaretLine(), memo.TopLine());
  EXPECT_LT(memo.CaretLine(), memo.TopLine() + memo.VisibleLines());
  QTest::keyClick(&memo, Qt::Key_PageUp);
  EXPECT_EQ(memo.CaretLine(), page);
}

TEST_F(MemoWidget, DelEraseMakesTypingAndDeleteReplaceTheSelection) {
  memo.SetDelErase(true);
  Load({"abcdef"}, {1, 0});
  // Selects "bc" and replaces it with X, leaving the caret at column 2. Shift+Left then selects
  // that X for Delete.
  Run({K(Qt::Key_Right, kShift), K(Qt::Key_Right, kShift), T("X")});
  EXPECT_EQ(Text(), TText{"aXdef"});
  Run({K(Qt::Key_Left, kShift), K(Qt::Key_Delete)});
  EXPECT_EQ(Text(), TText{"adef"});
}

TEST_F(MemoWidget, ReadOnlyMovesAndCopiesButNeverEdits) {
  memo.SetReadOnly(true);
  Load({"abc", "def"}, {0, 0});
  // The editing keys come first and must leave the caret at 0,0. Only the two Shift+Right moves
  // count, so it ends at column 2 with "ab" selected.
  Run({T("x"), K(Qt::Key_Return), K(Qt::Key_Delete), K(Qt::Key_Backspace), K(Qt::Key_Y, kCtrl),
       K(Qt::Key_Tab), K(Qt::Key_Right, kShift), K(Qt::Key_Right, kShift)});
  EXPECT_EQ(Text(), (TText{"abc", "def"}));
  EXPECT_EQ(memo.Caret(), (TTextPos{2, 0}));
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(&memo, Qt::Key_Insert, kCtrl);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "ab");
  // Cleared again so that Ctrl+C has to fill it by itself; the text left by Ctrl+Insert would hide
  // a failure.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(&memo, Qt::Key_C, kCtrl);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "ab");
  // The clipboard still holds "ab" and the selection is still there, so both the pastes and the
  // cuts would have something to do if editing were allowed.
  Run({K(Qt::Key_Insert, kShift), K(Qt::Key_V, kCtrl), K(Qt::Key_X, kCtrl),
       K(Qt::Key_Delete, kShift)});
  EXPECT_EQ(Text(), (TText{"abc", "def"}));
}

TEST_F(MemoWidget, ClipboardKeys) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  Load({"one two"}, {0, 0});
  // One Ctrl+Shift+Right stops at the end of the word, so the space stays behind: "one" is cut and
  // " two" remains.
  Run({K(Qt::Key_Right, kShift | kCtrl), K(Qt::Key_Delete, kShift)});
  EXPECT_EQ(clipboard.text(), "one");
  EXPECT_EQ(Text(), TText{" two"});
  Run({K(Qt::Key_End), K(Qt::Key_Insert, kShift)});
  EXPECT_EQ(Text(), TText{" twoone"});
  // Mixes the three kinds of line break, and each must count as exactly one. The first piece joins
  // the caret's line and the other three become lines of their own, 4 in all.
  clipboard.setText(QString::fromUtf8("x\ny\r\nz\rя"));
  QTest::keyClick(&memo, Qt::Key_V, kCtrl);
  EXPECT_EQ(Text(), Cp1251({" twoonex", "y", "z", "я"}));
  // Pasting from an empty clipboard must neither add a line nor remove one.
  clipboard.clear();
  QTest::keyClick(&memo, Qt::Key_V, kCtrl);
  EXPECT_EQ(Text().size(), 4u);
  Run({K(Qt::Key_Home), K(Qt::Key_End, kShift), K(Qt::Key_X, kCtrl)});
  // The clipboard gets the Unicode letter back, not its CP1251 byte. The cut empties the last line
  // but does not remove it.
  EXPECT_EQ(clipboard.text(), QString::fromUtf8("я"));
  EXPECT_EQ(Text().back(), "");
}

TEST_F(MemoWidget, OwnerHandlersRunFirstAndMayCancel) {
  int changes = 0;
  int statuses = 0;
  std::pair<bool, bool> undo{false, false};
  memo.OnChange = [&](TztCustomMemo*) { ++changes; };
  memo.OnStatusChange = [&](TztCustomMemo*) { ++statuses; };
  // Keeps only the latest report, since the checks below look at the state after each action.
  memo.OnUndoChange = [&](TztCustomMemo*, bool canUndo, bool canRedo) {
    undo = {canUndo, canRedo};
  };
  // Setting the key to 0 cancels it. This handler sees characters, while OnKeyDown below sees key
  // codes, so either kind can be stopped.
  memo.OnKeyPress = [](TztCustomMemo*, char& key) {
    if (key == 'x') key = 0;
  };
  memo.OnKeyDown = [](TztCustomMemo*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Delete) key = 0;
  };
  Load({""});
  // Load may raise the events itself, so counting starts after it.
  changes = statuses = 0;
  Run({T("axb"), K(Qt::Key_Home), K(Qt::Key_Delete)});
  EXPECT_EQ(Text(), TText{"ab"});
  // One change each for "a" and "b". The cancelled "x" and Delete count for nothing.
  EXPECT_EQ(changes, 2);
  // Only a lower bound: two typed letters and Home each change the status, and extra reports are
  // allowed.
  EXPECT_GE(statuses, 3);
  EXPECT_EQ(undo, (std::pair{true, false}));
  memo.Undo();
  // The two letters form one undo step, so a single Undo leaves nothing more to undo, only
  // something to redo.
  EXPECT_EQ(undo, (std::pair{false, true}));
}

TEST_F(MemoWidget, TabStaysInTheEditorInsideADialog) {
  // Declared before its children so that it is destroyed after them. A parent still alive at the
  // end would otherwise delete widgets that live on the stack.
  QWidget dialog;
  TztCustomMemo inner(&dialog);
  // Gives Tab somewhere to go: with a second focusable widget Qt would normally move the focus
  // there, and the editor has to take the key first.
  QLineEdit next(&dialog);
  dialog.show();
  inner.setFocus();
  QTest::keyClick(&inner, Qt::Key_Tab);
  EXPECT_EQ(inner.Lines()[0], "    ");
}

TEST_F(MemoWidget, UndoStepsFollowTypingAndClicks) {
  Load({"", "", ""});
  Run({T("abc"), K(Qt::Key_Return), T("de")});
  // The letters, the Enter and the letters after it are one step, so a single Undo removes them
  // all. The loaded lines are not part of it and stay.
  memo.Undo();
  EXPECT_EQ(Text(), (TText{"", "", ""}));
  memo.Redo();
  EXPECT_EQ(Text(), (TText{"abc", "de", "", ""}));
  // The Enter has made 4 lines, so this is the last one. The click ends the typing step, and the
  // "x" that follows can be undone alone.
  QTest::mouseClick(&memo, Qt::LeftButton, {}, CellPoint({0, 3}));
  Run({T("x")});
  memo.Undo();
  EXPECT_EQ(Text(), (TText{"abc", "de", "", ""}));
  memo.Undo();
  EXPECT_EQ(Text(), (TText{"", "", ""}));
}

TEST_F(MemoWidget, MousePlacesTheCaretAndSelects) {
  Load({"first line", "second", "third"});
  QTest::mouseClick(&memo, Qt::LeftButton, {}, CellPoint({3, 1}));
  EXPECT_EQ(memo.Caret(), (TTextPos{3, 1}));
  // "third" has 5 characters, so a click at column 9 pads the line with 4 spaces to hold the
  // caret.
  QTest::mouseClick(&memo, Qt::LeftButton, {}, CellPoint({9, 2}));
  EXPECT_EQ(memo.Caret(), (TTextPos{9, 2}));
  EXPECT_EQ(memo.Lines()[2], "third    ");
  QTest::mouseClick(&memo, Qt::LeftButton, {}, CellPoint({2, 9}));
  EXPECT_EQ(memo.Caret(), (TTextPos{2, 2}));
  QTest::mouseClick(&memo, Qt::LeftButton, {}, CellPoint({4, 1}));
  EXPECT_EQ(memo.Lines()[2], "third");
  QTest::mouseClick(&memo, Qt::LeftButton, {}, CellPoint({2, 2}));
  QTest::mouseClick(&memo, Qt::LeftButton, kShift, CellPoint({6, 0}));
  EXPECT_EQ(memo.SelText(), "line\r\nsecond\r\nth");

  // A drag in two moves, first within the line and then to the next one. The selection starts at
  // the press and ends before column 3, so it takes "sec".
  QTest::mousePress(&memo, Qt::LeftButton, {}, CellPoint({1, 0}));
  QTest::mouseMove(&memo, CellPoint({2, 0}));
  QTest::mouseMove(&memo, CellPoint({3, 1}));
  QTest::mouseRelease(&memo, Qt::LeftButton, {}, CellPoint({3, 1}));
  EXPECT_EQ(memo.SelText(), "irst line\r\nsec");
  EXPECT_EQ(memo.Caret(), (TTextPos{3, 1}));
}

TEST_F(MemoWidget, DoubleClickSelectsAWord) {
  Load({"if my_word(x) then"});
  // Column 5 is the underscore itself, which belongs to the word; the bracket ends it.
  QTest::mouseDClick(&memo, Qt::LeftButton, {}, CellPoint({5, 0}));
  EXPECT_EQ(memo.SelText(), "my_word");
  // A space is no word: nothing is selected and the caret just goes there.
  QTest::mouseDClick(&memo, Qt::LeftButton, {}, CellPoint({2, 0}));
  EXPECT_EQ(memo.SelText(), "");
  EXPECT_EQ(memo.Caret(), (TTextPos{2, 0}));
  // Column 14 is the first letter of the last word, which ends with the line.
  QTest::mouseDClick(&memo, Qt::LeftButton, {}, CellPoint({14, 0}));
  EXPECT_EQ(memo.SelText(), "then");
}

TEST_F(MemoWidget, GutterClicksNameTheLine) {
  memo.SetGutterWidth(20);
  Load({"a", "b"});
  std::vector<int> clicked;
  memo.OnGutterClick = [&](TztCustomMemo*, int line) { clicked.push_back(line); };
  const QRect text = memo.TextRect();
  for (int line : {1, 0, 5})
    QTest::mouseClick(&memo, Qt::LeftButton, {},
                      QPoint(5, text.top() + line * memo.LineHeight() + 2));
  EXPECT_EQ(clicked, (std::vector<int>{1, 0}));
  EXPECT_EQ(memo.Caret(), (TTextPos{0, 0}));
}

TEST_F(MemoWidget, FindScrollsTheMatchIntoView) {
  TText lines = Numbered(200);
  lines[150] = "a needle here";
  Load(lines);
  // With these options capitals do not matter. The caret goes to the end of the match, column 2 +
  // 6 = 8.
  ASSERT_TRUE(memo.FindText("NEEDLE", {true, false}, true));
  EXPECT_EQ(memo.SelText(), "needle");
  EXPECT_EQ(memo.Caret(), (TTextPos{8, 150}));
  EXPECT_LE(memo.TopLine(), 150);
  EXPECT_GT(memo.TopLine() + memo.VisibleLines(), 150);
  // The search goes on from the caret, behind the only match, and does not start again at the top.
  EXPECT_FALSE(memo.FindText("needle", {true, false}, true));
}

TEST_F(MemoWidget, VerticalBarPartsScroll) {
  Load(Numbered(100));
  const TztIntScrollBar& bar = memo.VertScrollBar();
  // The largest TopLine: there the last line of the text is the last one in view.
  const int maximum = 100 - memo.VisibleLines();
  EXPECT_EQ(bar.Field(TScrollBarField::Maximum), maximum);
  const QPoint down = bar.PartRect(TScrollBarPart::SecondButton).center();
  QTest::mouseClick(&memo, Qt::LeftButton, {}, down);
  EXPECT_EQ(memo.TopLine(), 1);
  // Pressing the button and letting go somewhere else must not scroll, here with a move in between
  // and below without one. The button's place does not depend on the scroll position, so the point
  // can be used again.
  QTest::mousePress(&memo, Qt::LeftButton, {}, down);
  QTest::mouseMove(&memo, CellPoint({1, 1}));
  QTest::mouseRelease(&memo, Qt::LeftButton, {}, CellPoint({1, 1}));
  EXPECT_EQ(memo.TopLine(), 1);
  QTest::mousePress(&memo, Qt::LeftButton, {}, down);
  QTest::mouseRelease(&memo, Qt::LeftButton, {}, CellPoint({1, 1}));
  EXPECT_EQ(memo.TopLine(), 1);
  QTest::mouseClick(&memo, Qt::LeftButton, {}, bar.PartRect(TScrollBarPart::FirstButton).center());
  EXPECT_EQ(memo.TopLine(), 0);

  // A click beside the thumb scrolls by this many lines, worked out from the pixel height. The
  // caret is taken along so that it stays in view.
  const int page = (memo.TextRect().height() - 1) / memo.LineHeight();
  QTest::mouseClick(&memo, Qt::LeftButton, {}, bar.PartRect(TScrollBarPart::SecondPage).center());
  EXPECT_EQ(memo.TopLine(), page);
  EXPECT_GE(memo.CaretLine(), memo.TopLine());
  QTest::mouseClick(&memo, Qt::LeftButton, {}, bar.PartRect(TScrollBarPart::FirstPage).center());
  EXPECT_EQ(memo.TopLine(), 0);

  // Read after the view is back at the top, since the thumb moves with the position.
  const QRect thumb = bar.PartRect(TScrollBarPart::Thumb);
  ASSERT_FALSE(thumb.isEmpty());
  QTest::mousePress(&memo, Qt::LeftButton, {}, thumb.center());
  QTest::mouseMove(&memo, thumb.center() + QPoint(0, 10));
  // The pointer goes 40 pixels past the end of the bar, and the position must stop at the maximum.
  // There the thumb touches the lower button, so the page area below it is empty.
  QTest::mouseMove(&memo, QPoint(thumb.center().x(), bar.Rect().bottom() + 40));
  QTest::mouseRelease(&memo, Qt::LeftButton, {}, QPoint(thumb.center().x(), bar.Rect().bottom()));
  EXPECT_EQ(memo.TopLine(), maximum);
  EXPECT_EQ(bar.PartRect(TScrollBarPart::SecondPage), QRect());
}

TEST_F(MemoWidget, AShortTextHasNoThumb) {
  Load({"a", "b"});
  // Both lines fit, so the range is 0. There is nothing to drag, and the button has nowhere to
  // scroll.
  EXPECT_EQ(memo.VertScrollBar().Field(TScrollBarField::Maximum), 0);
  EXPECT_TRUE(memo.VertScrollBar().PartRect(TScrollBarPart::Thumb).isEmpty());
  QTest::mouseClick(&memo, Qt::LeftButton, {},
                    memo.VertScrollBar().PartRect(TScrollBarPart::SecondButton).center());
  EXPECT_EQ(memo.TopLine(), 0);
}

TEST_F(MemoWidget, DeletingTheEndPullsTheViewBack) {
  Load(Numbered(60), {0, 59});
  const int top = memo.TopLine();
  ASSERT_EQ(top, 60 - memo.VisibleLines());
  // Each Ctrl+Y on the last line removes it and puts the caret on the line before. After 5 of them
  // 55 lines are left, and the view moves up as many so that no empty rows show below the text.
  for (int i = 0; i < 5; ++i) QTest::keyClick(&memo, Qt::Key_Y, kCtrl);
  EXPECT_EQ(memo.TopLine(), top - 5);
  EXPECT_EQ(memo.TopLine() + memo.VisibleLines(), memo.Lines().Count());
}

TEST_F(MemoWidget, HorizontalRangeEndsTwoColumnsPastTheLongestLine) {
  Load({std::string(200, 'x'), "short"});
  // Far more than the range, so it stops at the end. The text fills columns 0 to 199, and the last
  // visible column must be 202.
  memo.ScrollBy(TScrollBarKind::Horizontal, 1000);
  const int lastCol = memo.LeftCol() + memo.VisibleCols() - 1;
  EXPECT_EQ(lastCol, 202);
  // The caret was at column 0 and must have been moved along into view.
  EXPECT_GE(memo.CaretCol(), memo.LeftCol());
  memo.ScrollBy(TScrollBarKind::Horizontal, -1000);
  EXPECT_EQ(memo.LeftCol(), 0);
  QTest::mouseClick(&memo, Qt::LeftButton, {},
                    memo.HorzScrollBar().PartRect(TScrollBarPart::SecondButton).center());
  EXPECT_EQ(memo.LeftCol(), 1);
}

TEST_F(MemoWidget, OnlyTheVerticalBar) {
  memo.SetScrollBars(TScrollStyle::ssVertical);
  Load({std::string(200, 'x')});
  // The line is much too long for the view, yet the bar stays away because the style rules it out.
  EXPECT_TRUE(memo.HorzScrollBar().Rect().isEmpty());
  EXPECT_FALSE(memo.VertScrollBar().Rect().isEmpty());
  // QRect::bottom() is the last row inside the rectangle. At a height of 200 it is 197, which
  // leaves two rows for the border and none for a bar.
  EXPECT_EQ(memo.TextRect().bottom(), memo.height() - 3);
}

TEST_F(MemoWidget, WheelScrollsBySystemLinesPerNotch) {
  Load(Numbered(100));
  // Qt reports 120 for one notch of a wheel, and a negative value scrolls down.
  const auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(50, 50), memo.mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&memo, &event);
  };
  // Read from the system, because the setting differs between machines.
  const int lines = QApplication::wheelScrollLines();
  wheel(-120);
  EXPECT_EQ(memo.TopLine(), lines);
  // Half a notch scrolls nothing but is remembered, and the second half completes it. The two
  // notches up at the end undo both.
  wheel(-60);
  EXPECT_EQ(memo.TopLine(), lines);
  wheel(-60);
  EXPECT_EQ(memo.TopLine(), 2 * lines);
  wheel(240);
  EXPECT_EQ(memo.TopLine(), 0);
}

TEST_F(MemoWidget, TypingPastTheRightEdge) {
  const std::string typed = "0123456789abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
  // In strict mode the view scrolls only as far as it must, so the caret stays in the last visible
  // column. In auto mode it scrolls further and leaves room to the right.
  for (const TScrollMode mode : {TScrollMode::smStrict, TScrollMode::smAuto}) {
    memo.SetScrollBars(TScrollStyle::ssVertical);
    memo.SetScrollMode(mode);
    Load({""});
    Type(QString::fromStdString(typed));
    EXPECT_EQ(Text(), TText{typed});
    // The 56 characters have to be wider than the view, or the checks below would say nothing
    // about scrolling.
    ASSERT_GT(memo.LeftCol(), 0);
    const int caretColumn = memo.CaretCol() - memo.LeftCol();
    if (mode == TScrollMode::smStrict)
      EXPECT_EQ(caretColumn, memo.VisibleCols() - 1);
    else
      EXPECT_LT(caretColumn, memo.VisibleCols() - 1);
  }
}

TEST_F(MemoWidget, OnlyFixedPitchFontsAreTaken) {
  const QFont before = memo.Font();
  const int width = memo.CharWidth();
  const int height = memo.LineHeight();
  try {
    // The font is refused with an exception before anything is taken over, so the font and both
    // cell sizes must be as they were.
    memo.SetFont(QFont("DejaVu Sans", 10));
    ADD_FAILURE() << "a proportional font was taken";
  } catch (const EztAbort& e) {
    EXPECT_STREQ(e.what(), "Monospace font required");
  }
  EXPECT_EQ(memo.Font(), before);
  EXPECT_EQ(memo.CharWidth(), width);
  EXPECT_EQ(memo.LineHeight(), height);
  QFont larger("Liberation Mono", 16);
  larger.setBold(true);
  memo.SetFont(larger);
  EXPECT_GT(memo.CharWidth(), width);
  // Style 0 follows the font: the bold flag goes into it.
  EXPECT_EQ(memo.Styles().Style(0), fsBold);
}

// The background colour painted in a text cell.
QColor CellColor(const QImage& image, const TztCustomMemo& memo, TTextPos cell) {
  // Looks one pixel inside the corner of the cell, where a letter hardly reaches. Widget
  // coordinates are used as image pixels, so the picture must have a device pixel ratio of 1.
  const QRect text = memo.TextRect();
  return image.pixelColor(text.left() + (cell.Col - memo.LeftCol()) * memo.CharWidth() + 1,
                          text.top() + (cell.Line - memo.TopLine()) * memo.LineHeight() + 1);
}

TEST_F(MemoWidget, PaintingAppliesCharacterLineAndSelectionStyles) {
  TStyleList& styles = memo.Styles();
  const int green = styles.AddStyle(Qt::black, Qt::green, {});
  const int yellow = styles.AddStyle(Qt::black, Qt::yellow, fsBold);
  const int red = styles.AddStyle(Qt::white, Qt::red, {});
  // The string holds one style number per character, so it is made as long as the line. Cells past
  // its end get no style from it.
  memo.OnGetLineAttrs = [&](TztCustomMemo* sender, int line, std::string& attrs) {
    attrs.assign(sender->Lines()[line].size(), static_cast<char>(green));
  };
  Load({"a   b", "c   d", "e   f", ""});
  memo.SetLineStyle(1, red);
  // MarkChar takes the line first and then the column, the other way round from a TTextPos.
  memo.MarkChar(1, 2, yellow);
  memo.SetSelection({1, 2}, {3, 2});
  const QImage image = memo.grab().toImage();
  EXPECT_EQ(CellColor(image, memo, {1, 0}), QColor(Qt::green));
  EXPECT_EQ(CellColor(image, memo, {8, 0}), QColor(Qt::white));
  EXPECT_EQ(CellColor(image, memo, {1, 1}), QColor(Qt::red));
  EXPECT_EQ(CellColor(image, memo, {2, 1}), QColor(Qt::yellow));
  EXPECT_EQ(CellColor(image, memo, {8, 1}), QColor(Qt::red));
  EXPECT_EQ(CellColor(image, memo, {0, 2}), QColor(Qt::green));
  EXPECT_EQ(CellColor(image, memo, {1, 2}), QColor(0, 0, 0x80));
  EXPECT_EQ(CellColor(image, memo, {3, 2}), QColor(Qt::green));
  EXPECT_EQ(CellColor(image, memo, {1, 5}), QColor(Qt::white));
  // No style has this number, so the line goes back to its character styles.
  memo.SetLineStyle(1, 99);
  EXPECT_EQ(CellColor(memo.grab().toImage(), memo, {1, 1}), QColor(Qt::green));
}

TEST_F(MemoWidget, NothingIsPaintedWhileTheLinesAreUpdating) {
  Load({"abc"});
  int computed = 0;
  memo.OnGetLineAttrs = [&](TztCustomMemo*, int, std::string&) { ++computed; };
  // Between BeginUpdate and EndUpdate the lines may be half changed, so painting must not ask for
  // their attributes. After it the single line is computed once.
  memo.Lines().BeginUpdate();
  memo.grab();
  EXPECT_EQ(computed, 0);
  memo.Lines().EndUpdate();
  memo.grab();
  EXPECT_EQ(computed, 1);
}

// An editor that records which parts of it were painted.
struct TPaintSpy : TztCustomMemo {
  QRegion Painted;
  void paintEvent(QPaintEvent* event) override {
    // Added up, because one key can cause several paint events, such as one for the old caret and
    // one for the new.
    Painted += event->region();
    TztCustomMemo::paintEvent(event);
  }
};

TEST_F(MemoWidget, TheCaretIsRepaintedWhereItWasAndWhereItGoes) {
  TPaintSpy spy;
  spy.resize(300, 200);
  spy.show();
  // A window that is not yet exposed gets no paint events, and nothing would be recorded.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&spy));
  spy.SetLines({"abc", "def"});
  for (const TStep& step : {K(Qt::Key_Right), K(Qt::Key_Down), K(Qt::Key_End)}) {
    // Lets earlier paint requests finish first, so that the region recorded next comes from this
    // key alone.
    QApplication::processEvents();
    spy.Painted = QRegion();
    const QRect before = spy.CaretRect();
    QTest::keyClick(&spy, static_cast<Qt::Key>(step.Key));
    // Repaint requests are queued, so they reach paintEvent only when events are processed.
    QApplication::processEvents();
    EXPECT_TRUE(spy.Painted.contains(before));
    EXPECT_TRUE(spy.Painted.contains(spy.CaretRect()));
  }
}

// A typical editor: a keyword style, the current line, a marked character, a
// selection, a gutter mark and a line running past the right edge, painted
// together; each shows in its place and the picture is kept for a look by
// eye.
TEST_F(MemoWidget, SnapshotShowsEveryMarkInItsPlace) {
  memo.resize(520, 300);
  // An even width, which puts the middle of the gutter at x = 9, where the mark is looked for
  // below.
  memo.SetGutterWidth(18);
  TStyleList& styles = memo.Styles();
  const int keyword = styles.AddStyle(Qt::blue, Qt::white, fsBold);
  const int current = styles.AddStyle(Qt::white, QColor(0, 0x80, 0), {});
  const int error = styles.AddStyle(Qt::black, Qt::yellow, fsBold);
  memo.OnGetLineAttrs = [&](TztCustomMemo* sender, int line, std::string& attrs) {
    const std::string& text = sender->Lines()[line];
    // Starts with style 0 everywhere and then overwrites the keywords. The search also finds them
    // inside longer words, which is enough for this text.
    attrs.assign(text.size(), '\0');
    for (const char* word : {"if", "while", "int", "Program"})
      for (size_t pos = text.find(word); pos != std::string::npos; pos = text.find(word, pos + 1))
        std::fill_n(attrs.begin() + static_cast<long>(pos), std::strlen(word),
                    static_cast<char>(keyword));
  };
  memo.OnGutterDraw = [](const TztCustomMemo*, QPainter& canvas, int line, const QRect& rct) {
    // The handler is called for each line, and only this one gets a mark.
    if (line == 4) {
      canvas.setBrush(Qt::red);
      canvas.setPen(Qt::NoPen);
      canvas.drawEllipse(rct.adjusted(3, 3, -3, -3));
    }
  };
  TText lines{"Program",
              "{",
              "  int i = 0;",
              "  while (i < 10)",
              "  {",
              "    if (i > 5) write(\"" + std::string("большое") + "\");",
              "    i = i + 1;  // a comment that runs well past the right edge of the view",
              "  }",
              "}"};
  for (int i = 0; i < 30; ++i) lines.push_back("  // line " + std::to_string(i));
  Load(lines, {4, 3});
  memo.SetLineStyle(4, current);
  // Column 8 of "    i = i + 1;" is the second i. The space before it, column 7, must stay white.
  memo.MarkChar(6, 8, error);
  // Covers "int" in columns 2 to 4; column 5 is the first one outside.
  memo.SetSelection({2, 2}, {5, 2});
  memo.setFocus();
  QApplication::processEvents();
  const QImage image = memo.grab().toImage();
  EXPECT_EQ(CellColor(image, memo, {0, 4}), QColor(0, 0x80, 0)) << "the current line";
  EXPECT_EQ(CellColor(image, memo, {40, 4}), QColor(0, 0x80, 0)) << "past its text";
  EXPECT_EQ(CellColor(image, memo, {8, 6}), QColor(Qt::yellow)) << "the marked character";
  EXPECT_EQ(CellColor(image, memo, {7, 6}), QColor(Qt::white));
  EXPECT_EQ(CellColor(image, memo, {3, 2}), QColor(0, 0, 0x80)) << "the selection";
  EXPECT_EQ(CellColor(image, memo, {5, 2}), QColor(Qt::white)) << "after the selection";
  EXPECT_EQ(CellColor(image, memo, {0, 3}), QColor(Qt::white));
  // The gutter mark in the middle of the gutter at line 4, and none at line 3.
  const QRect text = memo.TextRect();
  const auto gutterMiddle = [&](int line) {
    return image.pixelColor(
        9, text.top() + (line - memo.TopLine()) * memo.LineHeight() + memo.LineHeight() / 2);
  };
  EXPECT_EQ(gutterMiddle(4), QColor(Qt::red));
  EXPECT_NE(gutterMiddle(3), QColor(Qt::red));
  // The picture is written only when this variable names a folder; the colour checks above run
  // either way.
  if (qEnvironmentVariableIsSet("ROBOT_BINARY_DIR")) {
    const QString folder = qEnvironmentVariable("ROBOT_BINARY_DIR") + "/snapshots";
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + "/memo.png"));
  }
}

}  // namespace
