// libFuzzer target: arbitrary text, taken as Windows-1251 bytes and split into
// lines at CR LF, LF and CR, is translated for every performer, and what
// translates is run on that performer with a budget of instructions. A run may
// end normally or with one of the errors the execution thread turns into a
// message; anything else escapes and stops the fuzzer, as do crashes, hangs,
// leaks and undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "execution/ExecErrors.h"
#include "execution/Execute.h"
#include "execution/InputFilter.h"
#include "performers/RobotField.h"
#include "platform/ConvertError.h"
#include "platform/IntOverflow.h"
#include "tests/support/QuietRunHost.h"
#include "translator/Compile.h"

#ifdef ROBOT_GRAPHIC_PERFORMERS
#include <QGuiApplication>
#include <cstdlib>

#include "performers/FieldPicture.h"
#endif

namespace {

// Instructions one run may carry out.
constexpr uint64_t kBudget = 20000;
// Reads one run may answer before the user "stops" it.
constexpr int kReads = 4;

// A window that shows nothing and types a few fixed lines.
class TQuietHost : public TQuietRunHost {
 public:
  explicit TQuietHost(TRunControl& control) : FControl(control) {}

  bool ReadInteger(int& value, std::atomic<bool>& stop) override {
    return Typed(stop) && ConvertTypedInteger(FReads % 2 ? "-7" : "12x", value);
  }
  bool ReadReal(double& value, std::atomic<bool>& stop) override {
    return Typed(stop) && ConvertTypedReal(FReads % 2 ? "2.5" : "", value);
  }
  bool ReadString(std::string& value, std::atomic<bool>& stop) override {
    value = FReads % 2 ? "" : "Text typed";
    return Typed(stop);
  }

 private:
  // Counts a read; after kReads the run is stopped as the Stop command would.
  bool Typed(std::atomic<bool>& stop) {
    stop = false;
    if (++FReads <= kReads) return true;
    FControl.RequestStop();
    return false;
  }

  TRunControl& FControl;
  int FReads = 0;
};

std::vector<std::string> SplitLines(const uint8_t* data, size_t size) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// Runs a translated program; only the errors a run may end with are caught.
void RunProgram(TPseudoCode& code) {
  TRunControl control;
  control.Signal(reRun);
  TQuietHost host(control);
  TRobotField field;
  field.Maze.MazeLoaded = {"0..x", ".w.p", "x.b."};
  field.RedrawAll(true, false);
  TPerformerSetup setup;
  setup.Field = &field;
  setup.Pauses = false;
#ifdef ROBOT_GRAPHIC_PERFORMERS
  TFieldPicture picture;
  picture.FieldWidth = 120;
  picture.FieldHeight = 90;
  picture.X0 = 60;
  picture.Y0 = 45;
  picture.SizeForDrawing();
  setup.Picture = &picture;
#endif
  TExecutor executor(host, control, code.Performer(), setup, nullptr);
  executor.SetInstructionBudget(kBudget);
  try {
    executor.Run(code);
  } catch (const EExecuteException&) {
  } catch (const ERobotException&) {
  } catch (const ERoundFailed&) {
  } catch (const ELogArgException&) {
  } catch (const EIntOverflow&) {
  } catch (const EFloatOverflow&) {
  } catch (const EFloatZeroDivide&) {
  } catch (const EInvalidOp&) {
  } catch (const ECompileException&) {
    // The array-size errors stay translation errors when a run meets them.
  }
}

}  // namespace

#ifdef ROBOT_GRAPHIC_PERFORMERS
// Fontconfig keeps what it loads for a font until the process ends; the leak
// check is not to count that.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
#ifdef ROBOT_GRAPHIC_PERFORMERS
  // Text on the drawing surface needs a GUI application.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication application(*argc, *argv);
#else
  (void)argc;
  (void)argv;
#endif
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = SplitLines(data, size);
  for (TPerformerKind performer : {pkTurtle, pkDrawer, pkRobot}) {
    if (!HasPerformer(performer)) continue;
    TPseudoCode code(performer);
    TCompiler compiler;
    try {
      compiler.Compile(lines, code);
    } catch (const ECompileException&) {
      continue;
    } catch (const EConvertError&) {
      continue;
    }
    RunProgram(code);
  }
  return 0;
}
