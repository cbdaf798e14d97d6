// Times the workbench as a learner meets it, in the real window on whatever
// platform Qt is given (run it on an X server, Xvfb included, to count the
// window system's part):
//  - from the start of the process to the first painted main window, with
//    the splash window shown while the window is built, and to the moment the
//    splash has closed (about 0.6 s after the window reported 80 %);
//  - a keystroke in a 10,000-line program, with the repaint it causes;
//  - 100,000 Turtle steps of 2 px with the pen down and the Turtle shown,
//    the field visible, with the number of field repaints along the way;
//  - how long Esc takes to end a run that draws without end;
//  - the resident memory of the idle window holding the 10,000-line program.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/ztSyntMemo.h"
#include "execution/RunControl.h"
#include "platform/Cp1251.h"
#include "workbench/FieldView.h"
#include "workbench/Main.h"
#include "workbench/MainThreadBridge.h"
#include "workbench/Startup.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kLines = 10000;
constexpr int kKeystrokes = 200;
constexpr int kStartRuns = 5;

double Ms(TClock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Nanoseconds of the monotonic clock, the same in every process.
long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// A program of kLines lines (Windows-1251): procedures with loops, output,
// strings, comments and Robot commands.
std::vector<std::string> LongProgram() {
  const std::vector<std::string> block = {
      "// шаг обхода",   "шаг(int n) {",          "  int i = 0;",
      "  while (i <= n) {", "    вперед(1);",       "    print \"шаг \", i, \" из \", n;",
      "    i = i + 1;",     "  }",                  "}",
      "",
  };
  std::vector<std::string> lines = {"main {", "  шаг(3);", "}"};
  while (static_cast<int>(lines.size()) < kLines)
    for (const std::string& line : block) lines.push_back(cp1251::FromUtf8(line));
  lines.resize(kLines);
  return lines;
}

// The Turtle's steps along a circle, shown, with the pen down.
std::vector<std::string> StepProgram(int steps) {
  std::vector<std::string> lines = {"main {", "  покажись;", "  опусти_перо;",
                                    "  повтори (" + std::to_string(steps) + ") {",
                                    "    вперед(2);", "    вправо(0.7);", "  }", "}"};
  for (std::string& line : lines) line = cp1251::FromUtf8(line);
  return lines;
}

// The child's side of the start-up measurement: the workbench as robot
// starts it, printing the clock at its first paint (or, with untilSplash,
// once the splash window has closed) and quitting.
int FirstPaintChild(int argc, char** argv, bool untilSplash) {
  const auto report = [] {
    std::printf("%lld\n", MonotonicNs());
    std::fflush(stdout);
    QApplication::quit();
  };
  TStartHooks hooks;
  if (untilSplash)
    hooks.OnSplashClosed = report;
  else
    hooks.OnFirstPaint = [report](TMainForm&) { report(); };
  return RunWorkbench(argc, argv, hooks);
}

// Starts this program as the workbench and gives the milliseconds from the
// start of the process to its first painted window, or to the end of its
// splash window.
double StartToFirstPaint(const char* self, bool untilSplash = false) {
  int out[2];
  if (pipe(out) != 0) return -1;
  const long long start = MonotonicNs();
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    execl(self, self, untilSplash ? "--splash-closed" : "--first-paint",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  char text[64] = {};
  const ssize_t got = read(out[0], text, sizeof text - 1);
  close(out[0]);
  waitpid(child, nullptr, 0);
  if (got <= 0) return -1;
  return (std::atoll(text) - start) / 1e6;
}

// Points the folders the workbench writes to (its single-instance lock, its
// settings and first-start markers) at a new temporary folder, and sets the
// test mode, so that no running copy of robot and no user's files are
// touched; gives the folder.
std::filesystem::path UsePrivateFolders() {
  char folder[] = "/tmp/workbench-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) return {};
  for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
    const std::string path = std::string(folder) + "/" + name;
    mkdir(path.c_str(), 0700);
    setenv(name, path.c_str(), 1);
  }
  setenv("ROBOT_TEST_MODE", "1", 1);
  return folder;
}

// Resident memory of this process in MiB.
double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return -1;
}

// Processes events until no run is in progress.
void WaitForRunEnd() {
  while (SharedRunControl().RunCount > 0) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Counts the paints of a widget.
class TPaintCounter : public QObject {
 public:
  explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  long Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

// Answers every message box the runs show (the end-of-run reports).
void AnswerBoxes() {
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--first-paint") == 0)
    return FirstPaintChild(1, argv, false);
  if (argc > 1 && std::strcmp(argv[1], "--splash-closed") == 0)
    return FirstPaintChild(1, argv, true);

  const std::filesystem::path folders = UsePrivateFolders();
  std::vector<double> starts, splashes;
  for (int i = 0; i < kStartRuns; ++i) {
    starts.push_back(StartToFirstPaint(argv[0]));
    splashes.push_back(StartToFirstPaint(argv[0], true));
  }
  std::sort(starts.begin(), starts.end());
  std::sort(splashes.begin(), splashes.end());
  std::printf(
      "start to first painted window, with the splash: best %.0f ms, median %.0f ms "
      "(goal < 500)\n",
      starts.front(), starts[starts.size() / 2]);
  std::printf(
      "start to the splash closed: best %.0f ms, median %.0f ms "
      "(goal < 500 + its closing delay of 700)\n",
      splashes.front(), splashes[splashes.size() / 2]);

  QApplication application(argc, argv);
  TMainThreadBridge bridge;
  TMainForm form;
  form.resize(1280, 900);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTimer boxes;
  QObject::connect(&boxes, &QTimer::timeout, [] { AnswerBoxes(); });
  boxes.start(10);

  // Keystrokes in the middle of a long program, each with its repaint.
  form.Editor->SetLines(LongProgram());
  form.Editor->MoveCaretTo(4, kLines / 2);
  form.Editor->setFocus();
  form.Editor->repaint();
  std::vector<double> keys;
  for (int i = 0; i < kKeystrokes; ++i) {
    const TClock::time_point start = TClock::now();
    QTest::keyClick(form.Editor, i % 20 == 19 ? Qt::Key_Return : Qt::Key_X);
    form.Editor->repaint();
    keys.push_back(Ms(TClock::now() - start));
  }
  std::sort(keys.begin(), keys.end());
  std::printf("keystroke with repaint, %d lines: median %.2f ms, 95th %.2f ms, max %.2f ms "
              "(goal < 16)\n",
              kLines, keys[keys.size() / 2], keys[keys.size() * 95 / 100], keys.back());
  QApplication::processEvents();
  std::printf("resident memory, idle window with %d lines: %.1f MiB\n", kLines, ResidentMiB());

  // The Turtle's steps in the visible field.
  TPaintCounter paints(*form.Field);
  form.Editor->SetLines(StepProgram(100000));
  const TClock::time_point runStart = TClock::now();
  form.RunBtnClick();
  WaitForRunEnd();
  std::printf("100,000 Turtle steps, shown, pen down: %.0f ms with %ld field repaints "
              "(goal < 2000)\n",
              Ms(TClock::now() - runStart), paints.Paints);

  // Esc in the middle of a run that draws without end.
  form.Editor->SetLines(StepProgram(100000000));
  form.RunBtnClick();
  QTest::qWait(500);
  const TClock::time_point escStart = TClock::now();
  QTest::keyClick(form.Editor, Qt::Key_Escape);
  WaitForRunEnd();
  std::printf("Esc to the end of a drawing run: %.1f ms (goal < 100)\n",
              Ms(TClock::now() - escStart));
  std::error_code ignored;
  std::filesystem::remove_all(folders, ignored);
  return 0;
}
