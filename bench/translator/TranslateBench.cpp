// Translation speed: a generated program of 10,000 lines (procedures with loops,
// conditions, calls in expressions, arrays, strings and output) is translated
// several times; the best and the median time are printed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Cp1251.h"
#include "translator/Compile.h"

namespace {

// MakeProgram pads up to exactly this count, and the lines-per-second figure divides by it, so
// both follow when it changes.
constexpr int kLines = 10000;
constexpr int kRounds = 15;

// Appends one procedure of twenty lines; n makes its names unique.
void AddProcedure(std::vector<std::string>& lines, int n) {
  const std::string f = "f" + std::to_string(n);
  // Must stay at twenty entries: MakeProgram's loop reserves room for 20 lines before each call,
  // and a longer body could push the program past kLines.
  const std::vector<std::string> body = {
      "целые " + f + "(целые k, дробные r) {",
      "  целые i, j = k * 2, a[10];",
      "  символы s[40];",
      "  s = \"value \" + 'x';",
      "  for (i = 0; i < 10; i = i + 1) {",
      "    a[i] = (i + k) % 7 - j / 3 ^ 2;",
      "    если (a[i] > 3 и не (i == 5) или r < -1.5) продолжить;",
      "    иначе j = j + trunc(sqrt(abs(r)) * 10);",
      "  }",
      "  пока (j > 0) { j = j - 1; если (j == 3) прервать; }",
      "  повтори (3) вывод j : 4, r : 8 : 2, s;",
      "  выводстр \"done\", длина(s), фрагмент(s, 1, 3);",
      "  // a comment line",
      "  /* a block",
      "     comment */",
      "  j = j + g(i, a[2]) * g(j, k);",
      "  cout << j << \" \" << i;",
      "  coutln;",
      "  возврат j + a[9];",
      "}",
  };
  lines.insert(lines.end(), body.begin(), body.end());
}

std::vector<std::string> MakeProgram() {
  // The main block calls f0 and f1, and each generated body calls g, so these names have to match
  // what AddProcedure emits.
  std::vector<std::string> lines = {"целые total;", "главная {",
                                    "  total = f0(1, 2.5) + f1(2, 0.5);", "}",
                                    "целые g(целые x, целые y) { возврат x * y; }"};
  // Starting from 5 lines, n runs from 0 to 498: 499 procedures bring the total to 9985, and 15
  // padding comments fill the rest.
  for (int n = 0; static_cast<int>(lines.size()) + 20 <= kLines; ++n) AddProcedure(lines, n);
  while (static_cast<int>(lines.size()) < kLines) lines.push_back("// padding");
  // Converted once here, so the timed section doesn't include the change of encoding.
  for (std::string& line : lines) line = cp1251::FromUtf8(line);
  return lines;
}

}  // namespace

int main() {
  const std::vector<std::string> lines = MakeProgram();
  std::vector<double> times;
  int32_t words = 0;
  for (int round = 0; round < kRounds; ++round) {
    // A new code object and compiler each round keep one translation's output out of the next;
    // both are built before the clock starts.
    TPseudoCode code(pkTurtle);
    TCompiler compiler;
    const auto start = std::chrono::steady_clock::now();
    compiler.Compile(lines, code);
    const auto stop = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    words = code.End();
  }
  // Sorting puts the best time first and, with 15 rounds, the median at index 7.
  std::sort(times.begin(), times.end());
  std::printf("translate %d lines (%d code words): best %.2f ms, median %.2f ms, %.0f lines/s\n",
              kLines, words, times.front(), times[times.size() / 2],
              kLines / (times[times.size() / 2] / 1000.0));
  return 0;
}
