// What a screen reader learns of the program editor and the console through
// Qt's accessibility: the text, caret, selection and boundaries of a real
// editor driven by keys and the mouse, edits made through the interface, the
// console's read-only text, and the events that keep an assistive
// technology's copy of the text right, sent only while accessibility is on.
#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditorConfig.h"
#include "editor/MemoAccessible.h"
#include "editor/ztSyntMemo.h"
#include "editor/ztUserScr.h"
#include "platform/Cp1251.h"
#include "tests/editor/KeySteps.h"
#include "tests/editor/QtTestApp.h"

namespace {

using TText = std::vector<std::string>;

// Drives real editor and console widgets with keys, the mouse and direct calls, and checks what
// Qt's accessibility interface answers about them. Offsets count characters of the lines joined by
// single breaks, while the memo itself speaks of columns and lines, so most expectations translate
// between the two. For the events, TAccessibilityOn switches accessibility on for its lifetime and
// records what is sent; Describe turns a record into one line of text to compare. The event tests
// take the records after each step, because changes waiting together may be told as one.
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

void Press(QWidget& widget, const std::vector<TStep>& steps) {
  PressSteps(widget, steps);
}

// The memo keeps its lines as Windows-1251 bytes, while the texts here are written in UTF-8. Lines
// must pass through this function before they go to SetLines or are compared with Lines().
TText Cp1251(const TText& utf8) {
  TText out;
  for (const std::string& line : utf8) out.push_back(cp1251::FromUtf8(line));
  return out;
}

QString Q(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// The query also creates the interface when the widget has none yet, which is why some tests call
// this and drop the result. The answer is null when no interface can be made.
QAccessibleTextInterface* TextOf(QWidget& widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
  return iface ? iface->textInterface() : nullptr;
}

// One event as an assistive technology receives it.
struct TTold {
  QAccessible::Event Type = QAccessible::TextCaretMoved;
  int Position = -1;  // of a change, or the caret
  QString Removed;
  QString Inserted;
  // Filled in for selection events. Equal values tell that the selection has gone, as in "select
  // 4-4".
  int SelStart = -1;
  int SelEnd = -1;
  bool ReadOnlyChanged = false;
};

// Writes a line break as a backslash and an n, so that an event stays on one line; the expected
// strings therefore spell it "\\n".
std::string Quoted(const QString& text) {
  return "\"" + QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")).toStdString() + "\"";
}

// The event as one line of text.
std::string Describe(const TTold& e) {
  const std::string at = std::to_string(e.Position);
  switch (e.Type) {
    case QAccessible::TextInserted:
      return "insert " + at + " " + Quoted(e.Inserted);
    case QAccessible::TextRemoved:
      return "remove " + at + " " + Quoted(e.Removed);
    case QAccessible::TextUpdated:
      return "update " + at + " " + Quoted(e.Removed) + " " + Quoted(e.Inserted);
    case QAccessible::TextCaretMoved:
      return "caret " + at;
    case QAccessible::TextSelectionChanged:
      // The caret position that comes with a selection event is recorded but not shown here; caret
      // moves have an event of their own.
      return "select " + std::to_string(e.SelStart) + "-" + std::to_string(e.SelEnd);
    default:
      return e.ReadOnlyChanged ? "state read-only" : "state";
  }
}

// Switches the platform's accessibility on, as a screen reader's arrival
// does, and records the text events sent meanwhile.
class TAccessibilityOn {
 public:
  // Empties the list first, since it is shared with earlier objects of this class, and installs
  // the handler before activation, so that an event sent by the switch itself is already recorded.
  TAccessibilityOn() {
    Events().clear();
    FPrevious = QAccessible::installUpdateHandler(Record);
    Platform()->setActive(true);
  }
  // Accessibility goes off before the old handler returns, so the switch is still told to Record.
  // Without the restoring, later tests would go on writing into the shared list.
  ~TAccessibilityOn() {
    Platform()->setActive(false);
    QAccessible::installUpdateHandler(FPrevious);
  }
  // A copy would switch accessibility off and put the old handler back a second time, while the
  // first object is still recording.
  TAccessibilityOn(const TAccessibilityOn&) = delete;
  TAccessibilityOn& operator=(const TAccessibilityOn&) = delete;

  // The events recorded since the last call, once the waiting ones are sent.
  std::vector<TTold> TakeEvents() {
    QCoreApplication::sendPostedEvents();
    std::vector<TTold> events;
    // The swap hands the records over and leaves the shared list empty, so the next call returns
    // later events alone.
    events.swap(Events());
    return events;
  }
  std::vector<std::string> Take() {
    std::vector<std::string> lines;
    for (const TTold& e : TakeEvents()) lines.push_back(Describe(e));
    return lines;
  }

  static QPlatformAccessibility* Platform() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
  }
  // Qt takes the handler as a plain function pointer with no place for an object, so Record can
  // reach the list through a static function but not through a member.
  static std::vector<TTold>& Events() {
    static std::vector<TTold> events;
    return events;
  }

 private:
  // Copies the fields out of the event, because the event belongs to its sender and need not
  // outlive the call. The type decides which event class the pointer may be cast to, so a new case
  // needs the matching class.
  static void Record(QAccessibleEvent* event) {
    TTold told;
    told.Type = event->type();
    switch (event->type()) {
      case QAccessible::TextInserted: {
        const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        told.Position = e->changePosition();
        told.Inserted = e->textInserted();
        break;
      }
      case QAccessible::TextRemoved: {
        const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        told.Position = e->changePosition();
        told.Removed = e->textRemoved();
        break;
      }
      case QAccessible::TextUpdated: {
        const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        told.Position = e->changePosition();
        told.Removed = e->textRemoved();
        told.Inserted = e->textInserted();
        break;
      }
      case QAccessible::TextCaretMoved:
        told.Position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
        break;
      case QAccessible::TextSelectionChanged: {
        const auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
        told.Position = e->cursorPosition();
        told.SelStart = e->selectionStart();
        told.SelEnd = e->selectionEnd();
        break;
      }
      case QAccessible::StateChanged:
        // Qt tells other states of its own.
        if (!static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().readOnly) return;
        told.ReadOnlyChanged = true;
        break;
      // Other kinds, such as focus changes, are dropped here, so they cannot disturb the expected
      // lists.
      default:
        return;
    }
    Events().push_back(told);
  }

  QAccessible::UpdateHandler FPrevious = nullptr;
};

class MemoAccess : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Qt needs an application object before the first widget is constructed, and the fixture's
    // memo is a widget. The interface factory has to be in place before the first query, because
    // Qt keeps the interface it once made for an object.
    QtTestApp();
    InstallMemoAccessibility();
    InstallMemoAccessibility();  // a second call changes nothing
  }

  MemoAccess() {
    memo.resize(400, 200);
    memo.show();
  }

  void Load(const TText& lines, TTextPos caret = {}) {
    memo.SetLines(Cp1251(lines));
    memo.MoveCaretTo(caret.Col, caret.Line);
  }
  QAccessibleTextInterface& Text() { return *TextOf(memo); }
  QString All() { return Text().text(0, Text().characterCount()); }
  // The centre of a text cell in client coordinates.
  QPoint CellPoint(TTextPos cell) const {
    // Scrolled-away columns and lines are subtracted first. Aiming at the middle of the cell keeps
    // a click clear of the border between two columns: {6, 2} in an unscrolled memo lies 6.5
    // character widths to the right and 2.5 line heights down.
    const QRect text = memo.TextRect();
    return {text.left() + (cell.Col - memo.LeftCol()) * memo.CharWidth() + memo.CharWidth() / 2,
            text.top() + (cell.Line - memo.TopLine()) * memo.LineHeight() + memo.LineHeight() / 2};
  }

  TztSyntaxMemo memo;
};

// The lines are 8, 3, 19 and 3 characters long. With one character for each break between them
// they start at offsets 0, 9, 13 and 33, and the text ends at 36; the numbers in the tests below
// build on this.
const TText kProgram = {"алг тест", "нач", "  вперед(3); налево", "кон"};

TEST_F(MemoAccess, TheEditorIsMultiLineEditableTextOfItsLinesJoinedByBreaks) {
  Load(kProgram);
  memo.setAccessibleName(Q("Программа"));
  memo.setAccessibleDescription(Q("Текст программы"));
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&memo);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::EditableText);
  EXPECT_EQ(iface->text(QAccessible::Name), Q("Программа"));
  EXPECT_EQ(iface->text(QAccessible::Description), Q("Текст программы"));
  const QAccessible::State state = iface->state();
  EXPECT_TRUE(state.multiLine);
  EXPECT_TRUE(state.editable);
  EXPECT_FALSE(state.readOnly);
  EXPECT_TRUE(state.focusable);
  EXPECT_NE(iface->editableTextInterface(), nullptr);

  const QString all = Q("алг тест\nнач\n  вперед(3); налево\nкон");
  EXPECT_EQ(Text().characterCount(), all.size());
  EXPECT_EQ(All(), all);
  // Ranges that reach outside the text are cut to it: -5 to 3 gives the first three characters and
  // 33 to 100 gives the last line. An empty range and one given backwards, such as 7 to 2, give an
  // empty string.
  for (const auto& [start, end] : std::vector<std::pair<int, int>>{
           {4, 11}, {8, 9}, {0, 1}, {30, 37}, {-5, 3}, {33, 100}, {5, 5}, {7, 2}})
    EXPECT_EQ(Text().text(start, end), all.mid(start, std::max(0, end - start)))
        << start << "-" << end;

  memo.activateWindow();
  // A window system activates windows in its own time, and a widget has the focus only in an
  // active window, so the test waits here before it sets the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&memo));
  memo.setFocus();
  EXPECT_TRUE(iface->state().focused);
}

TEST_F(MemoAccess, TheCaretOffsetFollowsKeysAndTheMouse) {
  // An expected offset is the start of the line plus the column. Two Downs and End reach 13 + 19 =
  // 32; Return there adds a break and the two blanks of the indentation, which makes 35.
  const struct {
    const char* Name;
    std::vector<TStep> Steps;
    int Offset;
  } cases[] = {
      {"down twice and end", {K(Qt::Key_Down), K(Qt::Key_Down), K(Qt::Key_End)}, 32},
      {"right along a Cyrillic word", {K(Qt::Key_Right), K(Qt::Key_Right), K(Qt::Key_Right)}, 3},
      {"ctrl+end", {K(Qt::Key_PageDown, kCtrl)}, 36},
      {"typing moves it on", {K(Qt::Key_Down), T("ab")}, 11},
      {"enter keeps the indentation",
       {K(Qt::Key_Down), K(Qt::Key_Down), K(Qt::Key_End), K(Qt::Key_Return)},
       35},
  };
  for (const auto& c : cases) {
    Load(kProgram);
    Press(memo, c.Steps);
    EXPECT_EQ(Text().cursorPosition(), c.Offset) << c.Name;
  }

  // Beyond the end of a line the line holds blanks up to the caret.
  Load(kProgram, {0, 1});
  // End stops at 9 + 3 = 12, and each Right beyond it adds one blank to the line, so the caret
  // comes to 14.
  Press(memo, {K(Qt::Key_End), K(Qt::Key_Right), K(Qt::Key_Right)});
  EXPECT_EQ(Text().cursorPosition(), 14);
  int start = 0;
  int end = 0;
  EXPECT_EQ(Text().textAtOffset(14, QAccessible::LineBoundary, &start, &end), Q("нач  \n"));
  // Leaving the line takes the two blanks away again, so the text is shorter than the caret's old
  // offset suggests.
  Press(memo, {K(Qt::Key_Down)});
  EXPECT_EQ(Text().textAtOffset(9, QAccessible::LineBoundary, &start, &end), Q("нач\n"));

  Load(kProgram);
  QTest::mouseClick(&memo, Qt::LeftButton, {}, CellPoint({6, 2}));
  EXPECT_EQ(memo.Caret(), (TTextPos{6, 2}));
  EXPECT_EQ(Text().cursorPosition(), 19);
}

TEST_F(MemoAccess, ShiftArrowsMakeTheOneSelection) {
  Load(kProgram, {4, 0});
  EXPECT_EQ(Text().selectionCount(), 0);
  // From offset 4 the caret goes to column 6 and then down to column 6 of the second line, 9 + 6 =
  // 15. That line has three characters, so three blanks fill it up and become part of the
  // selection.
  Press(memo, {K(Qt::Key_Right, kShift), K(Qt::Key_Right, kShift), K(Qt::Key_Down, kShift)});
  ASSERT_EQ(Text().selectionCount(), 1);
  int start = -1;
  int end = -1;
  Text().selection(0, &start, &end);
  // The caret keeps its column on the short line, which holds blanks up to it.
  EXPECT_EQ(start, 4);
  EXPECT_EQ(end, 15);
  EXPECT_EQ(Text().text(start, end), Q("тест\nнач   "));
  EXPECT_EQ(Text().cursorPosition(), 15);
  // There is one selection at most, with index 0; an index beyond it answers 0 and 0 instead of
  // leaving the variables as they were.
  Text().selection(1, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);

  // Selecting backwards: the caret is the start.
  Load(kProgram, {3, 1});
  // The caret starts at offset 12 and ends at column 2 of the first line. The start is reported as
  // the smaller offset whichever way the selection was made, so the caret is what tells the
  // direction.
  Press(memo, {K(Qt::Key_Left, kShift), K(Qt::Key_Up, kShift)});
  Text().selection(0, &start, &end);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 12);
  EXPECT_EQ(Text().cursorPosition(), 2);

  Press(memo, {K(Qt::Key_Right)});
  EXPECT_EQ(Text().selectionCount(), 0);
}

TEST_F(MemoAccess, TextAtAnOffsetByCharacterWordLineAndParagraph) {
  Load(kProgram);
  // A break belongs to the line it ends, so offset 8 still gives the first line. For words, a run
  // of blanks and breaks between two words is one piece, as "\n  " from 12 to 15. Offset -1 means
  // the end of the text, here the last line, although the caret is at 0. Where there is no such
  // piece the text is empty and both ends are -1.
  const struct {
    QAccessible::TextBoundaryType Boundary;
    int Side;  // -1 before, 0 at, 1 after
    int Offset;
    int Start;
    int End;
    const char* Text;
  } cases[] = {
      {QAccessible::WordBoundary, 0, 1, 0, 3, "алг"},
      {QAccessible::WordBoundary, 0, 5, 4, 8, "тест"},
      {QAccessible::WordBoundary, 0, 3, 3, 4, " "},
      {QAccessible::WordBoundary, 0, 16, 15, 21, "вперед"},
      {QAccessible::WordBoundary, -1, 9, 8, 9, "\n"},
      {QAccessible::WordBoundary, 1, 10, 12, 15, "\n  "},
      {QAccessible::WordBoundary, 1, 33, -1, -1, ""},
      {QAccessible::LineBoundary, 0, 0, 0, 9, "алг тест\n"},
      {QAccessible::LineBoundary, 0, 8, 0, 9, "алг тест\n"},
      {QAccessible::LineBoundary, 0, 9, 9, 13, "нач\n"},
      {QAccessible::LineBoundary, 0, 36, 33, 36, "кон"},
      {QAccessible::LineBoundary, 0, -1, 33, 36, "кон"},
      {QAccessible::LineBoundary, -1, 10, 0, 9, "алг тест\n"},
      {QAccessible::LineBoundary, -1, 3, -1, -1, ""},
      {QAccessible::LineBoundary, 1, 12, 13, 33, "  вперед(3); налево\n"},
      {QAccessible::LineBoundary, 1, 34, -1, -1, ""},
      {QAccessible::LineBoundary, 0, 37, -1, -1, ""},
      {QAccessible::ParagraphBoundary, 0, 20, 13, 33, "  вперед(3); налево\n"},
      {QAccessible::CharBoundary, 0, 8, 8, 9, "\n"},
      {QAccessible::CharBoundary, -1, 9, 8, 9, "\n"},
      {QAccessible::CharBoundary, 1, 0, 1, 2, "л"},
      {QAccessible::CharBoundary, 0, 36, -1, -1, ""},
      {QAccessible::NoBoundary, 0, 5, 0, 36, "алг тест\nнач\n  вперед(3); налево\nкон"},
  };
  for (const auto& c : cases) {
    // The -2 is no valid answer, so a call that leaves its output parameters untouched fails
    // instead of passing as "nothing found".
    int start = -2;
    int end = -2;
    QString text;
    if (c.Side < 0)
      text = Text().textBeforeOffset(c.Offset, c.Boundary, &start, &end);
    else if (c.Side > 0)
      text = Text().textAfterOffset(c.Offset, c.Boundary, &start, &end);
    else
      text = Text().textAtOffset(c.Offset, c.Boundary, &start, &end);
    const std::string name = std::to_string(c.Boundary) + "/" + std::to_string(c.Side) + " at " +
                             std::to_string(c.Offset);
    EXPECT_EQ(text, Q(c.Text)) << name;
    EXPECT_EQ(start, c.Start) << name;
    EXPECT_EQ(end, c.End) << name;
  }
}

// The same text as a plain string, for Qt's own boundary search over the whole.
class TWholeText : public QAccessibleTextInterface {
 public:
  // Only text and characterCount carry data. The base class's searches before, at and after an
  // offset are not overridden and work from these two; the other members are pure virtual in Qt
  // and give neutral answers.
  explicit TWholeText(QString text) : FText(std::move(text)) {}
  void selection(int, int*, int*) const override {}
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // The interface speaks of start and end, QString::mid of start and length.
  QString text(int start, int end) const override { return FText.mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(FText.size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int*, int*) const override { return {}; }

 private:
  QString FText;
};

// Words and sentences are searched on a few lines around the offset; runs of
// blank lines longer than that window must not change the answer.
TEST_F(MemoAccess, WordsAndSentencesAgreeWithQtsSearchOfTheWholeText) {
  TText lines = {"алг тест. Два слова", ""};
  // Adds nine blank lines, of which the first, fourth and seventh hold three blanks and the others
  // nothing, so that the long gap mixes both kinds.
  for (int i = 0; i < 9; ++i) lines.push_back(i % 3 ? "" : "   ");
  lines.insert(lines.end(), {"нач вперед", "", "", "", "", "кон.  ", "", ""});
  Load(lines);
  const TWholeText whole(All());
  const int length = Text().characterCount();
  for (const QAccessible::TextBoundaryType boundary :
       {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary}) {
    // The end of the text is a valid position too, hence the comparison up to and including
    // length.
    for (int offset = 0; offset <= length; ++offset) {
      for (int side = -1; side <= 1; ++side) {
        int start = -2, end = -2, wholeStart = -2, wholeEnd = -2;
        QString text, wholeText;
        if (side < 0) {
          text = Text().textBeforeOffset(offset, boundary, &start, &end);
          wholeText = whole.textBeforeOffset(offset, boundary, &wholeStart, &wholeEnd);
        } else if (side > 0) {
          text = Text().textAfterOffset(offset, boundary, &start, &end);
          wholeText = whole.textAfterOffset(offset, boundary, &wholeStart, &wholeEnd);
        } else {
          // Qt's own search never returns for the sentence at the very end.
          const bool atEnd = boundary == QAccessible::SentenceBoundary && offset == length;
          text = Text().textAtOffset(offset, boundary, &start, &end);
          // For that one position the expected answer is the sentence that holds the last
          // character.
          wholeText =
              whole.textAtOffset(atEnd ? offset - 1 : offset, boundary, &wholeStart, &wholeEnd);
        }
        const std::string name =
            std::to_string(boundary) + "/" + std::to_string(side) + " at " + std::to_string(offset);
        EXPECT_EQ(text, wholeText) << name;
        EXPECT_EQ(start, wholeStart) << name;
        EXPECT_EQ(end, wholeEnd) << name;
      }
    }
  }
}

TEST_F(MemoAccess, TheCaretTheSelectionAndTheViewSetThroughTheInterfaceAreTheMemos) {
  TText lines;
  for (int i = 0; i < 60; ++i) lines.push_back("строка " + std::to_string(i));
  Load(lines);
  int start = 0;
  int end = 0;
  // "строка N\n": 9 characters for N below 10, 10 after.
  const int lineStart50 = 10 * 9 + 40 * 10;
  const int lineStart40 = 10 * 9 + 30 * 10;
  Text().scrollToSubstring(lineStart40, lineStart40 + 4);
  EXPECT_LE(memo.TopLine(), 40);
  EXPECT_GT(memo.TopLine() + memo.VisibleLines(), 40);
  Text().scrollToSubstring(0, 3);
  EXPECT_EQ(memo.TopLine(), 0);

  Text().setCursorPosition(lineStart50 + 3);
  EXPECT_EQ(memo.Caret(), (TTextPos{3, 50}));
  EXPECT_LE(memo.TopLine(), 50);
  EXPECT_GT(memo.TopLine() + memo.VisibleLines(), 50);
  EXPECT_FALSE(memo.HasSelection());

  Text().setSelection(0, lineStart50 + 8, 9 + 2);
  EXPECT_EQ(memo.SelStart(), (TTextPos{2, 1}));
  EXPECT_EQ(memo.SelEnd(), (TTextPos{8, 50}));
  EXPECT_EQ(memo.Caret(), (TTextPos{8, 50}));
  Text().selection(0, &start, &end);
  EXPECT_EQ(start, 11);
  EXPECT_EQ(end, lineStart50 + 8);

  // Removing the selection leaves the text and the caret alone; it does not delete what was
  // selected.
  Text().removeSelection(0);
  EXPECT_FALSE(memo.HasSelection());
  EXPECT_EQ(memo.Caret(), (TTextPos{8, 50}));
  Text().addSelection(1, 4);
  EXPECT_EQ(memo.SelStart(), (TTextPos{1, 0}));
  EXPECT_EQ(memo.SelEnd(), (TTextPos{4, 0}));
  // Typing with Shift goes on from the caret the interface set.
  Text().setCursorPosition(2);
  Press(memo, {K(Qt::Key_Right, kShift)});
  EXPECT_EQ(memo.SelStart(), (TTextPos{2, 0}));
  EXPECT_EQ(memo.SelEnd(), (TTextPos{3, 0}));
}

TEST_F(MemoAccess, EditsThroughTheInterfaceReachTheLinesAndAreUndone) {
  // Offset 11 is column 2 of the second line, so the insertion splits it behind two letters, and
  // CR LF counts as one break. Deleting from 4 to 15 joins the rest of the first line to column 2
  // of the third. Offsets given as 3 and 1 delete the same range as 1 and 3.
  const struct {
    const char* Name;
    std::function<void(QAccessibleEditableTextInterface&)> Edit;
    TText Expected;
    int Undos;
  } cases[] = {
      {"insert with line breaks",
       [](QAccessibleEditableTextInterface& e) { e.insertText(11, Q("ало\nда\r\nx")); },
       {"алг тест", "наало", "да", "xч", "  вперед(3); налево", "кон"},
       1},
      {"delete across lines",
       [](QAccessibleEditableTextInterface& e) { e.deleteText(4, 15); },
       {"алг вперед(3); налево", "кон"},
       1},
      {"delete given backwards",
       [](QAccessibleEditableTextInterface& e) { e.deleteText(3, 1); },
       {"а тест", "нач", "  вперед(3); налево", "кон"},
       1},
      {"replace",
       [](QAccessibleEditableTextInterface& e) { e.replaceText(28, 32, Q("направо")); },
       {"алг тест", "нач", "  вперед(3); нанаправо", "кон"},
       2},
  };
  for (const auto& c : cases) {
    Load(kProgram);
    QAccessibleEditableTextInterface* edit =
        QAccessible::queryAccessibleInterface(&memo)->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    c.Edit(*edit);
    EXPECT_EQ(memo.Lines().Strings(), Cp1251(c.Expected)) << c.Name;
    // A replacement is a deletion followed by an insertion, and each is an undo step of its own,
    // so it takes two to get the old text back.
    for (int i = 0; i < c.Undos; ++i) memo.Undo();
    EXPECT_EQ(memo.Lines().Strings(), Cp1251(kProgram)) << c.Name;
  }

  memo.SetReadOnly(true);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&memo);
  EXPECT_EQ(iface->editableTextInterface(), nullptr);
  EXPECT_TRUE(iface->state().readOnly);
  EXPECT_FALSE(iface->state().editable);
  // Calls the memo's interface directly, past the null answer above, as a client would that kept
  // its pointer from before. The edit must be refused here as well. The cast relies on the
  // installed factory having made this interface.
  static_cast<TMemoAccessible*>(iface)->insertText(0, Q("x"));
  EXPECT_EQ(memo.Lines().Strings(), Cp1251(kProgram));
}

TEST_F(MemoAccess, CharacterRectanglesAndPointsMeetInTheCell) {
  Load(kProgram);
  // A rectangle is one whole character cell even where no letter stands: 8 is a line break and 36
  // the end of the text. The centre of the cell must lead back to the same offset.
  for (const int offset : {0, 5, 8, 9, 20, 35, 36}) {
    const QRect rect = Text().characterRect(offset);
    EXPECT_EQ(rect.size(), QSize(memo.CharWidth(), memo.LineHeight())) << offset;
    EXPECT_EQ(Text().offsetAtPoint(rect.center()), offset) << offset;
  }
  const QRect first = Text().characterRect(0);
  // The interface works in screen coordinates, so memo positions are mapped before they are
  // compared or passed in.
  EXPECT_EQ(first.topLeft(), memo.mapToGlobal(memo.TextRect().topLeft()));
  // Right of a line's end: the end of that line; below the text: nothing.
  EXPECT_EQ(Text().offsetAtPoint(memo.mapToGlobal(CellPoint({20, 1}))), 12);
  EXPECT_EQ(Text().offsetAtPoint(memo.mapToGlobal(CellPoint({0, 6}))), -1);
  EXPECT_EQ(Text().offsetAtPoint(memo.mapToGlobal(QPoint(0, 0))), -1);
}

class ConsoleAccess : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    QtTestApp();
    InstallMemoAccessibility();
  }

  ConsoleAccess() {
    ConfigureConsoleScreen(screen);
    screen.resize(400, 200);
    screen.show();
  }

  TztUserScreen screen;
  // Nothing in these tests sets it, so a read ends through the typed line and not by being
  // stopped.
  std::atomic<bool> stop = false;
};

TEST_F(ConsoleAccess, TheConsoleIsReadOnlyTextThatTakesTypingOnlyDuringARead) {
  screen.AddLine(cp1251::FromUtf8("Привет"));
  screen.AddLine("2 + 2 = 4");
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&screen);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::EditableText);
  EXPECT_TRUE(iface->state().readOnly);
  EXPECT_FALSE(iface->state().editable);
  EXPECT_TRUE(iface->state().multiLine);
  EXPECT_EQ(iface->editableTextInterface(), nullptr);
  EXPECT_EQ(TextOf(screen)->text(0, TextOf(screen)->characterCount()), Q("Привет\n2 + 2 = 4"));

  bool readOnlyDuringRead = true;
  // ReadInteger does not return before the input is finished, so the keys have to be arranged
  // beforehand. The timer fires from the event loop that runs while the read waits.
  QTimer::singleShot(0, &screen, [&] {
    readOnlyDuringRead = iface->state().readOnly;
    // During a read the console is no longer marked read-only, yet it offers no editing interface:
    // the input comes from the keyboard, not through accessibility calls.
    EXPECT_EQ(iface->editableTextInterface(), nullptr);
    Press(screen, {T("42"), K(Qt::Key_Return)});
  });
  int value = 0;
  EXPECT_TRUE(screen.ReadInteger(value, stop));
  EXPECT_EQ(value, 42);
  // The variable starts as true, so this also fails when the timer's function did not run during
  // the read.
  EXPECT_FALSE(readOnlyDuringRead);
  EXPECT_TRUE(iface->state().readOnly);
  EXPECT_EQ(TextOf(screen)->text(0, TextOf(screen)->characterCount()), Q("Привет\n2 + 2 = 4\n42"));
}

TEST_F(ConsoleAccess, OutputAndReadsAreToldAsTheyHappen) {
  screen.AddLine("first");
  TextOf(screen);
  TAccessibilityOn on;
  // Both changes wait until the records are taken and are then told as one insertion. The caret
  // stays behind "second", 5 + 1 + 6 = 12, although the appended sign makes the text end at 13.
  screen.AddLine("second");
  screen.AppendToLine(1, "!");
  EXPECT_EQ(on.Take(), (std::vector<std::string>{"insert 5 \"\\nsecond!\"", "caret 12"}));
  QTimer::singleShot(0, &screen, [&] {
    // A read that starts below finished output opens a line of its own: the break goes in at 13,
    // the caret follows to 14, and the console stops being read-only.
    EXPECT_EQ(on.Take(),
              (std::vector<std::string>{"insert 13 \"\\n\"", "caret 14", "state read-only"}));
    Press(screen, {T("7")});
    EXPECT_EQ(on.Take(), (std::vector<std::string>{"insert 14 \"7\"", "caret 15"}));
    Press(screen, {K(Qt::Key_Return)});
  });
  int value = 0;
  EXPECT_TRUE(screen.ReadInteger(value, stop));
  // Return itself adds no text. The next insertion is the break and "done" at 15, five characters
  // that bring the caret to 20. The read-only state, back since the read ended, is told after the
  // text and the caret.
  screen.AddLine("done");
  EXPECT_EQ(on.Take(),
            (std::vector<std::string>{"insert 15 \"\\ndone\"", "caret 20", "state read-only"}));
}

class MemoEvents : public MemoAccess {};

TEST_F(MemoEvents, EachKeyTellsItsChangeThenTheCaretThenTheSelection) {
  // Positions refer to the text as the events before them have left it. In the trimming case the
  // blank at 12 is removed first, so column 4 of the next line is 13 + 4 = 17. Ctrl+Y on the last
  // line takes the break in front of it, since there is none behind it. Selecting down to a short
  // line adds a blank, which the deletion then removes with the rest.
  const struct {
    const char* Name;
    TTextPos Caret;
    std::vector<TStep> Steps;
    std::vector<std::string> Events;
  } cases[] = {
      {"a typed letter", {1, 1}, {T("ы")}, {"insert 10 \"ы\"", "caret 11"}},
      {"a move", {1, 1}, {K(Qt::Key_Right)}, {"caret 11"}},
      {"a move that finds no place", {0, 0}, {K(Qt::Key_Up)}, {}},
      {"enter with indentation", {11, 2}, {K(Qt::Key_Return)}, {"insert 24 \"\\n  \"", "caret 27"}},
      {"backspace joining lines", {0, 1}, {K(Qt::Key_Backspace)}, {"remove 8 \"\\n\"", "caret 8"}},
      {"shift+right", {0, 1}, {K(Qt::Key_Right, kShift)}, {"caret 10", "select 9-10"}},
      {"right past the end pads the line",
       {3, 1},
       {K(Qt::Key_Right)},
       {"insert 12 \" \"", "caret 13"}},
      {"leaving the padded line trims it",
       {3, 1},
       {K(Qt::Key_Right), K(Qt::Key_Down)},
       {"insert 12 \" \"", "caret 13", "remove 12 \" \"", "caret 17"}},
      {"ctrl+y on the last line",
       {1, 3},
       {K(Qt::Key_Y, kCtrl)},
       {"remove 32 \"\\nкон\"", "caret 14"}},
      {"a selection typed over with delete",
       {4, 0},
       {K(Qt::Key_Down, kShift), K(Qt::Key_Backspace)},
       {"insert 12 \" \"", "caret 13", "select 4-13", "remove 4 \"тест\\nнач \"", "caret 4",
        "select 4-4"}},
  };
  for (const auto& c : cases) {
    Load(kProgram, c.Caret);
    // Comes after Load, so the events of setting the text are not recorded.
    TAccessibilityOn on;
    std::vector<std::string> events;
    // Events are taken after every single key. Taken at the end, the padding and its trimming
    // could cancel out and would not be seen.
    for (const TStep& step : c.Steps) {
      Press(memo, {step});
      for (std::string& event : on.Take()) events.push_back(std::move(event));
    }
    EXPECT_EQ(events, c.Events) << c.Name;
  }
}

// An assistive technology keeps its own copy of the text and applies each
// told change to it; after every step that copy, the caret and the selection
// as told must be the memo's.
TEST_F(MemoEvents, TheToldChangesKeepAnOutsideCopyOfTheTextRight) {
  TText lines;
  // Every fourth line is empty and the others are indented, so the steps meet both indentation and
  // blank lines.
  for (int i = 0; i < 30; ++i) lines.push_back(i % 4 ? "  шаг " + std::to_string(i) : "");
  Load(lines, {3, 5});
  TextOf(memo);
  TAccessibilityOn on;
  QString copy = All();
  int caret = Text().cursorPosition();
  // A pair of -1 stands for no selection, here and in the comparison below.
  std::pair<int, int> selection{-1, -1};
  // The steps run in this order on one text, and each starts from what the last one left: the undo
  // steps need the edits before them. Moving or adding a step changes what the later ones do.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"typing with enter",
       [&] {
         Press(memo, {T("абв"), K(Qt::Key_Return), T("г")});
       }},
      {"padding and trimming",
       [&] {
         Press(memo, {K(Qt::Key_End), K(Qt::Key_Right), K(Qt::Key_Right), K(Qt::Key_Up)});
       }},
      {"backspace joins",
       [&] {
         Press(memo, {K(Qt::Key_Home), K(Qt::Key_Backspace), K(Qt::Key_Backspace)});
       }},
      {"delete joins",
       [&] {
         Press(memo, {K(Qt::Key_End), K(Qt::Key_Delete), K(Qt::Key_Delete)});
       }},
      {"lines deleted",
       [&] {
         Press(memo, {K(Qt::Key_Y, kCtrl), K(Qt::Key_Down), K(Qt::Key_Y, kCtrl)});
       }},
      {"undo", [&] { memo.Undo(); }},
      {"undo again", [&] { memo.Undo(); }},
      {"redo", [&] { memo.Redo(); }},
      {"selection deleted",
       [&] {
         Press(memo, {K(Qt::Key_Down, kShift), K(Qt::Key_Down, kShift), K(Qt::Key_Right, kShift),
                      K(Qt::Key_Delete, kShift)});
       }},
      {"lines inserted", [&] { memo.InsertText(cp1251::FromUtf8("раз\r\nдва\r\n\r\nтри")); }},
      {"insertion undone", [&] { memo.Undo(); }},
      {"blank lines at the end",
       [&] {
         Press(memo, {K(Qt::Key_PageDown, kCtrl), K(Qt::Key_Return), K(Qt::Key_Return)});
       }},
      {"blank lines taken back",
       [&] {
         Press(memo, {K(Qt::Key_Backspace), K(Qt::Key_Backspace), K(Qt::Key_Backspace)});
       }},
      {"first lines deleted",
       [&] {
         Press(memo, {K(Qt::Key_PageUp, kCtrl), K(Qt::Key_Y, kCtrl), K(Qt::Key_Y, kCtrl)});
       }},
      {"new text",
       [&] {
         memo.SetLines(Cp1251({"новый", "текст"}));
       }},
      {"everything deleted",
       [&] {
         memo.SelectAll();
         Press(memo, {K(Qt::Key_Delete)});
       }},
      {"typing into the empty text",
       [&] {
         Press(memo, {T("x"), K(Qt::Key_Return), K(Qt::Key_Return), T("y")});
       }},
  };
  for (const auto& [name, step] : steps) {
    step();
    // The events must be applied in the order they were sent, because a position counts in the
    // text as it is after the changes before it.
    for (const TTold& e : on.TakeEvents()) {
      switch (e.Type) {
        case QAccessible::TextInserted:
          copy.insert(e.Position, e.Inserted);
          break;
        case QAccessible::TextRemoved:
          // The told text must stand at the told place in the copy before it is removed. A wrong
          // position is caught here, even where the lengths would happen to fit.
          EXPECT_EQ(copy.mid(e.Position, e.Removed.size()), e.Removed) << name;
          copy.remove(e.Position, e.Removed.size());
          break;
        case QAccessible::TextUpdated:
          EXPECT_EQ(copy.mid(e.Position, e.Removed.size()), e.Removed) << name;
          copy.replace(e.Position, e.Removed.size(), e.Inserted);
          break;
        case QAccessible::TextCaretMoved:
          caret = e.Position;
          break;
        case QAccessible::TextSelectionChanged:
          // A selection told with equal ends is stored as none, to match the memo, which then
          // reports a selection count of 0.
          selection = e.SelStart == e.SelEnd ? std::pair{-1, -1} : std::pair{e.SelStart, e.SelEnd};
          break;
        default:
          break;
      }
    }
    EXPECT_EQ(copy, All()) << name;
    EXPECT_EQ(caret, Text().cursorPosition()) << name;
    std::pair<int, int> actual{-1, -1};
    if (Text().selectionCount() == 1) Text().selection(0, &actual.first, &actual.second);
    EXPECT_EQ(selection, actual) << name;
  }
}

// Sending an event makes the memo's interface, so a memo that has none shows
// whether its keys asked for one or sent anything.
TEST_F(MemoEvents, NothingIsAskedForOrSentWhileAccessibilityIsOff) {
  // Qt takes the factory and the handler as plain function pointers, so the lambdas cannot capture
  // anything; static variables they can use without a capture.
  static int asked = 0;
  static int sent = 0;
  // Counts the requests for the memo's class and returns null, which passes the request on to the
  // other factories. The memo therefore gets its interface as usual.
  const auto watch = [](const QString& key, QObject*) -> QAccessibleInterface* {
    if (key == QLatin1String("TztSyntaxMemo")) ++asked;
    return nullptr;
  };
  QAccessible::installFactory(watch);
  const QAccessible::UpdateHandler previous =
      QAccessible::installUpdateHandler([](QAccessibleEvent*) { ++sent; });
  {
    TztSyntaxMemo fresh;
    fresh.resize(300, 100);
    fresh.SetLines(Cp1251(kProgram));
    // Set to zero after the memo has its text, so the counts cover the key presses alone.
    asked = sent = 0;
    Press(fresh, {T("abc"), K(Qt::Key_Return), K(Qt::Key_Right, kShift), K(Qt::Key_Backspace)});
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(sent, 0);
  }
  // The handler and the factory hold for the whole process; left in place they would go on
  // counting during later tests.
  QAccessible::installUpdateHandler(previous);
  QAccessible::removeFactory(watch);

  // The editor that has an interface keeps nothing waiting to be sent once
  // accessibility comes on.
  Load(kProgram);
  TextOf(memo);
  Press(memo, {T("abc"), K(Qt::Key_Return)});
  TAccessibilityOn on;
  // What was typed while accessibility was off is not told afterwards; a client reads the text
  // anew when it arrives. The next letter lands behind "abc" and its break, at offset 4, and is
  // the first change told.
  EXPECT_EQ(on.Take(), std::vector<std::string>{});
  Press(memo, {T("d")});
  EXPECT_EQ(on.Take(), (std::vector<std::string>{"insert 4 \"d\"", "caret 5"}));
}

}  // namespace
