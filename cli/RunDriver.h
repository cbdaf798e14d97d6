// robot-run's run of one program file: translation, the run on an execution
// thread of its own with this thread serving the run's synchronous calls, and
// the outcome.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/ConsoleInput.h"
#include "cli/RunOutcome.h"
#include "performers/RobotField.h"
#include "translator/Vocabulary.h"

// What is the same for every program of one robot-run call.
struct TRunSettings {
  TPerformerKind Performer = pkTurtle;
  // The Robot's task as loaded; each program runs on a fresh copy of it.
  // nullptr: no maze was given.
  const TRobotField* Task = nullptr;
  TConsoleInput* Input = nullptr;  // the lines the console reads receive
  bool Delay = false;              // keep the Robot's animation pauses
  std::optional<double> Timeout;   // stop a run after that many seconds
  // Receives the console output as it appears (a user at a terminal);
  // nullptr: the transcript is only given in the outcome.
  std::ostream* Live = nullptr;
  // After each run, also after a run-time error, the field picture is
  // written to this PNG file (none when empty), the Robot's field at the
  // scale PngScale (0 to 5).
  std::string Png;
  int PngScale = 0;
};

// Installs the main thread's side of the runs' synchronous calls; call once,
// on the main thread, before the first RunProgram.
void InstallRunDispatcher();

// Translates and runs the file, and gives its outcome: the console
// transcript, and the run-time error or the end-of-run report (or the
// translation error, or the unreadable file).
TRunOutcome RunProgram(const std::string& path, const TRunSettings& settings);
