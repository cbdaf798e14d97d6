// The execution thread's debugging control on real programs: step over,
// trace into, run to cursor, the three ways of stopping, the variables window
// and value hints while paused, the mark of the current line and of an error
// line, and the run lock. The test host plays the user: at every pause (a line
// marked as about to be executed) it gives the next command of a script.
#include <gtest/gtest.h>

#include <deque>

#include "execution/ExecErrors.h"
#include "performers/PerformerFactory.h"
#include "performers/RobotField.h"
#include "platform/Cp1251.h"
#include "platform/NamedLock.h"
#include "tests/execution/TestHost.h"

namespace {

// A command of the user at a pause.
enum TCommand { cmRun, cmStep, cmTrace, cmStop, cmVariables, cmHint, cmNothing };

class Debugging : public testing::Test {
 protected:
  TMainThread FMain;
  TRunControl FControl;
  TTestHost FHost{FControl};
  TRobotField FField;
  std::deque<TCommand> FScript;
  bool Pauses = false;  // the Robot's animation pauses

  // Gives the next command of the script.
  void Answer() {
    const TCommand command = FScript.empty() ? cmRun : FScript.front();
    if (!FScript.empty()) FScript.pop_front();
    switch (command) {
      case cmRun:
        FControl.DebugRun = false;
        FControl.Signal(reRun);
        break;
      case cmStep:
        FControl.Signal(reStep);
        break;
      case cmTrace:
        FControl.Signal(reTrace);
        break;
      case cmStop:
        FControl.RequestStop();
        break;
      case cmVariables:
        FControl.Signal(reVar);
        break;
      case cmHint:
        FControl.Signal(reVarHint);
        break;
      case cmNothing:
        break;
    }
  }

  // Runs the program (UTF-8) started by the first event, answering each
  // pause and each window shown during one with the script.
  void Run(const std::string& program, TRunEvent first, std::deque<TCommand> script,
           TPerformerKind performer = pkRobot) {
    FScript = std::move(script);
    FHost.OnMark = [this](int) { Answer(); };
    FHost.OnVariables = [this] { Answer(); };
    FControl.DebugRun = first != reRun;
    TRunSetup setup;
    setup.UseRunLock = false;
    setup.Performer.Field = &FField;
    setup.Performer.Pauses = Pauses;
    std::unique_ptr<TPseudoCode> code = Translate(ProgramLines(program), performer);
    ASSERT_TRUE(code);
    RunToEnd(FMain, FHost, FControl, std::move(code), first, setup);
    EXPECT_EQ(FControl.RunCount.load(), 0);
    EXPECT_EQ(FControl.WaitCount.load(), 0);
  }

  std::string ReportText() const {
    return FHost.Report ? cp1251::ToUtf8(FHost.Report->Text) : "<no report>";
  }

  // The editor lines that carry the current-line style now.
  std::vector<int> MarkedNow() const {
    std::vector<int> lines;
    for (const auto& [line, style] : FHost.Styles)
      if (style == TTestHost::kCurrentStyle) lines.push_back(line);
    return lines;
  }
};

// Lines:               0        1        2          3       4          5          6    7
const char* const kCallProgram =
    "int g;\nmain {\n  g = 1;\n  p();\n  g = 2;\n  g = 3;\n}\np {\n"
    "  g = 10;\n  g = 11;\n}\n";
//   8            9           10

TEST_F(Debugging, StepOverPassesTheCalledProcedure) {
  Run(kCallProgram, reStep, {cmNothing, cmStep, cmStep, cmStep, cmStep, cmStep});
  // The first line passes at once: the run's own Step is already signalled.
  EXPECT_EQ(FHost.Marks, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(ReportText(), "Выполнение программы завершено успешно.");
  EXPECT_EQ(MarkedNow(), std::vector<int>()) << "the mark goes when the run ends";
}

TEST_F(Debugging, TraceIntoStopsAtEveryLineOfTheCall) {
  Run(kCallProgram, reTrace,
      {cmNothing, cmTrace, cmTrace, cmTrace, cmTrace, cmTrace, cmTrace, cmTrace, cmTrace, cmTrace});
  EXPECT_EQ(FHost.Marks, (std::vector<int>{1, 2, 3, 7, 8, 9, 10, 4, 5, 6}));
}

TEST_F(Debugging, StepOffTheEndOfAProcedurePausesInTheCaller) {
  Run(kCallProgram, reTrace, {cmNothing, cmTrace, cmTrace, cmTrace, cmStep, cmStep, cmStep, cmRun});
  EXPECT_EQ(FHost.Marks, (std::vector<int>{1, 2, 3, 7, 8, 9, 10, 4}));
}

TEST_F(Debugging, StepOffARecursiveActivationPausesInTheCallingActivation) {
  // Lines: 0 int n; 1 main { 2 r(2); 3 n = 0; 4 } 5 r(int k) { 6 if ... 7 n = k; 8 }
  const char* program =
      "int n;\nmain {\n  r(2);\n  n = 0;\n}\nr(int k) {\n  if (k > 0) r(k - 1);\n  n = k;\n}\n";
  FControl.RunToLine = 7;
  Run(program, reRunTo,
      {cmVariables, cmStep, cmStep, cmVariables, cmStep, cmStep, cmStep, cmStep, cmRun});
  // Run to line 7 pauses first in the innermost activation r(0); each Step
  // off its closing line pauses at line 7 of the activation that called it.
  EXPECT_EQ(FHost.Marks, (std::vector<int>{7, 8, 7, 8, 7, 8, 3}));
  ASSERT_EQ(FHost.Variables.size(), 2u);
  EXPECT_EQ(cp1251::ToUtf8(FHost.Variables[0].LocalCaption), "Переменные процедуры 'r'");
  EXPECT_EQ(cp1251::ToUtf8(FHost.Variables[0].Locals.at(0).ValueText), "0");
  EXPECT_EQ(cp1251::ToUtf8(FHost.Variables[1].Locals.at(0).ValueText), "1");
  EXPECT_EQ(cp1251::ToUtf8(FHost.Variables[1].Globals.at(0).ValueText), "0");
}

TEST_F(Debugging, StepOverARecursiveCallPassesEveryActivationItMakes) {
  // Lines: 0 int n; 1 main { 2 r(2); 3 n = 0; 4 } 5 r(int k) { 6 if ... 7 n = k; 8 }
  const char* program =
      "int n;\nmain {\n  r(2);\n  n = 0;\n}\nr(int k) {\n  if (k > 0) r(k - 1);\n  n = k;\n}\n";
  FControl.RunToLine = 6;
  Run(program, reRunTo, {cmStep, cmStep, cmStep, cmStep, cmRun});
  EXPECT_EQ(FHost.Marks, (std::vector<int>{6, 7, 8, 3, 4}));
}

TEST_F(Debugging, StepOverARecursiveCallPassesAReturnSkippedByABreak) {
  // Lines: ... 5 r(int k) { 6 if ... 7 while (true) { break; return; } 8 n = k; 9 }
  const char* program =
      "int n;\nmain {\n  r(2);\n  n = 0;\n}\nr(int k) {\n  if (k > 0) r(k - 1);\n"
      "  while (true) { break; return; }\n  n = k;\n}\n";
  FControl.RunToLine = 6;
  Run(program, reRunTo, {cmStep, cmStep, cmStep, cmStep, cmStep, cmRun});
  EXPECT_EQ(FHost.Marks, (std::vector<int>{6, 7, 8, 9, 3, 4}));
}

TEST_F(Debugging, RunToCursorPausesAtTheLineAndRunsOnAfterIt) {
  FControl.RunToLine = 9;
  Run(kCallProgram, reRunTo, {cmRun});
  EXPECT_EQ(FHost.Marks, (std::vector<int>{9}));
  EXPECT_EQ(ReportText(), "Выполнение программы завершено успешно.");
}

TEST_F(Debugging, RunToALineNeverReachedRunsToTheEnd) {
  FControl.RunToLine = 0;
  Run(kCallProgram, reRunTo, {});
  EXPECT_EQ(FHost.Marks, std::vector<int>());
  EXPECT_EQ(ReportText(), "Выполнение программы завершено успешно.");
}

TEST_F(Debugging, StopWhilePausedEndsTheRunWithTheStopReport) {
  Run(kCallProgram, reStep, {cmNothing, cmStep, cmStop});
  EXPECT_EQ(FHost.Marks, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ReportText(), "Программа остановлена пользователем.");
  EXPECT_FALSE(FHost.ErrorLine);
  EXPECT_EQ(MarkedNow(), std::vector<int>());
}

TEST_F(Debugging, StopWhileRunningEndsAnEndlessLoop) {
  FHost.OnPrint = [this] { FControl.RequestStop(); };
  Run("main {\n  print \"started\";\n  while (true) { }\n}\n", reRun, {});
  EXPECT_EQ(FHost.Transcript(), "started\n");
  EXPECT_EQ(ReportText(), "Программа остановлена пользователем.");
}

TEST_F(Debugging, StopDuringTheRobotsPauseEndsTheRunOnTheCellReached) {
  FField.Maze.MazeLoaded = {"2........."};
  FField.RedrawAll(true, false);
  const int startX = FField.Maze.RobotX;
  Pauses = true;
  // The first repaint shows the Robot on its first cell; the pause after it
  // would last 200 ms, and the move has eight more.
  FHost.OnRepaint = [this] {
    if (FHost.Repaints == 2) FControl.RequestStop();
  };
  Run("main {\n  вперед(9);\n}\n", reRun, {});
  EXPECT_EQ(FField.Maze.RobotX, startX + 1);
  EXPECT_EQ(ReportText(), "Программа остановлена пользователем.");
}

TEST_F(Debugging, AStopAsAReadBeginsEndsTheRunAfterItAsAStop) {
  // The read clears the stop flag as it begins; the Stop signal it leaves
  // ends the run at the next instruction, reported as a stop.
  FHost.Typed = {"5"};
  FHost.OnReadBegin = [this] { FControl.RequestStop(); };
  Run("int x;\nmain {\n  input x;\n  println \"after\";\n}\n", reRun, {});
  EXPECT_EQ(FHost.Transcript(), "5\n");
  EXPECT_EQ(ReportText(), "Программа остановлена пользователем.");
}

TEST_F(Debugging, AnInstructionBudgetStopsTheRunAsStopDoes) {
  TRunSetup setup;
  setup.UseRunLock = false;
  setup.Performer.Field = &FField;
  setup.InstructionBudget = 1000;
  RunToEnd(FMain, FHost, FControl,
           Translate(ProgramLines("main {\n  while (true) { }\n}\n"), pkRobot), reRun, setup);
  EXPECT_EQ(ReportText(), "Программа остановлена пользователем.");
}

TEST_F(Debugging, StopWhileAReadWaitsEndsTheRun) {
  FHost.Typed = {"5"};
  FHost.OnRead = [this] { FControl.RequestStop(); };
  Run("main {\n  int n;\n  input n;\n  println \"after\", n;\n}\n", reRun, {});
  EXPECT_EQ(FHost.Typed.size(), 1u) << "the stopped read took nothing";
  EXPECT_EQ(FHost.Transcript(), "") << "the run ended before the next output";
  EXPECT_EQ(ReportText(), "Программа остановлена пользователем.");
}

TEST_F(Debugging, VariablesWhilePausedShowGlobalsAndTheCurrentActivation) {
  const char* program =
      "int g = 4, a[3];\nchar s[4];\nmain {\n  s = \"ab\";\n  g = f(2.5);\n}\n"
      "float f(int k) {\n  logical ok = true;\n  return k;\n}\n";
  FControl.RunToLine = 8;
  Run(program, reRunTo, {cmVariables, cmRun});
  ASSERT_EQ(FHost.Variables.size(), 1u);
  const TVariablesView& view = FHost.Variables[0];
  EXPECT_EQ(cp1251::ToUtf8(view.Caption), "Доступные переменные");
  EXPECT_EQ(cp1251::ToUtf8(view.LocalCaption), "Переменные функции 'f'");
  ASSERT_EQ(view.Globals.size(), 3u);
  EXPECT_EQ(view.Globals[1].Name, "a");
  EXPECT_EQ(view.Globals[1].TypeText, "int[3]");
  EXPECT_EQ(view.Globals[1].ValueText, "{0 0 0}");
  EXPECT_EQ(cp1251::ToUtf8(view.Globals[2].ValueText), "'ab\u00a4\u00a4'");
  ASSERT_EQ(view.Locals.size(), 2u);
  EXPECT_EQ(view.Locals[0].Name, "k");
  EXPECT_EQ(view.Locals[0].ValueText, "2");
  EXPECT_EQ(view.Locals[1].TypeText, "logical");
  EXPECT_EQ(cp1251::ToUtf8(view.Locals[1].ValueText), "истина");
}

TEST_F(Debugging, ValueHintsNameGlobalsAndTheLocalsOfTheProcedureShown) {
  const char* program =
      "int g = 4, a[3];\nmain {\n  a[1] = 2;\n  p(7);\n}\np(int k) {\n  g = k;\n}\n";
  FControl.RunToLine = 6;
  FHost.HintRequests = {{"a", 2, 10, 20}, {"k", 6, 0, 0}, {"k", 2, 0, 0}, {"nothing", 6, 0, 0}};
  Run(program, reRunTo, {cmHint, cmHint, cmHint, cmHint, cmRun});
  // The local k is shown only for a word inside its procedure's lines.
  ASSERT_EQ(FHost.Hints.size(), 2u);
  EXPECT_EQ(cp1251::ToUtf8(FHost.Hints[0]), "Целый массив\r\na[3] = {0 2 0}");
  EXPECT_EQ(cp1251::ToUtf8(FHost.Hints[1]), "Целая переменная\r\nk = 7");
}

TEST_F(Debugging, ARunTimeErrorIsShownAtItsLineWithoutAReport) {
  Run("main {\n  int a = 1, b;\n\n\n  a = a / b;\n}\n", reRun, {});
  ASSERT_TRUE(FHost.ErrorLine);
  EXPECT_EQ(*FHost.ErrorLine, 4);
  EXPECT_EQ(FHost.CaretLine, 4);
  EXPECT_EQ(FHost.ErrorLineStyleSeen, TTestHost::kErrorStyle);
  EXPECT_EQ(FHost.GetLineStyle(4), 0) << "the line gets its style back after the box";
  EXPECT_EQ(cp1251::ToUtf8(FHost.Error), "Ошибка при выполнении программы: деление на нуль.");
  EXPECT_FALSE(FHost.Report);
  EXPECT_TRUE(FControl.RunFailed);
  EXPECT_TRUE(FControl.StopRequested);
}

TEST_F(Debugging, AnErrorWhilePausedAtTheLineKeepsNoMarkBehind) {
  Run("main {\n  int a = 1, b;\n  a = a / b;\n}\n", reStep, {cmNothing, cmStep, cmStep});
  EXPECT_EQ(FHost.Marks, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(FHost.ErrorLine, 2) << "the error line is the last line marker passed";
  EXPECT_EQ(MarkedNow(), std::vector<int>());
}

TEST_F(Debugging, TheMarkFollowsItsLineWhenTheTextMovedByOne) {
  // While paused at line 2 the user inserts a line above it: the mark is now
  // on line 3, and it is line 3 that gets its old style back.
  FHost.OnMark = [this](int line) {
    if (line == 2) {
      FHost.Styles[3] = FHost.Styles[2];
      FHost.Styles[2] = 0;
    }
    Answer();
  };
  FHost.Styles[2] = 9;
  FScript = {cmNothing, cmRun};
  TRunSetup setup;
  setup.UseRunLock = false;
  setup.Performer.Field = &FField;
  RunToEnd(FMain, FHost, FControl, Translate(ProgramLines(kCallProgram), pkRobot), reStep, setup);
  EXPECT_EQ(FHost.GetLineStyle(3), 9);
  EXPECT_EQ(MarkedNow(), std::vector<int>());
}

TEST_F(Debugging, ASecondRunWhileTheLockIsHeldIsRefused) {
  TNamedLock other("Executor.Run.Mutex");
  if (!other.TryLock()) GTEST_SKIP() << "another run holds the lock";
  TRunSetup setup;
  EXPECT_THROW(
      StartRun(Translate(ProgramLines(kCallProgram), pkRobot), FHost, FControl, reRun, setup),
      EAbort);
  ASSERT_EQ(FHost.Errors.size(), 1u);
  EXPECT_EQ(cp1251::ToUtf8(FHost.Errors[0]), "Программа уже работает!");
}

TEST_F(Debugging, ARunTakesTheLockAndGivesItBack) {
  TNamedLock probe("Executor.Run.Mutex");
  bool heldDuringRun = false;
  FHost.OnMark = [&](int) {
    heldDuringRun = !probe.TryLock();
    probe.Unlock();
    Answer();
  };
  FScript = {cmNothing, cmRun};
  TRunSetup setup;
  setup.Performer.Field = &FField;
  FControl.RunCount.fetch_add(1);
  try {
    FMain.RunUntil(
        StartRun(Translate(ProgramLines(kCallProgram), pkRobot), FHost, FControl, reStep, setup),
        FControl);
  } catch (const EAbort&) {
    GTEST_SKIP() << "another run holds the lock";
  }
  EXPECT_TRUE(heldDuringRun);
  EXPECT_TRUE(probe.TryLock()) << "released when the run ended";
}

// Breakpoints pause a run wherever it goes, as Run to cursor pauses at its line.
TEST_F(Debugging, BreakpointsPauseRunAndStepWhereverTheyAre) {
  struct TCase {
    const char* Name;
    std::vector<int32_t> Breakpoints;
    TRunEvent First;
    std::deque<TCommand> Script;
    std::vector<int> Marks;
  };
  const std::vector<TCase> cases{
      {"in the main program", {4}, reRun, {cmRun}, {4}},
      {"inside a procedure", {8}, reRun, {cmRun}, {8}},
      {"two, one after the other", {2, 9}, reRun, {cmRun, cmRun}, {2, 9}},
      {"a step over the call stops inside it", {9}, reStep, {cmNothing, cmStep, cmStep, cmRun},
       {1, 2, 3, 9}},
      {"a declaration pauses at the next statement", {0}, reRun, {cmRun}, {1}},
      {"a line after the last statement never pauses", {11}, reRun, {}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FHost.Marks.clear();
    FControl.SetBreakpoints(c.Breakpoints);
    Run(kCallProgram, c.First, c.Script);
    EXPECT_EQ(FHost.Marks, c.Marks);
    EXPECT_EQ(ReportText(), "Выполнение программы завершено успешно.");
  }
  FControl.SetBreakpoints({});
}

TEST_F(Debugging, ABreakpointInARecursiveProcedurePausesInEveryActivation) {
  // Lines: 0 int n; 1 main { 2 r(2); 3 n = 0; 4 } 5 r(int k) { 6 if ... 7 n = k; 8 }
  const char* program =
      "int n;\nmain {\n  r(2);\n  n = 0;\n}\nr(int k) {\n  if (k > 0) r(k - 1);\n  n = k;\n}\n";
  FControl.SetBreakpoints({7});
  Run(program, reRun, {cmVariables, cmRun, cmRun, cmRun});
  EXPECT_EQ(FHost.Marks, (std::vector<int>{7, 7, 7}));
  ASSERT_FALSE(FHost.Variables.empty());
  EXPECT_EQ(cp1251::ToUtf8(FHost.Variables[0].Locals.at(0).ValueText), "0");

  // Removed while paused, the breakpoint lets Run go to the end.
  FHost.Marks.clear();
  FHost.OnMark = nullptr;
  FScript = {};
  FHost.OnMark = [this](int) {
    FControl.SetBreakpoints({});
    Answer();
  };
  TRunSetup setup;
  setup.UseRunLock = false;
  setup.Performer.Field = &FField;
  FControl.SetBreakpoints({7});
  RunToEnd(FMain, FHost, FControl, Translate(ProgramLines(program), pkRobot), reRun, setup);
  EXPECT_EQ(FHost.Marks, (std::vector<int>{7}));
  EXPECT_EQ(ReportText(), "Выполнение программы завершено успешно.");
}

// The run speed's pauses, taken on a fake clock.
class RunSpeed : public Debugging {
 protected:
  std::vector<int> Waits;
  void SetUp() override {
    FControl.PauseWait = [this](TEvent&, int milliseconds) {
      Waits.push_back(milliseconds);
      return true;
    };
  }
  void TearDown() override {
    FControl.PauseWait = nullptr;
    FControl.Speed = rsNormal;
  }
};

TEST_F(RunSpeed, TheTurtlePausesAfterEachCommandOnlyWhenSlowerThanItsOwnPace) {
  if (!HasPerformer(pkTurtle)) GTEST_SKIP() << "a build without the graphic performers";
  std::string program = "main {\n";
  for (int i = 0; i < 10; ++i) program += "  вперед(10);\n";
  program += "}\n";
  for (const TRunSpeedLevel& level : RunSpeedLevels()) {
    SCOPED_TRACE(level.Speed);
    Waits.clear();
    FControl.Speed = level.Speed;
    Run(program, reRun, {}, pkTurtle);
    const std::vector<int> expected =
        level.CommandPauseMs > 0 ? std::vector<int>(10, level.CommandPauseMs) : std::vector<int>();
    EXPECT_EQ(Waits, expected);
  }
  EXPECT_GT(RunSpeedLevel(rsSlowest).CommandPauseMs, 0);
  EXPECT_EQ(RunSpeedLevel(rsNormal).CommandPauseMs, 0);
}

TEST_F(RunSpeed, TheRobotsOwnPausesAreScaledAndNoneAreLeftWithoutPauses) {
  Pauses = true;
  const auto waitsAt = [this](TRunSpeed speed) {
    FField.Maze.MazeLoaded = {"2...."};
    FField.RedrawAll(true, false);
    Waits.clear();
    FControl.Speed = speed;
    Run("main {\n  вперед(2);\n  налево;\n}\n", reRun, {});
    return Waits;
  };
  const std::vector<int> own = waitsAt(rsNormal);
  ASSERT_FALSE(own.empty());
  std::vector<int> slowest = own;
  for (int& wait : slowest) wait = wait * RunSpeedLevel(rsSlowest).RobotPercent / 100;
  EXPECT_EQ(waitsAt(rsSlowest), slowest);
  EXPECT_EQ(waitsAt(rsNoPauses), std::vector<int>());
}

}  // namespace
