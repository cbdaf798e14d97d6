// How fast a run goes: named levels from the slowest, at which a learner can
// follow every command, through the performers' own pace to no pauses at all.
// Each level scales the Robot's animation pauses and gives the Drawer and the
// Turtle a pause after every command, so that a drawing can be watched while
// it is made. The performers' own pace (rsNormal) is what robot-run --delay
// keeps and what a run has unless the window chooses otherwise.
#pragma once

#include <span>

enum TRunSpeed : int {
  rsSlowest = 0,
  rsSlow = 1,
  rsNormal = 2,
  rsFast = 3,
  rsNoPauses = 4,
};

struct TRunSpeedLevel {
  TRunSpeed Speed;
  int RobotPercent;     // the Robot's animation pauses, in per cent of their own length
  int CommandPauseMs;   // the pause after each command of the Drawer or the Turtle
};

// The levels, slowest first.
std::span<const TRunSpeedLevel> RunSpeedLevels();
// The level of a speed; an unknown value counts as rsNormal.
const TRunSpeedLevel& RunSpeedLevel(int speed);
