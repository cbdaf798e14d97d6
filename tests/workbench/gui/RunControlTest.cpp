// Run control through the real window: the debugging keys in each state of
// a run (idle, running, waiting), translation errors, run-time errors, the
// console's reads, the three ways of stopping, and the arrangement of the
// console and the field.
#include <QAbstractButton>
#include <QDialog>
#include <QTableWidget>

#include "editor/EditorConfig.h"
#include "performers/FieldPicture.h"
#include "tests/workbench/gui/MainFormFixture.h"
#include "workbench/FieldView.h"

namespace {

// Lines:                 0        1          2          3          4    5
const char* const kSteps = "int g;\nmain {\n  g = 1;\n  g = 2;\n  p();\n}\np {\n  g = 10;\n}";
//                                                                  6      7           8
const char* const kEndless = "main {\n  while (true) { }\n}";
const char* const kSuccess = "Выполнение программы завершено успешно.";
const char* const kStopped = "Программа остановлена пользователем.";

class RunControl : public MainFormTest {
 protected:
  // The editor lines that carry the current-line style.
  std::vector<int> MarkedLines() {
    std::vector<int> lines;
    for (int i = 0; i < Editor().Lines().Count(); ++i)
      if (Editor().GetLineStyle(i) == Form().MarkStyles().CurrentLineStyle) lines.push_back(i);
    return lines;
  }
  // Starts the program with a key and waits for its first pause.
  void PauseAtStart(const char* program, int key) {
    SetProgram(program);
    Press(key);
    ASSERT_TRUE(WaitForPause());
  }
  // Starts the endless loop and waits until it runs.
  void StartEndless() {
    SetProgram(kEndless);
    Press(Qt::Key_F9);
    ASSERT_EQ(Control().RunCount.load(), 1);
  }
  // The text of the last box shown.
  std::string LastBox() const { return Boxes.empty() ? "<none>" : Boxes.back().Text; }
};

TEST_F(RunControl, EachKeyStartsARunFromIdle) {
  struct TCase {
    int Key;
    int CaretLine;
    std::vector<int> Marked;  // where the run pauses first
  };
  for (const TCase& c :
       std::vector<TCase>{{Qt::Key_F8, 0, {2}}, {Qt::Key_F7, 0, {2}}, {Qt::Key_F4, 4, {4}}}) {
    SCOPED_TRACE(c.Key);
    SetProgram(kSteps);
    Editor().MoveCaretTo(0, c.CaretLine);
    Press(c.Key);
    ASSERT_TRUE(WaitForPause());
    EXPECT_TRUE(Control().DebugRun);
    EXPECT_EQ(MarkedLines(), c.Marked);
    Press(Qt::Key_F9);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(LastBox(), kSuccess);
    EXPECT_EQ(MarkedLines(), std::vector<int>());
  }
  // Run from idle runs to the end; F5 and Esc do nothing while idle.
  Boxes.clear();
  Press(Qt::Key_F5);
  Press(Qt::Key_Escape);
  EXPECT_TRUE(Boxes.empty());
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(LastBox(), kSuccess);
  EXPECT_EQ(Boxes.back().Icon, QMessageBox::Information);
}

TEST_F(RunControl, WhileRunningOnlyStopActsAndTheOthersSetTheDebugFlag) {
  StartEndless();
  for (const auto& [key, debug] : std::vector<std::pair<int, bool>>{{Qt::Key_F8, true},
                                                                    {Qt::Key_F9, false},
                                                                    {Qt::Key_F7, true},
                                                                    {Qt::Key_F9, false},
                                                                    {Qt::Key_F4, true},
                                                                    {Qt::Key_F5, true}}) {
    Press(key);
    QTest::qWait(20);
    EXPECT_EQ(Control().DebugRun.load(), debug) << key;
    EXPECT_EQ(Control().RunCount.load(), 1);
    EXPECT_EQ(Control().WaitCount.load(), 0);
  }
  EXPECT_TRUE(Boxes.empty());
  Press(Qt::Key_Escape);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(LastBox(), kStopped);
}

TEST_F(RunControl, WhileWaitingEachKeyIsPassedToTheThread) {
  // Step over the call, then trace into nothing more: the run ends.
  PauseAtStart(kSteps, Qt::Key_F8);
  Press(Qt::Key_F8);
  ASSERT_TRUE(WaitFor([&] { return Paused() && MarkedLines() == std::vector<int>{3}; }));
  Press(Qt::Key_F8);
  ASSERT_TRUE(WaitFor([&] { return Paused() && MarkedLines() == std::vector<int>{4}; }));
  Press(Qt::Key_F7);
  ASSERT_TRUE(WaitFor([&] { return Paused() && MarkedLines() == std::vector<int>{6}; }));
  Press(Qt::Key_F8);
  ASSERT_TRUE(WaitFor([&] { return Paused() && MarkedLines() == std::vector<int>{7}; }));
  // Each step moves the mark on (a key pressed before the thread has woken
  // would only set the debug flag), until the run ends.
  for (int i = 0; i < 10 && Control().RunCount > 0; ++i) {
    const std::vector<int> before = MarkedLines();
    Press(Qt::Key_F8);
    ASSERT_TRUE(WaitFor([&] {
      return Control().RunCount == 0 || (Paused() && MarkedLines() != before);
    }));
  }
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(LastBox(), kSuccess);

  // Run to cursor from a pause, then Run clears the debug flag.
  PauseAtStart(kSteps, Qt::Key_F8);
  Editor().MoveCaretTo(0, 7);
  Press(Qt::Key_F4);
  ASSERT_TRUE(WaitFor([&] { return Paused() && MarkedLines() == std::vector<int>{7}; }));
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(LastBox(), kSuccess);

  // Stop from a pause.
  PauseAtStart(kSteps, Qt::Key_F7);
  Press(Qt::Key_Escape);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(LastBox(), kStopped);
  EXPECT_EQ(MarkedLines(), std::vector<int>());
}

TEST_F(RunControl, TheVariablesWindowOpensOnlyWhileTheRunWaits) {
  std::vector<std::string> rows;
  OnModal = [&](QWidget& window) {
    for (QTableWidget* list : window.findChildren<QTableWidget*>())
      for (int row = 0; row < list->rowCount(); ++row)
        rows.push_back(list->item(row, 0)->text().toStdString() + "=" +
                       list->item(row, 2)->text().toStdString());
    window.close();
  };
  StartEndless();
  Press(Qt::Key_F5);
  QTest::qWait(20);
  EXPECT_TRUE(rows.empty());
  Press(Qt::Key_Escape);
  ASSERT_TRUE(WaitForIdle());

  PauseAtStart(kSteps, Qt::Key_F8);
  Press(Qt::Key_F8);
  ASSERT_TRUE(WaitFor([&] { return Paused() && MarkedLines() == std::vector<int>{3}; }));
  Press(Qt::Key_F5);
  ASSERT_TRUE(WaitFor([&] { return !rows.empty(); }));
  EXPECT_EQ(rows, std::vector<std::string>{"g=1"});
  // The run waits at its line again once the window has closed.
  EXPECT_TRUE(WaitForPause());
  EXPECT_EQ(MarkedLines(), std::vector<int>{3});
  Press(Qt::Key_Escape);
  ASSERT_TRUE(WaitForIdle());
}

TEST_F(RunControl, ATranslationErrorIsMarkedAtItsTokenAndLeavesTheCaretThere) {
  SetProgram("main {\n  int x;\n  x = 1 +* 2;\n}");
  int lineStyle = -1;
  TCharMark mark;
  OnBox = [&](QMessageBox&) {
    lineStyle = Editor().GetLineStyle(2);
    mark = Editor().Mark();
  };
  Press(Qt::Key_F9);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Icon, QMessageBox::Critical);
  EXPECT_EQ(Boxes[0].Text.rfind("Ошибка трансляции: ", 0), 0u) << Boxes[0].Text;
  EXPECT_EQ(lineStyle, Form().MarkStyles().ErrorLineStyle);
  EXPECT_EQ(mark.Line, 2);
  EXPECT_EQ(mark.Col, 9);
  EXPECT_EQ(mark.Style, Form().MarkStyles().ErrorCharStyle);
  // Afterwards the marks are gone, the caret is at the error, nothing runs.
  EXPECT_EQ(Editor().GetLineStyle(2), 0);
  EXPECT_EQ(Editor().Mark().Line, -1);
  EXPECT_EQ(Editor().CaretLine(), 2);
  EXPECT_EQ(Editor().CaretCol(), 9);
  EXPECT_EQ(Control().RunCount.load(), 0);
  // Step on the same text starts nothing either.
  Press(Qt::Key_F8);
  EXPECT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Control().RunCount.load(), 0);
}

TEST_F(RunControl, ARunTimeErrorIsShownAtItsLineWithoutAReport) {
  SetProgram("main {\n  int a, b;\n  b = 0;\n  a = 1 / b;\n  print a;\n}");
  int lineStyle = -1;
  OnBox = [&](QMessageBox&) { lineStyle = Editor().GetLineStyle(3); };
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Icon, QMessageBox::Critical);
  EXPECT_NE(Boxes[0].Text.find("Ошибка при выполнении программы"), std::string::npos);
  EXPECT_EQ(lineStyle, Form().MarkStyles().ErrorLineStyle);
  EXPECT_EQ(Editor().GetLineStyle(3), 0);
  EXPECT_EQ(Editor().CaretLine(), 3);
}

TEST_F(RunControl, AReadIsAnsweredInTheConsole) {
  SetProgram("main {\n  int n;\n  input n;\n  println n * 2;\n}");
  // The read waits in a nested event loop: the answer is typed from there.
  OnTick = [this] {
    if (Form().UserScreen->InputMode() == TInputMode::None) return;
    OnTick = nullptr;
    Type(Form().UserScreen, "21");
    Press(Qt::Key_Return, {}, Form().UserScreen);
  };
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(ConsoleLines(), (std::vector<std::string>{"21", "42", ""}));
  EXPECT_EQ(LastBox(), kSuccess);
}

TEST_F(RunControl, EscEndsAReadAndARobotPause) {
  SetProgram("main {\n  int n;\n  input n;\n}");
  OnTick = [this] {
    if (Form().UserScreen->InputMode() == TInputMode::None) return;
    OnTick = nullptr;
    Press(Qt::Key_Escape, {}, Form().UserScreen);
  };
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(LastBox(), kStopped);

  // The Robot's move of nine cells pauses 200 ms after each; Esc during the
  // first pause leaves it on the first cell.
  Form().PerformerBtnClick(pkRobot);
  LoadMaze({"2........."});
  SetProgram("main {\n  вперед(9);\n}");
  Press(Qt::Key_F9);
  const TMazeState& maze = SharedRobotField().Maze;
  ASSERT_TRUE(WaitFor([&] { return maze.RobotX == 1; }));
  Press(Qt::Key_Escape);
  ASSERT_TRUE(WaitForIdle(300));
  EXPECT_EQ(maze.RobotX, 1);
  EXPECT_EQ(LastBox(), kStopped);
}

TEST_F(RunControl, EditingStopsARun) {
  StartEndless();
  Type(&Editor(), "x");
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(LastBox(), kStopped);
  EXPECT_TRUE(Form().Changed());

  // Backspace stops a run even where it deletes nothing.
  StartEndless();
  Editor().MoveCaretTo(0, 0);
  Press(Qt::Key_Backspace);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(LastBox(), kStopped);
}

TEST_F(RunControl, TheConsoleAndTheFieldAreArrangedForWhatTheProgramUses) {
  const int console = Form().ConsoleHeight();
  ASSERT_GT(console, 0);
  // No performer command: the console takes the whole panel.
  SetProgram("main {\n  print 1;\n}");
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_FALSE(Form().FieldAreaShown());
  // A performer program without output: the field again, the console closed.
  SetProgram("main {\n  вперед(10);\n}");
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_TRUE(Form().FieldAreaShown());
  EXPECT_EQ(Form().ConsoleHeight(), console);
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_EQ(Form().ConsoleHeight(), 0);
  // With output as well: a third of the editor's height.
  SetProgram("main {\n  вперед(10);\n  print 1;\n}");
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_NEAR(Form().ConsoleHeight(), Editor().height() / 3, 1);
  // Choosing the performer that is current shows a hidden field again.
  SetProgram("main {\n  print 1;\n}");
  Press(Qt::Key_F9);
  ASSERT_TRUE(WaitForIdle());
  ASSERT_FALSE(Form().FieldAreaShown());
  Form().PerformerBtnClick(pkTurtle);
  EXPECT_TRUE(Form().FieldAreaShown());
}

TEST_F(RunControl, AProgramThatPrintsWithoutEndKeepsTheNewestLines) {
  SetProgram("main {\n  int i;\n  while (true) {\n    println i;\n    i = i + 1;\n  }\n}");
  Press(Qt::Key_F9);
  // The oldest lines go once the console holds too many.
  ASSERT_TRUE(WaitFor([&] {
    const std::string& first = Form().UserScreen->Lines()[0];
    return !first.empty() && first != "0";
  }));
  // A repaint still comes through, and Esc still stops it.
  Press(Qt::Key_Escape);
  ASSERT_TRUE(WaitForIdle());
  EXPECT_LE(Form().UserScreen->Lines().Count(), 11001);
}

}  // namespace
