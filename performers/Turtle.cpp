#include "performers/Turtle.h"

#include <cmath>
#include <numbers>

#include "performers/PerformerPictures.h"
#include "translator/ProcedureCodes.h"

namespace {

// The step of the picture table in degrees.
constexpr double kEntryStep = 360.0 / kTurtleEntries;

}  // namespace

void TTurtle::Execute(TProcedure& command) {
  DirtyRect = {};
  if (!ExecuteShared(command)) {
    const auto real = [&] { return command.Variables.Get(0).Real; };
    const double h = FHeading * std::numbers::pi / 180;
    switch (command.Code) {
      case gcPenUp:
        FPenDown = false;
        break;
      case gcPenDown:
        FPenDown = true;
        break;
      case tcForward: {
        const double d = real();
        MoveToPoint(FX + d * std::sin(h), FY + d * std::cos(h));
        break;
      }
      case tcBackward: {
        const double d = real();
        MoveToPoint(FX - d * std::sin(h), FY - d * std::cos(h));
        break;
      }
      case tcLeft:
        TurnTo(FHeading - real());
        break;
      case tcRight:
        TurnTo(FHeading + real());
        break;
      case tcCourse:
        TurnTo(real());
        break;
      default:
        break;
    }
  }
  DirtyRect = {};
}

void TTurtle::TurnTo(double v) {
  // Whole turns are taken off until the heading lies within 0 .. 360; fmod
  // does that in one step, also for angles too big to count down.
  if (v > 360) {
    v = std::fmod(v, 360.0);
    if (v == 0) v = 360;
  } else if (v < 0) {
    v = std::fmod(v, 360.0);
    v = v < 0 ? v + 360 : 0;
  }
  // A shown Turtle is taken off and shown again turned.
  ChangePicture([&] { FHeading = v; });
}

const TBitmap& TTurtle::GetImage(int& hotX, int& hotY) const {
  hotX = kTurtleHot;
  hotY = kTurtleHot;
  const double entry = Nearest(FHeading / kEntryStep);
  return TurtlePicture(static_cast<int>(entry) % kTurtleEntries);
}
