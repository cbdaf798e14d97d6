/*
 * Builds two menus from what lies in the resources folder and opens the entry the user picks. The
 * folders are read once, in the constructor, and each action keeps the full paths it needs, so a
 * click never searches again. Opening a task changes the performer, then the maze, then the
 * statement; opening an example replaces the program in the editor through the file manager, and
 * the example's folder name decides the performer. Both stop early when a step fails or is
 * refused.
 */
#include "workbench/TaskMenus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>

#include "editor/ztFileMan.h"
#include "editor/ztSyntMemo.h"
#include "execution/RunControl.h"
#include "platform/StrTable.h"
#include "platform/gui/QtText.h"
#include "workbench/Main.h"
#include "workbench/MazeEditor.h"
#include "workbench/MessageBox.h"
#include "workbench/ProgramFile.h"

namespace {

enum : TStrId {
  idTasksMenu = 5700,
  idExamplesMenu = 5701,
  idVariant = 5702,
  idTaskDuringRun = 5703,
  idTaskWhileEditing = 5704,
  idDrawerExamples = 5710,
  idTurtleExamples = 5711,
  idConsoleExamples = 5712,
};

const TStringTableSegment kTaskMenuStrings{
    {idTasksMenu, "&Задачи"},
    {idExamplesMenu, "При&меры"},
    {idVariant, "Поле %1"},
    {idTaskDuringRun, "Во время выполнения программы нельзя открыть задачу для Робота."},
    {idTaskWhileEditing, "Закончите редактирование лабиринта, чтобы открыть задачу."},
    {idDrawerExamples, "Чертежник"},
    {idTurtleExamples, "Черепаха"},
    {idConsoleExamples, "Ввод и вывод"},
};

// The first heading of a statement ("# Title"), or the folder's name.
QString TaskTitle(const QString& statementPath, const QString& fallback) {
  // Just the first line is looked at, so a statement that begins with a blank line or plain text
  // gets the folder's name, as does one that cannot be opened. One leading # is taken off: "#
  // Title" gives "Title".
  QFile file(statementPath);
  if (file.open(QIODevice::ReadOnly)) {
    const QString first = QString::fromUtf8(file.readLine()).trimmed();
    if (first.startsWith('#')) return first.mid(1).trimmed();
  }
  return fallback;
}

}  // namespace

// The form is the QObject parent and so deletes this object; its menu bar has to exist by now.
TTaskMenus::TTaskMenus(TMainForm& form) : QObject(&form), FForm(form) {
  TasksMenu = form.menuBar()->addMenu(LoadResQString(idTasksMenu));
  ExamplesMenu = form.menuBar()->addMenu(LoadResQString(idExamplesMenu));
  FillTasks();
  FillExamples();
}

void TTaskMenus::FillTasks() {
  const QDir tasks(ResourcesFolder() + "/tasks");
  // Sorting is by name, as text: a folder "10-b" would come before "2-a", so the numbers need
  // leading zeros to stay in order.
  for (const QString& name : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QDir task(tasks.filePath(name));
    const QString statement = task.filePath(name + ".md");
    const QStringList mazes = task.entryList({"*.maz"}, QDir::Files, QDir::Name);
    if (mazes.isEmpty()) continue;
    // The part before the first hyphen is the number: a folder "03-garden" whose statement starts
    // with "# Garden" is captioned "03. Garden".
    const QString number = name.section('-', 0, 0);
    const QString caption = number + ". " + TaskTitle(statement, name);
    if (mazes.size() == 1) {
      const QString maze = task.filePath(mazes.front());
      TasksMenu->addAction(caption, this, [this, maze, statement] { OpenTask(maze, statement); });
      continue;
    }
    QMenu* variants = TasksMenu->addMenu(caption);
    // The variants are numbered from 1 in file name order, whatever the files are called, and all
    // share the one statement.
    for (int i = 0; i < mazes.size(); ++i) {
      const QString maze = task.filePath(mazes[i]);
      variants->addAction(LoadResQString(idVariant).arg(i + 1), this,
                          [this, maze, statement] { OpenTask(maze, statement); });
    }
  }
  // With no task found the menu's title disappears from the menu bar instead of opening an empty
  // list.
  TasksMenu->menuAction()->setVisible(!TasksMenu->isEmpty());
}

void TTaskMenus::FillExamples() {
  const QDir examples(ResourcesFolder() + "/examples");
  const std::pair<const char*, TStrId> folders[] = {
      {"turtle", idTurtleExamples}, {"drawer", idDrawerExamples}, {"console", idConsoleExamples}};
  for (const auto& [folder, caption] : folders) {
    const QDir dir(examples.filePath(folder));
    const QStringList programs = dir.entryList({"*.prg"}, QDir::Files, QDir::Name);
    if (programs.isEmpty()) continue;
    QMenu* menu = ExamplesMenu->addMenu(LoadResQString(caption));
    for (const QString& program : programs) {
      const QString path = dir.filePath(program);
      menu->addAction(QFileInfo(program).completeBaseName(), this,
                      [this, path] { OpenExample(path); });
    }
  }
  ExamplesMenu->menuAction()->setVisible(!ExamplesMenu->isEmpty());
}

void TTaskMenus::OpenTask(const QString& mazePath, const QString& statementPath) {
  if (SharedRunControl().RunCount > 0) {
    ShowMessageBox(&FForm, FromQString(LoadResQString(idTaskDuringRun)), TBoxIcon::Error);
    return;
  }
  if (FForm.MazeEditor->Editing()) {
    ShowMessageBox(&FForm, FromQString(LoadResQString(idTaskWhileEditing)), TBoxIcon::Error);
    return;
  }
  // setChecked alone does not emit the action's triggered signal, so the button's handler is
  // called explicitly.
  FForm.RobotAct->setChecked(true);
  FForm.PerformerBtnClick(pkRobot);
  // When the maze does not load, the statement on show stays as it was, but the Robot has already
  // been selected.
  if (!FForm.MazeEditor->LoadMazeFile(mazePath, false)) return;
  QFile statement(statementPath);
  FForm.ShowTaskStatement(
      statement.open(QIODevice::ReadOnly) ? QString::fromUtf8(statement.readAll()) : QString());
}

void TTaskMenus::OpenExample(const QString& programPath) {
  // Read before New is called, so an unreadable example leaves the user's program untouched.
  const std::optional<std::vector<std::string>> lines = ReadProgramFile(programPath);
  if (!lines) return;
  // A new program, so that saving never writes over the shipped example.
  FForm.FileMan1->New();
  if (FForm.FileMan1->Modified()) return;  // the user chose to keep the program
  // Console examples match neither name and leave the chosen performer as it is.
  const QString folder = QFileInfo(programPath).dir().dirName();
  if (folder == "turtle") {
    FForm.TurtleAct->setChecked(true);
    FForm.PerformerBtnClick(pkTurtle);
  } else if (folder == "drawer") {
    FForm.DrawerAct->setChecked(true);
    FForm.PerformerBtnClick(pkDrawer);
  }
  FForm.LoadProgramText(*lines);
}
