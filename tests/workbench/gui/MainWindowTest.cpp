// The main window's own behaviour around runs: the value hint while a run
// waits, closing during a run, F12, F6, choosing the performer, the title,
// the caret panel, and replace-all through the replace dialog.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "editor/ztToolButton.h"
#include "editor/ztXPToolBar.h"
#include "performers/FieldPicture.h"
#include "tests/workbench/gui/MainFormFixture.h"
#include "workbench/FieldView.h"
#include "workbench/FindReplace.h"
#include "workbench/VarHint.h"

namespace {

class MainWindow : public MainFormTest {
 protected:
  // The point of the editor at the middle of a text cell.
  QPoint CellPoint(int line, int col) {
    const QRect text = Editor().TextRect();
    return text.topLeft() +
           QPoint((col - Editor().LeftCol()) * Editor().CharWidth() + Editor().CharWidth() / 2,
                  (line - Editor().TopLine()) * Editor().LineHeight() + Editor().LineHeight() / 2);
  }
  // Whether the whole field picture is white.
  static bool FieldIsWhite() {
    const QImage& image = SharedFieldPicture().FieldPicture.Image();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
  }
};

TEST_F(MainWindow, AValueHintShowsWhileTheRunWaits) {
  SetProgram("int g;\nmain {\n  g = 41;\n  g = g + 1;\n}");
  // Resting on the name while no run is in progress shows nothing.
  QTest::mouseMove(&Editor(), CellPoint(2, 2));
  QTest::qWait(650);
  EXPECT_FALSE(Form().VarHintForm->isVisible());

  Press(Qt::Key_F8);
  ASSERT_TRUE(WaitForPause());
  Press(Qt::Key_F8);
  ASSERT_TRUE(WaitFor([&] { return Editor().GetLineStyle(3) != 0; }));
  QTest::mouseMove(&Editor(), CellPoint(3, 2));
  ASSERT_TRUE(WaitFor([&] { return Form().VarHintForm->isVisible(); }, 3000));
  EXPECT_EQ(cp1251::ToUtf8(Form().VarHintForm->Text()), "Целая переменная\r\ng = 41");
  // A move elsewhere hides it; the run still waits.
  QTest::mouseMove(&Editor(), CellPoint(1, 0));
  EXPECT_FALSE(Form().VarHintForm->isVisible());
  EXPECT_TRUE(WaitForPause());
  Press(Qt::Key_Escape);
  ASSERT_TRUE(WaitForIdle());
}

TEST_F(MainWindow, ClosingDuringARunStopsItQuietlyAndThenCloses) {
  SetProgram("main {\n  while (true) { }\n}");
  Press(Qt::Key_F9);
  ASSERT_EQ(Control().RunCount.load(), 1);
  // The typed program is not to be kept.
  Answers = {QMessageBox::No};
  Form().close();
  EXPECT_FALSE(Form().isVisible());
  ASSERT_TRUE(WaitForIdle());
  // The stop report is not shown for a window that goes.
  QTest::qWait(50);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "Текст программы не был записан на диск. Записать?");
}

TEST_F(MainWindow, F12ClearsTheConsoleAndTheDrawingOnlyWhileIdle) {
  SetProgram("main {\n  опусти_перо;\n  вперед(50);\n  print \"x\";\n}");
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  ASSERT_FALSE(FieldIsWhite());
  ASSERT_EQ(ConsoleLines(), std::vector<std::string>{"x"});
  Press(Qt::Key_F12);
  EXPECT_EQ(ConsoleLines(), std::vector<std::string>{""});
  EXPECT_TRUE(FieldIsWhite());

  // During a run F12 does nothing; for the Robot it leaves the field alone.
  SetProgram("main {\n  print \"y\";\n  while (true) { }\n}");
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitFor([&] { return ConsoleLines() == std::vector<std::string>{"y"}; }));
  Press(Qt::Key_F12);
  EXPECT_EQ(ConsoleLines(), std::vector<std::string>{"y"});
  Press(Qt::Key_Escape);
  ASSERT_TRUE(WaitForIdle());
}

TEST_F(MainWindow, F6LaysTheProgramOutDropsTheHistoryAndStopsARun) {
  SetProgram("main {\n  while (true) { }\n}");
  Press(Qt::Key_F9);
  ASSERT_EQ(Control().RunCount.load(), 1);
  Type(&Editor(), "");
  SetProgram("main{if (a) x=1; else y=2;}");
  Press(Qt::Key_F9);  // ignored: the endless run is still in progress
  Press(Qt::Key_F6);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(ProgramLines(), (std::vector<std::string>{"main", "  {", "  if (a)", "    x = 1;",
                                                      "  else", "    y = 2;", "  }"}));
  EXPECT_FALSE(Form().UndoAct->isEnabled());
  EXPECT_TRUE(Form().Changed());
}

TEST_F(MainWindow, ChoosingThePerformerSetsItsControlsAndField) {
  EXPECT_TRUE(Form().TurtleAct->isChecked());
  EXPECT_FALSE(Form().MazePanel->isVisibleTo(&Form()));
  EXPECT_FALSE(Form().MazeMenu->menuAction()->isVisible());
  Form().RobotAct->trigger();
  EXPECT_EQ(Control().PerformerKind.load(), pkRobot);
  EXPECT_TRUE(Form().MazePanel->isVisibleTo(&Form()));
  EXPECT_TRUE(Form().MazeMenu->menuAction()->isVisible());
  EXPECT_FALSE(Form().ReloadAct->isEnabled()) << "no maze is loaded";
  EXPECT_EQ(Form().Field->size(), QSize(401, 401)) << "an empty field of 10 x 10 cells";
  LoadMaze({"2...", "..x."});
  Form().DrawerAct->trigger();
  EXPECT_FALSE(Form().MazePanel->isVisibleTo(&Form()));
  EXPECT_FALSE(Form().ReloadAct->isEnabled());
  EXPECT_EQ(Form().Field->size(), QSize(600, 600));
  EXPECT_TRUE(FieldIsWhite());
  Form().RobotAct->trigger();
  EXPECT_TRUE(Form().ReloadAct->isEnabled());
  // F5 reloads the task: the Robot is back on its start.
  TMazeState& maze = SharedRobotField().Maze;
  const int startX = maze.RobotX;
  maze.RobotX = startX + 1;
  Press(Qt::Key_F5);
  EXPECT_EQ(maze.RobotX, startX);
}

TEST_F(MainWindow, TheToolbarButtonsRunStepAndStop) {
  const auto button = [this](QAction* action) {
    for (TztToolButton* b : Form().MainToolBar->findChildren<TztToolButton*>())
      if (b->defaultAction() == action) return b;
    return static_cast<TztToolButton*>(nullptr);
  };
  for (QAction* action : {Form().RunAct, Form().StepAct, Form().TraceAct, Form().RunToAct,
                          Form().VarAct, Form().StopAct, Form().OrderAct, Form().TurtleAct})
    ASSERT_TRUE(button(action)) << action->text().toStdString();
  SetProgram("int g;\nmain {\n  g = 1;\n  while (true) { }\n}");
  QTest::mouseClick(button(Form().StepAct), Qt::LeftButton);
  ASSERT_TRUE(WaitForPause());
  EXPECT_EQ(Editor().GetLineStyle(2), Form().MarkStyles().CurrentLineStyle);
  QTest::mouseClick(button(Form().RunAct), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return Control().WaitCount == 0; }));
  QTest::mouseClick(button(Form().StopAct), Qt::LeftButton);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(Boxes.back().Text, "Программа остановлена пользователем.");
}

// Counts the Esc presses a widget receives.
class TEscCounter : public QObject {
 public:
  int Count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      ++Count;
    return false;
  }
};

TEST_F(MainWindow, EscIsTheWindowsOnlyWhileARunIsInProgress) {
  TEscCounter counter;
  Editor().installEventFilter(&counter);
  Press(Qt::Key_Escape);
  EXPECT_EQ(counter.Count, 1) << "idle: the focused control keeps Esc (the menu bar too)";
  SetProgram("main {\n  while (true) { }\n}");
  Press(Qt::Key_F9);
  Press(Qt::Key_Escape);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(counter.Count, 1) << "during a run Esc stops it and goes no further";
  Editor().removeEventFilter(&counter);
}

TEST_F(MainWindow, TheTitleAndTheCaretPanel) {
  EXPECT_EQ(Form().windowTitle().toStdString(), "Система \"Шагатели\" - программа без имени");
  SetProgram("main {\n  print 1;\n}");
  Editor().MoveCaretTo(4, 1);
  ASSERT_TRUE(WaitFor([&] { return Form().CaretPanel->text() == "  2 : 5"; }, 1000));
}

TEST_F(MainWindow, ReplaceAllThroughTheDialog) {
  // From the top: the first occurrence selected back to the start of the
  // text. From the middle: found from the second line.
  for (const bool fromTop : {true, false}) {
    SCOPED_TRACE(fromTop);
    SetProgram("a1\nb a\na");
    Boxes.clear();
    Answers = {QMessageBox::Yes};
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    Press(Qt::Key_H, Qt::ControlModifier);
    TReplaceDialog* dialog = Form().ReplaceDialog;
    ASSERT_TRUE(dialog && dialog->isVisible());
    dialog->FindEdit->setText("a");
    dialog->ReplaceEdit->setText("z");
    if (fromTop) {
      Editor().MoveCaretTo(1, 0);
      Press(Qt::Key_Left, Qt::ShiftModifier);
      ASSERT_EQ(Editor().Caret(), (TTextPos{0, 0}));
    } else {
      Editor().MoveCaretTo(0, 1);
      dialog->FindNextBtn->click();
    }
    dialog->ReplaceAllBtn->click();
    ASSERT_TRUE(
        WaitFor([&] { return !Boxes.empty() && Boxes.back().Icon == QMessageBox::Information; }));
    EXPECT_EQ(ProgramLines(), (std::vector<std::string>{"z1", "b z", "z"}));
    EXPECT_EQ(Boxes.size(), fromTop ? 1u : 2u);
    EXPECT_EQ(Boxes.back().Text, "Поиск завершен. Выполнено замен: 3");
    dialog->close();
  }
}

}  // namespace
