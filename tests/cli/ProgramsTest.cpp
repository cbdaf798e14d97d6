// robot-run on the program files of programs/: each case NAME has NAME.status
// (the expected exit status) and may have NAME.args (the arguments, one a
// line; default NAME.prg), NAME.stdin (standard input; default none),
// NAME.stdout and NAME.stderr (the expected output; default empty). The runs
// take place in programs/, so file names in messages are as written there.
// A build without the graphic performers skips the cases that need one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "performers/PerformerFactory.h"
#include "tests/cli/RunBinary.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPrograms = fs::path(CLI_PROGRAMS_DIR);

// The names of the cases, in alphabetical order.
std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(kPrograms))
    if (entry.path().extension() == ".status") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The lines of a text, without their line breaks.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The performer that robot-run chooses for the arguments.
TPerformerKind PerformerOf(const std::vector<std::string>& args) {
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--performer")
      return args[i + 1] == "robot" ? pkRobot : args[i + 1] == "drawer" ? pkDrawer : pkTurtle;
  }
  return std::find(args.begin(), args.end(), "--maze") != args.end() ? pkRobot : pkTurtle;
}

class RobotRunProgram : public testing::TestWithParam<std::string> {
 protected:
  fs::path FScratch;

  void SetUp() override {
    FScratch = fs::temp_directory_path() /
               ("robot-run-programs-" + std::to_string(getpid()) + "-" + GetParam());
    fs::create_directories(FScratch);
  }
  void TearDown() override { fs::remove_all(FScratch); }
};

TEST_P(RobotRunProgram, PrintsAndEndsAsExpected) {
  const std::string name = GetParam();
  const fs::path base = kPrograms / name;
  const fs::path argsFile = fs::path(base).concat(".args");
  const fs::path stdinFile = fs::path(base).concat(".stdin");
  const std::vector<std::string> args =
      fs::exists(argsFile) ? Lines(ReadWholeFile(argsFile)) : std::vector{name + ".prg"};
  if (!HasPerformer(PerformerOf(args))) GTEST_SKIP() << "this build has no graphic performers";
  const TRunResult r = RunRobotRun(args, FScratch, kPrograms,
                                   fs::exists(stdinFile) ? stdinFile.string() : std::string());
  EXPECT_EQ(r.Out, ReadWholeFile(fs::path(base).concat(".stdout")));
  EXPECT_EQ(r.Err, ReadWholeFile(fs::path(base).concat(".stderr")));
  EXPECT_EQ(std::to_string(r.Status) + "\n", ReadWholeFile(fs::path(base).concat(".status")));
}

INSTANTIATE_TEST_SUITE_P(Programs, RobotRunProgram, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
