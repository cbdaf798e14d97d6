// How one program of a robot-run call ended, and the two ways robot-run tells
// it: lines on standard error, or one JSON object on standard output.
#pragma once

#include <optional>
#include <string>

#include "cli/ExitStatus.h"
#include "performers/RunReport.h"

enum class TOutcomeKind {
  Unreadable,   // the program file (or the maze) could not be read
  Translation,  // the translator stopped with an error
  Runtime,      // the run ended with a run-time error
  Report,       // the run ended; Message is the end-of-run report
};

struct TRunOutcome {
  std::string File;
  TExitStatus Status = esOk;
  TOutcomeKind Kind = TOutcomeKind::Report;
  std::string Output;                  // the console transcript, UTF-8
  std::string Message;                 // UTF-8, line breaks as "\n" (see MessageUtf8)
  int Line = 0;                        // 1-based line of an error, 0 when none
  int Column = 0;                      // 1-based column of a translation error, 0 when none
  std::optional<TRunVerdict> Verdict;  // the report's verdict (Report only)
  std::string PictureError;            // why --png wrote no picture, UTF-8; "" when it did
};

// A message of the system (Windows-1251) as an outcome holds it: UTF-8, each
// CR LF turned into a line break.
std::string MessageUtf8(const std::string& cp1251Message);

// The status of a run that ended with a report: 1 for a task judged wrong,
// 5 for a stopped run, otherwise 0.
TExitStatus ReportStatus(TRunVerdict verdict);

// What standard error says about the outcome: "FILE:LINE:COLUMN: message" for
// a translation error, "FILE:LINE: message" for a run-time error, the report
// text otherwise, "robot-run: message" for an unreadable file; the text ends
// with one line break.
std::string ErrorText(const TRunOutcome& outcome);

// The outcome as one JSON object on one line (no line break): file, status,
// output, and either the report's message and verdict or the error with its
// kind, message, line and column.
std::string JsonText(const TRunOutcome& outcome);
