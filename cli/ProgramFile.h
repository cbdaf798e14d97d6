// Reading a program file for robot-run: the lines as the editor would hold them.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

// A file that cannot be read; the message names it (UTF-8).
class EUnreadableFile : public std::runtime_error {
 public:
  explicit EUnreadableFile(const std::string& message) : std::runtime_error(message) {}
};

// The lines of a text, split at CR LF, LF or CR; a final line break ends the
// last line rather than starting an empty one.
std::vector<std::string> SplitLines(const std::string& text);

// The largest program file read: far beyond any program the editor holds.
constexpr size_t kMaxProgramBytes = 16 * 1024 * 1024;

// The program's lines in Windows-1251: UTF-8 files are converted, anything else
// is taken as Windows-1251. Raises EUnreadableFile, also for a file larger
// than kMaxProgramBytes.
std::vector<std::string> ReadProgramLines(const std::string& path);
