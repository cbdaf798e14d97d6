// Times 100,000 short Turtle steps with the pen down: a program run through
// the interpreter on an execution thread, whose every drawing step reaches the
// main thread through the headless main-thread queue, with the Turtle hidden
// and shown; the same steps given to the Turtle directly from a thread; and,
// as the floor they are compared with, the same lines drawn straight on the
// canvas on one thread.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "execution/ExecThread.h"
#include "execution/RunControl.h"
#include "performers/FieldPicture.h"
#include "performers/Turtle.h"
#include "platform/Cp1251.h"
#include "platform/Thread.h"
#include "tests/support/QuietRunHost.h"
#include "translator/Compile.h"
#include "translator/PCode.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kSteps = 100000;
constexpr double kStep = 2;    // pixels per step
constexpr double kTurn = 0.7;  // degrees per step: the path is a circle inside the picture
constexpr int kRuns = 3;

// A run host that shows nothing: the console and the editor are dropped, and
// a repaint copies the changed area of the picture to a screen image, as the
// field view does.
class TBenchHost : public TQuietRunHost {
 public:
  explicit TBenchHost(const TFieldPicture& field)
      : FField(field), FScreen(600, 600, QImage::Format_RGB32) {}

  void PaintPartial(const TDirtyRect& dirty) override {
    const QImage& picture = FField.FieldPicture.Image();
    const QRect area =
        dirty.IsEmpty() ? picture.rect()
                        : QRect(QPoint(dirty.Left, dirty.Top), QPoint(dirty.Right, dirty.Bottom)) &
                              picture.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
      std::copy_n(reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + area.left(),
                  area.width(), reinterpret_cast<QRgb*>(FScreen.scanLine(y)) + area.left());
    ++Repaints;
  }
  void ShowRunError(int, const std::string& message) override { Error = message; }
  void ShowError(const std::string& message) override { Error = message; }

  std::string Error;
  long Repaints = 0;

 private:
  const TFieldPicture& FField;
  QImage FScreen;
};

// The program: the steps along a circle, the Turtle shown or not.
std::vector<std::string> StepProgram(bool shown) {
  std::vector<std::string> lines = {
      "main {",
      shown ? "  покажись;" : "",
      "  опусти_перо;",
      "  повтори (" + std::to_string(kSteps) + ") {",
      "    вперед(" + std::to_string(kStep) + ");",
      "    вправо(" + std::to_string(kTurn) + ");",
      "  }",
      "}",
  };
  for (std::string& line : lines) line = cp1251::FromUtf8(line);
  return lines;
}

// Seconds of one run of the program through the execution thread.
double RunThroughInterpreter(TMainThreadQueue& queue, bool shown, long& repaints) {
  TFieldPicture& field = SharedFieldPicture();
  TBenchHost host(field);
  auto code = std::make_unique<TPseudoCode>(pkTurtle);
  TCompiler compiler;
  compiler.Compile(StepProgram(shown), *code);
  TRunControl control;
  control.PerformerKind = pkTurtle;
  control.RunCount++;
  control.CreateEvents();
  TRunSetup setup;
  setup.UseRunLock = false;
  const auto start = TClock::now();
  TEvent finished = StartRun(std::move(code), host, control, reRun, setup);
  queue.RunUntil(finished);
  const double seconds = std::chrono::duration<double>(TClock::now() - start).count();
  if (!host.Error.empty()) std::printf("run failed: %s\n", cp1251::ToUtf8(host.Error).c_str());
  repaints = host.Repaints;
  return seconds;
}

// The execution thread of the direct runs.
class TStepThread : public TThread {
 public:
  explicit TStepThread(std::function<void()> body) : FBody(std::move(body)) {}

 protected:
  void Execute() override { FBody(); }

 private:
  std::function<void()> FBody;
};

// Seconds of the steps given to the Turtle's Execute from a thread.
double RunDirect(TMainThreadQueue& queue) {
  TFieldPicture& field = SharedFieldPicture();
  (void)field.ClearField();
  TBenchHost host(field);
  TProcList commands;
  BuildSystemProcedures(pkTurtle, commands);
  const auto record = [&](int32_t code) -> TProcedure& {
    for (int32_t i = 0; i < commands.Count(); ++i)
      if (commands.Get(i).Code == code) return commands.Get(i);
    return commands.Get(0);
  };
  TProcedure& penDown = record(2007);
  TProcedure& forward = record(3001);
  TProcedure& right = record(3004);
  forward.Variables.Get(0).Real = kStep;
  right.Variables.Get(0).Real = kTurn;
  const auto start = TClock::now();
  TThread* self = nullptr;
  TStepThread thread([&] {
    TTurtle turtle(field);
    turtle.SetThread(self);
    turtle.SetView(&host);
    turtle.Execute(penDown);
    for (int i = 0; i < kSteps; ++i) {
      turtle.Execute(forward);
      turtle.Execute(right);
    }
  });
  self = &thread;
  thread.Resume();
  TEvent finished = thread.Finished();
  queue.RunUntil(finished);
  thread.WaitFor();
  return std::chrono::duration<double>(TClock::now() - start).count();
}

// Seconds of the same lines drawn straight on the canvas.
double RunOnCanvas() {
  TFieldPicture& field = SharedFieldPicture();
  (void)field.ClearField();
  TCanvas& canvas = field.FieldPicture.Canvas();
  const auto start = TClock::now();
  double x = 0, y = 0, heading = 0;
  for (int i = 0; i < kSteps; ++i) {
    const double h = heading * std::numbers::pi / 180;
    const double nx = x + kStep * std::sin(h), ny = y + kStep * std::cos(h);
    canvas.Line(static_cast<int>(Nearest(200 + x)), static_cast<int>(Nearest(200 - y)),
                static_cast<int>(Nearest(200 + nx)), static_cast<int>(Nearest(200 - ny)));
    x = nx;
    y = ny;
    heading += kTurn;
  }
  return std::chrono::duration<double>(TClock::now() - start).count();
}

// The best of the runs.
double Best(const std::function<double()>& run) {
  double best = 1e9;
  for (int i = 0; i < kRuns; ++i) best = std::min(best, run());
  return best;
}

}  // namespace

int main() {
  TMainThreadQueue queue;
  TThread::SetMainThreadDispatcher(queue.Dispatcher());
  long hiddenRepaints = 0, shownRepaints = 0;
  const double canvas = Best(RunOnCanvas);
  const double direct = Best([&] { return RunDirect(queue); });
  const double hidden = Best([&] { return RunThroughInterpreter(queue, false, hiddenRepaints); });
  const double shown = Best([&] { return RunThroughInterpreter(queue, true, shownRepaints); });
  const auto row = [&](const char* what, double seconds) {
    std::printf("%-46s %8.3f s %8.2f us/step %8.1fx\n", what, seconds, seconds * 1e6 / kSteps,
                seconds / canvas);
  };
  std::printf("%d Turtle steps of %g pixels with the pen down (best of %d)\n", kSteps, kStep,
              kRuns);
  std::printf("%-46s %10s %16s %9s\n", "", "time", "per step", "vs canvas");
  row("lines straight on the canvas, one thread", canvas);
  row("TTurtle::Execute from a thread", direct);
  row("program through the interpreter, hidden", hidden);
  row("program through the interpreter, shown", shown);
  std::printf("repaints: %ld hidden, %ld shown\n", hiddenRepaints, shownRepaints);
  TThread::SetMainThreadDispatcher({});
  return 0;
}
