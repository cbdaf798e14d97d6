// robot-run --check as a user meets it: the built binary is run on program
// files, and its exit status, standard output and standard error are checked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli/ConsoleInput.h"
#include "cli/Options.h"
#include "cli/ProgramFile.h"
#include "tests/cli/RunBinary.h"

namespace {

namespace fs = std::filesystem;

// Pins down the statuses and messages of robot-run: 0 for success, 2 for a translation error, 4
// for wrong usage or an unreadable file, 5 for a run that times out. The fixture gives a test a
// folder named after the process and the test; Write puts program bytes there, and Run starts the
// binary with its output files in the same folder. Some tests leave the binary out and call
// TConsoleInput, ParseOptions and SplitLines directly.
class RobotRun : public testing::Test {
 protected:
  fs::path FDir;

  void SetUp() override {
    FDir =
        fs::temp_directory_path() / ("robot-run-test-" + std::to_string(getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(FDir);
  }
  void TearDown() override { fs::remove_all(FDir); }

  // Writes a file into the test folder and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = FDir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  // Runs robot-run with the arguments and collects what it printed.
  TRunResult Run(const std::vector<std::string>& args) { return RunRobotRun(args, FDir); }
};

// "главная { домой; }" and a faulty program, in Windows-1251 with CR LF.
const std::string kGoodCp1251 = "\xE3\xEB\xE0\xE2\xED\xE0\xFF { \xE4\xEE\xEC\xEE\xE9; }\r\n";
// The undeclared x stands on the second line behind two blanks, which is the 2:3 of the expected
// messages: lines and columns count from 1.
const std::string kBadUtf8 = "main {\n  x = 1;\n}\n";

TEST_F(RobotRun, ATranslatedProgramIsSilentAndOk) {
  const TRunResult r = Run({"--check", Write("good.prg", kGoodCp1251)});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, "");
}

TEST_F(RobotRun, ATranslationErrorNamesFileLineAndColumnInUtf8) {
  const std::string file = Write("bad.prg", kBadUtf8);
  const TRunResult r = Run({"--check", file});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, file + ":2:3: Ошибка трансляции: не могу понять, что такое 'x'.\n");
}

TEST_F(RobotRun, EveryLineBreakConventionAndBothEncodings) {
  const std::string cp1251 = "main {\r\x20 \xF5 = 1;\r}";  // "х" in Windows-1251, CR only
  const std::string utf8 = "main {\r\n  х = 1;\r\n}";
  for (const auto& [name, text] : {std::pair{"cr.prg", cp1251}, std::pair{"crlf.prg", utf8}}) {
    const std::string file = Write(name, text);
    const TRunResult r = Run({"--check", file});
    EXPECT_EQ(r.Status, 2) << name;
    EXPECT_EQ(r.Err, file + ":2:3: Ошибка трансляции: не могу понять, что такое 'х'.\n") << name;
  }
  // The byte-order mark before UTF-8 text is no character of the first line.
  const std::string bom = Write("bom.prg", "\xEF\xBB\xBFint a;\n" + utf8);
  EXPECT_EQ(Run({"--check", bom}).Err,
            bom + ":3:3: Ошибка трансляции: не могу понять, что такое 'х'.\n");
}

TEST_F(RobotRun, TheHighestStatusOfSeveralFiles) {
  const std::string good = Write("good.prg", kGoodCp1251);
  const std::string bad = Write("bad.prg", kBadUtf8);
  const std::string missing = (FDir / "missing.prg").string();
  // The single statuses are 0, 2, 4 and 0. The good file at the end shows that a later success
  // does not lower the result, and the error in bad.prg is still reported beside the missing file.
  const TRunResult r = Run({"--check", good, bad, missing, good});
  EXPECT_EQ(r.Status, 4);
  EXPECT_NE(r.Err.find(bad + ":2:3: "), std::string::npos);
  EXPECT_NE(r.Err.find("robot-run: cannot read " + missing), std::string::npos);
  EXPECT_EQ(Run({"--check", good, bad}).Status, 2);
  // A folder is no program, not even an empty one.
  const TRunResult folder = Run({"--check", FDir.string()});
  EXPECT_EQ(folder.Status, 4);
  EXPECT_EQ(folder.Err, "robot-run: cannot read " + FDir.string() + ": Is a directory\n");
}

TEST_F(RobotRun, FilesThatNeverEndAreRefusedOrCutInsteadOfFillingTheMemory) {
  const TRunResult program = Run({"--check", "/dev/zero"});
  EXPECT_EQ(program.Status, 4);
  EXPECT_EQ(program.Err, "robot-run: cannot read /dev/zero: the file is too large for a program\n");
  // An input line that never ends keeps the read waiting until the time-out.
  const std::string reader = Write("read.prg", "main {\n  int n;\n  input n;\n}\n");
  const TRunResult input =
      Run({"--performer", "robot", "--input", "/dev/zero", "--timeout", "0.5", reader});
  EXPECT_EQ(input.Status, 5);
}

TEST_F(RobotRun, ALongInputLineIsCutAndTheLinesAfterItStayWhole) {
  TConsoleInput input(Write("long.txt", std::string(100000, '7') + "\n8\n"));
  const auto never = [] { return false; };
  std::string line;
  ASSERT_EQ(input.Line(0, line, never), TInputResult::Line);
  // Of the 100000 sevens the first 65536 are kept and the other 34464 are dropped up to the line
  // break. Otherwise the next call would return the leftover digits instead of "8".
  EXPECT_EQ(line, std::string(65536, '7'));
  ASSERT_EQ(input.Line(1, line, never), TInputResult::Line);
  EXPECT_EQ(line, "8");
  EXPECT_EQ(input.Line(2, line, never), TInputResult::End);
}

TEST_F(RobotRun, ThePerformerDecidesWhichCommandsExist) {
  const std::string file = Write("turtle.prg", kGoodCp1251);
  EXPECT_EQ(Run({"--check", "--performer", "turtle", file}).Status, 0);
  EXPECT_EQ(Run({"--check", "--performer", "drawer", file}).Status, 0);
  const TRunResult robot = Run({"--check", "--performer", "robot", file});
  EXPECT_EQ(robot.Status, 2);
  EXPECT_NE(robot.Err.find("'домой'"), std::string::npos);
  // With a maze the Robot is the default.
  EXPECT_EQ(Run({"--check", "--maze", "task.maz", file}).Status, 2);
}

TEST_F(RobotRun, AnUnconvertibleConstantIsReportedAtItsToken) {
  const std::string file = Write("big.prg", "int x;\nmain { x = 99999999999; }\n");
  const TRunResult r = Run({"--check", file});
  EXPECT_EQ(r.Status, 2);
  // "main { x = " takes 11 characters, so the constant starts at column 12. Its value is beyond
  // the 2147483647 that a 32-bit int can hold.
  EXPECT_EQ(r.Err, file + ":2:12: '99999999999' is not a valid integer value\n");
}

TEST_F(RobotRun, UsageErrorsAndOptionsThatNeedARun) {
  const std::string file = Write("good.prg", kGoodCp1251);
  // Each row breaks one rule: an option that needs a run beside --check, no file at all, an
  // unknown performer or option, a value out of range, or an option without its value.
  const std::vector<std::vector<std::string>> calls = {
      {"--check", "--png", "out.png", file},   {"--check", "--json", file},
      {"--check", "--input", "in.txt", file},  {"--check"},
      {"--check", "--performer", "cat", file}, {"--check", "--scale", "6", file},
      {"--check", "--timeout", "-1", file},    {"--check", "--performer"},
      {"--check", "--verbose", file},
  };
  for (const auto& call : calls) {
    const TRunResult r = Run(call);
    EXPECT_EQ(r.Status, 4) << call[0] << " " << call.size();
    EXPECT_EQ(r.Err.rfind("robot-run: ", 0), 0u) << r.Err;
    EXPECT_EQ(r.Out, "");
  }
  EXPECT_NE(Run({"--check", "--json", file}).Err.find("--json needs a run"), std::string::npos);
  // Without --check the input file is needed, so a missing one ends with 4 although the program
  // itself is good.
  EXPECT_EQ(Run({"--input", (FDir / "none.txt").string(), file}).Status, 4);
  EXPECT_EQ(Run({}).Status, 4);
}

TEST_F(RobotRun, HelpGoesToStandardOutput) {
  const TRunResult r = Run({"--help"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out.rfind("Usage: robot-run [options] FILE...", 0), 0u);
  EXPECT_EQ(r.Err, "");
}

TEST(RobotRunOptions, ValuesAndDefaults) {
  // The "--" ends the options, which makes "--b.prg" a file name instead of an unknown option.
  const TRunOptions o =
      ParseOptions({"--check", "--scale", "3", "--timeout", "2.5", "a.prg", "--", "--b.prg"});
  EXPECT_TRUE(o.Check);
  EXPECT_EQ(o.Scale, 3);
  EXPECT_EQ(o.Timeout, 2.5);
  EXPECT_EQ(o.Files, (std::vector<std::string>{"a.prg", "--b.prg"}));
  EXPECT_EQ(o.PerformerKind(), pkTurtle);
  // Lists the given options that matter to a run; --check was given too but does not belong to
  // them.
  EXPECT_EQ(o.RunOptionsGiven(), (std::vector<std::string>{"--scale", "--timeout"}));
  EXPECT_EQ(ParseOptions({"--maze", "m.maz", "a.prg"}).PerformerKind(), pkRobot);
  // A performer named outright wins over the Robot that --maze would choose.
  EXPECT_EQ(ParseOptions({"--maze", "m.maz", "--performer", "drawer", "a.prg"}).PerformerKind(),
            pkDrawer);
}

TEST(RobotRunOptions, LinesAsTheEditorHoldsThem) {
  using TLines = std::vector<std::string>;
  EXPECT_EQ(SplitLines(""), TLines{});
  EXPECT_EQ(SplitLines("a"), TLines{"a"});
  // CR LF, LF and CR each end one line, even when mixed. A break at the very end closes the last
  // line and opens no new one, so "a\n\n" gives "a" and one empty line, not two.
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd\r\n"), (TLines{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\n\n"), (TLines{"a", ""}));
  EXPECT_EQ(SplitLines("\r\n"), TLines{""});
}

}  // namespace
