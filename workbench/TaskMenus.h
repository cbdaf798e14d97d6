// The task collection in the main window: the "Задачи" menu opens a Robot
// task shipped with the program (its maze loaded as `robot task.maz` loads
// one, its statement shown under the task's header), and the "Примеры" menu
// opens an example program as a new, unnamed program.
#pragma once

#include <QObject>
#include <QString>

#include "workbench/ResourcePaths.h"

class QMenu;
class TMainForm;

class TTaskMenus : public QObject {
 public:
  // Adds the two menus to the window's menu bar.
  explicit TTaskMenus(TMainForm& form);

  QMenu* TasksMenu = nullptr;
  QMenu* ExamplesMenu = nullptr;

  // Opens a task's maze with its statement; refused while a program runs or
  // the maze is edited.
  void OpenTask(const QString& mazePath, const QString& statementPath);
  // Opens an example program for the performer of its folder.
  void OpenExample(const QString& programPath);

 private:
  void FillTasks();
  void FillExamples();

  TMainForm& FForm;
};
