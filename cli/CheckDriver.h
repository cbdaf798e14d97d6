// robot-run's translation of one program file, shared by --check and the run.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ExitStatus.h"
#include "cli/RunOutcome.h"
#include "translator/PCode.h"

// Reads the file and translates it into code (fresh, for the run's performer);
// lines receives the program's lines as the translator read them. Gives no
// outcome when the translation succeeded; otherwise the outcome of a
// translation error (esTranslation, at the line and column of the token being
// read, also for a number that the translator cannot convert) or of an
// unreadable file (esUsage).
std::optional<TRunOutcome> TranslateFile(const std::string& path, TPseudoCode& code,
                                         std::vector<std::string>& lines);

// Translates the file for the performer and writes a failure to err as
// ErrorText does.
TExitStatus CheckFile(const std::string& path, TPerformerKind performer, std::ostream& err);
