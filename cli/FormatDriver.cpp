/*
 * Reads a program file, lets OrderProgram lay out its lines and writes them as UTF-8; an
 * unreadable file leaves out untouched.
 */
#include "cli/FormatDriver.h"

#include "cli/ProgramFile.h"
#include "format/Order.h"
#include "platform/Cp1251.h"

TExitStatus FormatFile(const std::string& path, std::ostream& out, std::ostream& err) {
  std::vector<std::string> lines;
  try {
    lines = ReadProgramLines(path);
  } catch (const EUnreadableFile& e) {
    err << "robot-run: " << e.what() << "\n";
    return esUsage;
  }
  for (const std::string& line : OrderProgram(lines)) out << cp1251::ToUtf8(line) << '\n';
  return esOk;
}
