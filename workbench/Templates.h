// The template menus: the groups of "&Шаблоны" and the same groups in the
// editor's pop-up menu.
//
// Each item shows a construct of the language, a built-in function or a
// command of a performer; choosing it inserts a template at the caret through
// the editor's InsertTemplate, which replaces the selection, continues every
// line break at the caret line's indentation and leaves the caret at the
// template's caret mark. Statement words, type names, string functions and
// drawing commands follow the command language (Russian or English words);
// the built-in functions and the performers' commands have one spelling.
//
// One table holds every group and item; both menus are built from it in its
// order.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/StrTable.h"
#include "translator/Vocabulary.h"

class QAction;
class QMenu;
class TMainForm;

// The groups in menu order.
enum TTemplateGroup : uint8_t {
  tgTypes,
  tgStatements,
  tgFunctions,
  tgStrings,
  tgGraphics,
  tgTurtle,
  tgDrawer,
  tgRobot,
};
inline constexpr int kTemplateGroupCount = tgRobot + 1;

// How an item's template is made from its caption (see TemplateText).
enum TTemplateKind : uint8_t {
  tkCaption,   // the caption itself
  tkFunction,  // name ( caret, arguments ) without a semicolon
  tkCommand,   // name ( caret, arguments );
  tkRepeat,    // the blocks: word ( caret ) and a body in braces
  tkFor,
  tkWhile,
  tkIf,
  tkIfElse,
};

struct TTemplateItem {
  TTemplateGroup Group;
  TStrId Russian;      // the word in the Russian command language
  TStrId English;      // the word in the English one; 0: the same word in both
  const char* Suffix;  // what follows the word in the caption
  TTemplateKind Kind;
  int Args;            // the argument count of a function or a command
  int HelpContext;     // 0: none
  TStrId Pattern = 0;  // a built-in function's caption, "%s" standing for its name
  bool Hidden = false;
  // The if-else item's second word and what follows it.
  TStrId SecondRussian = 0;
  TStrId SecondEnglish = 0;
  const char* SecondSuffix = "";
};

// Every item, group after group, in menu order.
std::span<const TTemplateItem> TemplateItems();

// The caption of a group (UTF-16 for the menus).
QString TemplateGroupCaption(TTemplateGroup group);

// The caption of an item in the command language chosen (Windows-1251).
std::string TemplateCaption(const TTemplateItem& item, bool russian);

// The template an item inserts: line breaks as CR (13), the caret mark as
// BEL (7). cutAtSemicolon (a selection without ";" is being replaced) drops
// the first ";" and all after it from captions and commands.
std::string TemplateText(const TTemplateItem& item, bool russian, bool cutAtSemicolon);

// Whether a group is offered while the performer is the one given.
bool TemplateGroupShown(TTemplateGroup group, TPerformerKind performer);

// The template groups and the language item in the main menu and in the
// editor's pop-up menu, and the command language they follow.
class TTemplateMenus : public QObject {
 public:
  // Fills TemplatesMenu and EditorPopup of the window, Russian captions.
  explicit TTemplateMenus(TMainForm& form);

  // The group menus of the main menu and of the pop-up menu.
  QMenu* MainGroup(TTemplateGroup group) const { return FMainGroups[group]; }
  QMenu* PopupGroup(TTemplateGroup group) const { return FPopupGroups[group]; }

  // The language item "Английские команды"/"Русские команды" in each menu
  // and the separators before them.
  QAction* RuEnMI = nullptr;
  QAction* PopupRuEnMI = nullptr;
  QAction* RuEnSeparator = nullptr;
  QAction* PopupRuEnSeparator = nullptr;

  // The command language the captions and the templates follow.
  bool Russian() const { return FRussian; }

  // Sets the group and item captions of the main menu in the command
  // language and copies them to the pop-up menu's groups by position.
  void SetCaptions(bool russian);
  // The language item's caption in both menus; offered is false (item and
  // separator hidden) for an English interface.
  void SetLanguageItem(bool offered);
  // Shows the groups that belong to the performer, in both menus.
  void ShowForPerformer(TPerformerKind performer);
  // The language item: the other command language.
  void RuEnMIClick();
  // Inserts the item's template into the editor and gives it the focus.
  void InsertItem(const TTemplateItem& item);

 private:
  // Adds a group's menu with its items to a menu; the main menu's items are
  // noted for the captions.
  QMenu* AddGroup(QMenu* menu, TTemplateGroup group, bool main);

  TMainForm& FForm;
  bool FRussian = true;
  std::array<QMenu*, kTemplateGroupCount> FMainGroups{};
  std::array<QMenu*, kTemplateGroupCount> FPopupGroups{};
  std::vector<std::pair<QAction*, const TTemplateItem*>> FMainItems;  // the main menu's items
};
