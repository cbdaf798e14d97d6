/*
 * Raises performer errors and passes repaints and pauses on to whatever view, thread and wait the
 * run has set, with a plain fallback where one is absent.
 */
#include "performers/GenRobot.h"

#include <chrono>
#include <thread>

#include "platform/Format.h"
#include "platform/StrTable.h"

namespace {

enum : TStrId {
  idPerformerError = 3000,
};

const TStringTableSegment kGenRobotStrings{
    {idPerformerError, "Ошибка исполнителя: %s"},
};

}  // namespace

void TGenericRobot::RaiseRobotError(std::string_view message) {
  throw ERobotException(Format(LoadResString(idPerformerError), message));
}

void TGenericRobot::RequestRepaint() {
  if (FNoRepaint || !FView) return;
  // The paint gets a copy of the area, independent of later changes to DirtyRect.
  const TDirtyRect dirty = DirtyRect;
  Synchronize([&] { FView->PaintPartial(dirty); });
}

void TGenericRobot::Synchronize(const std::function<void()>& fn) {
  if (FThread)
    TThread::Synchronize(fn);
  else
    fn();
}

bool TGenericRobot::WaitPause(int milliseconds) {
  if (FPauseWait) return FPauseWait(milliseconds);
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  return true;
}
