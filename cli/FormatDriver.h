// robot-run --format: a program file laid out by the formatter.
#pragma once

#include <ostream>
#include <string>

#include "cli/ExitStatus.h"

// Writes the file's text as the formatter lays it out to out: UTF-8, one line
// break after each line. Any text is laid out, translatable or not (esOk); an
// unreadable file is reported on err as "robot-run: ..." (esUsage).
TExitStatus FormatFile(const std::string& path, std::ostream& out, std::ostream& err);
