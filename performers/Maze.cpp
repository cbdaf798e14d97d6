#include "performers/Maze.h"

#include <algorithm>

namespace {

constexpr size_t kMinCells = 10;

// The cells a dimension of n cells has once padded to at least kMinCells:
// as many added on each side, so an odd shortfall adds one more than needed.
size_t PaddedDimension(size_t n) {
  return n < kMinCells ? n + 2 * ((kMinCells - n + 1) / 2) : n;
}

// The length of the longest line.
size_t LongestLine(const TMazeLines& lines) {
  size_t width = 0;
  for (const std::string& line : lines) width = std::max(width, line.size());
  return width;
}

// True when c lies in first .. last.
bool InRange(char c, char first, char last) {
  return c >= first && c <= last;
}

}  // namespace

TCellCode DecodeCell(char code) {
  if (InRange(code, '0', '7')) return {cell::Free, code - '0'};
  if (InRange(code, 'B', 'H')) return {cell::Base, code - 'B'};
  if (InRange(code, 'P', 'V')) return {cell::Painted, code - 'P'};
  if (InRange(code, 'X', '^')) return {cell::Target, code - 'X'};
  return {code, -1};
}

char EncodeRobotCell(char c, int dir) {
  const char d = static_cast<char>(dir);
  switch (c) {
    case 'B':
    case cell::Base:
      return static_cast<char>('B' + d);
    case 'P':
    case cell::Painted:
      return static_cast<char>('P' + d);
    case 'X':
    case cell::Target:
      return static_cast<char>('X' + d);
    default:
      break;
  }
  // A letter code that already holds the Robot keeps its direction.
  if (InRange(c, 'C', 'I') || InRange(c, 'Q', 'W') || InRange(c, 'Y', '_')) return c;
  return static_cast<char>('0' + d);
}

char TMazeState::CellAt(int x, int y) const {
  if (x < 0 || y < 0 || y >= static_cast<int>(MazeWorking.size())) return cell::Free;
  const std::string& line = MazeWorking[y];
  if (x >= static_cast<int>(line.size())) return cell::Free;
  return line[x];
}

long long NormalisedCells(const TMazeLines& lines) {
  return static_cast<long long>(PaddedDimension(lines.size()) *
                                PaddedDimension(LongestLine(lines)));
}

int NormaliseMaze(TMazeLines& lines) {
  const size_t rowPad = (PaddedDimension(lines.size()) - lines.size()) / 2;
  lines.insert(lines.begin(), rowPad, std::string());
  lines.insert(lines.end(), rowPad, std::string());
  const size_t longest = LongestLine(lines);
  const size_t width = PaddedDimension(longest);
  const size_t columnPad = (width - longest) / 2;
  if (columnPad > 0)
    for (std::string& line : lines) line.insert(0, columnPad, cell::Free);
  for (std::string& line : lines)
    if (line.size() < width) line.append(width - line.size(), cell::Free);
  return static_cast<int>(width);
}
