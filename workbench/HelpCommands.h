// THelpCommands: help in the main window.
//
// It builds the "&?" menu ("&Вызов справки" F1, "&Что это такое?" Shift+F1,
// "&О программе", "&Автор"), the context-help button HelpBtn at the end of
// the main toolbar's second row (the maze editor's DHelpBtn is wired to the
// same mode), the editor pop-up's last item "Что это такое?", and gives the
// window's controls their help contexts. Topics are shown in the help
// window; when the help pages cannot be found, a message says so and names
// the contents page in capitals.
#pragma once

#include <QObject>
#include <QUrl>
#include <memory>

#include "workbench/HelpRouter.h"

class QAction;
class QWidget;
class TAboutBox;
class TAuthorBox;
class TContextHelp;
class THelpWindow;
class TMainForm;
class TztToolButton;

class THelpCommands : public QObject {
 public:
  // Builds the commands into the window; call when its menus, toolbars and
  // the editor's pop-up menu are complete.
  explicit THelpCommands(TMainForm& form);
  ~THelpCommands() override;

  QAction* HelpAct = nullptr;         // "&Вызов справки", F1
  QAction* ContextHelpAct = nullptr;  // "&Что это такое?", Shift+F1
  QAction* AboutAct = nullptr;
  QAction* AuthorAct = nullptr;
  QAction* HelpBtnAct = nullptr;    // HelpBtn's command
  QAction* WhatsThisAct = nullptr;  // the editor pop-up's "Что это такое?"
  TztToolButton* HelpBtn = nullptr;
  TAboutBox* AboutBox = nullptr;
  TAuthorBox* AuthorBox = nullptr;

  THelpRouter& Router() { return FRouter; }
  TContextHelp& ContextHelp() { return *FContextHelp; }
  // The help window, made when help is first shown.
  THelpWindow* Window() const { return FWindow; }

  // The contents page.
  void ShowContents();
  // The topic of a help context; the contents for 0 and for a number
  // without a page.
  void ShowTopic(int context);

 private:
  void CreateActions();
  void CreateMenus();
  // Shows a page of the help; false (after the message) when the help
  // pages cannot be found.
  bool ShowPage(const QUrl& page);

  TMainForm& FForm;
  THelpRouter FRouter;
  std::unique_ptr<TContextHelp> FContextHelp;
  THelpWindow* FWindow = nullptr;
};

// Gives the main window's controls, commands and menu items their help
// contexts (HelpContexts.cpp); the maze editor gives its own.
void AssignHelpContexts(TMainForm& form);
