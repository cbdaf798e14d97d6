// robot-run: the headless runner and judge. Translates program files, runs
// them with the console on standard input and output, and judges the Robot's
// task; or only translates them (--check) or lays them out (--format).
#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/CheckDriver.h"
#include "cli/ConsoleInput.h"
#include "cli/FormatDriver.h"
#include "cli/GuiApplication.h"
#include "cli/Options.h"
#include "cli/RunDriver.h"
#include "cli/StopControl.h"
#include "performers/MazeFile.h"
#include "platform/Cp1251.h"

namespace {

// Runs every file in turn and reports each outcome; gives the highest status.
// A signal stops the program that runs and the ones that would follow.
int RunFiles(const TRunOptions& options, int& argc, char** argv) {
  std::optional<TRobotField> task;
  if (!options.Maze.empty()) {
    try {
      task.emplace();
      task->Maze.MazeLoaded = ReadMazeFile(options.Maze);
    } catch (const EMazeFileError& e) {
      std::cerr << "robot-run: " << cp1251::ToUtf8(e.what()) << "\n";
      return esUsage;
    }
  }
  std::unique_ptr<TConsoleInput> input;
  try {
    input = options.Input.empty() ? std::make_unique<TConsoleInput>()
                                  : std::make_unique<TConsoleInput>(options.Input);
  } catch (const EInputFileError& e) {
    std::cerr << "robot-run: " << e.what() << "\n";
    return esUsage;
  }

  TGuiApplication gui(argc, argv);
  InstallStopSignals();
  InstallRunDispatcher();
  TRunSettings settings;
  settings.Performer = options.PerformerKind();
  settings.Task = task ? &*task : nullptr;
  settings.Input = input.get();
  settings.Delay = options.Delay;
  settings.Timeout = options.Timeout;
  settings.Png = options.Png;
  settings.PngScale = options.Scale.value_or(0);
  // A user typing at a terminal sees the output as it comes, and the
  // terminal shows what was typed.
  if (!options.Json && input->FromTerminal()) settings.Live = &std::cout;

  int status = esOk;
  for (const std::string& file : options.Files) {
    if (StopSignalled()) break;
    const TRunOutcome outcome = RunProgram(file, settings);
    if (options.Json) {
      std::cout << JsonText(outcome) << "\n";
    } else {
      if (!settings.Live) std::cout << outcome.Output;
      std::cout.flush();
      std::cerr << ErrorText(outcome);
    }
    if (!outcome.PictureError.empty()) std::cerr << "robot-run: " << outcome.PictureError << "\n";
    std::cout.flush();
    status = std::max<int>(status, outcome.Status);
  }
  if (StopSignalled()) status = std::max<int>(status, esStopped);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  TRunOptions options;
  try {
    options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const EUsageError& e) {
    std::cerr << "robot-run: " << e.what() << "\nTry 'robot-run --help'.\n";
    return esUsage;
  }
  if (options.Help) {
    std::cout << UsageText();
    return esOk;
  }
  if (options.Format) {
    int status = esOk;
    for (const std::string& file : options.Files)
      status = std::max<int>(status, FormatFile(file, std::cout, std::cerr));
    return status;
  }
  if (!options.Check) return RunFiles(options, argc, argv);
  const std::vector<std::string> runOptions = options.RunOptionsGiven();
  if (!runOptions.empty()) {
    std::cerr << "robot-run: " << runOptions.front() << " needs a run, not --check\n";
    return esUsage;
  }
  int status = esOk;
  for (const std::string& file : options.Files)
    status = std::max<int>(status, CheckFile(file, options.PerformerKind(), std::cerr));
  return status;
}
