// Times the program editor's highlighting on a program of 10,000 lines as the
// workbench configures it: the first full scan, and single keystrokes in the
// middle of the text (a letter, Enter, a comment marker that recolours every
// line below). Each keystroke is timed twice: the attribute work alone, and
// the key press with a repaint of the whole control. The peer is the same
// editor rescanning every line from the top to the view after each keystroke,
// as a highlighter without carried line states has to.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "editor/EditorConfig.h"
#include "editor/ztSyntMemo.h"
#include "platform/Cp1251.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kLines = 10000;
constexpr int kMiddle = kLines / 2;
constexpr int kKeystrokes = 200;

// A program of kLines lines: procedures with loops, output, strings, comments
// and Robot commands; without block comments when asked.
std::vector<std::string> Program(bool blockComments = true) {
  const std::vector<std::string> block = {
      "// шаг обхода номер %",
      "void шаг%(целые n)",
      "{",
      "  целые i = 0;",
      "  пока (i <= n & не впереди_стена)",
      "  {",
      "    вперед(1); посади;",
      "    вывод \"шаг \", i, \" из \", n;",
      "    если (sqrt(i) > 2.5) i = i + 2; иначе i = i + 1;",
      "    /* проверка",
      "       окончания */ если (грядка) прервать;",
      "    // конец шага",
      "  }",
      "}",
  };
  std::vector<std::string> lines;
  for (int n = 0; static_cast<int>(lines.size()) < kLines; ++n)
    for (std::string line : block) {
      if (!blockComments &&
          (line.find("/*") != std::string::npos || line.find("*/") != std::string::npos))
        continue;
      const size_t mark = line.find('%');
      if (mark != std::string::npos) line.replace(mark, 1, std::to_string(n));
      lines.push_back(cp1251::FromUtf8(line));
    }
  lines.resize(kLines);
  return lines;
}

double Ms(TClock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct TTimes {
  double Median = 0;
  double Max = 0;
};

TTimes Summary(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.back()};
}

class TBench {
 public:
  TBench() {
    ConfigureProgramEditor(FEditor);
    FEditor.resize(700, 600);
    FEditor.show();
    FEditor.SetLines(Program());
  }

  // Brings the attributes of the view up to date, as a paint does.
  void RefreshView() { FEditor.EnsureLineAttrs(FEditor.TopLine() + FEditor.VisibleLines()); }

  // The first paint of a freshly loaded text scrolled to its end: every line
  // is scanned.
  double FullScan() {
    FEditor.SetLines(Program());
    const auto start = TClock::now();
    FEditor.EnsureLineAttrs(kLines - 1);
    return Ms(TClock::now() - start);
  }

  // Places the caret in the middle of the text with every line up to date.
  void Prepare() {
    FEditor.SetLines(Program());
    FEditor.EnsureLineAttrs(kLines - 1);
    FEditor.MoveCaretTo(4, kMiddle);
  }

  // A keystroke and the attribute work it causes; with naive, every line from
  // the top to the view is scanned again afterwards.
  TTimes Keystrokes(const std::function<void(TztSyntaxMemo&)>& key, bool naive) {
    Prepare();
    std::vector<double> times;
    for (int i = 0; i < kKeystrokes; ++i) {
      const auto start = TClock::now();
      key(FEditor);
      if (naive) FEditor.Lines().InvalidateAttrs(0, -1);
      RefreshView();
      times.push_back(Ms(TClock::now() - start));
    }
    return Summary(times);
  }

  // Real key presses, each followed by a repaint of the whole control.
  TTimes PaintedKeystrokes(Qt::Key key, const QString& text) {
    Prepare();
    std::vector<double> times;
    for (int i = 0; i < kKeystrokes; ++i) {
      const auto start = TClock::now();
      QTest::sendKeyEvent(QTest::Click, &FEditor, key, text, Qt::NoModifier);
      FEditor.grab();
      times.push_back(Ms(TClock::now() - start));
    }
    return Summary(times);
  }

  // Typing "/*" at the top of a text without block comments and then showing
  // the last line: every line below changes colour, so every line is scanned
  // again.
  double CommentAtTheTop() {
    FEditor.SetLines(Program(false));
    FEditor.EnsureLineAttrs(kLines - 1);
    FEditor.MoveCaretTo(0, 0);
    const auto start = TClock::now();
    FEditor.InsertChar('/');
    FEditor.InsertChar('*');
    FEditor.EnsureLineAttrs(kLines - 1);
    return Ms(TClock::now() - start);
  }

 private:
  TztSyntaxMemo FEditor;
};

void Report(const char* what, TTimes ours, TTimes naive) {
  std::printf("%-34s %7.3f ms median, %7.3f ms max | rescan from top %7.3f ms median: %6.0fx\n",
              what, ours.Median, ours.Max, naive.Median, naive.Median / ours.Median);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TBench bench;
  std::printf("highlighting a program of %d lines, %d keystrokes each\n", kLines, kKeystrokes);
  std::printf("%-34s %7.3f ms\n", "first scan of every line", bench.FullScan());
  std::printf("%-34s %7.3f ms\n", "\"/*\" at the top, then every line", bench.CommentAtTheTop());
  const auto letter = [](TztSyntaxMemo& e) { e.InsertChar('x'); };
  const auto enter = [](TztSyntaxMemo& e) { e.NewLine(); };
  // Opens a string on one keystroke and closes it again on the next: all
  // lines below change colour each time.
  const auto quote = [](TztSyntaxMemo& e) {
    if (e.CaretCol() > 0 && e.Lines()[e.CaretLine()][e.CaretCol() - 1] == '"')
      e.Backspace();
    else
      e.InsertChar('"');
  };
  Report("letter in line 5000", bench.Keystrokes(letter, false), bench.Keystrokes(letter, true));
  Report("Enter in line 5000", bench.Keystrokes(enter, false), bench.Keystrokes(enter, true));
  Report("quote typed and deleted, line 5000", bench.Keystrokes(quote, false),
         bench.Keystrokes(quote, true));
  const TTimes painted = bench.PaintedKeystrokes(Qt::Key_X, "x");
  std::printf("%-34s %7.3f ms median, %7.3f ms max\n", "letter key with a full repaint",
              painted.Median, painted.Max);
  const TTimes paintedEnter = bench.PaintedKeystrokes(Qt::Key_Return, "\r");
  std::printf("%-34s %7.3f ms median, %7.3f ms max\n", "Enter key with a full repaint",
              paintedEnter.Median, paintedEnter.Max);
  std::printf(
      "(\"/*\" at the top recolours the text only as far as it is shown; scrolling\n"
      " to the end scans each line once)\n");
  return 0;
}
