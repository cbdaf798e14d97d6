// The template menus in the window: every item's caption and what choosing it
// inserts, in both command languages; the semicolon rule; the caret line's
// indentation continued; the groups each performer is offered in both menus;
// the language item switching the captions and back; the pop-up menu's
// captions following the main menu's.
#include <QMenu>

#include "editor/ztSyntMemo.h"
#include "platform/gui/QtText.h"
#include "tests/workbench/gui/MainFormFixture.h"
#include "workbench/CommandLanguage.h"
#include "workbench/HelpContext.h"
#include "workbench/Localize.h"
#include "workbench/Templates.h"

namespace {

// One item as the learner sees it: its captions and what it inserts, in the
// Russian and the English command language ("" where English is the same).
// Inserted texts are UTF-8 with "\n" between lines and "|" at the caret; no
// "|" leaves the caret after the text.
struct TItemCase {
  // Places the row in a template menu. The rows must stand group by group in the order of the
  // enum, because the tests pair them with menu actions by index.
  TTemplateGroup Group;
  // Compared character for character with the action's text, so the double space in "повтори (  )
  // { }" counts.
  std::string Caption;
  std::string EnglishCaption;
  // Spaces matter here as well: "trunc ( | ) " expects a blank after the closing parenthesis,
  // while "позиция ( |,  )" expects none.
  std::string Inserted;
  std::string EnglishInserted;
};

// The tail each block template adds to its head: an opening brace two columns in, an empty line
// and a closing brace. It begins with "\n", so the head must not end with one.
constexpr const char* kBody = "\n  {\n\n  }";

// The rows are built once, on the first call, and then shared by reference. Their order is part of
// the contract: row i must describe the i-th action that CaseActions() returns, so a new menu item
// needs its row at the same place.
const std::vector<TItemCase>& ItemCases() {
  static const std::vector<TItemCase> cases = [] {
    // Can be nested for two-part templates. The inner call gives "if ( | )" and its braces,
    // "\nelse" is added, and the outer call puts a second pair of braces after it, which makes
    // eight lines with one caret mark in the first.
    const auto block = [](const std::string& head) { return head + kBody; };
    return std::vector<TItemCase>{
        {tgTypes, "целые", "int", "целые", "int"},
        {tgTypes, "дробные", "float", "дробные", "float"},
        {tgTypes, "символы", "char", "символы", "char"},
        {tgTypes, "логические", "logical", "логические", "logical"},

        {tgStatements, "повтори (  ) { }", "repeat (  ) { }", block("повтори ( | )"),
         block("repeat ( | )")},
        {tgStatements, "цикл ( ; ; ) { }", "for ( ; ; ) { }", block("цикл ( |; ;  )"),
         block("for ( |; ;  )")},
        {tgStatements, "пока ( ) {}", "while ( ) {}", block("пока ( | )"), block("while ( | )")},
        {tgStatements, "если { }", "if { }", block("если ( | )"), block("if ( | )")},
        {tgStatements, "если ( ) { } иначе { }", "if ( ) { } else { }",
         block(block("если ( | )") + "\nиначе"), block(block("if ( | )") + "\nelse")},
        {tgStatements, "прервать;", "break;", "прервать;", "break;"},
        {tgStatements, "продолжить;", "continue;", "продолжить;", "continue;"},
        {tgStatements, "ввод", "input", "ввод", "input"},
        {tgStatements, "вывод", "print", "вывод", "print"},
        {tgStatements, "выводстр", "println", "выводстр", "println"},
        {tgStatements, "очистить;", "clrscr;", "очистить;", "clrscr;"},

        {tgFunctions, "trunc ( x ) - целая часть", "", "trunc ( | ) ", ""},
        {tgFunctions, "round ( x ) - округление", "", "round ( | ) ", ""},
        {tgFunctions, "sign ( x ) - знак числа", "", "sign ( | ) ", ""},
        {tgFunctions, "random ( i ) - случайное число (0..i-1)", "", "random ( | ) ", ""},
        {tgFunctions, "abs ( x ) - модуль числа", "", "abs ( | ) ", ""},
        {tgFunctions, "sin ( x ) - синус", "", "sin ( | ) ", ""},
        {tgFunctions, "sing ( x ) - синус (градусы)", "", "sing ( | ) ", ""},
        {tgFunctions, "cos ( x ) - косинус", "", "cos ( | ) ", ""},
        {tgFunctions, "cosg ( x ) - косинус (градусы)", "", "cosg ( | ) ", ""},
        {tgFunctions, "tan ( x ) - тангенс", "", "tan ( | ) ", ""},
        {tgFunctions, "tang ( x ) - тангенс (градусы)", "", "tang ( | ) ", ""},
        {tgFunctions, "ln ( x ) - натуральный логарифм", "", "ln ( | ) ", ""},
        {tgFunctions, "exp ( x ) - экспонента", "", "exp ( | ) ", ""},
        {tgFunctions, "lg ( x ) - десятичный логарифм", "", "lg ( | ) ", ""},
        {tgFunctions, "RGB ( r, g, b ) - цвет", "", "RGB ( |, ,  ) ", ""},

        {tgStrings, "длина ( S )", "length ( S )", "длина ( | ) ", "length ( | ) "},
        {tgStrings, "фрагмент ( S, N, L )", "copy ( S, N, L )", "фрагмент ( |, ,  ) ",
         "copy ( |, ,  ) "},
        {tgStrings, "позиция ( T, S )", "pos ( T, S )", "позиция ( |,  )", "pos ( |,  )"},
        {tgStrings, "вставить ( T, S, N )", "insert ( T, S, N )", "вставить ( |, ,  ) ",
         "insert ( |, ,  ) "},
        {tgStrings, "удалить ( S, N, L )", "delete ( S, N, L )", "удалить ( |, ,  ) ",
         "delete ( |, ,  ) "},

        {tgGraphics, "Линия ( X1, Y1, X2, Y2 );", "Line ( X1, Y1, X2, Y2 );", "Линия ( |, , ,  );",
         "Line ( |, , ,  );"},
        {tgGraphics, "КурсорК ( X, Y );", "MoveTo ( X, Y );", "КурсорК ( |,  );",
         "MoveTo ( |,  );"},
        {tgGraphics, "ЛинияК ( X, Y );", "LineTo ( X, Y );", "ЛинияК ( |,  );", "LineTo ( |,  );"},
        {tgGraphics, "RGB ( r, g, b )", "", "RGB ( |, ,  ) ", ""},
        {tgGraphics, "Перо ( C, S, W );", "Pen ( C, S, W );", "Перо ( |, ,  );", "Pen ( |, ,  );"},
        {tgGraphics, "Кисть ( C, S );", "Brush ( C, S );", "Кисть ( |,  );", "Brush ( |,  );"},
        {tgGraphics, "Точка ( X, Y );", "Point ( X, Y );", "Точка ( |,  );", "Point ( |,  );"},
        {tgGraphics, "Прямоугольник ( X1, Y1, X2, Y2 );", "Rectangle ( X1, Y1, X2, Y2 );",
         "Прямоугольник ( |, , ,  );", "Rectangle ( |, , ,  );"},
        {tgGraphics, "Эллипс ( X1, Y1, X2, Y2 );", "Ellipse ( X1, Y1, X2, Y2 );",
         "Эллипс ( |, , ,  );", "Ellipse ( |, , ,  );"},
        {tgGraphics, "Дуга ( X1, Y1, X2, Y2, A1, A2 );", "Arc ( X1, Y1, X2, Y2, A1, A2 );",
         "Дуга ( |, , , , , );", "Arc ( |, , , , , );"},
        {tgGraphics, "Заливка ( X, Y );", "Fill ( X, Y );", "Заливка ( |,  );", "Fill ( |,  );"},
        {tgGraphics, "ЗаливкаДо ( X, Y, C )", "FillTo ( X, Y, C )", "ЗаливкаДо ( |, ,  );",
         "FillTo ( |, ,  );"},
        {tgGraphics, "Шрифт ( N, H, S );", "Font ( N, H, S );", "Шрифт ( |, ,  );",
         "Font ( |, ,  );"},
        {tgGraphics, "ЦветТекста ( C );", "TextColor ( C );", "ЦветТекста ( | );",
         "TextColor ( | );"},
        {tgGraphics, "УголТекста ( A );", "TextAngle ( A );", "УголТекста ( | );",
         "TextAngle ( | );"},
        {tgGraphics, "Текст ( X, Y, S );", "TextOut ( X, Y, S );", "Текст ( |, ,  );",
         "TextOut ( |, ,  );"},

        {tgTurtle, "домой;", "", "домой;", ""},
        {tgTurtle, "скройся;", "", "скройся;", ""},
        {tgTurtle, "покажись;", "", "покажись;", ""},
        {tgTurtle, "подними_перо;", "", "подними_перо;", ""},
        {tgTurtle, "опусти_перо;", "", "опусти_перо;", ""},
        {tgTurtle, "вперед ( L );", "", "вперед ( | );", ""},
        {tgTurtle, "назад ( L );", "", "назад ( | );", ""},
        {tgTurtle, "влево ( L );", "", "влево ( | );", ""},
        {tgTurtle, "вправо ( L );", "", "вправо ( | );", ""},
        {tgTurtle, "курс ( C );", "", "курс ( | );", ""},
        {tgTurtle, "цвет ( N );", "", "цвет ( | );", ""},
        {tgTurtle, "цветRGB ( r, g, b );", "", "цветRGB ( |, ,  );", ""},
        {tgTurtle, "закрась ( N );", "", "закрась ( | );", ""},
        {tgTurtle, "закрасьRGB ( r, g, b );", "", "закрасьRGB ( |, ,  );", ""},
        // The Turtle's circle is a function-kind item: no semicolon.
        {tgTurtle, "окружность ( R );", "", "окружность ( | ) ", ""},
        {tgTurtle, "в_точку ( x, y );", "", "в_точку ( |,  );", ""},

        {tgDrawer, "домой;", "", "домой;", ""},
        {tgDrawer, "скройся;", "", "скройся;", ""},
        {tgDrawer, "покажись;", "", "покажись;", ""},
        {tgDrawer, "подними_перо;", "", "подними_перо;", ""},
        {tgDrawer, "опусти_перо;", "", "опусти_перо;", ""},
        {tgDrawer, "в_точку ( x, y );", "", "в_точку ( |,  );", ""},
        {tgDrawer, "вектор ( dx, dy );", "", "вектор ( |,  );", ""},
        {tgDrawer, "цвет ( N );", "", "цвет ( | );", ""},
        {tgDrawer, "закрась ( N );", "", "закрась ( | );", ""},
        {tgDrawer, "цветRGB ( r, g, b );", "", "цветRGB ( |, ,  );", ""},
        {tgDrawer, "закрасьRGB ( r, g, b );", "", "закрасьRGB ( |, ,  );", ""},
        // The Drawer's identical caption is a command.
        {tgDrawer, "окружность ( R );", "", "окружность ( | );", ""},

        {tgRobot, "вперед ( L );", "", "вперед ( | );", ""},
        {tgRobot, "назад ( L );", "", "назад ( | );", ""},
        {tgRobot, "налево;", "", "налево;", ""},
        {tgRobot, "направо;", "", "направо;", ""},
        {tgRobot, "кругом;", "", "кругом;", ""},
        {tgRobot, "посади;", "", "посади;", ""},
        {tgRobot, "слева_стена", "", "слева_стена", ""},
        {tgRobot, "справа_стена", "", "справа_стена", ""},
        {tgRobot, "впереди_стена", "", "впереди_стена", ""},
        {tgRobot, "сзади_стена", "", "сзади_стена", ""},
        {tgRobot, "слева_клумба", "", "слева_клумба", ""},
        {tgRobot, "справа_клумба", "", "справа_клумба", ""},
        {tgRobot, "впереди_клумба", "", "впереди_клумба", ""},
        {tgRobot, "сзади_клумба", "", "сзади_клумба", ""},
        {tgRobot, "слева_свободно", "", "слева_свободно", ""},
        {tgRobot, "справа_свободно", "", "справа_свободно", ""},
        {tgRobot, "впереди_свободно", "", "впереди_свободно", ""},
        {tgRobot, "сзади_свободно", "", "сзади_свободно", ""},
        {tgRobot, "грядка", "", "грядка", ""},
        {tgRobot, "клумба", "", "клумба", ""},
        {tgRobot, "база", "", "база", ""},
    };
  }();
  return cases;
}

// The text an insertion leaves and where the caret stands.
struct TInserted {
  // Joined from the program's lines by Result(), or made from a marked template by Expected();
  // both must use the same line separator for the comparison to work.
  std::string Text;  // UTF-8, "\n" between lines
  // Counted from 0 in characters, not in UTF-8 bytes: after "пока ( " the column is 7, though the
  // Cyrillic letters make those bytes 11.
  int Col = 0;
  int Line = 0;

  // EXPECT_EQ needs this comparison. It covers text, column and line together, so a right text
  // with a misplaced caret still fails.
  bool operator==(const TInserted&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// TInserted. The caret is printed as line:column, the reverse of the order of the fields.
void PrintTo(const TInserted& inserted, std::ostream* out) {
  *out << "\"" << inserted.Text << "\" caret " << inserted.Line << ":" << inserted.Col;
}

// The expected result of inserting into an empty program: the text without
// its "|", the caret at the "|" (or after the text).
TInserted Expected(const std::string& marked) {
  // Decoding to QString first makes the positions below count Cyrillic letters as one each;
  // searching the std::string would give byte offsets.
  const QString text = QString::fromUtf8(marked);
  qsizetype caret = text.indexOf('|');
  if (caret < 0) caret = text.size();
  const QString before = text.left(caret);
  // On the first line lastIndexOf returns -1, and adding 1 turns that into 0, the start of the
  // text. On later lines it gives the position just after the line break.
  const qsizetype lineStart = before.lastIndexOf('\n') + 1;
  return {QString(text).remove('|').toStdString(), static_cast<int>(caret - lineStart),
          static_cast<int>(before.count('\n'))};
}

class Templates : public MainFormTest {
 protected:
  TTemplateMenus& Menus() { return *Form().Templates; }

  // The visible items of a group of the main menu or the pop-up menu, with
  // the hidden RGB of the functions kept at its place.
  static QList<QAction*> Items(QMenu* group) {
    QList<QAction*> items;
    // Separators have no row in ItemCases() and would shift every later index. Visibility is not
    // asked, so hidden actions keep their place in the list.
    for (QAction* action : group->actions())
      if (!action->isSeparator()) items.push_back(action);
    return items;
  }

  // The action of each item case, in the order of ItemCases().
  std::vector<QAction*> CaseActions(bool popup) {
    std::vector<QAction*> actions;
    // The cast below relies on the groups being numbered from 0 without gaps up to
    // kTemplateGroupCount.
    for (int g = 0; g < kTemplateGroupCount; ++g) {
      const auto group = static_cast<TTemplateGroup>(g);
      // The same walk serves both menus, which lets a test hold the main menu and the pop-up
      // against one table. The actions are only pointed to and stay the property of the window.
      for (QAction* action : Items(popup ? Menus().PopupGroup(group) : Menus().MainGroup(group)))
        actions.push_back(action);
    }
    return actions;
  }

  // The program and the caret after the item was chosen.
  TInserted Result() {
    const std::vector<std::string> lines = ProgramLines();
    std::string text;
    // The break goes before each line except the first, so a single empty line gives "" and an
    // empty last line still shows as a final "\n".
    for (size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
    return {text, Editor().CaretCol(), Editor().CaretLine()};
  }

  // Selects from the caret count characters to the right with real keys.
  void SelectRight(int count) {
    // Shift with the arrow key extends the selection one character at a time and leaves the caret
    // at its right end. A count of 0 presses nothing, so nothing gets selected.
    for (int i = 0; i < count; ++i) Press(Qt::Key_Right, Qt::ShiftModifier);
  }

  // Every caption of both template menus (groups and items), in order.
  static QStringList Captions(QMenu* menu) {
    // The title comes first, then each action with its submenu right after it. A submenu's caption
    // therefore appears twice, once as the action's text and once as the title. Hidden actions and
    // separators are listed too, so equal lists also mean equal structure.
    QStringList captions{menu->title()};
    for (QAction* action : menu->actions()) {
      captions << action->text();
      if (action->menu()) captions << Captions(action->menu());
    }
    return captions;
  }
};

TEST_F(Templates, EveryItemShowsItsCaptionAndInsertsItsTemplateInBothLanguages) {
  const std::vector<TItemCase>& cases = ItemCases();
  for (const bool popup : {false, true}) {
    const std::vector<QAction*> actions = CaseActions(popup);
    // Must be an ASSERT: the loops below use one index for both lists, and a missing action would
    // make them read past the end.
    ASSERT_EQ(actions.size(), cases.size());
    for (const bool russian : {true, false}) {
      Form().ApplyCommandLanguage(russian);
      for (size_t i = 0; i < cases.size(); ++i) {
        const TItemCase& item = cases[i];
        // An empty English caption means the item keeps its Russian one, so "домой;" is expected
        // unchanged after the switch to English.
        const bool english = !russian && !item.EnglishCaption.empty();
        // Each row runs four times, in two menus and two languages; the trace tells which of them
        // failed.
        SCOPED_TRACE(item.Caption + (russian ? "" : " (English)") +
                     (popup ? " in the pop-up" : ""));
        EXPECT_EQ(actions[i]->text().toStdString(), english ? item.EnglishCaption : item.Caption);
        // Every item starts from an empty program. Otherwise the text and caret left by the
        // previous item would become part of the next result.
        SetProgram("");
        actions[i]->trigger();
        // Decided by the inserted text and not by the caption, so a row may translate one without
        // the other.
        const bool englishText = !russian && !item.EnglishInserted.empty();
        EXPECT_EQ(Result(), Expected(englishText ? item.EnglishInserted : item.Inserted));
      }
    }
  }
  // Checked after all the insertions: choosing an item must leave the keyboard in the editor, so
  // that typing can go on at the caret.
  EXPECT_TRUE(Editor().hasFocus());
}

TEST_F(Templates, OnlyTheHiddenRgbOfTheFunctionsIsNotShown) {
  for (const bool popup : {false, true}) {
    // Starts again for each menu, since both hold their own copy of the hidden item.
    int hidden = 0;
    for (QAction* action : CaseActions(popup))
      if (!action->isVisible()) {
        ++hidden;
        // The full caption tells this item from "RGB ( r, g, b )" of the graphics group, which has
        // to stay visible.
        EXPECT_EQ(action->text(), "RGB ( r, g, b ) - цвет");
      }
    EXPECT_EQ(hidden, 1);
  }
}

TEST_F(Templates, ItemsCarryTheirHelpContexts) {
  // A few items of each kind of number; the table holds the rest.
  const std::pair<const char*, int> numbered[] = {
      {"целые", 9059},
      {"логические", 9062},
      {"повтори (  ) { }", 9063},
      {"выводстр", 90715},
      {"очистить;", 0},
      {"trunc ( x ) - целая часть", 9072},
      {"RGB ( r, g, b ) - цвет", 9077},
      {"lg ( x ) - десятичный логарифм", 9086},
      {"удалить ( S, N, L )", 9129},
      {"Дуга ( X1, Y1, X2, Y2, A1, A2 );", 9148},
      {"Текст ( X, Y, S );", 9144},
      {"вектор ( dx, dy );", 9103},
      {"база", 9124},
  };
  for (const bool popup : {false, true}) {
    const std::vector<QAction*> actions = CaseActions(popup);
    for (const auto& [caption, context] : numbered) {
      // Takes the first action with this caption. A caption that two groups share, such as
      // "домой;", would never reach the second one, so the sample uses captions that occur once.
      // Capturing the structured binding in the lambda needs C++20.
      const auto found = std::find_if(actions.begin(), actions.end(),
                                      [&](QAction* a) { return a->text() == caption; });
      // Stops the test before the end iterator is dereferenced on the next line.
      ASSERT_NE(found, actions.end()) << caption;
      EXPECT_EQ(HelpContextOf(*found), context) << caption;
    }
  }
  EXPECT_EQ(HelpContextOf(Menus().RuEnMI), 9145);
  EXPECT_EQ(HelpContextOf(Menus().PopupRuEnMI), 9145);
}

// The item whose caption is given, in a group of the main menu.
QAction* ItemOf(QMenu* group, const char* caption) {
  // Looks for an exact match among the group's own actions, in the language the menus show at the
  // moment; after a switch to English a Russian caption is found only where the item has no
  // translation.
  for (QAction* action : group->actions())
    if (action->text() == caption) return action;
  // Lets the caller stop with ASSERT_TRUE when a caption in its table no longer matches the menu.
  return nullptr;
}

TEST_F(Templates, ASelectionWithoutSemicolonIsReplacedWithoutTheSemicolon) {
  struct TCase {
    const char* Program;
    int From;    // the selection's start column on line 0
    int Length;  // 0: nothing selected
    TTemplateGroup Group;
    const char* Caption;
    const char* Result;  // "|" at the caret
  };
  // In the first row the caret goes to column 4 of "x = a" and one character is selected. The "a"
  // has no semicolon, so "вперед ( L );" goes in as "вперед (  )" and the caret lands between the
  // parentheses.
  const TCase cases[] = {
      // A one-letter name becomes the command word with empty parentheses.
      {"x = a", 4, 1, tgRobot, "вперед ( L );", "x = вперед ( | )"},
      {"", 0, 0, tgStatements, "прервать;", "прервать;|"},
      {"a", 0, 1, tgStatements, "прервать;", "прервать|"},
      // A selection holding a semicolon keeps the template whole.
      {"a; b", 0, 4, tgStatements, "прервать;", "прервать;|"},
      {"a; b", 0, 2, tgTurtle, "вперед ( L );", "вперед ( | ); b"},
      // Functions never had a semicolon; the if block is no command.
      {"k", 0, 1, tgStrings, "длина ( S )", "длина ( | ) "},
      {"s", 0, 1, tgStatements, "если { }", "если ( | )\n  {\n\n  }"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Caption) + " over \"" + c.Program + "\"");
    // Robot and Turtle commands are offered only with their own performer, so it is chosen first.
    // The statements and strings are offered with each performer, and those rows run with
    // whichever one was set last.
    if (c.Group == tgRobot) Form().RobotAct->trigger();
    if (c.Group == tgTurtle) Form().TurtleAct->trigger();
    SetProgram(c.Program);
    // The arguments are column first, then line. The selection must follow this call, as it starts
    // from the caret.
    Editor().MoveCaretTo(c.From, 0);
    SelectRight(c.Length);
    QAction* item = ItemOf(Menus().MainGroup(c.Group), c.Caption);
    ASSERT_TRUE(item);
    item->trigger();
    // Also checks what surrounds the selection: for "a; b" with two characters selected, the " b"
    // must remain after the template.
    EXPECT_EQ(Result(), Expected(c.Result));
  }
}

TEST_F(Templates, TheBlockContinuesAtTheCaretLinesIndentation) {
  // Four blanks and nothing else, so that the whole indentation of the result comes from the
  // caret's line.
  SetProgram("    ");
  Editor().MoveCaretTo(4, 0);
  ItemOf(Menus().MainGroup(tgStatements), "пока ( ) {}")->trigger();
  const std::vector<std::string> lines = ProgramLines();
  // The lines are indexed below, so a wrong count has to end the test here.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "    пока (  )");
  // Six blanks: four from the caret's line and two from the template itself.
  EXPECT_EQ(lines[1], "      {");
  // Holds for a line with no characters and for one with blanks only; whether the indentation is
  // written on the empty line is left open.
  EXPECT_EQ(lines[2].find_first_not_of(' '), std::string::npos) << "an empty line";
  EXPECT_EQ(lines[3], "      }");
  EXPECT_EQ(Editor().CaretLine(), 0);
  // Four columns of indentation plus the seven of "пока ( ".
  EXPECT_EQ(Editor().CaretCol(), 11);
}

TEST_F(Templates, EachPerformerIsOfferedItsGroupsInBothMenus) {
  struct TCase {
    // A pointer to member, because the table names the button before any particular window is
    // involved; (Form().*c.Button) applies it to the form under test.
    QAction* TMainForm::*Button;
    std::vector<TTemplateGroup> Shown;
  };
  // The order makes each switch undo the one before it: Robot must hide the graphics and Drawer
  // groups that Drawer showed, and Turtle must bring the graphics back.
  const TCase cases[] = {
      {&TMainForm::DrawerAct,
       {tgTypes, tgStatements, tgFunctions, tgStrings, tgGraphics, tgDrawer}},
      {&TMainForm::RobotAct, {tgTypes, tgStatements, tgFunctions, tgStrings, tgRobot}},
      {&TMainForm::TurtleAct,
       {tgTypes, tgStatements, tgFunctions, tgStrings, tgGraphics, tgTurtle}},
  };
  for (const TCase& c : cases) {
    (Form().*c.Button)->trigger();
    SCOPED_TRACE((Form().*c.Button)->toolTip().toStdString());
    // Goes over every group and not just the listed ones, so a group that stays visible by mistake
    // fails as well as one that is missing.
    for (int g = 0; g < kTemplateGroupCount; ++g) {
      const auto group = static_cast<TTemplateGroup>(g);
      const bool shown = std::ranges::find(c.Shown, group) != c.Shown.end();
      EXPECT_EQ(Menus().MainGroup(group)->menuAction()->isVisible(), shown) << g;
      EXPECT_EQ(Menus().PopupGroup(group)->menuAction()->isVisible(), shown) << g;
    }
  }
}

TEST_F(Templates, TheLanguageItemSwitchesTheCaptionsAndSwitchingTwiceRestoresThem) {
  // Both lists are taken before any switch and serve as the reference for the state after two
  // switches.
  const QStringList russian = Captions(Form().TemplatesMenu);
  const QStringList russianPopup = Captions(Form().EditorPopup);
  // The item names the language it would switch to, not the current one: with Russian commands on,
  // it offers the English ones.
  EXPECT_EQ(Menus().RuEnMI->text(), "Английские команды");
  // A caption changed behind the menus' back is written anew as well.
  const QString open = Form().OpenAct->text();
  Form().OpenAct->setText("?");

  Menus().RuEnMI->trigger();
  EXPECT_FALSE(Menus().Russian());
  EXPECT_EQ(Menus().RuEnMI->text(), "Русские команды");
  EXPECT_EQ(Menus().PopupRuEnMI->text(), "Русские команды");
  EXPECT_EQ(Menus().MainGroup(tgStatements)->actions().front()->text(), "repeat (  ) { }");
  // The caption of an action outside the template menus is written again too, and is the same text
  // in both command languages.
  EXPECT_EQ(Form().OpenAct->text(), open);
  EXPECT_NE(Captions(Form().TemplatesMenu), russian);

  // The way back goes through the pop-up's item, which shows that both items switch the same
  // setting.
  Menus().PopupRuEnMI->trigger();
  EXPECT_TRUE(Menus().Russian());
  EXPECT_EQ(Captions(Form().TemplatesMenu), russian);
  EXPECT_EQ(Captions(Form().EditorPopup), russianPopup);
}

TEST_F(Templates, AnEnglishInterfaceIsNotOfferedTheLanguageItem) {
  // The replacement makes the language marker read "EN" the next time the captions are applied, as
  // it would in an English interface.
  SetStringReplacements({{ltLanguageMarker, "EN"}});
  Form().ApplyCommandLanguage(true);
  // The replacements are set by a free function and not through the form, so the test clears them
  // itself. The items stay hidden after this until ApplyCommandLanguage runs again.
  SetStringReplacements({});
  for (QAction* action :
       {Menus().RuEnMI, Menus().PopupRuEnMI, Menus().RuEnSeparator, Menus().PopupRuEnSeparator})
    EXPECT_FALSE(action->isVisible());
  // Applying the same language once more, now with the marker back to normal, must show the items
  // and separators again.
  Form().ApplyCommandLanguage(true);
  for (QAction* action :
       {Menus().RuEnMI, Menus().PopupRuEnMI, Menus().RuEnSeparator, Menus().PopupRuEnSeparator})
    EXPECT_TRUE(action->isVisible());
}

TEST_F(Templates, ThePopupsCaptionsFollowTheMainMenus) {
  // English comes first, so the second pass also checks that both menus return to Russian
  // together.
  for (const bool russian : {false, true}) {
    Form().ApplyCommandLanguage(russian);
    for (int g = 0; g < kTemplateGroupCount; ++g) {
      const auto group = static_cast<TTemplateGroup>(g);
      // Compares the group's title as well as its items, since Captions() starts with the title.
      EXPECT_EQ(Captions(Menus().PopupGroup(group)), Captions(Menus().MainGroup(group)));
    }
    EXPECT_EQ(Menus().PopupRuEnMI->text(), Menus().RuEnMI->text());
  }
  // The groups stand first in the pop-up, in the main menu's order.
  const QList<QAction*> popup = Form().EditorPopup->actions();
  const QList<QAction*> main = Form().TemplatesMenu->actions();
  for (int g = 0; g < kTemplateGroupCount; ++g) EXPECT_EQ(popup[g]->text(), main[g]->text());
  // The separator and the language item must directly follow the last group, so a group added to
  // the menu has to be counted in kTemplateGroupCount.
  EXPECT_EQ(main[kTemplateGroupCount], Menus().RuEnSeparator);
  EXPECT_EQ(main[kTemplateGroupCount + 1], Menus().RuEnMI);
}

TEST_F(Templates, TheMainMenusCaptionsComeFromTheStringTable) {
  // Every caption the list names is its entry's text (the key shown after a
  // tab stays), so a later language change finds the right entries.
  for (const TMenuCaption& caption : MainMenuCaptions(Form())) {
    const QString shown = caption.Action->text();
    // section() returns the part before the first tab, or the whole text when there is none, so
    // captions with and without a shortcut pass the same check.
    EXPECT_EQ(shown.section('\t', 0, 0), LoadResQString(caption.Id)) << shown.toStdString();
  }
  // The loop above drops whatever follows the tab, so this line is what checks that the shortcut
  // is still shown.
  EXPECT_TRUE(Form().ReloadAct->text().endsWith("\tF5"));
}

}  // namespace
