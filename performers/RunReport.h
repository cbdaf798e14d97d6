// The end-of-run report: the message a run that ended without a run-time error
// shows, and for a Robot task the verdict with its list of errors.
#pragma once

#include <string>

#include "performers/Maze.h"
#include "translator/Vocabulary.h"

// How the run ended, as the window's run-control flags tell it.
struct TRunEnd {
  bool StopRequested = false;           // the user stopped the run
  TPerformerKind Performer = pkTurtle;  // the performer of the run
  bool PerformerUsed = false;           // the program calls a performer command
  bool DebugRun = false;                // the run was started by Step, Trace or Run to cursor
};

enum class TRunVerdict {
  Stopped,       // stopped by the user
  Success,       // ended normally, no task judged
  DebugSuccess,  // a debugging run ended normally, no task judged
  Solved,        // the Robot's task is solved
  Wrong,         // the Robot's task is judged wrong
};

struct TRunReport {
  TRunVerdict Verdict = TRunVerdict::Success;
  std::string Text;  // Windows-1251; the listed errors follow CR LF

  // True when the message box shows it with the error icon (otherwise the
  // information icon).
  bool IsError() const { return Verdict == TRunVerdict::Wrong; }
};

// Builds the report; a Robot task is judged from the working maze: every garden
// bed planted and, when there is a base, the Robot standing on it.
TRunReport BuildRunReport(const TRunEnd& end, const TMazeState& maze);
