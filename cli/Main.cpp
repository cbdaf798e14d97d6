// robot-run: the headless runner and judge. This version translates and formats only.
#include <algorithm>
#include <iostream>

#include "cli/CheckDriver.h"
#include "cli/FormatDriver.h"
#include "cli/Options.h"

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
  if (!options.Check) {
    std::cerr << "robot-run: running programs is not available yet; use --check to translate\n";
    return esUsage;
  }
  const std::vector<std::string> runOptions = options.RunOptionsGiven();
  if (!runOptions.empty()) {
    std::cerr << "robot-run: " << runOptions.front()
              << " needs a run, and running programs is not available yet\n";
    return esUsage;
  }
  int status = esOk;
  for (const std::string& file : options.Files)
    status = std::max<int>(status, CheckFile(file, options.PerformerKind(), std::cerr));
  return status;
}
