#include "performers/Machine.h"

#include "platform/StrTable.h"
#include "translator/ProcedureCodes.h"

namespace {

enum : TStrId {
  idNoTask = 3001,
  idNoRobot = 3002,
  idOffField = 3003,
  idThroughWall = 3004,
  idOnFlowers = 3005,
  idPlantOnlyBeds = 3006,
};

const TStringTableSegment kMachineStrings{
    {idNoTask, "задача для Робота не загружена"},
    {idNoRobot, "позиция Робота не определена"},
    {idOffField, "не могу идти за пределы поля"},
    {idThroughWall, "не могу ходить сквозь стену"},
    {idOnFlowers, "не могу ходить по цветам"},
    {idPlantOnlyBeds, "можно сажать цветы только на грядке"},
};

// The side sensors in groups of four: what they look for.
enum TSensorKind { skWall = 0, skFlower = 1, skFree = 2 };

// Relative sides: the offset into the neighbour table from the Robot's facing.
enum TRelativeSide { rsLeft = 0, rsAhead = 1, rsRight = 2, rsBehind = 3 };

// The side of each sensor within its group: ahead, behind, left, right.
constexpr TRelativeSide kSensorSide[4] = {rsAhead, rsBehind, rsLeft, rsRight};

// The neighbour table: left on the screen, above, right, below.
constexpr int kNeighbourDx[4] = {-1, 0, 1, 0};
constexpr int kNeighbourDy[4] = {0, -1, 0, 1};

constexpr int kStepPause = 200;  // between the cells of a move
constexpr int kMovePause = 100;  // at the end of a move
constexpr int kTurnPause = 200;  // between the eighth steps of a turn

// The int argument of a command; the interpreter has converted it to int.
int32_t IntArgument(const TProcedure& command) {
  return command.Variables.Get(0).Int;
}

// Stores a sensor's answer as the record's logical result.
void SetLogicalResult(TProcedure& command, bool answer) {
  command.Result.Type = dkLogical;
  command.Result.Bits = 0;
  command.Result.Logical = answer ? 1 : 0;
}

// A flower bed, plain or with the Robot.
bool IsFlower(char c) {
  return c == cell::Painted || c == 'P';
}

}  // namespace

bool TMachine::InField(int x, int y) const {
  return FMaze.InsideField(x, y);
}

bool TMachine::Pause(int milliseconds) {
  return !FPauses || WaitPause(milliseconds);
}

void TMachine::Neighbour(int side, int& x, int& y) const {
  const int entry = (FMaze.RobotDir / 2 + side) % 4;
  x = FMaze.RobotX + kNeighbourDx[entry];
  y = FMaze.RobotY + kNeighbourDy[entry];
}

void TMachine::Execute(TProcedure& command) {
  const int32_t code = command.Code;
  // A sensor is answered in the same call to the main thread as the check.
  const bool sensor = code >= rcFirstSideSensor && code <= rcOnBase;
  bool answer = false;
  TStrId refused = 0;
  Synchronize([&] {
    if (FMaze.MazeWorking.empty()) {
      refused = idNoTask;
    } else if (FMaze.RobotX < 0 || FMaze.RobotY < 0) {
      refused = idNoRobot;
    } else {
      // A maze saved during the run holds the Robot's code in its cell.
      FField.StripRobotCode(FMaze.RobotX, FMaze.RobotY);
      if (sensor) answer = Sense(code);
    }
  });
  if (refused) RaiseRobotError(LoadResString(refused));

  DirtyRect = {};
  switch (code) {
    case rcForward:
    case rcBackward: {
      const long long n = IntArgument(command);
      const bool forward = (code == rcForward) == (n >= 0);
      Move(n >= 0 ? n : -n, forward);
      break;
    }
    case rcTurnLeft:
      Turn(-1, 2);
      break;
    case rcTurnRight:
      Turn(+1, 2);
      break;
    case rcTurnAbout:
      Turn(-1, 4);
      break;
    case rcPlant:
      Plant();
      break;
    default:
      if (sensor) SetLogicalResult(command, answer);
      break;
  }
  DirtyRect = {};
}

void TMachine::Move(long long steps, bool forward) {
  TStrId failure = 0;
  for (long long i = 0; i < steps && !failure; ++i) {
    Synchronize([&] {
      int x, y;
      Neighbour(forward ? rsAhead : rsBehind, x, y);
      const char target = FMaze.CellAt(x, y);
      if (!InField(x, y)) {
        failure = idOffField;
      } else if (target == cell::Wall) {
        failure = idThroughWall;
      } else if (IsFlower(target)) {
        failure = idOnFlowers;
      } else {
        FField.MoveRobot(x, y);
      }
    });
    if (!failure && i + 1 < steps) {
      RequestRepaint();
      // A stop during the pause leaves the Robot on the cell it reached.
      if (!Pause(kStepPause)) break;
    }
  }
  RequestRepaint();
  Pause(kMovePause);
  if (failure) RaiseRobotError(LoadResString(failure));
}

void TMachine::Turn(int s, int m) {
  Synchronize([&] {
    FField.X = FMaze.RobotX;
    FField.Y = FMaze.RobotY;
  });
  bool stopped = false;
  for (int i = 0; i < m; ++i) {
    Synchronize([&] {
      FMaze.RobotDir = (FMaze.RobotDir + s + 8) % 8;
      FField.DrawCell(FField.X, FField.Y);
    });
    RequestRepaint();
    // A stop during the pause still completes the turn, without pauses, so
    // that the Robot never stays looking diagonally.
    if (i + 1 < m && !stopped) stopped = !Pause(kTurnPause);
  }
}

void TMachine::Plant() {
  bool planted = false;
  Synchronize([&] {
    if (FMaze.CellAt(FMaze.RobotX, FMaze.RobotY) != cell::Target) return;
    FMaze.MazeWorking[FMaze.RobotY][FMaze.RobotX] = cell::Painted;
    FField.DrawCell(FMaze.RobotX, FMaze.RobotY);
    planted = true;
  });
  if (!planted) RaiseRobotError(LoadResString(idPlantOnlyBeds));
  RequestRepaint();
}

bool TMachine::Sense(int code) const {
  switch (code) {
    case rcOnTarget:
      return FMaze.CellAt(FMaze.RobotX, FMaze.RobotY) == cell::Target;
    case rcOnPainted:
      return FMaze.CellAt(FMaze.RobotX, FMaze.RobotY) == cell::Painted;
    case rcOnBase:
      return FMaze.CellAt(FMaze.RobotX, FMaze.RobotY) == cell::Base;
    default:
      break;
  }
  const int group = code - rcFirstSideSensor;
  int x, y;
  Neighbour(kSensorSide[group % 4], x, y);
  const bool inside = InField(x, y);
  const char c = FMaze.CellAt(x, y);
  switch (group / 4) {
    case skWall:
      return !inside || c == cell::Wall;
    case skFlower:
      return !inside || IsFlower(c);
    default:
      return inside && c != cell::Wall && !IsFlower(c);
  }
}
