// The program editor as the workbench configures it: what colour every
// character of a line gets, how typing a comment or string marker recolours
// the lines below, the word groups read from the vocabulary, and how the
// marks and the comment state look when painted.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>
#include <algorithm>

#include "editor/EditorConfig.h"
#include "editor/ztSyntMemo.h"
#include "platform/Cp1251.h"
#include "platform/StrTable.h"
#include "tests/editor/QtTestApp.h"

namespace {

using TText = std::vector<std::string>;

// The look of a character, as one letter: the colour and font style of the
// workbench's word groups and token styles.
char LookOf(const TCharStyle& style) {
  const bool bold = style.Style.testFlag(fsBold);
  const bool italic = style.Style.testFlag(fsItalic);
  const QColor c = style.TextColor;
  if (c == QColor(0, 0, 0xFF) && !bold) return 'B';            // statement words, delimiters
  if (c == QColor(0, 0, 0x80) && !bold) return 'N';            // numbers
  if (c == QColor(0, 0, 0x80) && bold) return 'F';             // built-in functions
  if (c == QColor(204, 0, 0) && bold) return 'R';              // performer commands
  if (c == QColor(0xFF, 0, 0xFF) && bold) return 'P';          // sensors
  if (c == QColor(0, 0x80, 0) && !bold) return 'G';            // strings
  if (c == QColor(0xC0, 0xC0, 0xC0) && italic) return 'S';     // comments
  if (c == QColor(Qt::black) && !bold && !italic) return '.';  // normal text
  return '?';
}

class SyntaxMemo : public testing::Test {
 protected:
  static void SetUpTestSuite() { QtTestApp(); }

  SyntaxMemo() {
    marks = ConfigureProgramEditor(editor);
    editor.resize(420, 220);
    editor.show();
  }

  void Load(const TText& utf8Lines) {
    TText lines;
    for (const std::string& line : utf8Lines) lines.push_back(cp1251::FromUtf8(line));
    editor.SetLines(lines);
  }

  // The look of every character of a line.
  std::string Looks(int line) {
    std::string looks;
    const int length = static_cast<int>(editor.Lines()[line].size());
    for (int pos = 1; pos <= length; ++pos)
      looks += LookOf(editor.Styles().Get(editor.AttrAt(line, pos)));
    return looks;
  }

  void Type(const QString& text) {
    for (const QChar c : text)
      QTest::sendKeyEvent(QTest::Click, &editor, static_cast<Qt::Key>(c.toUpper().unicode()),
                          QString(c), Qt::NoModifier);
  }

  TztSyntaxMemo editor;
  TEditorMarkStyles marks;
};

struct TLookCase {
  const char* Line;  // UTF-8
  const char* Looks;
};

class LineLooks : public SyntaxMemo, public testing::WithParamInterface<TLookCase> {};

TEST_P(LineLooks, ColourEveryCharacter) {
  Load({GetParam().Line});
  EXPECT_EQ(Looks(0), GetParam().Looks) << GetParam().Line;
}

INSTANTIATE_TEST_SUITE_P(Workbench, LineLooks,
                         testing::Values(
                             // Keyword, parentheses and operator blue, variable plain, number navy.
                             TLookCase{"пока (x <= 10)", "BBBB.B..BB.NNB"},
                             // Words are case-sensitive.
                             TLookCase{"Пока (x)", ".....B.B"}, TLookCase{"void VOID", "BBBB....."},
                             // A letter then digits is a word; digits then a letter a number and a
                             // word; digits with points one number.
                             TLookCase{"a1 1a 1.5.2", "...N..NNNNN"},
                             // "//" in a string starts no comment; outside it runs to the end.
                             TLookCase{"s = \"a // b\"; // c", "..B.GGGGGGGGB.SSSS"},
                             TLookCase{"подними_перо;", "RRRRRRRRRRRRB"},
                             // A Tab from a loaded file stays inside the first word.
                             TLookCase{"\tпока", "....."}, TLookCase{"'a'", "B.B"},
                             // Specials win over delimiters; a lone "<" is a blue delimiter too.
                             TLookCase{"<= < !x", "BB.B.B."},
                             TLookCase{"если (слева_стена) вперед(1);",
                                       "BBBB.BPPPPPPPPPPPB.RRRRRRBNBB"},
                             TLookCase{"sqrt(2) + Шрифт", "FFFFBNB.B.FFFFF"},
                             TLookCase{"иначе и или не истина true clrscr очистить",
                                       "BBBBB.B.BBB.BB.BBBBBB.BBBB.BBBBBB.BBBBBBBB"},
                             TLookCase{"вперед назад влево курс налево база грядка",
                                       "RRRRRR.RRRRR.RRRRR.RRRR.RRRRRR.PPPP.PPPPPP"},
                             TLookCase{"Fill ЗаливкаДо длина length copy фрагмент",
                                       "FFFF.FFFFFFFFF.FFFFF.FFFFFF.FFFF.FFFFFFFF"},
                             // Upper-case operator words are operators, but the editor colours
                             // only the lower-case spellings, as its word list has them.
                             TLookCase{"И ИЛИ", "....."}));

TEST_F(SyntaxMemo, ACommentOpenedByTypingRecoloursTheLinesBelowUntilItCloses) {
  Load({"x = 1;", "y = 2;", "z = 3;", "w = 4;", "v = 5;"});
  EXPECT_EQ(Looks(2), "..B.NB");
  editor.MoveCaretTo(0, 1);
  Type("/*");
  EXPECT_EQ(Looks(1), "SSSSSSSS");
  for (int line = 2; line < 5; ++line) EXPECT_EQ(Looks(line), "SSSSSS") << line;
  editor.MoveCaretTo(6, 2);
  Type("*/");
  EXPECT_EQ(Looks(2), "SSSSSSSS");
  EXPECT_EQ(Looks(3), "..B.NB");
  // Deleting the opening marker restores every line in between.
  editor.MoveCaretTo(0, 1);
  QTest::keyClick(&editor, Qt::Key_Delete);
  QTest::keyClick(&editor, Qt::Key_Delete);
  EXPECT_EQ(Looks(1), "..B.NB");
  EXPECT_EQ(Looks(2), "..B.NBBB");
}

TEST_F(SyntaxMemo, AnUnclosedStringRunsOnUntilALineWithAQuote) {
  Load({"x = \"open", "still open", "\" + y", "z"});
  EXPECT_EQ(Looks(0), "..B.GGGGG");
  EXPECT_EQ(Looks(1), "GGGGGGGGGG");
  EXPECT_EQ(Looks(2), "G.B..");
  EXPECT_EQ(Looks(3), ".");
  // Closing the literal on its own line gives the next lines their colours.
  editor.MoveCaretTo(9, 0);
  Type("\"");
  EXPECT_EQ(Looks(1), "..........");
  EXPECT_EQ(Looks(2), "GGGGG");
  EXPECT_EQ(Looks(3), "G");
}

TEST_F(SyntaxMemo, CaseInsensitiveWordsRecolourEveryLine) {
  Load({"ПОКА (x)", "If"});
  EXPECT_EQ(Looks(0), ".....B.B");
  editor.SetCaseSensitive(false);
  EXPECT_EQ(Looks(0), "BBBB.B.B");
  EXPECT_EQ(Looks(1), "BB");
}

TEST_F(SyntaxMemo, StylePropertiesAreCopiedIntoTheirEntries) {
  const TCharStyle comment{Qt::darkGray, Qt::white, fsUnderline};
  editor.SetCommentStyle(comment);
  EXPECT_EQ(editor.Styles().Get(editor.CommentStyleIndex()), comment);
  // An entry changed behind the property's back is restored by the next paint.
  editor.Styles().SetStyle(editor.NumberStyleIndex(), {Qt::red, Qt::white, {}});
  editor.grab();
  EXPECT_EQ(editor.Styles().Get(editor.NumberStyleIndex()), editor.NumberStyle());
}

TEST_F(SyntaxMemo, MarkingStylesHaveTheirColours) {
  const TStyleList& styles = editor.Styles();
  EXPECT_EQ(styles.Get(marks.ErrorLineStyle), (TCharStyle{Qt::yellow, Qt::red, fsBold}));
  EXPECT_EQ(styles.Get(marks.ErrorCharStyle), (TCharStyle{Qt::black, Qt::yellow, fsBold}));
  EXPECT_EQ(styles.Get(marks.CurrentLineStyle),
            (TCharStyle{Qt::white, QColor(0, 0x80, 0), TFontStyles()}));
}

bool Has(const TText& words, const char* utf8) {
  return std::count(words.begin(), words.end(), cp1251::FromUtf8(utf8)) > 0;
}

TEST(EditorWords, GroupsComeFromTheVocabulary) {
  const TText statements = StatementWords();
  EXPECT_EQ(std::count(statements.begin(), statements.end(), "void"), 2);
  for (const char* word : {"логические", "boolean", "coutln", "если", "иначе", "и", "not", "истина",
                           "false", "clrscr", "очистить"})
    EXPECT_TRUE(Has(statements, word)) << word;
  EXPECT_FALSE(Has(statements, "И"));
  EXPECT_FALSE(Has(statements, "|"));

  const TText builtIns = BuiltInWords();
  for (const char* word : {"trunc", "arctan2g", "RGB", "позиция", "Font", "Шрифт", "Fill"})
    EXPECT_TRUE(Has(builtIns, word)) << word;
  EXPECT_FALSE(Has(builtIns, "clrscr"));

  const TText commands = PerformerCommandWords();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), cp1251::FromUtf8("вперед")), 2);
  for (const char* word : {"в_точку", "цветRGB", "вектор", "курс", "кругом", "посади"})
    EXPECT_TRUE(Has(commands, word)) << word;
  EXPECT_FALSE(Has(commands, "база"));

  const TText sensors = SensorWords();
  for (const char* word : {"сзади_стена", "справа_свободно", "грядка", "база"})
    EXPECT_TRUE(Has(sensors, word)) << word;
  EXPECT_FALSE(Has(sensors, "посади"));
}

TEST(EditorWords, ALanguageFileChangesTheHighlightedWords) {
  SetStringReplacements({{65287, "when"}});
  const TText statements = StatementWords();
  SetStringReplacements({});
  EXPECT_TRUE(Has(statements, "when"));
  EXPECT_FALSE(Has(statements, "если"));
}

// Writes a picture to $ROBOT_BINARY_DIR/snapshots/ when that is set.
void Keep(const QImage& image, const char* name) {
  if (!qEnvironmentVariableIsSet("ROBOT_BINARY_DIR")) return;
  const QString folder = qEnvironmentVariable("ROBOT_BINARY_DIR") + "/snapshots";
  QDir().mkpath(folder);
  EXPECT_TRUE(image.save(folder + "/" + name)) << name;
}

// The background painted in a text cell of a grabbed editor.
QColor CellBackground(const QImage& image, const TztSyntaxMemo& editor, int line, int col) {
  const QRect text = editor.TextRect();
  return image.pixelColor(text.left() + (col - editor.LeftCol()) * editor.CharWidth() + 1,
                          text.top() + (line - editor.TopLine()) * editor.LineHeight() + 1);
}

// What the ink of a line's row looks like: whether some pixel is clearly
// blue (the statement words) and whether some is grey (comments); glyph
// shapes do not matter.
struct TRowInk {
  bool Blue = false;
  bool Grey = false;
};
TRowInk RowInk(const QImage& image, const TztSyntaxMemo& editor, int line) {
  const QRect text = editor.TextRect();
  const int top = text.top() + (line - editor.TopLine()) * editor.LineHeight();
  TRowInk ink;
  for (int y = top; y < top + editor.LineHeight(); ++y)
    for (int x = text.left(); x <= text.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.blue() - std::max(c.red(), c.green()) > 96) ink.Blue = true;
      if (c.red() == c.green() && c.green() == c.blue() && c.red() >= 0xB0 && c.red() < 0xF0)
        ink.Grey = true;
    }
  return ink;
}

// The editor with the workbench's marks and a selection, and scrolled into a
// comment opened above the view: each mark's background in its place, comment
// lines grey without blue words, code lines with them. The pictures are kept
// for a look by eye.
TEST_F(SyntaxMemo, SnapshotsShowTheMarksAndTheCommentState) {
  editor.resize(560, 330);
  TText program = {"// Робот обходит грядки",
                   "Программа",
                   "{",
                   "  целые i = 0;",
                   "  пока (i <= 10 & не впереди_стена)",
                   "  {",
                   "    вперед(1); посади;",
                   "    вывод \"шаг \", i, \" // не комментарий\";",
                   "    если (sqrt(i) > 2.5) i = i + 1; иначе прервать;",
                   "    /* многострочный",
                   "       комментарий */ i = i + 1;",
                   "  }",
                   "  x = 'a' + 12ab;",
                   "}"};
  for (int i = 0; i < 40; ++i)
    program.push_back("  линия_" + std::to_string(i) + " = " + std::to_string(i * 7) + ";");
  Load(program);
  editor.SetLineStyle(6, marks.CurrentLineStyle);
  editor.SetLineStyle(12, marks.ErrorLineStyle);
  editor.MarkChar(12, 12, marks.ErrorCharStyle);
  editor.MoveCaretTo(2, 4);
  editor.SetSelection({2, 3}, {14, 3});
  editor.setFocus();
  QApplication::processEvents();
  const QImage marked = editor.grab().toImage();
  EXPECT_EQ(CellBackground(marked, editor, 6, 0), QColor(0, 0x80, 0)) << "the current line";
  EXPECT_EQ(CellBackground(marked, editor, 12, 0), QColor(Qt::red)) << "the error line";
  EXPECT_EQ(CellBackground(marked, editor, 12, 12), QColor(Qt::yellow)) << "the error character";
  EXPECT_EQ(CellBackground(marked, editor, 3, 5), QColor(0, 0, 0x80)) << "the selection";
  EXPECT_EQ(CellBackground(marked, editor, 3, 1), QColor(Qt::white));
  EXPECT_EQ(CellBackground(marked, editor, 7, 0), QColor(Qt::white));
  EXPECT_TRUE(RowInk(marked, editor, 0).Grey) << "the comment line";
  EXPECT_FALSE(RowInk(marked, editor, 0).Blue);
  EXPECT_TRUE(RowInk(marked, editor, 4).Blue) << "пока and не";
  Keep(marked, "syntax_editor.png");

  // Scrolled down into the text, inside a comment opened above the view.
  TText longer;
  for (int i = 0; i < 60; ++i) {
    if (i == 25)
      longer.push_back("/* a comment opened above the view");
    else if (i == 35)
      longer.push_back("   and closed here */ y = " + std::to_string(i) + ";");
    else
      longer.push_back("пока (i < " + std::to_string(i) + ") вывод \"i\", i;");
  }
  Load(longer);
  editor.MoveCaretTo(0, 40);
  editor.ScrollBy(TScrollBarKind::Vertical, 30 - editor.TopLine());
  QApplication::processEvents();
  const QImage scrolled = editor.grab().toImage();
  ASSERT_EQ(editor.TopLine(), 30);
  EXPECT_TRUE(RowInk(scrolled, editor, 30).Grey) << "inside the comment opened at line 25";
  EXPECT_FALSE(RowInk(scrolled, editor, 30).Blue);
  EXPECT_TRUE(RowInk(scrolled, editor, 40).Blue) << "after the comment closed at line 35";
  Keep(scrolled, "syntax_editor_scrolled.png");
}

}  // namespace
