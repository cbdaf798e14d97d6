// The help contexts of the main window's controls, commands and menu items:
// a toolbar button and its menu item share one number. The maze editor's
// tools and buttons get theirs in the maze editor; the settings, font and
// template items from their own makers.
#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <utility>

#include "editor/ztSyntMemo.h"
#include "editor/ztToolButton.h"
#include "editor/ztUserScr.h"
#include "editor/ztXPComboBox.h"
#include "editor/ztXPToolBar.h"
#include "workbench/FieldView.h"
#include "workbench/HelpCommands.h"
#include "workbench/HelpContext.h"
#include "workbench/Main.h"
#include "workbench/MazeEditor.h"
#include "workbench/RecentFiles.h"
#include "workbench/Vars.h"

void AssignHelpContexts(TMainForm& form) {
  const std::pair<QObject*, int> contexts[] = {
      {&form, 1},
      {form.NewAct, 9001},
      {form.OpenAct, 9002},
      {form.SaveAct, 9003},
      {form.PrintAct, 9004},
      {form.CutAct, 9005},
      {form.CopyAct, 9006},
      {form.PasteAct, 9007},
      {form.UndoAct, 9008},
      {form.RedoAct, 9009},
      {form.TurtleAct, 9010},
      {form.DrawerAct, 9011},
      {form.RobotAct, 9012},
      {form.MazeEditor->ZadAct, 9013},
      {form.ReloadAct, 9014},
      {form.RunAct, 9015},
      {form.StepAct, 9016},
      {form.TraceAct, 9017},
      {form.RunToAct, 9018},
      {form.VarAct, 9019},
      {form.StopAct, 9020},
      {form.ScaleCB, 9021},
      {form.MainToolBar, 9023},
      {form.SaveAsAct, 9024},
      {form.Editor, 9031},
      // The editor's pop-up items without a topic of their own tell of the editor.
      {form.EditorPopup, 9031},
      {form.statusBar(), 9032},
      {form.MazePanel, 9033},
      {form.DesignBtn, 9034},  // the button; its command in the menu is 9058
      {form.ScrollBox1, 9051},
      {form.UserScreen, 9052},
      {form.VarForm, 9057},
      {form.MazeEditor->DesignAct, 9058},
      {form.MazeEditor->SaveMazeAsAct, 9146},
      {form.OrderAct, 9147},
      {form.SelectAllAct, 9149},
  };
  for (const auto& [object, context] : contexts) SetHelpContext(object, context);
  // The first four recent files; the fifth has no topic.
  for (int index = 0; index < 4; ++index) SetHelpContext(form.RecentMenu()->Item(index), 9025);
}
