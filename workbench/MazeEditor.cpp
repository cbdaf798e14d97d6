/*
 * Loads, edits and saves the Robot's maze inside the main window. The constructor makes the
 * actions and the tool bar, then watches the field's mouse events, which count only while editing
 * is on. An editing session starts from a reloaded maze, passes each click to the shared Robot
 * field with the code of the checked tool, and ends in FinishEditing, which saves the changes,
 * drops them by reloading, or stays in the editor. The field's Modified flag decides whether that
 * question is asked. Because programs run on the same field, loading, reloading and the start of
 * editing are refused during a run.
 */
#include "workbench/MazeEditor.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>

#include "editor/ztFileDialogs.h"
#include "editor/ztXPComboBox.h"
#include "editor/ztXPToolBar.h"
#include "execution/RunControl.h"
#include "performers/FieldPicture.h"
#include "performers/MazeFile.h"
#include "performers/RobotField.h"
#include "platform/SafeFile.h"
#include "platform/gui/QtText.h"
#include "workbench/CurSpec.h"
#include "workbench/FieldView.h"
#include "workbench/Glyphs.h"
#include "workbench/HelpContext.h"
#include "workbench/HelpStrings.h"
#include "workbench/Main.h"
#include "workbench/ProgramFile.h"
#include "workbench/WindowKeys.h"
#include "workbench/WorkbenchStrings.h"

namespace {

enum : TStrId {
  idZadItem = 5500,
  idZadHint = 5501,
  idDesignItem = 5502,
  idDesignHint = 5503,
  idSaveMazeAsItem = 5504,
  idNewMazeHint = 5510,
  idEmptyHint = 5511,
  idWallHint = 5512,
  idTargetHint = 5513,
  idPaintedHint = 5514,
  idRobotToolHint = 5515,
  idBaseHint = 5516,
  idExitHint = 5517,
  // CreateActions adds the side number to this id, so the four strings must stay consecutive and
  // in the order of TFieldSide. Side 2, for instance, gives 5522, the hint for adding a row on
  // top, and the delete hints can start no earlier than 5524.
  idInsertHint = 5520,  // four: left, right, top, bottom
  idDeleteHint = 5524,  // four
  idOpenTitle = 5530,
  idSaveTitle = 5531,
  idMazeFilter = 5532,
  idEditDuringRun = 5540,
  idLoadDuringRun = 5541,
  idReloadDuringRun = 5542,
  idKeepChanges = 5543,
};

const TStringTableSegment kMazeEditorStrings{
    {idZadItem, "За&грузить лабиринт"},
    {idZadHint, "Задача для Робота (Ctrl-M)"},
    {idDesignItem, "&Редактировать лабиринт"},
    {idDesignHint, "Редактирование лабиринта (Ctrl-E)"},
    {idSaveMazeAsItem, "Сохранить как ..."},
    {idNewMazeHint, "Новый лабиринт"},
    {idEmptyHint, "Свободная клетка"},
    {idWallHint, "Стена"},
    {idTargetHint, "Грядка"},
    {idPaintedHint, "Клумба"},
    {idRobotToolHint, "Робот"},
    {idBaseHint, "База"},
    {idExitHint, "Закончить редактирование"},
    {idInsertHint, "Добавить столбец слева"},
    {idInsertHint + 1, "Добавить столбец справа"},
    {idInsertHint + 2, "Добавить строку сверху"},
    {idInsertHint + 3, "Добавить строку снизу"},
    {idDeleteHint, "Удалить столбец слева"},
    {idDeleteHint + 1, "Удалить столбец справа"},
    {idDeleteHint + 2, "Удалить строку сверху"},
    {idDeleteHint + 3, "Удалить строку снизу"},
    {idOpenTitle, "Загрузить задачу для Робота"},
    {idSaveTitle, "Сохранить задачу для Робота"},
    {idMazeFilter, "Задачи для Робота (*.maz)|*.maz|Все файлы (*.*)|*.*"},
    {idEditDuringRun, "Во время выполнения программы нельзя редактировать задачу для Робота."},
    {idLoadDuringRun, "Во время выполнения программы нельзя загружать задачу для Робота."},
    {idReloadDuringRun, "Во время выполнения программы нельзя восстанавливать задачу для Робота."},
    {idKeepChanges, "Лабиринт был изменен. Сохранить новый вариант?"},
};

}  // namespace

// The form must already have ScrollBox1 and Field, which are used here. Being a child of the form,
// the editor is deleted together with it.
TMazeEditor::TMazeEditor(TMainForm& form)
    : QObject(&form), FForm(form), FField(SharedRobotField()), FFolder(QDir::homePath()) {
  // The actions come first, since the tool bar is filled from them.
  CreateActions();
  CreateToolBar();
  CurForm = new TCurForm(FForm.ScrollBox1->viewport(), FForm.Field);
  FForm.Field->installEventFilter(this);
}

void TMazeEditor::CreateActions() {
  const auto make = [this](const QString& caption, const QString& hint, TGlyph glyph,
                           QKeySequence key, auto handler) {
    auto* action = new QAction(GlyphIcon(glyph), caption, &FForm);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    if (!key.isEmpty()) action->setShortcut(key);
    connect(action, &QAction::triggered, this, handler);
    // An action's shortcut works only through a widget that holds the action. Adding it to the
    // form keeps the key alive even when no menu or tool bar shows it.
    FForm.addAction(action);
    return action;
  };
  ZadAct = make(LoadResQString(idZadItem), LoadResQString(idZadHint), glLoadMaze,
                QKeySequence(Qt::CTRL | Qt::Key_M), [this] { ZadBtnClick(); });
  DesignAct = make(LoadResQString(idDesignItem), LoadResQString(idDesignHint), glEditMaze,
                   QKeySequence(Qt::CTRL | Qt::Key_E), [this] { DesignBtnClick(); });
  SaveMazeAsAct =
      make(LoadResQString(idSaveMazeAsItem), LoadResQString(idSaveMazeAsItem).remove("..."), glSave,
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), [this] { SaveMazeAsClick(); });

  NewMazeAct = make(LoadResQString(idNewMazeHint), LoadResQString(idNewMazeHint), glNewMaze, {},
                    [this] { NewMazeBtnClick(); });
  DExitAct = make(LoadResQString(idExitHint), LoadResQString(idExitHint), glExitDesign, {},
                  [this] { FinishEditing(); });
  FTools = new QActionGroup(this);
  FTools->setExclusive(true);
  const auto tool = [&](TStrId hint, TGlyph glyph) {
    // A tool does nothing when it is triggered. Its checked state is what matters, and CurrentTool
    // reads that when the mouse moves or is released over the field.
    QAction* action = make(LoadResQString(hint), LoadResQString(hint), glyph, {}, [] {});
    action->setCheckable(true);
    FTools->addAction(action);
    return action;
  };
  DEmptyAct = tool(idEmptyHint, glEmptyCell);
  DWallAct = tool(idWallHint, glWall);
  DTargetAct = tool(idTargetHint, glTarget);
  DPaintedAct = tool(idPaintedHint, glPainted);
  DRobotAct = tool(idRobotToolHint, glRobotTool);
  DBaseAct = tool(idBaseHint, glBase);
  DEmptyAct->setChecked(true);

  const TGlyph insertGlyphs[4] = {glInsertLeft, glInsertRight, glInsertTop, glInsertBottom};
  const TGlyph deleteGlyphs[4] = {glDeleteLeft, glDeleteRight, glDeleteTop, glDeleteBottom};
  // One number serves as the index into the glyphs and the actions, as the offset of the hint and
  // as the TFieldSide value, so all of these must keep the same order. The handlers capture
  // fieldSide by value because it ends with each pass of the loop.
  for (int side = 0; side < 4; ++side) {
    const auto fieldSide = static_cast<TFieldSide>(side);
    InsertActs[side] =
        make(LoadResQString(idInsertHint + side), LoadResQString(idInsertHint + side),
             insertGlyphs[side], {}, [this, fieldSide] {
               if (FField.InsertRowOrColumn(fieldSide)) FForm.Field->FieldPaint();
             });
    DeleteActs[side] =
        make(LoadResQString(idDeleteHint + side), LoadResQString(idDeleteHint + side),
             deleteGlyphs[side], {}, [this, fieldSide] {
               if (FField.DeleteRowOrColumn(fieldSide)) FForm.Field->FieldPaint();
             });
  }
  // The help's context-help mode is entered from this button too.
  DHelpAct = make(HQText(htHelpBtnHint), HQText(htHelpBtnHint), glContextHelp, {}, [] {});

  // Help contexts: the tools, the side buttons and the finish button.
  const std::pair<QAction*, int> contexts[] = {
      {DEmptyAct, 9036},     {DWallAct, 9037},      {DTargetAct, 9038},    {DPaintedAct, 9039},
      {DRobotAct, 9040},     {DBaseAct, 9041},      {InsertActs[0], 9042}, {InsertActs[1], 9043},
      {InsertActs[2], 9044}, {InsertActs[3], 9045}, {DeleteActs[0], 9046}, {DeleteActs[1], 9047},
      {DeleteActs[2], 9048}, {DeleteActs[3], 9049}, {DExitAct, 9050},
  };
  for (const auto& [action, context] : contexts) SetHelpContext(action, context);
}

void TMazeEditor::CreateToolBar() {
  DesignToolBar = new TztXPToolBar;
  DesignToolBar->setObjectName("DesignToolBar");
  DesignToolBar->AddAction(NewMazeAct, 0);
  DesignToolBar->AddSeparator(0);
  for (QAction* action : {DEmptyAct, DWallAct, DTargetAct, DPaintedAct, DRobotAct, DBaseAct})
    DesignToolBar->AddAction(action, 0);
  DesignToolBar->AddSeparator(0);
  DesignToolBar->AddAction(DExitAct, 0);
  DesignToolBar->AddAction(DHelpAct, 0)->setObjectName("DHelpBtn");
  for (QAction* action : InsertActs) DesignToolBar->AddAction(action, 1);
  DesignToolBar->AddSeparator(1);
  for (QAction* action : DeleteActs) DesignToolBar->AddAction(action, 1);
  SetHelpContext(DesignToolBar, 9035);
  // SetEditingMode shows the bar when editing begins.
  DesignToolBar->hide();
}

// The code returned here goes both to the field's SetCell and to the tool cursor's ShowTool, so a
// new tool needs a code that both of them accept.
char TMazeEditor::CurrentTool() const {
  // One tool is down; should several be, this is their order of precedence.
  const std::pair<QAction*, char> order[] = {{DBaseAct, 'b'},    {DRobotAct, '0'},
                                             {DPaintedAct, 'p'}, {DTargetAct, 'x'},
                                             {DWallAct, 'w'},    {DEmptyAct, '.'}};
  for (const auto& [action, code] : order)
    if (action->isChecked()) return code;
  return '.';
}

// With no file name the plain panel title stands alone, as it does after a new maze is begun.
void TMazeEditor::UpdateHeader() {
  QString header = WQText(wtMazePanel);
  if (!FFileName.isEmpty()) header += ": " + QFileInfo(FFileName).fileName();
  FForm.MazeCaption->setText(header);
}

// Returns true once the user has been told of the refusal, and the caller then leaves without
// touching the field.
bool TMazeEditor::RefusedDuringRun(const std::string& message) {
  if (SharedRunControl().RunCount == 0) return false;
  ShowMessageBox(&FForm, message, TBoxIcon::Error);
  return true;
}

void TMazeEditor::ZadBtnClick() {
  if (RefusedDuringRun(LoadResString(idLoadDuringRun))) return;
  const QString path = ChooseFileToOpen(
      &FForm, {LoadResString(idOpenTitle), LoadResString(idMazeFilter), "maz", FFolder});
  if (path.isEmpty()) return;
  // The folder is remembered before the file is read, so the next dialog opens there even if this
  // file turns out to be unreadable.
  FFolder = QFileInfo(path).absolutePath();
  if (LoadMazeFile(path, true)) FForm.ShowTaskStatement({});
}

bool TMazeEditor::LoadMazeFile(const QString& path, bool remember) {
  try {
    // A failed read throws before the assignment, so the previous maze, its name and the header
    // all stay as they were.
    FField.Maze.MazeLoaded = ReadMazeFile(path.toStdString());
  } catch (const EMazeFileError& error) {
    ShowMessageBox(&FForm, error.what(), TBoxIcon::Error);
    return false;
  }
  // A maze loaded without being remembered leaves the name empty, and a later save then asks where
  // to put it instead of writing over the file it came from.
  FFileName = remember ? path : QString();
  // The header is built from path and not by UpdateHeader, which would show no name for a file
  // that is not remembered.
  QString header = WQText(wtMazePanel) + ": " + QFileInfo(path).fileName();
  FForm.MazeCaption->setText(header);
  FForm.ReloadAct->setEnabled(true);
  ReloadMaze(true);
  return true;
}

void TMazeEditor::ReloadMaze(bool fit) {
  FField.RedrawAll(true, fit);
  // RedrawAll may have picked another scale to fit the maze, so the scale box is set from the
  // picture afterwards.
  FForm.ScaleCB->setCurrentIndex(SharedFieldPicture().ScaleIndex);
  FForm.Field->FieldPaint();
}

// Goes back to the maze held in MazeLoaded without reading the file again.
void TMazeEditor::ReloadClick() {
  if (RefusedDuringRun(LoadResString(idReloadDuringRun))) return;
  ReloadMaze(false);
}

void TMazeEditor::DesignBtnClick() {
  if (FEditing || RefusedDuringRun(LoadResString(idEditDuringRun))) return;
  // Editing starts from the loaded maze, so that what a program has done to the field does not
  // become part of the task.
  ReloadMaze(false);
  SetEditingMode(true);
  // Cleared last, so that the reload and the switch of mode do not count as the user's changes.
  FField.Modified = false;
}

// Calls must alternate between true and false: entering records the menu states, and leaving puts
// them back and forgets them.
void TMazeEditor::SetEditingMode(bool editing) {
  FEditing = editing;
  DesignToolBar->setVisible(editing);
  FForm.MainToolBar->setVisible(!editing);
  // Every item of the main menu, and so its key, is disabled while editing,
  // and gets back the state it had.
  if (editing) {
    // All states are recorded before anything is disabled. In a single pass, an action that stands
    // in two menus would be recorded the second time as already disabled, and would stay so after
    // editing.
    FMenuStates.clear();
    for (QAction* menu : FForm.menuBar()->actions()) {
      FMenuStates.push_back({menu, menu->isEnabled()});
      if (menu->menu())
        for (QAction* item : menu->menu()->actions())
          FMenuStates.push_back({item, item->isEnabled()});
    }
    for (const auto& [action, enabled] : FMenuStates) action->setEnabled(false);
  } else {
    for (const auto& [action, enabled] : FMenuStates) action->setEnabled(enabled);
    FMenuStates.clear();
  }
  // Runs after the menu states are restored, so that the controls fit the current performer and
  // not just the state recorded earlier.
  if (!editing) FForm.ApplyPerformerControls();
  DesignAct->setEnabled(!editing);
  FForm.WindowKeys().SetSuspended(editing);
  // Without tracking, Qt reports mouse moves only while a button is held, and the tool cursor
  // could not follow a free pointer.
  FForm.Field->setMouseTracking(editing);
  if (!editing) CurForm->hide();
}

// Yes means that nothing is left to lose, either because there were no changes or because they
// have been saved. No means go on and drop them, and Cancel means stay. A save abandoned in the
// file dialog counts as Cancel, so the caller does not go on and lose the work.
TBoxAnswer TMazeEditor::AskToKeepChanges() {
  if (!FField.Modified) return TBoxAnswer::Yes;
  const TBoxAnswer answer = ShowMessageBox(&FForm, LoadResString(idKeepChanges), TBoxIcon::Warning,
                                           TBoxButtons::YesNoCancel);
  if (answer != TBoxAnswer::Yes) return answer;
  return SaveUnderName(FFileName) ? TBoxAnswer::Yes : TBoxAnswer::Cancel;
}

// Returns false only when the user chooses to stay, and closing the main window relies on that.
// When no editing is going on it returns true at once.
bool TMazeEditor::FinishEditing() {
  if (!FEditing) return true;
  const TBoxAnswer answer = AskToKeepChanges();
  if (answer == TBoxAnswer::Cancel) return false;
  // Reloading is what drops the changes. It has to come before the mode is switched off, while the
  // performer's controls are still to be set.
  if (answer == TBoxAnswer::No) ReloadMaze(false);
  SetEditingMode(false);
  return true;
}

void TMazeEditor::NewMazeBtnClick() {
  if (AskToKeepChanges() == TBoxAnswer::Cancel) return;
  // The loaded copy is emptied along with the working one. Otherwise, answering No at the end of
  // editing would bring the former maze back.
  FField.Maze.MazeLoaded.clear();
  FField.Maze.MazeWorking.clear();
  FField.RedrawAll(true, true);
  FField.Modified = true;
  // Without a name the next save opens the file dialog, so the new maze cannot silently replace
  // the previous file.
  FFileName.clear();
  UpdateHeader();
  FForm.ShowTaskStatement({});
  FForm.ScaleCB->setCurrentIndex(SharedFieldPicture().ScaleIndex);
  FForm.Field->FieldPaint();
}

void TMazeEditor::SaveMazeAsClick() {
  // An empty name makes the save begin with the file dialog.
  SaveUnderName({});
}

// Repeats until the maze is written or the user cancels the dialog. A read-only file or a failed
// write shows a message and clears the name, which leads to the dialog on the same or the next
// pass. An existing read-only file is thus refused before any write is tried.
bool TMazeEditor::SaveUnderName(QString name) {
  for (;;) {
    if (!name.isEmpty() && QFileInfo::exists(name) && IsReadOnlyFile(name.toStdString())) {
      ShowMessageBox(&FForm, SaveFailureMessage(TProgramSave::ReadOnly, name), TBoxIcon::Error);
      name.clear();
      FFileName.clear();
    }
    if (name.isEmpty()) {
      name = ChooseFileToSave(
          &FForm, {LoadResString(idSaveTitle), LoadResString(idMazeFilter), "maz", FFolder});
      if (name.isEmpty()) return false;
      FFileName = name;
      FFolder = QFileInfo(name).absolutePath();
      continue;  // the chosen file may be read-only too
    }
    const TMazeLines lines = FField.MazeToSave();
    try {
      WriteMazeFile(name.toStdString(), lines);
    } catch (const EMazeFileError&) {
      ShowMessageBox(&FForm, SaveFailureMessage(TProgramSave::Failed, name), TBoxIcon::Error);
      name.clear();
      FFileName.clear();
      continue;
    }
    FFileName = name;
    FForm.ReloadAct->setEnabled(true);
    // The loaded copy becomes exactly what was written, so a later reload shows the saved maze and
    // not the one from before the changes.
    FField.Maze.MazeLoaded = lines;
    UpdateHeader();
    return true;
  }
}

// Outside editing mode the field's events pass through untouched. While editing, a release is
// consumed here, but moves and leaving are also passed on to the field.
bool TMazeEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FForm.Field && FEditing) {
    if (event->type() == QEvent::MouseButtonRelease) {
      FieldMouseUp(static_cast<QMouseEvent*>(event)->position().toPoint());
      return true;
    }
    if (event->type() == QEvent::MouseMove)
      FieldMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    // Leaving the field hides the tool cursor at once; its timer is there
    // for pointers that leave without the field being told.
    if (event->type() == QEvent::Leave) CurForm->hide();
  }
  return QObject::eventFilter(watched, event);
}

void TMazeEditor::FieldMouseUp(QPoint point) {
  const int cell = SharedFieldPicture().CellSize();
  // Whole division turns pixels into a cell: with cells of 30 pixels, the point (95, 40) falls in
  // column 3, row 1.
  const int col = point.x() / cell;
  const int row = point.y() / cell;
  // Negative points need their own test, because division rounds toward zero: -5 / 30 gives 0 and
  // would hit the first cell. Such points do arrive, since Qt sends the release to the widget
  // where the button was pressed, even if the pointer has left it.
  if (point.x() < 0 || point.y() < 0 || row >= FField.Maze.FieldRows ||
      col >= FField.Maze.FieldCols)
    return;
  const char tool = CurrentTool();
  // The direction runs from 0 to 7 in eighths of a turn, so a quarter turn adds 2, and the
  // remainder takes 6 back to 0.
  TMazeState& maze = FField.Maze;
  // The Robot on its own cell turns a quarter clockwise.
  if (tool == '0' && maze.RobotX == col && maze.RobotY == row)
    maze.RobotDir = (maze.RobotDir + 2) % 8;
  if (FField.SetCell(col, row, tool)) FForm.Field->FieldPaint();
}

void TMazeEditor::FieldMouseMove(QPoint point) {
  const int scale = SharedFieldPicture().ScaleIndex;
  // The cursor gets no scale below 2: indexes 0, 1 and 2 all give 2, and from 3 on the field's own
  // index is used.
  CurForm->SetScale(scale < 3 ? 2 : scale);
  CurForm->ShowTool(CurrentTool());
  CurForm->FollowPointer(point);
  // The pointer is over the field now, so neither tool bar should keep a button highlighted.
  FForm.MainToolBar->ResetHot();
  DesignToolBar->ResetHot();
}
