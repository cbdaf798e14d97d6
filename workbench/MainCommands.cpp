// The main window's commands: the actions that the menus and the toolbar
// share, their captions, hints, keys and pictures, and the editing commands.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QMenuBar>

#include "editor/ztFileMan.h"
#include "editor/ztSyntMemo.h"
#include "editor/ztToolButton.h"
#include "editor/ztUserScr.h"
#include "editor/ztXPComboBox.h"
#include "editor/ztXPToolBar.h"
#include "performers/FieldPicture.h"
#include "performers/RobotField.h"
#include "workbench/FieldView.h"
#include "workbench/Glyphs.h"
#include "workbench/Main.h"
#include "workbench/MazeEditor.h"
#include "format/Order.h"
#include "workbench/WorkbenchStrings.h"

namespace {

// Strips the accelerator marks of a menu caption.
QString PlainCaption(QString caption) {
  return caption.remove('&');
}

}  // namespace

void TMainForm::CreateActions() {
  // An action with a caption, a hint (tool tip and status-bar text), a
  // picture and keys, triggering a handler.
  const auto make = [this](TWorkbenchText caption, std::optional<TWorkbenchText> hint,
                           std::optional<TGlyph> glyph, QList<QKeySequence> keys, auto handler) {
    // The window is the parent and so owns the action. The returned pointer stays valid as long as
    // the window does, and nobody else may delete it.
    auto* action = new QAction(WQText(caption), this);
    // Without a hint the caption serves as the tip, with its accelerator mark removed: "&Print"
    // would show as "Print".
    const QString tip = hint ? WQText(*hint) : PlainCaption(WQText(caption));
    action->setToolTip(tip);
    action->setStatusTip(tip);
    if (glyph) action->setIcon(GlyphIcon(*glyph));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, handler);
    // Adding the action to the window itself lets its keys work even if no menu or toolbar holds
    // it.
    addAction(action);
    return action;
  };

  NewAct = make(wtNewItem, wtNewHint, glNew, {QKeySequence(Qt::CTRL | Qt::Key_N)},
                [this] { FileMan1->New(); });
  // F3 and F2 are window keys as well (TWindowKeys).
  OpenAct = make(wtOpenItem, wtOpenHint, glOpen, {QKeySequence(Qt::CTRL | Qt::Key_O)},
                 [this] { FileMan1->Open(); });
  SaveAct = make(wtSaveItem, wtSaveHint, glSave, {QKeySequence(Qt::CTRL | Qt::Key_S)},
                 [this] { SaveBtnClick(); });
  SaveAsAct = make(wtSaveAsItem, std::nullopt, std::nullopt,
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, [this] { SaveAsClick(); });
  PrintAct = make(wtPrintItem, wtPrintHint, glPrint, {QKeySequence(Qt::CTRL | Qt::Key_P)},
                  [this] { PrintBtnClick(); });
  ExitAct = make(wtExitItem, std::nullopt, std::nullopt, {QKeySequence(Qt::ALT | Qt::Key_X)},
                 [this] { close(); });
  CutAct = make(wtCutItem, wtCutHint, glCut, {QKeySequence(Qt::CTRL | Qt::Key_X)}, [this] {
    Editor->CutToClipboard();
    Editor->setFocus();
  });
  CopyAct = make(wtCopyItem, wtCopyHint, glCopy, {QKeySequence(Qt::CTRL | Qt::Key_C)}, [this] {
    Editor->CopyToClipboard();
    Editor->setFocus();
  });
  PasteAct = make(wtPasteItem, wtPasteHint, glPaste, {QKeySequence(Qt::CTRL | Qt::Key_V)}, [this] {
    Editor->PasteFromClipboard();
    Editor->setFocus();
  });
  UndoAct = make(wtUndoItem, wtUndoHint, glUndo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] {
    Editor->Undo();
    Editor->setFocus();
  });
  RedoAct = make(wtRedoItem, wtRedoHint, glRedo, {}, [this] {
    Editor->Redo();
    Editor->setFocus();
  });
  // A fresh editor has nothing to undo or redo, so both commands start disabled.
  UndoAct->setEnabled(false);
  RedoAct->setEnabled(false);
  SelectAllAct = make(wtSelectAllItem, std::nullopt, std::nullopt,
                      {QKeySequence(Qt::CTRL | Qt::Key_A)}, [this] {
                        Editor->SelectAll();
                        Editor->update();
                      });
  OrderAct = make(wtOrderItem, wtOrderHint, glOrder, {QKeySequence(Qt::Key_F6)},
                  [this] { OrderBtnClick(); });
  FindAct = make(wtFindItem, std::nullopt, glFind, {QKeySequence(Qt::CTRL | Qt::Key_F)},
                 [this] { FindActClick(); });
  ReplaceAct = make(wtReplaceItem, std::nullopt, glReplace, {QKeySequence(Qt::CTRL | Qt::Key_H)},
                    [this] { ReplaceActClick(); });

  // The performers: one group of check buttons.
  PerformerGroup = new QActionGroup(this);
  // Checking one performer unchecks the others, so at most one button is down.
  PerformerGroup->setExclusive(true);
  const auto performer = [&](TWorkbenchText hint, TGlyph glyph, TPerformerKind kind) {
    // The hint doubles as the caption. The handler captures kind by value because it outlives this
    // call. It hangs on the triggered signal, which Qt sends for a user's click but not for
    // setChecked, so checking a button from code does not choose the performer again.
    QAction* action = make(hint, hint, glyph, {}, [this, kind] { PerformerBtnClick(kind); });
    action->setCheckable(true);
    // The kind is kept as an int, so code that holds only the action can read back which performer
    // it stands for.
    action->setData(static_cast<int>(kind));
    PerformerGroup->addAction(action);
    return action;
  };
  TurtleAct = performer(wtTurtleHint, glTurtle, pkTurtle);
  DrawerAct = performer(wtDrawerHint, glDrawer, pkDrawer);
  RobotAct = performer(wtRobotHint, glRobot, pkRobot);

  // F5 has one handler, the window key; the menu item only shows the key.
  ReloadAct = make(wtReloadItem, wtReloadHint, glReloadMaze, {}, [this] { ReloadBtnClick(); });
  ReloadAct->setShortcutVisibleInContextMenu(true);

  // The debugging commands have window keys of their own (TWindowKeys).
  RunAct = make(wtRunHint, wtRunHint, glRun, {}, [this] { RunBtnClick(); });
  // The key lists stay empty on purpose: a key given here too would have two handlers.
  StepAct = make(wtStepHint, wtStepHint, glStep, {}, [this] { StepBtnClick(); });
  TraceAct = make(wtTraceHint, wtTraceHint, glTrace, {}, [this] { TraceBtnClick(); });
  RunToAct = make(wtRunToHint, wtRunToHint, glRunToCursor, {}, [this] { RunToBtnClick(); });
  VarAct = make(wtVarHint, wtVarHint, glVariables, {}, [this] { VarBtnClick(); });
  StopAct = make(wtStopHint, wtStopHint, glStop, {}, [this] { StopBtnClick(); });
}

// Call after CreateActions and CreateDocuments, and once MazeEditor exists. The menus take the
// action pointers as they are at this moment, and CreateFileMenu dereferences FRecentFiles. The
// order of the addMenu calls is the order on the menu bar.
void TMainForm::CreateMenus() {
  FileMenu = menuBar()->addMenu(WQText(wtFileMenu));
  CreateFileMenu();

  EditMenu = menuBar()->addMenu(WQText(wtEditMenu));
  EditMenu->addAction(CutAct);
  EditMenu->addAction(CopyAct);
  EditMenu->addAction(PasteAct);
  EditMenu->addSeparator();
  EditMenu->addAction(UndoAct);
  EditMenu->addAction(RedoAct);
  EditMenu->addSeparator();
  EditMenu->addAction(SelectAllAct);
  EditMenu->addAction(OrderAct);
  EditMenu->addSeparator();
  EditMenu->addAction(FindAct);
  EditMenu->addAction(ReplaceAct);

  SettingsMenu = menuBar()->addMenu(WQText(wtSettingsMenu));
  CreateSettingsMenu();
  // Only the menu's place on the bar is fixed here, between the settings and the maze menu; no
  // entry is added to it in this method.
  TemplatesMenu = menuBar()->addMenu(WQText(wtTemplatesMenu));

  MazeMenu = menuBar()->addMenu(WQText(wtMazeMenu));
  MazeMenu->addAction(MazeEditor->ZadAct);
  MazeMenu->addAction(ReloadAct);
  MazeMenu->addAction(MazeEditor->DesignAct);
  MazeMenu->addSeparator();
  MazeMenu->addAction(MazeEditor->SaveMazeAsAct);
  // The menu shows the key that the window key F5 answers.
  ReloadAct->setText(WQText(wtReloadItem) + "\tF5");
}

// Shares the actions with the menus, so enabling, checking or renaming one shows in both places.
// Needs the actions, MazeEditor and the central widget's layout to exist already. The second
// argument of AddAction is the row, 0 or 1.
void TMainForm::CreateToolBar() {
  MainToolBar = new TztXPToolBar;
  MainToolBar->setObjectName("MainToolBar");
  // The first row: the document and the editing commands.
  for (QAction* action : {NewAct, OpenAct, SaveAct, PrintAct}) MainToolBar->AddAction(action, 0);
  MainToolBar->AddSeparator(0);
  for (QAction* action : {CutAct, CopyAct, PasteAct}) MainToolBar->AddAction(action, 0);
  MainToolBar->AddSeparator(0);
  for (QAction* action : {UndoAct, RedoAct}) MainToolBar->AddAction(action, 0);
  MainToolBar->AddSeparator(0);
  MainToolBar->AddAction(OrderAct, 0);
  // The second row: the performer, the task and the run.
  for (QAction* action : {TurtleAct, DrawerAct, RobotAct}) MainToolBar->AddAction(action, 1);
  MainToolBar->AddSeparator(1);
  MainToolBar->AddAction(MazeEditor->ZadAct, 1);
  MainToolBar->AddAction(ReloadAct, 1);
  MainToolBar->AddSeparator(1);
  for (QAction* action : {RunAct, StepAct, TraceAct, RunToAct, VarAct, StopAct})
    MainToolBar->AddAction(action, 1);
  MainToolBar->AddSeparator(1);

  ScaleCB = new TztXPComboBox;
  ScaleCB->setObjectName("ScaleCB");
  // Entry i takes the text with the id wtScale0 + i, so the scale texts must keep consecutive ids
  // in the order of the scales. Entry 2, for example, shows wtScale0 + 2 and stands for ScaleIndex
  // 2.
  for (int i = 0; i < kScaleCount; ++i)
    ScaleCB->addItem(WQText(static_cast<TWorkbenchText>(wtScale0 + i)));
  ScaleCB->setToolTip(WQText(wtScaleHint));
  ScaleCB->setStatusTip(WQText(wtScaleHint));
  ScaleCB->setAccessibleName(WQText(wtScaleHint));
  // The box starts at the picture's present scale. Setting the index from code does not send
  // activated, so this neither redraws the field nor stores the settings through ScaleCBChange.
  ScaleCB->setCurrentIndex(FPicture.ScaleIndex);
  // The box takes the focus by a click but not by the Tab key; ScaleCBChange hands it back to the
  // editor.
  ScaleCB->setFocusPolicy(Qt::ClickFocus);
  connect(ScaleCB, &QComboBox::activated, this, [this](int index) { ScaleCBChange(index); });
  MainToolBar->AddWidget(ScaleCB, 1);
  // The cast is unchecked, so the central widget must already have a box layout. Inserting at
  // index 0 puts the toolbar before everything else there, and the layout gives it its parent,
  // which it was made without.
  static_cast<QBoxLayout*>(centralWidget()->layout())->insertWidget(0, MainToolBar);
}

// Replaces the whole text with the formatted lines. The undo steps belong to the old text and are
// cleared, so formatting cannot be undone. The document is marked as modified even if formatting
// changed nothing, and a run is stopped because it was translated from the lines before.
void TMainForm::OrderBtnClick() {
  Editor->SetLines(OrderProgram(Editor->Lines().Strings()));
  Editor->ClearUndo();
  Editor->update();
  FileMan1->SetModified();
  StopBtnClick();
}

// Takes the entry's index directly as the scale index. The new scale must be in FPicture before
// the field is redrawn, and it is stored at once so that it outlasts the session.
void TMainForm::ScaleCBChange(int index) {
  Editor->setFocus(Qt::OtherFocusReason);
  FPicture.ScaleIndex = index;
  // Only the Robot's field is drawn anew for the scale; with another performer the repaint below
  // is all that happens.
  if (FControl.PerformerKind == pkRobot) FRobotField.RedrawAll(false, false);
  Field->FieldPaint();
  StoreSettings();
}
