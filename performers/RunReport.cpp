/*
 * Turns the state at the end of a run into a verdict and its message. The checks run from the most
 * general outcome to the most specific: a stop, a run without Robot commands and a debugging run
 * each return early, and what remains is judged from the maze. Errors are gathered as text, and an
 * empty list means the task is solved.
 */
#include "performers/RunReport.h"

#include <algorithm>

#include "platform/Format.h"
#include "platform/StrTable.h"

namespace {

enum : TStrId {
  idStopped = 3010,
  idSuccess = 3011,
  idDebugSuccess = 3012,
  idWrong = 3013,
  idUnplanted = 3014,
  idPieces = 3015,
  idNotOnBase = 3016,
  idSolved = 3017,
  idSolvedOnBase = 3018,
};

const TStringTableSegment kRunReportStrings{
    {idStopped, "Программа остановлена пользователем."},
    {idSuccess, "Выполнение программы завершено успешно."},
    {idDebugSuccess, "Отладочное выполнение программы завершено успешно."},
    {idWrong, "Задача решена неверно. Обнаружены следующие ошибки:"},
    {idUnplanted, "не обработано клеток"},
    {idPieces, "шт."},
    {idNotOnBase, "Робот не пришел на базу"},
    {idSolved, "Задача решена верно. Робот выполнил задание."},
    {idSolvedOnBase, "Задача решена верно. Робот выполнил задание и вернулся на базу."},
};

// Starts one line of the error list.
constexpr const char* kListItem = "\r\n    - ";

// The garden beds of the working maze that are not planted.
long long UnplantedBeds(const TMazeState& maze) {
  long long count = 0;
  // Compares with the plain kind, so a bed under the Robot counts only when its Robot code has
  // already been replaced in the working maze.
  for (const std::string& line : maze.MazeWorking)
    count += std::count(line.begin(), line.end(), cell::Target);
  return count;
}

}  // namespace

TRunReport BuildRunReport(const TRunEnd& end, const TMazeState& maze) {
  if (end.StopRequested) return {TRunVerdict::Stopped, LoadResString(idStopped)};
  if (end.Performer != pkRobot || !end.PerformerUsed)
    return {TRunVerdict::Success, LoadResString(idSuccess)};
  if (end.DebugRun) return {TRunVerdict::DebugSuccess, LoadResString(idDebugSuccess)};

  std::string errors;
  const long long unplanted = UnplantedBeds(maze);
  if (unplanted > 0)
    errors += kListItem +
              Format("%s: %d %s", LoadResString(idUnplanted), unplanted, LoadResString(idPieces));
  // A negative BaseX means there is no base to return to. A Robot without a cell, at -1, differs
  // from any base and is reported as well.
  if (maze.BaseX >= 0 && (maze.RobotX != maze.BaseX || maze.RobotY != maze.BaseY))
    errors += kListItem + LoadResString(idNotOnBase);
  if (!errors.empty()) return {TRunVerdict::Wrong, LoadResString(idWrong) + errors};
  if (maze.BaseX < 0) return {TRunVerdict::Solved, LoadResString(idSolved)};
  // Reached only with a base present and no errors, so the Robot is standing on it.
  return {TRunVerdict::Solved, LoadResString(idSolvedOnBase)};
}
