/*
 * Rewrites the captions of existing menu actions in place. MainMenuCaptions pairs actions with
 * string ids and drops the absent ones, and ApplyCommandLanguage sets the rest through SetCaption
 * before it updates the templates. It can run again at any time, and Templates must exist before
 * the first call.
 */
#include "workbench/CommandLanguage.h"

#include <QAction>
#include <QMenu>

#include "platform/gui/QtText.h"
#include "workbench/HelpCommands.h"
#include "workbench/HelpStrings.h"
#include "workbench/Localize.h"
#include "workbench/Main.h"
#include "workbench/MazeEditor.h"
#include "workbench/SettingsStrings.h"
#include "workbench/Templates.h"
#include "workbench/WorkbenchStrings.h"

namespace {

// The maze editor's entries for its menu items.
constexpr TStrId kZadItem = 5500;
constexpr TStrId kDesignItem = 5502;
constexpr TStrId kSaveMazeAsItem = 5504;

// Sets an item's caption, keeping the key it shows after a tab.
void SetCaption(QAction& action, TStrId id) {
  const QString shown = action.text();
  const qsizetype tab = shown.indexOf('\t');
  // The tail from the tab onward is kept: "Old\tCtrl+S" becomes the new caption plus "\tCtrl+S".
  // Repeated calls therefore don't pile up key texts.
  action.setText(LoadResQString(id) + (tab < 0 ? QString() : shown.mid(tab)));
}

}  // namespace

std::vector<TMenuCaption> MainMenuCaptions(const TMainForm& form) {
  // A menu not yet made yields a null action, which the filter below removes.
  const auto title = [](QMenu* menu) { return menu ? menu->menuAction() : nullptr; };
  const TMazeEditor* maze = form.MazeEditor;
  const THelpCommands* help = form.Help;  // made after the first call, with the menus complete
  // Items that are added to the menus later join this list at their place.
  const std::vector<TMenuCaption> all = {
      {title(form.FileMenu), wtFileMenu},
      {form.NewAct, wtNewItem},
      {form.OpenAct, wtOpenItem},
      {form.SaveAct, wtSaveItem},
      {form.SaveAsAct, wtSaveAsItem},
      {form.PrintAct, wtPrintItem},
      {form.ExitAct, wtExitItem},
      {title(form.EditMenu), wtEditMenu},
      {form.UndoAct, wtUndoItem},
      {form.RedoAct, wtRedoItem},
      {form.OrderAct, wtOrderItem},
      {form.CutAct, wtCutItem},
      {form.CopyAct, wtCopyItem},
      {form.PasteAct, wtPasteItem},
      {form.SelectAllAct, wtSelectAllItem},
      {form.FindAct, wtFindItem},
      {form.ReplaceAct, wtReplaceItem},
      {title(form.SettingsMenu), wtSettingsMenu},
      {form.FontAct, psFontItem},
      {form.ParamAct, psParamItem},
      {title(form.MazeMenu), wtMazeMenu},
      {maze ? maze->ZadAct : nullptr, kZadItem},
      {form.ReloadAct, wtReloadItem},
      {maze ? maze->DesignAct : nullptr, kDesignItem},
      {maze ? maze->SaveMazeAsAct : nullptr, kSaveMazeAsItem},
      {help ? help->HelpAct : nullptr, htHelpItem},
      {help ? help->ContextHelpAct : nullptr, htContextHelpItem},
      {help ? help->AboutAct : nullptr, htAboutItem},
      {help ? help->AuthorAct : nullptr, htAuthorItem},
      {title(form.TemplatesMenu), wtTemplatesMenu},
  };
  // Dropping null actions here is what lets callers dereference Action without a test.
  std::vector<TMenuCaption> existing;
  for (const TMenuCaption& caption : all)
    if (caption.Action) existing.push_back(caption);
  return existing;
}

// The flag reaches the template captions alone; the menu captions are whatever the string table
// currently holds for their ids.
void TMainForm::ApplyCommandLanguage(bool russian) {
  for (const TMenuCaption& caption : MainMenuCaptions(*this))
    SetCaption(*caption.Action, caption.Id);
  Templates->SetCaptions(russian);
  // This action is not in the list of MainMenuCaptions, so it needs its own call, with tests for a
  // window whose help commands aren't made yet.
  if (Help && Help->WhatsThisAct) SetCaption(*Help->WhatsThisAct, htWhatsThisItem);
  // Depends on the interface language, not on the command language passed in as russian.
  Templates->SetLanguageItem(!EnglishInterface());
}
