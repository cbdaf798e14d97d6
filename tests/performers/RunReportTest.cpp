/*
 * Checks the verdict and the message given when a program ends. A case loads a maze into its own
 * field, passes the end flags and the maze state to BuildRunReport and compares the result. The
 * flags decide first, and the maze is judged only for a finished, non-debug run that used the
 * Robot. A second test changes one loaded maze step by step until its task counts as solved.
 */
#include <gtest/gtest.h>

#include "performers/RunReport.h"
#include "platform/Cp1251.h"
#include "tests/performers/FieldFixtures.h"

namespace {

struct TReportCase {
  const char* Name;
  TRunEnd End;
  TMazeLines Maze;  // 10 x 10 text with the Robot's code
  TRunVerdict Verdict;
  const char* Text;  // UTF-8, "\n" for CR LF
};

// A judged Robot run started with Run.
constexpr TRunEnd kRobotRun{false, pkRobot, true, false};

TEST(RunReport, VerdictAndTextFollowFlagsAndMaze) {
  const TMazeLines twoBedsOnePlanted =
      FreeMaze(10, 10, {{{0, 0}, '0'}, {{3, 3}, 'x'}, {{4, 4}, 'p'}});
  // 'X' is the Robot standing on an 'x' cell. It comes after the '0' and so wins, and the cell
  // beneath it still counts, which makes three.
  const TMazeLines threeBeds =
      FreeMaze(10, 10, {{{0, 0}, '0'}, {{3, 3}, 'x'}, {{4, 4}, 'x'}, {{5, 5}, 'X'}});
  const TMazeLines baseElsewhere = FreeMaze(10, 10, {{{0, 0}, '0'}, {{9, 9}, 'b'}});
  const TMazeLines bedAndBase = FreeMaze(10, 10, {{{0, 0}, '0'}, {{9, 9}, 'b'}, {{2, 2}, 'x'}});
  // 'D' is 'B' + 2: the Robot on the base, facing right.
  const TMazeLines onBase = FreeMaze(10, 10, {{{9, 9}, 'D'}});
  const TMazeLines empty = FreeMaze(10, 10, {{{0, 0}, '0'}});
  // The order of the checks shows in the mixed cases: a stop wins over the debug flag, and a run
  // without a Robot command gets the plain success text even with that flag set. Three beds left
  // over do not matter in either a turtle run or a debug run.
  const TReportCase cases[] = {
      {"stopped",
       {true, pkRobot, true, false},
       threeBeds,
       TRunVerdict::Stopped,
       "Программа остановлена пользователем."},
      {"stopped debug",
       {true, pkDrawer, false, true},
       empty,
       TRunVerdict::Stopped,
       "Программа остановлена пользователем."},
      {"turtle",
       {false, pkTurtle, true, false},
       threeBeds,
       TRunVerdict::Success,
       "Выполнение программы завершено успешно."},
      {"no Robot command",
       {false, pkRobot, false, true},
       threeBeds,
       TRunVerdict::Success,
       "Выполнение программы завершено успешно."},
      {"debug run",
       {false, pkRobot, true, true},
       threeBeds,
       TRunVerdict::DebugSuccess,
       "Отладочное выполнение программы завершено успешно."},
      {"one bed left", kRobotRun, twoBedsOnePlanted, TRunVerdict::Wrong,
       "Задача решена неверно. Обнаружены следующие ошибки:\n    - не обработано клеток: 1 шт."},
      {"three beds left", kRobotRun, threeBeds, TRunVerdict::Wrong,
       "Задача решена неверно. Обнаружены следующие ошибки:\n    - не обработано клеток: 3 шт."},
      {"not on base", kRobotRun, baseElsewhere, TRunVerdict::Wrong,
       "Задача решена неверно. Обнаружены следующие ошибки:\n    - Робот не пришел на базу"},
      {"both errors", kRobotRun, bedAndBase, TRunVerdict::Wrong,
       "Задача решена неверно. Обнаружены следующие ошибки:\n    - не обработано клеток: 1 шт."
       "\n    - Робот не пришел на базу"},
      {"nothing to do", kRobotRun, empty, TRunVerdict::Solved,
       "Задача решена верно. Робот выполнил задание."},
      {"on base", kRobotRun, onBase, TRunVerdict::Solved,
       "Задача решена верно. Робот выполнил задание и вернулся на базу."},
  };
  for (const TReportCase& c : cases) {
    // A new field for each case keeps the Robot and base of the last maze out of this one.
    TRobotField field;
    LoadMaze(field, c.Maze);
    const TRunReport report = BuildRunReport(c.End, field.Maze);
    std::string expected = c.Text;
    // The step of 2 passes over the inserted CR LF; a smaller one would find the same line feed
    // again and never end.
    for (size_t at = 0; (at = expected.find('\n', at)) != std::string::npos; at += 2)
      expected.replace(at, 1, "\r\n");
    EXPECT_EQ(report.Verdict, c.Verdict) << c.Name;
    EXPECT_EQ(cp1251::ToUtf8(report.Text), expected) << c.Name;
    // Of all verdicts only Wrong is an error; a run stopped by the user is not.
    EXPECT_EQ(report.IsError(), c.Verdict == TRunVerdict::Wrong) << c.Name;
  }
}

TEST(RunReport, PlantedBedsAndReturnMakeTheTaskSolved) {
  TRobotField field;
  LoadMaze(field, FreeMaze(10, 10, {{{0, 0}, '0'}, {{9, 9}, 'b'}, {{2, 2}, 'x'}}));
  // Only the working text changes; the loaded text still has its 'x', so the report must judge the
  // working one.
  field.Maze.MazeWorking[2][2] = 'p';
  // No bed is left, but the Robot is still at (0, 0) and the base at (9, 9), which alone makes the
  // result wrong.
  EXPECT_EQ(BuildRunReport(kRobotRun, field.Maze).Verdict, TRunVerdict::Wrong);
  field.MoveRobot(9, 9);
  EXPECT_EQ(BuildRunReport(kRobotRun, field.Maze).Verdict, TRunVerdict::Solved);
}

}  // namespace
