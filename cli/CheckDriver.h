// robot-run's work on one program file: translating it and reporting the
// outcome. Running is added beside CheckFile.
#pragma once

#include <ostream>
#include <string>

#include "cli/ExitStatus.h"
#include "translator/Vocabulary.h"

// A message line for standard error: each CR LF of the text becomes a line
// break, the text is converted to UTF-8 and ends with one line break.
std::string MessageLine(const std::string& prefix, const std::string& cp1251Message);

// Translates the file for the performer. A translation error is written to
// err as "FILE:LINE:COLUMN: message" (esTranslation); so is a number that the
// translator cannot convert, at the position of the token being read. An
// unreadable file is reported as "robot-run: ..." (esUsage).
TExitStatus CheckFile(const std::string& path, TPerformerKind performer, std::ostream& err);
