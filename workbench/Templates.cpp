/*
 * Turns one table of language words and commands into menu items and into the text that an item
 * puts in the editor. Each group is built twice, in the main menu and in the editor's popup, by
 * the same code; the main copy is captioned from the table and the popup copies its captions by
 * position, so the two must keep the same items in the same order. The chosen command language is
 * kept in FRussian, which SetCaptions stores and which the insertion and the language item read. A
 * click goes through InsertItem to TemplateText, which builds on TemplateCaption.
 */
#include "workbench/Templates.h"

#include <QMenu>
#include <optional>

#include "editor/ztSyntMemo.h"
#include "platform/Format.h"
#include "platform/gui/QtText.h"
#include "workbench/Glyphs.h"
#include "workbench/HelpContext.h"
#include "workbench/Main.h"

namespace {

// TemplateGroupCaption adds the group's value to this id, so the group with value 3 reads entry
// 5553. The range has to stay below 5560, where the language items begin.
constexpr TStrId idGroupCaption = 5550;  // eight, in group order
constexpr TStrId idEnglishCommands = 5560;
constexpr TStrId idRussianCommands = 5561;
// The patterns take 5570 to 5584. An offset here has to agree with the one its item in kItems
// names, as nothing else ties a pattern to its function.
constexpr TStrId idFunctionPattern = 5570;  // fifteen, in the order of the functions group

// Each function pattern has to begin with %s followed by a space: TemplateText takes the name to
// insert from the caption, up to the first space. A translated pattern that put words before %s
// would insert the first of those words instead.
const TStringTableSegment kTemplateStrings{
    {idGroupCaption + tgTypes, "Типы переменных"},
    {idGroupCaption + tgStatements, "Операторы"},
    {idGroupCaption + tgFunctions, "Функции"},
    {idGroupCaption + tgStrings, "Строки"},
    {idGroupCaption + tgGraphics, "Графика"},
    {idGroupCaption + tgTurtle, "Черепаха"},
    {idGroupCaption + tgDrawer, "Чертежник"},
    {idGroupCaption + tgRobot, "Робот"},
    {idEnglishCommands, "Английские команды"},
    {idRussianCommands, "Русские команды"},
    {idFunctionPattern, "%s ( x ) - целая часть"},
    {idFunctionPattern + 1, "%s ( x ) - округление"},
    {idFunctionPattern + 2, "%s ( x ) - знак числа"},
    {idFunctionPattern + 3, "%s ( i ) - случайное число (0..i-1)"},
    {idFunctionPattern + 4, "%s ( x ) - модуль числа"},
    {idFunctionPattern + 5, "%s ( x ) - синус"},
    {idFunctionPattern + 6, "%s ( x ) - синус (градусы)"},
    {idFunctionPattern + 7, "%s ( x ) - косинус"},
    {idFunctionPattern + 8, "%s ( x ) - косинус (градусы)"},
    {idFunctionPattern + 9, "%s ( x ) - тангенс"},
    {idFunctionPattern + 10, "%s ( x ) - тангенс (градусы)"},
    {idFunctionPattern + 11, "%s ( x ) - натуральный логарифм"},
    {idFunctionPattern + 12, "%s ( x ) - экспонента"},
    {idFunctionPattern + 13, "%s ( x ) - десятичный логарифм"},
    {idFunctionPattern + 14, "%s ( r, g, b ) - цвет"},
};

// The words are the vocabulary's entries of the string table (ids 65168..65327).
// Columns: group, Russian word, English word, caption suffix, kind, arguments,
// help context; then the caption pattern, hidden, and the if-else item's
// second words and suffix.
const TTemplateItem kItems[] = {
    {tgTypes, 65319, 65320, "", tkCaption, 0, 9059},  // целые / int
    {tgTypes, 65322, 65323, "", tkCaption, 0, 9060},  // дробные / float
    {tgTypes, 65317, 65318, "", tkCaption, 0, 9061},  // символы / char
    {tgTypes, 65314, 65315, "", tkCaption, 0, 9062},  // логические / logical

    {tgStatements, 65325, 65326, " (  ) { }", tkRepeat, 0, 9063},  // повтори / repeat
    {tgStatements, 65298, 65297, " ( ; ; ) { }", tkFor, 0, 9064},  // цикл / for
    {tgStatements, 65296, 65327, " ( ) {}", tkWhile, 0, 9065},     // пока / while
    {tgStatements, 65287, 65286, " { }", tkIf, 0, 9066},           // если / if
    {tgStatements, 65287, 65286, " ( ) { } ", tkIfElse, 0, 9067, 0, false, 65289, 65288,
     " { }"},                                               // если … иначе / if … else
    {tgStatements, 65300, 65299, ";", tkCaption, 0, 9068},  // прервать / break
    {tgStatements, 65302, 65301, ";", tkCaption, 0, 9069},  // продолжить / continue
    {tgStatements, 65280, 65311, "", tkCaption, 0, 9070},   // ввод / input
    {tgStatements, 65304, 65303, "", tkCaption, 0, 9071},   // вывод / print
    {tgStatements, 65308, 65307, "", tkCaption, 0, 90715},  // выводстр / println
    {tgStatements, 65285, 65284, ";", tkCaption, 0, 0},     // очистить / clrscr

    {tgFunctions, 65268, 0, "", tkFunction, 1, 9072, idFunctionPattern},       // trunc
    {tgFunctions, 65269, 0, "", tkFunction, 1, 9073, idFunctionPattern + 1},   // round
    {tgFunctions, 65257, 0, "", tkFunction, 1, 9074, idFunctionPattern + 2},   // sign
    {tgFunctions, 65258, 0, "", tkFunction, 1, 9075, idFunctionPattern + 3},   // random
    {tgFunctions, 65271, 0, "", tkFunction, 1, 9076, idFunctionPattern + 4},   // abs
    {tgFunctions, 65272, 0, "", tkFunction, 1, 9078, idFunctionPattern + 5},   // sin
    {tgFunctions, 65273, 0, "", tkFunction, 1, 9079, idFunctionPattern + 6},   // sing
    {tgFunctions, 65274, 0, "", tkFunction, 1, 9080, idFunctionPattern + 7},   // cos
    {tgFunctions, 65275, 0, "", tkFunction, 1, 9081, idFunctionPattern + 8},   // cosg
    {tgFunctions, 65276, 0, "", tkFunction, 1, 9082, idFunctionPattern + 9},   // tan
    {tgFunctions, 65277, 0, "", tkFunction, 1, 9083, idFunctionPattern + 10},  // tang
    {tgFunctions, 65255, 0, "", tkFunction, 1, 9084, idFunctionPattern + 11},  // ln
    {tgFunctions, 65254, 0, "", tkFunction, 1, 9085, idFunctionPattern + 12},  // exp
    {tgFunctions, 65256, 0, "", tkFunction, 1, 9086, idFunctionPattern + 13},  // lg
    // RGB belongs to the graphics group; here it stays hidden.
    {tgFunctions, 65261, 0, "", tkFunction, 3, 9077, idFunctionPattern + 14, true},

    {tgStrings, 65239, 65238, " ( S )", tkFunction, 1, 9125},        // длина / length
    {tgStrings, 65263, 65262, " ( S, N, L )", tkFunction, 3, 9126},  // фрагмент / copy
    {tgStrings, 65233, 65232, " ( T, S )", tkFunction, 2, 9127},     // позиция / pos
    {tgStrings, 65235, 65234, " ( T, S, N )", tkFunction, 3, 9128},  // вставить / insert
    {tgStrings, 65237, 65236, " ( S, N, L )", tkFunction, 3, 9129},  // удалить / delete

    {tgGraphics, 65245, 65244, " ( X1, Y1, X2, Y2 );", tkCommand, 4, 9130},  // Линия / Line
    {tgGraphics, 65241, 65240, " ( X, Y );", tkCommand, 2, 9131},     // КурсорК / MoveTo
    {tgGraphics, 65243, 65242, " ( X, Y );", tkCommand, 2, 9132},     // ЛинияК / LineTo
    {tgGraphics, 65261, 0, " ( r, g, b )", tkFunction, 3, 9133},      // RGB
    {tgGraphics, 65247, 65246, " ( C, S, W );", tkCommand, 3, 9134},  // Перо / Pen
    {tgGraphics, 65217, 65216, " ( C, S );", tkCommand, 2, 9135},     // Кисть / Brush
    {tgGraphics, 65225, 65224, " ( X, Y );", tkCommand, 2, 9136},     // Точка / Point
    {tgGraphics, 65227, 65226, " ( X1, Y1, X2, Y2 );", tkCommand, 4, 9137},  // Прямоугольник
    {tgGraphics, 65231, 65230, " ( X1, Y1, X2, Y2 );", tkCommand, 4, 9138},  // Эллипс / Ellipse
    {tgGraphics, 65229, 65228, " ( X1, Y1, X2, Y2, A1, A2 );", tkCommand, 6, 9148},  // Дуга / Arc
    {tgGraphics, 65200, 65201, " ( X, Y );", tkCommand, 2, 9139},     // Заливка / Fill
    {tgGraphics, 65203, 65202, " ( X, Y, C )", tkCommand, 3, 9140},   // ЗаливкаДо / FillTo
    {tgGraphics, 65205, 65204, " ( N, H, S );", tkCommand, 3, 9141},  // Шрифт / Font
    {tgGraphics, 65219, 65218, " ( C );", tkCommand, 1, 9142},        // ЦветТекста
    {tgGraphics, 65221, 65220, " ( A );", tkCommand, 1, 9143},        // УголТекста
    {tgGraphics, 65223, 65222, " ( X, Y, S );", tkCommand, 3, 9144},  // Текст / TextOut

    {tgTurtle, 65212, 0, ";", tkCaption, 0, 9087},              // домой
    {tgTurtle, 65213, 0, ";", tkCaption, 0, 9088},              // скройся
    {tgTurtle, 65214, 0, ";", tkCaption, 0, 9089},              // покажись
    {tgTurtle, 65215, 0, ";", tkCaption, 0, 9090},              // подними_перо
    {tgTurtle, 65184, 0, ";", tkCaption, 0, 9091},              // опусти_перо
    {tgTurtle, 65206, 0, " ( L );", tkCommand, 1, 9092},        // вперед
    {tgTurtle, 65207, 0, " ( L );", tkCommand, 1, 9093},        // назад
    {tgTurtle, 65208, 0, " ( L );", tkCommand, 1, 9094},        // влево
    {tgTurtle, 65209, 0, " ( L );", tkCommand, 1, 9095},        // вправо
    {tgTurtle, 65210, 0, " ( C );", tkCommand, 1, 9096},        // курс
    {tgTurtle, 65185, 0, " ( N );", tkCommand, 1, 9097},        // цвет
    {tgTurtle, 65186, 0, " ( r, g, b );", tkCommand, 3, 9098},  // цветRGB
    {tgTurtle, 65187, 0, " ( N );", tkCommand, 1, 9099},        // закрась
    {tgTurtle, 65188, 0, " ( r, g, b );", tkCommand, 3, 9100},  // закрасьRGB
    {tgTurtle, 65189, 0, " ( R );", tkFunction, 1, 9101},       // окружность
    {tgTurtle, 65190, 0, " ( x, y );", tkCommand, 2, 9102},     // в_точку

    {tgDrawer, 65212, 0, ";", tkCaption, 0, 9087},              // домой
    {tgDrawer, 65213, 0, ";", tkCaption, 0, 9088},              // скройся
    {tgDrawer, 65214, 0, ";", tkCaption, 0, 9089},              // покажись
    {tgDrawer, 65215, 0, ";", tkCaption, 0, 9090},              // подними_перо
    {tgDrawer, 65184, 0, ";", tkCaption, 0, 9091},              // опусти_перо
    {tgDrawer, 65190, 0, " ( x, y );", tkCommand, 2, 9102},     // в_точку
    {tgDrawer, 65211, 0, " ( dx, dy );", tkCommand, 2, 9103},   // вектор
    {tgDrawer, 65185, 0, " ( N );", tkCommand, 1, 9097},        // цвет
    {tgDrawer, 65187, 0, " ( N );", tkCommand, 1, 9099},        // закрась
    {tgDrawer, 65186, 0, " ( r, g, b );", tkCommand, 3, 9098},  // цветRGB
    {tgDrawer, 65188, 0, " ( r, g, b );", tkCommand, 3, 9100},  // закрасьRGB
    {tgDrawer, 65189, 0, " ( R );", tkCommand, 1, 9101},        // окружность

    {tgRobot, 65191, 0, " ( L );", tkCommand, 1, 9104},  // вперед
    {tgRobot, 65192, 0, " ( L );", tkCommand, 1, 9105},  // назад
    {tgRobot, 65193, 0, ";", tkCaption, 0, 9106},        // налево
    {tgRobot, 65194, 0, ";", tkCaption, 0, 9107},        // направо
    {tgRobot, 65195, 0, ";", tkCaption, 0, 9108},        // кругом
    {tgRobot, 65196, 0, ";", tkCaption, 0, 9109},        // посади
    {tgRobot, 65197, 0, "", tkCaption, 0, 9110},         // слева_стена
    {tgRobot, 65198, 0, "", tkCaption, 0, 9111},         // справа_стена
    {tgRobot, 65199, 0, "", tkCaption, 0, 9112},         // впереди_стена
    {tgRobot, 65168, 0, "", tkCaption, 0, 9113},         // сзади_стена
    {tgRobot, 65169, 0, "", tkCaption, 0, 9114},         // слева_клумба
    {tgRobot, 65170, 0, "", tkCaption, 0, 9115},         // справа_клумба
    {tgRobot, 65171, 0, "", tkCaption, 0, 9116},         // впереди_клумба
    {tgRobot, 65172, 0, "", tkCaption, 0, 9117},         // сзади_клумба
    {tgRobot, 65173, 0, "", tkCaption, 0, 9118},         // слева_свободно
    {tgRobot, 65174, 0, "", tkCaption, 0, 9119},         // справа_свободно
    {tgRobot, 65175, 0, "", tkCaption, 0, 9120},         // впереди_свободно
    {tgRobot, 65176, 0, "", tkCaption, 0, 9121},         // сзади_свободно
    {tgRobot, 65177, 0, "", tkCaption, 0, 9122},         // грядка
    {tgRobot, 65178, 0, "", tkCaption, 0, 9123},         // клумба
    {tgRobot, 65179, 0, "", tkCaption, 0, 9124},         // база
};

// The pictures of the groups that have one.
std::optional<TGlyph> GroupGlyph(TTemplateGroup group) {
  // Groups without a picture answer nullopt, and AddGroup then sets no icon on their submenu.
  switch (group) {
    case tgStatements:
      return glOperators;
    case tgFunctions:
      return glFunctions;
    case tgStrings:
      return glStrings;
    case tgGraphics:
      return glGraphics;
    default:
      return std::nullopt;
  }
}

// What follows the caret mark in a function's template, by argument count.
const char* FunctionTail(int args) {
  // One comma fewer than there are arguments: three give ", ,  ) ". Unlike CommandTail there is no
  // semicolon, as a function's value is used inside an expression. The default has room for four
  // arguments; the table's functions take at most three.
  switch (args) {
    case 1:
      return " ) ";
    case 2:
      return ",  )";
    case 3:
      return ", ,  ) ";
    default:
      return ", , ,  ) ";
  }
}

// What follows the caret mark in a command's template, by argument count.
const char* CommandTail(int args) {
  // The default serves the one command with six arguments and so holds five commas. A command with
  // five would need a case of its own, or it would get one comma too many.
  switch (args) {
    case 1:
      return " );";
    case 2:
      return ",  );";
    case 3:
      return ", ,  );";
    case 4:
      return ", , ,  );";
    default:
      return ", , , , , );";
  }
}

// Copies a menu's title and its items' captions to its twin, item by item
// and, into submenus, recursively by position.
void CopyCaptions(const QMenu& from, QMenu& to) {
  // Nothing checks that the two menus match: items are paired by index and the loop ends with the
  // shorter list. An item added to just one of the twins would shift every caption after it onto
  // the wrong action.
  to.setTitle(from.title());
  const QList<QAction*> source = from.actions();
  const QList<QAction*> target = to.actions();
  for (qsizetype i = 0; i < source.size() && i < target.size(); ++i) {
    target[i]->setText(source[i]->text());
    if (source[i]->menu() && target[i]->menu())
      CopyCaptions(*source[i]->menu(), *target[i]->menu());
  }
}

// The braces of a block's body, each line continued at the caret line's
// indentation by the editor.
constexpr const char* kBlockBody = "\r  {\r\r  }";

}  // namespace

// The span views a constant table that lives as long as the program, so references to its items
// may be kept, as the menu actions do.
std::span<const TTemplateItem> TemplateItems() {
  return kItems;
}

QString TemplateGroupCaption(TTemplateGroup group) {
  return LoadResQString(idGroupCaption + group);
}

std::string TemplateCaption(const TTemplateItem& item, bool russian) {
  // An English id of 0 means that the word has no English form; the Russian entry then serves both
  // languages, as with all the performers' commands.
  const auto word = [russian](TStrId ru, TStrId en) -> const std::string& {
    return LoadResString(russian || en == 0 ? ru : en);
  };
  // A pattern replaces the whole caption and ignores both the suffix and the language: "%s ( x ) -
  // синус" with the word sin gives "sin ( x ) - синус".
  if (item.Pattern != 0) return Format(LoadResString(item.Pattern), LoadResString(item.Russian));
  std::string caption = word(item.Russian, item.English) + item.Suffix;
  // The first suffix ends in a space, which keeps the second word apart: "если ( ) { } иначе { }".
  if (item.Kind == tkIfElse)
    caption += word(item.SecondRussian, item.SecondEnglish) + item.SecondSuffix;
  return caption;
}

// Builds the text for the editor, with \a marking the caret's place and \r a line break. Captions,
// functions and commands start from the menu caption, while blocks are put together from their
// words, so a block's suffix in the table affects the menu alone.
std::string TemplateText(const TTemplateItem& item, bool russian, bool cutAtSemicolon) {
  const std::string caption = TemplateCaption(item, russian);
  // "sin ( x ) - синус" gives "sin". A caption without a space, such as "прервать;", is taken
  // whole, because find answers npos and substr then runs to the end.
  const std::string name = caption.substr(0, caption.find(' '));
  // A block takes the Russian word when the caption shows it, else the English.
  const bool russianWords = caption.find(LoadResString(item.Russian)) != std::string::npos;
  // An item with no English word always has the Russian one in its caption, so the id 0 is not
  // looked up here.
  const std::string& blockWord = LoadResString(russianWords ? item.Russian : item.English);
  std::string text;
  switch (item.Kind) {
    case tkCaption:
      // The caption is the text itself, suffix included, and holds no caret mark: "прервать;" goes
      // in as it stands.
      text = caption;
      break;
    case tkFunction:
      // With one argument the result is the name, " ( ", the mark and " ) ", so the caret stands
      // between the brackets where the argument belongs.
      text = name + " ( \a" + FunctionTail(item.Args);
      break;
    case tkCommand:
      // The ending comes from CommandTail and not from the caption's suffix. FillTo shows " ( X,
      // Y, C )" in the menu, yet its text ends with a semicolon. The argument count in the table
      // therefore has to match the letters in the suffix, or the menu and the inserted text
      // disagree.
      text = name + " ( \a" + CommandTail(item.Args);
      break;
    case tkRepeat:
    case tkWhile:
    case tkIf:
      text = blockWord + " ( \a )" + kBlockBody;
      break;
    case tkFor:
      // The mark stands before the first semicolon, so the caret is at the loop's first part and
      // the other two are left blank.
      text = blockWord + " ( \a; ;  )" + kBlockBody;
      break;
    case tkIfElse:
      // The second word starts on a line of its own after the first body's closing brace and has
      // no brackets, as it takes no condition; the one mark stays in the first condition.
      text = blockWord + " ( \a )" + kBlockBody + "\r" +
             LoadResString(russianWords ? item.SecondRussian : item.SecondEnglish) + kBlockBody;
      break;
  }
  // The loop templates must stay out of this: the head of a for loop contains semicolons, and
  // cutting at the first would drop the rest of the head and the body. A function's text has none
  // to cut. Where no semicolon is found, as in "слева_стена", the text stays whole.
  if (cutAtSemicolon && (item.Kind == tkCaption || item.Kind == tkCommand))
    text = text.substr(0, text.find(';'));
  return text;
}

// Types, statements, functions and strings fall to the default and are shown for every performer.
// Graphics is the one group shared by two performers and hidden for the others.
bool TemplateGroupShown(TTemplateGroup group, TPerformerKind performer) {
  switch (group) {
    case tgGraphics:
      return performer == pkTurtle || performer == pkDrawer;
    case tgTurtle:
      return performer == pkTurtle;
    case tgDrawer:
      return performer == pkDrawer;
    case tgRobot:
      return performer == pkRobot;
    default:
      return true;
  }
}

// The form's TemplatesMenu and EditorPopup have to exist before this runs, and the form owns this
// object as its QObject parent. The groups are added first, so the separator and the language item
// end up below them in both menus.
TTemplateMenus::TTemplateMenus(TMainForm& form) : QObject(&form), FForm(form) {
  for (int g = 0; g < kTemplateGroupCount; ++g) {
    const auto group = static_cast<TTemplateGroup>(g);
    // Both calls walk the same table in the same order, which is what lets CopyCaptions pair the
    // items by position later.
    FMainGroups[g] = AddGroup(form.TemplatesMenu, group, true);
    FPopupGroups[g] = AddGroup(form.EditorPopup, group, false);
  }

  // The pointers are taken by reference so that one lambda can fill the members for either menu.
  // Each menu gets its own separator and action, and SetLanguageItem has to keep the two pairs
  // alike.
  const auto languageItem = [this](QMenu* menu, QAction*& separator, QAction*& item) {
    separator = menu->addSeparator();
    // The item offers the English commands at first because AddGroup builds all its captions in
    // Russian.
    item = menu->addAction(LoadResQString(idEnglishCommands), this, [this] { RuEnMIClick(); });
    SetHelpContext(item, 9145);
  };
  languageItem(form.TemplatesMenu, RuEnSeparator, RuEnMI);
  RuEnMI->setObjectName("RuEnMI");
  languageItem(form.EditorPopup, PopupRuEnSeparator, PopupRuEnMI);
  PopupRuEnMI->setObjectName("PopupRuEnMI");
}

QMenu* TTemplateMenus::AddGroup(QMenu* menu, TTemplateGroup group, bool main) {
  QMenu* sub = menu->addMenu(TemplateGroupCaption(group));
  if (const std::optional<TGlyph> glyph = GroupGlyph(group)) sub->setIcon(GlyphIcon(*glyph));
  // Items appear in table order within their group, and items of other groups in between would do
  // no harm.
  for (const TTemplateItem& item : kItems) {
    if (item.Group != group) continue;
    // The reference captured for the click points into the constant table, not to a copy, so it
    // stays valid for as long as the menu exists.
    QAction* action = sub->addAction(ToQString(TemplateCaption(item, true)), this,
                                     [this, &item] { InsertItem(item); });
    if (item.HelpContext != 0) SetHelpContext(action, item.HelpContext);
    // A hidden item is still added, in both menus, so that it takes up its position and the
    // pairing by index holds.
    action->setVisible(!item.Hidden);
    // SetCaptions needs just the main menu's actions with their items; the popup's captions are
    // copied from them.
    if (main) FMainItems.emplace_back(action, &item);
  }
  return sub;
}

// The language item is not updated here. SetLanguageItem reads FRussian, so it has to be called
// afterwards for its caption to follow the new language.
void TTemplateMenus::SetCaptions(bool russian) {
  FRussian = russian;
  for (const auto& [action, item] : FMainItems)
    action->setText(ToQString(TemplateCaption(*item, russian)));
  for (int g = 0; g < kTemplateGroupCount; ++g) {
    FMainGroups[g]->setTitle(TemplateGroupCaption(static_cast<TTemplateGroup>(g)));
    // Has to come after the main items and this group's title are set, since it copies whatever
    // they hold at that moment.
    CopyCaptions(*FMainGroups[g], *FPopupGroups[g]);
  }
}

void TTemplateMenus::SetLanguageItem(bool offered) {
  // The caption names the language a click would switch to, not the current one: with Russian
  // commands in use it reads "Английские команды".
  const QString caption = LoadResQString(FRussian ? idEnglishCommands : idRussianCommands);
  for (QAction* item : {RuEnMI, PopupRuEnMI}) {
    item->setText(caption);
    item->setVisible(offered);
  }
  // The separators are hidden along with the items, so no line is left at the menu's end with
  // nothing below it.
  RuEnSeparator->setVisible(offered);
  PopupRuEnSeparator->setVisible(offered);
}

void TTemplateMenus::ShowForPerformer(TPerformerKind performer) {
  for (int g = 0; g < kTemplateGroupCount; ++g) {
    const bool shown = TemplateGroupShown(static_cast<TTemplateGroup>(g), performer);
    // A submenu is shown or hidden through its menuAction, the entry in the parent menu;
    // setVisible on the QMenu itself would concern the popup window.
    FMainGroups[g]->menuAction()->setVisible(shown);
    FPopupGroups[g]->menuAction()->setVisible(shown);
  }
}

void TTemplateMenus::RuEnMIClick() {
  // FRussian is not flipped here: the form is asked for the other language, and the field changes
  // when SetCaptions is called.
  FForm.ApplyCommandLanguage(!FRussian);
}

void TTemplateMenus::InsertItem(const TTemplateItem& item) {
  TztSyntaxMemo& editor = *FForm.Editor;
  // A selection without a semicolon is taken as part of a statement, so the template goes in
  // without its own: with "x" selected a command ends in ")", with "x;" selected it ends in ");".
  // With nothing selected the semicolon stays.
  const bool cut = editor.HasSelection() && editor.SelText().find(';') == std::string::npos;
  editor.InsertTemplate(TemplateText(item, FRussian, cut));
  // Gives the keyboard back to the editor after the menu click, so that the user can type the
  // arguments at once.
  editor.setFocus(Qt::OtherFocusReason);
}
