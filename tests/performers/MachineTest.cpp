#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "performers/Machine.h"
#include "performers/RunReport.h"
#include "platform/Cp1251.h"
#include "platform/Thread.h"
#include "tests/performers/FieldFixtures.h"
#include "translator/Values.h"
#include "translator/Vocabulary.h"

namespace {

// Command and sensor codes.
constexpr int32_t kForward = 4001, kBackward = 4002, kLeft = 4003, kRight = 4004, kAbout = 4005,
                  kPlant = 4006;
constexpr int32_t kWallAhead = 4008, kFlowerAhead = 4012, kFreeAhead = 4016, kOnTarget = 4020,
                  kOnPainted = 4021, kOnBase = 4022;

// The system procedure records of a Robot program, as the translator builds them.
class TRobotProcedures {
 public:
  TRobotProcedures() { BuildSystemProcedures(pkRobot, FList); }

  // The record of a code; its argument set to arg when it takes one.
  TProcedure& Command(int32_t code, int32_t arg = 0) {
    for (int32_t i = 0; i < FList.Count(); ++i) {
      TProcedure& p = FList.Get(i);
      if (p.Code != code) continue;
      if (p.ArgCount > 0) p.Variables.Get(0).Int = arg;
      return p;
    }
    // A code that no Robot program calls.
    FOthers.push_back(TProcedure::CreateSystem("", {}, dkVoid, code));
    return *FOthers.back();
  }

 private:
  TProcList FList;
  std::vector<std::unique_ptr<TProcedure>> FOthers;
};

// Records repaints and pauses in one log, in the order they happen.
class TLog : public TFieldView {
 public:
  void PaintPartial(const TDirtyRect&) override { Entries += "R "; }
  std::string Entries;
};

// A Robot whose pauses are written to the log instead of slept.
class TLoggedMachine : public TMachine {
 public:
  TLoggedMachine(TRobotField& field, TLog& log) : TMachine(field), FLog(log) { SetView(&log); }

 protected:
  bool Pause(int milliseconds) override {
    FLog.Entries += "P" + std::to_string(milliseconds) + " ";
    return !StopAtPause;
  }

 public:
  bool StopAtPause = false;  // every pause is ended by a stop

 private:

 private:
  TLog& FLog;
};

class MachineTest : public ::testing::Test {
 protected:
  MachineTest() { Field.SetPainter(&Picture); }

  // Loads a maze and gives the run a fresh Robot.
  void Load(TMazeLines lines) {
    LoadMaze(Field, std::move(lines));
    Log.Entries.clear();
    Picture.Painted.clear();
    Picture.PaintedRobotDirs.clear();
  }
  // Carries out a command; true when it raised no error.
  bool Run(int32_t code, int32_t arg = 0) {
    try {
      Robot.Execute(Procedures.Command(code, arg));
      return true;
    } catch (const ERobotException& e) {
      Error = cp1251::ToUtf8(e.what());
      return false;
    }
  }
  // The answer of a sensor.
  bool Ask(int32_t code) {
    TProcedure& p = Procedures.Command(code);
    p.Result.Logical = 2;
    Robot.Execute(p);
    EXPECT_EQ(p.Result.Type, dkLogical);
    return p.Result.Logical == 1;
  }
  void ExpectRobot(int x, int y, int dir) {
    EXPECT_EQ(Field.Maze.RobotX, x);
    EXPECT_EQ(Field.Maze.RobotY, y);
    EXPECT_EQ(Field.Maze.RobotDir, dir);
  }

  TRobotField Field;
  TPictureGrid Picture;
  TLog Log;
  TLoggedMachine Robot{Field, Log};
  TRobotProcedures Procedures;
  std::string Error;
};

// A 10 x 10 task: the Robot at (4, 2) looking right, a flower bed two cells
// ahead of it, a wall two cells below it, garden beds at (4, 1) and (0, 9).
const TMazeLines kTask = {
    "..........",  //
    "....x.....",  //
    "....2.p...",  //
    "..........",  //
    "....w.....",  //
    "..........",  //
    "..........",  //
    "..........",  //
    "..........",  //
    "x.........",  //
};

struct TStep {
  int32_t Code;
  int32_t Arg;
};

struct TMoveCase {
  const char* Name;
  std::vector<TStep> Steps;  // the last one may fail
  int X, Y, Dir;             // the Robot afterwards
  const char* Error;         // "" when every step succeeds
};

TEST_F(MachineTest, MovesAndTurnsEndWhereExpected) {
  const TMoveCase cases[] = {
      {"one forward", {{kForward, 1}}, 5, 2, dirRight, ""},
      {"zero", {{kForward, 0}}, 4, 2, dirRight, ""},
      {"back two", {{kBackward, 2}}, 2, 2, dirRight, ""},
      {"forward -2 goes back", {{kForward, -2}}, 2, 2, dirRight, ""},
      {"back -1 goes forward", {{kBackward, -1}}, 5, 2, dirRight, ""},
      {"into flowers", {{kForward, 3}}, 5, 2, dirRight, "не могу ходить по цветам"},
      {"into a wall", {{kRight, 0}, {kForward, 3}}, 4, 3, dirDown, "не могу ходить сквозь стену"},
      {"off the field", {{kLeft, 0}, {kForward, 5}}, 4, 0, dirUp, "не могу идти за пределы поля"},
      {"backward off", {{kBackward, 5}}, 0, 2, dirRight, "не могу идти за пределы поля"},
      {"left", {{kLeft, 0}}, 4, 2, dirUp, ""},
      {"right", {{kRight, 0}}, 4, 2, dirDown, ""},
      {"about", {{kAbout, 0}}, 4, 2, dirLeft, ""},
      {"four lefts", {{kLeft, 0}, {kLeft, 0}, {kLeft, 0}, {kLeft, 0}}, 4, 2, dirRight, ""},
      {"about twice", {{kAbout, 0}, {kAbout, 0}}, 4, 2, dirRight, ""},
      {"walk around",
       {{kLeft, 0}, {kForward, 2}, {kRight, 0}, {kForward, 5}, {kRight, 0}, {kForward, 9}},
       9,
       9,
       dirDown,
       ""},
      {"onto the garden bed", {{kLeft, 0}, {kForward, 1}}, 4, 1, dirUp, ""},
  };
  for (const TMoveCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Load(kTask);
    Error.clear();
    bool ok = true;
    for (const TStep& step : c.Steps) ok = Run(step.Code, step.Arg);
    EXPECT_EQ(ok, *c.Error == 0) << c.Name;
    if (*c.Error) {
      EXPECT_EQ(Error, std::string("Ошибка исполнителя: ") + c.Error);
    }
    ExpectRobot(c.X, c.Y, c.Dir);
    // The picture shows the Robot in its cell only.
    const std::vector<std::pair<int, int>> robots{{c.X, c.Y}};
    EXPECT_EQ(Picture.RobotCells(), robots) << c.Name;
  }
}

TEST_F(MachineTest, MovePausesBetweenCellsAndAfterTheLast) {
  Load(kTask);
  ASSERT_TRUE(Run(kBackward, 3));
  EXPECT_EQ(Log.Entries, "R P200 R P200 R P100 ");
  Log.Entries.clear();
  Picture.Painted.clear();
  ASSERT_TRUE(Run(kForward, 0));
  EXPECT_EQ(Log.Entries, "R P100 ");
  EXPECT_TRUE(Picture.Painted.empty());
}

TEST_F(MachineTest, FailedMoveStillRepaintsAndPauses) {
  Load(kTask);
  ASSERT_FALSE(Run(kForward, 3));
  EXPECT_EQ(Log.Entries, "R P200 R P100 ");
  // The cell left and the cell reached were drawn, in that order.
  const std::vector<std::pair<int, int>> drawn{{4, 2}, {5, 2}};
  EXPECT_EQ(Picture.Painted, drawn);
}

// A stop that ends a pause leaves the Robot on the cell it reached, and
// completes a turn without further pauses.
TEST_F(MachineTest, StopDuringAPauseEndsAMoveButCompletesATurn) {
  Load(kTask);
  Robot.StopAtPause = true;
  ASSERT_TRUE(Run(kBackward, 3));
  ExpectRobot(3, 2, dirRight);
  EXPECT_EQ(Log.Entries, "R P200 R P100 ");
  Log.Entries.clear();
  ASSERT_TRUE(Run(kAbout, 0));
  ExpectRobot(3, 2, dirLeft);
  EXPECT_EQ(Log.Entries, "R P200 R R R ");
}

TEST_F(MachineTest, TurnsShowTheDiagonalHalfWay) {
  Load(kTask);
  std::vector<int> shown;
  const auto record = [&] {
    shown = Picture.PaintedRobotDirs;
    Picture.PaintedRobotDirs.clear();
  };
  ASSERT_TRUE(Run(kRight, 0));
  record();
  EXPECT_EQ(shown, (std::vector<int>{dirDownRight, dirDown}));
  EXPECT_EQ(Log.Entries, "R P200 R ");
  Log.Entries.clear();
  ASSERT_TRUE(Run(kAbout, 0));
  record();
  EXPECT_EQ(shown, (std::vector<int>{dirDownRight, dirRight, dirUpRight, dirUp}));
  EXPECT_EQ(Log.Entries, "R P200 R P200 R P200 R ");
  Log.Entries.clear();
  ASSERT_TRUE(Run(kLeft, 0));
  record();
  EXPECT_EQ(shown, (std::vector<int>{dirUpLeft, dirLeft}));
}

TEST_F(MachineTest, PlantingOnlyOnGardenBeds) {
  Load(kTask);
  ASSERT_FALSE(Run(kPlant));
  EXPECT_EQ(Error, "Ошибка исполнителя: можно сажать цветы только на грядке");
  EXPECT_EQ(Log.Entries, "");
  ASSERT_TRUE(Run(kLeft));
  ASSERT_TRUE(Run(kForward, 1));
  Log.Entries.clear();
  ASSERT_TRUE(Run(kPlant));
  EXPECT_EQ(Field.Maze.MazeWorking[1][4], 'p');
  EXPECT_EQ(Picture.At(4, 1).Kind, 'p');
  EXPECT_EQ(Picture.At(4, 1).RobotDir, dirUp);
  EXPECT_EQ(Log.Entries, "R ");
  ASSERT_FALSE(Run(kPlant));
  EXPECT_EQ(Error, "Ошибка исполнителя: можно сажать цветы только на грядке");
  // A planted bed is a flower bed: the Robot cannot walk back onto it.
  ASSERT_TRUE(Run(kBackward, 1));
  ASSERT_FALSE(Run(kForward, 1));
  EXPECT_EQ(Error, "Ошибка исполнителя: не могу ходить по цветам");
}

TEST_F(MachineTest, NoTaskAndNoRobotAreRefusedWithoutChange) {
  ASSERT_FALSE(Run(kForward, 1));
  EXPECT_EQ(Error, "Ошибка исполнителя: задача для Робота не загружена");
  Load(FreeMaze(10, 10, {{{3, 3}, 'x'}}));
  for (const int32_t code : {kForward, kLeft, kPlant, kWallAhead, kOnBase, 4007}) {
    Error.clear();
    EXPECT_FALSE(Run(code, 1)) << code;
    EXPECT_EQ(Error, "Ошибка исполнителя: позиция Робота не определена") << code;
  }
  EXPECT_EQ(Field.Maze.MazeWorking[3][3], 'x');
  EXPECT_EQ(Log.Entries, "");
}

TEST_F(MachineTest, UnknownCodeDoesNothing) {
  Load(kTask);
  EXPECT_TRUE(Run(4007));
  EXPECT_TRUE(Run(2001));
  ExpectRobot(4, 2, dirRight);
  EXPECT_EQ(Log.Entries, "");
}

// The neighbours of (1, 1): a flower bed on the left, a wall above, a garden
// bed (free for the sensors) on the right and a free cell below.
const TMazeLines kSensorMaze = {
    ".w........",  //
    "p0x.......",  //
    "..........",  //
    "..........",  //
    "..........",  //
    "..........",  //
    "..........",  //
    "..........",  //
    "..........",  //
    "..........",  //
};

struct TSensorCase {
  int Dir;
  const char* Around;  // ahead, behind, left, right: "W" wall, "F" flower bed, "." free
};

TEST_F(MachineTest, SideSensorsLookRelativeToTheRobot) {
  const TSensorCase cases[] = {
      {dirUp, "W.F."},
      {dirRight, ".FW."},
      {dirDown, ".W.F"},
      {dirLeft, "F..W"},
  };
  for (const TSensorCase& c : cases) {
    SCOPED_TRACE(c.Around);
    Load(kSensorMaze);
    Field.Maze.RobotDir = c.Dir;
    for (int side = 0; side < 4; ++side) {
      const char around = c.Around[side];
      EXPECT_EQ(Ask(kWallAhead + side), around == 'W') << c.Dir << " side " << side;
      EXPECT_EQ(Ask(kFlowerAhead + side), around == 'F') << c.Dir << " side " << side;
      EXPECT_EQ(Ask(kFreeAhead + side), around == '.') << c.Dir << " side " << side;
    }
  }
  // Sensors neither draw nor wait.
  EXPECT_EQ(Log.Entries, "");
  EXPECT_TRUE(Picture.Painted.empty());
}

TEST_F(MachineTest, OutsideTheFieldIsWallAndFlowerBed) {
  Load(FreeMaze(10, 10, {{{0, 0}, '0'}}));
  EXPECT_TRUE(Ask(kWallAhead));
  EXPECT_TRUE(Ask(kFlowerAhead));
  EXPECT_FALSE(Ask(kFreeAhead));
  EXPECT_TRUE(Ask(kWallAhead + 2));   // left
  EXPECT_FALSE(Ask(kWallAhead + 3));  // right
  EXPECT_TRUE(Ask(kFreeAhead + 1));   // behind
}

TEST_F(MachineTest, OwnCellSensors) {
  const struct {
    char Code;
    bool Target, Painted, Base;
  } cases[] = {
      {'X', true, false, false},
      {'P', false, true, false},
      {'B', false, false, true},
      {'0', false, false, false},
  };
  for (const auto& c : cases) {
    Load(FreeMaze(10, 10, {{{5, 5}, c.Code}}));
    EXPECT_EQ(Ask(kOnTarget), c.Target) << c.Code;
    EXPECT_EQ(Ask(kOnPainted), c.Painted) << c.Code;
    EXPECT_EQ(Ask(kOnBase), c.Base) << c.Code;
  }
}

TEST_F(MachineTest, SavingDuringTheRunDoesNotDisturbTheRobot) {
  Load(FreeMaze(10, 10, {{{4, 4}, 'X'}}));
  Field.WriteRobot(Field.Maze.MazeWorking);  // "X" back in the working maze
  EXPECT_TRUE(Ask(kOnTarget));
  Field.WriteRobot(Field.Maze.MazeWorking);
  ASSERT_TRUE(Run(kRight));
  ExpectRobot(4, 4, dirRight);
  Field.WriteRobot(Field.Maze.MazeWorking);
  ASSERT_TRUE(Run(kForward, 1));
  ExpectRobot(5, 4, dirRight);
  EXPECT_EQ(Field.Maze.MazeWorking[4][4], 'x');
}

TEST_F(MachineTest, SolvedTaskAfterTheRun) {
  Load(FreeMaze(10, 10, {{{0, 0}, '4'}, {{0, 2}, 'x'}, {{3, 3}, 'b'}}));
  for (const TStep& step :
       std::vector<TStep>{{kForward, 2}, {kPlant, 0}, {kForward, 1}, {kLeft, 0}, {kForward, 3}})
    ASSERT_TRUE(Run(step.Code, step.Arg)) << step.Code << ": " << Error;
  const TRunReport report = BuildRunReport({false, pkRobot, true, false}, Field.Maze);
  EXPECT_EQ(report.Verdict, TRunVerdict::Solved);
}

// A performer that draws several steps under FNoRepaint and repaints once.
class TBatchPerformer : public TGenericRobot {
 public:
  bool InField(int, int) const override { return true; }
  void Execute(TProcedure&) override {
    FNoRepaint = true;
    RequestRepaint();
    RequestRepaint();
    FNoRepaint = false;
    RequestRepaint();
  }
};

TEST(GenericRobot, RepaintRequestsWhileNoRepaintAreIgnored) {
  TLog log;
  TBatchPerformer performer;
  performer.SetView(&log);
  TProcedure command;
  performer.Execute(command);
  EXPECT_EQ(log.Entries, "R ");
}

TEST(GenericRobot, RobotErrorCarriesThePrefix) {
  try {
    TGenericRobot::RaiseRobotError(cp1251::FromUtf8("не могу ходить сквозь стену"));
    FAIL();
  } catch (const ERobotException& e) {
    EXPECT_EQ(cp1251::ToUtf8(e.what()), "Ошибка исполнителя: не могу ходить сквозь стену");
  }
}

// Notes, for every drawing and repaint, whether it ran on the main thread.
class TThreadCheck : public TFieldPainter, public TFieldView {
 public:
  void BeginField(int, int, bool) override {}
  void PaintCell(int, int, char, int, int) override { Note(); }
  void PaintPartial(const TDirtyRect&) override { Note(); }
  void Note() {
    ++Calls;
    if (!TThread::IsMainThread()) ++OffMain;
  }
  std::atomic<int> Calls{0};
  std::atomic<int> OffMain{0};
};

// An execution thread that runs a few Robot commands.
class TRobotThread : public TThread {
 public:
  TRobotThread(TRobotField& field, TThreadCheck& check) : FRobot(field) {
    FRobot.SetPauses(false);
    FRobot.SetView(&check);
    FRobot.SetThread(this);
  }
  ~TRobotThread() override {
    Terminate();
    WaitFor();
  }
  std::string Error;

 protected:
  void Execute() override {
    TRobotProcedures procedures;
    try {
      FRobot.Execute(procedures.Command(kForward, 2));
      FRobot.Execute(procedures.Command(kLeft));
      FRobot.Execute(procedures.Command(kWallAhead));
      FRobot.Execute(procedures.Command(kForward, 20));
    } catch (const ERobotException& e) {
      Error = cp1251::ToUtf8(e.what());
    }
    Done.Set();
  }

 public:
  TEvent Done{TEventReset::Manual};

 private:
  TMachine FRobot;
};

TEST(MachineThread, DrawingAndRepaintsRunOnTheMainThread) {
  TRobotField field;
  TThreadCheck check;
  field.SetPainter(&check);
  LoadMaze(field, FreeMaze(10, 10, {{{1, 5}, '2'}}));
  TMainThreadQueue queue;
  TThread::SetMainThreadDispatcher(queue.Dispatcher());
  {
    TRobotThread thread(field, check);
    thread.Resume();
    ASSERT_TRUE(queue.RunUntil(thread.Done, std::chrono::seconds(60)));
    EXPECT_EQ(thread.Error, "Ошибка исполнителя: не могу идти за пределы поля");
  }
  TThread::SetMainThreadDispatcher({});
  EXPECT_GT(check.Calls, 0);
  EXPECT_EQ(check.OffMain, 0);
  EXPECT_EQ(field.Maze.RobotX, 3);
  EXPECT_EQ(field.Maze.RobotY, 0);
}

}  // namespace
