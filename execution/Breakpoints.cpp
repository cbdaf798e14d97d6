/*
 * Turns breakpoint lines into the lines where a run can really stop. StatementLines collects the
 * marked lines from the code words, and BreakpointStops moves each breakpoint onto them; both
 * return sorted lists without duplicates.
 */
#include "execution/Breakpoints.h"

#include <algorithm>

#include "translator/PCode.h"

TBreakpoints::TBreakpoints(std::vector<int32_t> lines) : FLines(std::move(lines)) {
  // Sorting must come first, as unique drops only adjacent duplicates.
  std::sort(FLines.begin(), FLines.end());
  FLines.erase(std::unique(FLines.begin(), FLines.end()), FLines.end());
}

std::vector<int32_t> StatementLines(const TPseudoCode& code) {
  const std::span<const int32_t> words = code.Words();
  std::vector<int32_t> lines;
  size_t at = 0;
  while (at < words.size()) {
    const TOpcodeInfo* info = FindOpcode(words[at++]);
    if (!info) break;  // malformed code: the run reports it; no more lines here
    for (const TOperandKind operand : info->Operands) {
      if (at >= words.size()) break;
      if (operand == okLine) lines.push_back(words[at]);
      // A text operand runs up to a zero word; the increment below then steps over that zero.
      if (operand == okText) {
        while (at < words.size() && words[at] != 0) ++at;
      }
      ++at;
    }
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

std::vector<int32_t> BreakpointStops(const std::vector<int32_t>& breakpoints,
                                     const std::vector<int32_t>& statementLines) {
  std::vector<int32_t> stops;
  for (const int32_t line : breakpoints) {
    // The search needs sorted statement lines. With statements at 2, 5 and 9, breakpoints 3, 5 and
    // 10 give 5, 5 and nothing, so one stop at 5.
    const auto next = std::lower_bound(statementLines.begin(), statementLines.end(), line);
    if (next != statementLines.end()) stops.push_back(*next);
  }
  std::sort(stops.begin(), stops.end());
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
  return stops;
}
