// Breakpoints: the editor lines at which a run pauses as Run to cursor
// pauses at its line. The window publishes an immutable set through the run
// control whenever the learner sets or clears one; the execution thread
// compares the set it last saw by address and maps each line to the first
// line with a statement at or after it, so that a breakpoint on an empty line
// or a comment pauses at the next statement.
#pragma once

#include <cstdint>
#include <vector>

class TPseudoCode;

// One published set of breakpoint lines (0-based editor lines), sorted.
class TBreakpoints {
 public:
  explicit TBreakpoints(std::vector<int32_t> lines);
  const std::vector<int32_t>& Lines() const { return FLines; }

 private:
  std::vector<int32_t> FLines;
};

// The lines of a translated program that have a statement (a line marker),
// sorted, each once.
std::vector<int32_t> StatementLines(const TPseudoCode& code);

// The breakpoint lines of a set moved onto statement lines: each line to the
// first statement line at or after it; lines after the last statement go.
std::vector<int32_t> BreakpointStops(const std::vector<int32_t>& breakpoints,
                                     const std::vector<int32_t>& statementLines);
