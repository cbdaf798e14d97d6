// The command line of robot-run.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "translator/Vocabulary.h"

// A command line that cannot be used; the message says why (UTF-8).
class EUsageError : public std::runtime_error {
 public:
  explicit EUsageError(const std::string& message) : std::runtime_error(message) {}
};

struct TRunOptions {
  bool Check = false;   // translate only
  bool Format = false;  // print the program as the formatter lays it out
  bool Help = false;
  bool Json = false;
  bool Delay = false;
  std::optional<TPerformerKind> Performer;
  std::string Maze;
  std::string Input;
  std::string Png;
  std::optional<int> Scale;
  std::optional<double> Timeout;
  std::vector<std::string> Files;

  // The chosen performer: as given, else the Robot with a maze, else the Turtle.
  TPerformerKind PerformerKind() const;
  // The run options given ("--png", ...), in a fixed order.
  std::vector<std::string> RunOptionsGiven() const;
};

// Parses the arguments (without the program name). Raises EUsageError for an
// unknown option, a missing or bad option value, or no file when one is needed.
TRunOptions ParseOptions(const std::vector<std::string>& args);

// The text of --help (UTF-8).
std::string UsageText();
