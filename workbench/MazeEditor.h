// The maze commands of the main window: loading, reloading and saving the
// Robot's task, and the maze editor, in which the user picks a tool on
// `DesignToolBar` and clicks cells of the field, and adds or removes rows
// and columns at the four sides.
//
// Every edit changes the working maze; the loaded maze changes only when a
// maze is loaded, made anew or saved. Editing is a mode of the window: the
// main toolbar gives way to the maze editor's, the main menu is disabled and
// the window's own keys are ignored until editing is finished.
#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "workbench/MessageBox.h"

class QAction;
class QActionGroup;
class TCurForm;
class TMainForm;
class TRobotField;
class TztXPToolBar;

class TMazeEditor : public QObject {
 public:
  explicit TMazeEditor(TMainForm& form);

  // The commands the window's menu and toolbar show.
  QAction* ZadAct = nullptr;         // load a maze (Ctrl+M)
  QAction* DesignAct = nullptr;      // edit the maze (Ctrl+E)
  QAction* SaveMazeAsAct = nullptr;  // save the maze as (Ctrl+Shift+M)
  // The maze editor's toolbar and its commands.
  TztXPToolBar* DesignToolBar = nullptr;
  QAction* NewMazeAct = nullptr;
  QAction* DEmptyAct = nullptr;
  QAction* DWallAct = nullptr;
  QAction* DTargetAct = nullptr;
  QAction* DPaintedAct = nullptr;
  QAction* DRobotAct = nullptr;
  QAction* DBaseAct = nullptr;
  QAction* DExitAct = nullptr;
  QAction* InsertActs[4] = {};  // left, right, top, bottom
  QAction* DeleteActs[4] = {};
  QAction* DHelpAct = nullptr;  // DHelpBtn: context help while editing (wired by the help)
  TCurForm* CurForm = nullptr;

  bool Editing() const { return FEditing; }
  // The current maze file ("" for a new maze or one given on the command line).
  const QString& MazeFileName() const { return FFileName; }
  // The folder the maze dialogs start in (a working folder of the settings).
  const QString& Folder() const { return FFolder; }
  void SetFolder(const QString& folder) { FFolder = folder; }

  // Load maze: the open dialog, then the file.
  void ZadBtnClick();
  // Reads a maze file into the loaded maze and shows it fitted to the
  // window; false (after saying why) when it cannot be read, the previous
  // maze staying. The file name is kept when remember is set.
  bool LoadMazeFile(const QString& path, bool remember);
  // Reload: the working maze starts again from the loaded one.
  void ReloadMaze(bool fit);
  // The reload command: refused while a program runs.
  void ReloadClick();
  // Enter the maze editor.
  void DesignBtnClick();
  // Leave it, asking to keep the changes; false when the user chose to stay.
  bool FinishEditing();
  // A new empty maze, after asking to keep the changes.
  void NewMazeBtnClick();
  // Save the working maze under a name chosen in the save dialog.
  void SaveMazeAsClick();
  // The tool of the toolbar as a cell code ("0" the Robot).
  char CurrentTool() const;

  // The header of the task: "Задача для Робота", with the file's name.
  void UpdateHeader();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions();
  void CreateToolBar();
  // A click released on the field at a point of the view: the tool applied
  // to that cell.
  void FieldMouseUp(QPoint point);
  // The tool cursor follows the pointer over the field.
  void FieldMouseMove(QPoint point);
  // Asks whether to keep the changes: Yes (saved, or nothing to save), No
  // or Cancel (also a cancelled save).
  TBoxAnswer AskToKeepChanges();
  // Saves the working maze under the name (the save dialog when it is
  // empty), asking again after a failure; false when cancelled.
  bool SaveUnderName(QString name);
  // Whether a run is in progress; when it is, says so with the message.
  bool RefusedDuringRun(const std::string& message);
  // Shows or hides the editing mode's toolbars and menu.
  void SetEditingMode(bool editing);

  TMainForm& FForm;
  TRobotField& FField;
  QActionGroup* FTools = nullptr;
  bool FEditing = false;
  QString FFileName;
  QString FFolder;  // where the maze dialogs start
  // The main menu's items and whether each was enabled before editing.
  std::vector<std::pair<QAction*, bool>> FMenuStates;
};
