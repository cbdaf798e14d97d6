// The shipped task collection in the window: the "Задачи" menu lists every
// task, opening one loads its maze and shows its statement, and its reference
// solution run with F9 solves it; "Примеры" opens an example program as a new
// program for its performer.
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTextBrowser>

#include "editor/ztFileMan.h"
#include "tests/workbench/gui/MainFormFixture.h"
#include "workbench/MazeEditor.h"
#include "workbench/ProgramFile.h"
#include "workbench/TaskMenus.h"

namespace {

class TaskMenus : public MainFormTest {
 protected:
  TTaskMenus& Menus() { return *Form().TaskMenus; }
};

TEST_F(TaskMenus, EveryTaskIsListedAndTheFirstOpensAndIsSolvedByItsSolution) {
  const QList<QAction*> tasks = Menus().TasksMenu->actions();
  ASSERT_GE(tasks.size(), 40);
  EXPECT_TRUE(tasks.front()->text().startsWith("01. "));
  tasks.front()->trigger();
  EXPECT_EQ(Control().PerformerKind.load(), pkRobot);
  EXPECT_TRUE(Form().TaskPane->isVisibleTo(&Form()));
  EXPECT_FALSE(Form().TaskPane->toPlainText().isEmpty());
  EXPECT_TRUE(Form().MazeCaption->text().startsWith("Задача для Робота: 01-"));

  const QString folder = ResourcesFolder() + "/tasks/01-first-steps/";
  const std::optional<std::vector<std::string>> solution =
      ReadProgramFile(folder + "01-first-steps.prg");
  ASSERT_TRUE(solution);
  Form().LoadProgramText(*solution);
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  ASSERT_FALSE(Boxes.empty());
  EXPECT_EQ(Boxes.back().Text.rfind("Задача решена верно.", 0), 0u) << Boxes.back().Text;
  // Another performer hides the statement with the task's header.
  Form().TurtleAct->trigger();
  EXPECT_FALSE(Form().TaskPane->isVisibleTo(&Form()));
}

TEST_F(TaskMenus, AnExampleOpensAsANewProgramForItsPerformer) {
  QMenu* drawer = nullptr;
  for (QAction* action : Menus().ExamplesMenu->actions())
    if (action->menu() && action->text() == "Чертежник") drawer = action->menu();
  ASSERT_TRUE(drawer);
  ASSERT_FALSE(drawer->actions().isEmpty());
  drawer->actions().front()->trigger();
  EXPECT_EQ(Control().PerformerKind.load(), pkDrawer);
  EXPECT_FALSE(Form().Changed());
  EXPECT_TRUE(Form().FileMan1->FileName().isEmpty()) << "saving never writes over the example";
  EXPECT_GT(Editor().Lines().Count(), 3);
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(Boxes.back().Text, "Выполнение программы завершено успешно.");
}

}  // namespace
