// The command language and the captions of the main menu.
//
// TMainForm::ApplyCommandLanguage (defined in CommandLanguage.cpp) writes the main
// menu's captions from the string table, the template captions in the Russian
// or the English words, and the language item; it runs when the window is
// created (Russian: the command language is Russian at every start and is not
// stored) and whenever the language item is chosen.
#pragma once

#include <vector>

#include "platform/StrTable.h"

class QAction;
class TMainForm;

// A menu caption and its entry of the string table.
struct TMenuCaption {
  QAction* Action;  // a menu's own action for a menu title
  TStrId Id;
};

// The captions of the main menu in the order they are set; menus and items
// that do not exist are left out.
std::vector<TMenuCaption> MainMenuCaptions(const TMainForm& form);
