// Where robot-run takes the lines a program's console reads receive: a file
// (--input) or standard input.
//
// Lines are read as the reads need them, so that a program that prompts first
// works with a pipe that answers. Every line read is kept: each program of a
// run replays the same lines from the first, as when the same user typed the
// same answers again. A terminal is the exception: there each program reads
// what the user types for it.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// An input file that cannot be opened; the message names it (UTF-8).
class EInputFileError : public std::runtime_error {
 public:
  explicit EInputFileError(const std::string& message) : std::runtime_error(message) {}
};

enum class TInputResult {
  Line,     // a line was read
  End,      // the input has ended
  Stopped,  // the stop test became true while the read waited
};

class TConsoleInput {
 public:
  // Standard input.
  TConsoleInput();
  // The file at path; raises EInputFileError when it cannot be opened or is a
  // folder.
  explicit TConsoleInput(const std::string& path);
  ~TConsoleInput();

  TConsoleInput(const TConsoleInput&) = delete;
  TConsoleInput& operator=(const TConsoleInput&) = delete;

  // True when the input is a terminal: the user types there and the terminal
  // shows what was typed.
  bool FromTerminal() const { return FTerminal; }

  // The index that a program's first read asks for: 0, except on a terminal,
  // where earlier programs' lines are not replayed.
  size_t FirstLine() const { return FTerminal ? FLines.size() : 0; }

  // Gives line index (0-based, Windows-1251, without its line break), reading
  // from the input until it is there. While it waits it calls stopped now and
  // then and gives up when that returns true. A line of valid UTF-8 is
  // converted, anything else is taken as Windows-1251.
  TInputResult Line(size_t index, std::string& line, const std::function<bool()>& stopped);

 private:
  // Reads what the input has to give into FPending, waiting at most a short
  // while; false once the input has ended.
  bool ReadSome();
  // Moves the complete lines of FPending (all of it at the end) into FLines.
  void TakeLines();
  // Adds the line of bytes (without its LF) to FLines.
  void AddLine(std::string_view bytes);

  int FFd;
  bool FOwnFd;
  bool FTerminal;
  bool FEnded = false;
  std::string FPending;             // bytes read that end no line yet
  bool FOverlong = false;           // FPending is cut; the rest of its line is dropped
  std::vector<std::string> FLines;  // the lines read so far
};
