// Program files run from start to end: each programs/NAME.prg is translated
// and run on the execution thread with TTestHost as the window.
//
//   NAME.out  the console at the end (UTF-8), each line followed by a line break
//   NAME.in   optional: the lines the user types, one per read; a read that
//             finds none stops the run
//   NAME.err  optional: "LINE: message" for the run-time error shown (LINE
//             1-based), or "report: TEXT" for the end-of-run report; without
//             it the run must end with the success report
//   NAME.maz  optional: the Robot's maze
//
// A first line "// performer: turtle" or "// performer: drawer" runs the
// program on that performer (skipped in builds without it); the default is
// the Robot. The pseudo-random generator starts from seed 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "performers/MazeFile.h"
#include "performers/RobotField.h"
#include "platform/Cp1251.h"
#include "platform/Random.h"
#include "tests/execution/TestHost.h"

namespace {

namespace fs = std::filesystem;

fs::path ProgramsDir() {
  const char* source = std::getenv("ROBOT_SOURCE_DIR");
  return fs::path(source ? source : ".") / "tests" / "execution" / "programs";
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text with CR LF and CR as LF, without a final line break.
std::string Normalized(std::string text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::vector<std::string> ProgramNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(ProgramsDir()))
    if (entry.path().extension() == ".prg") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

TPerformerKind PerformerOf(const std::string& text) {
  const std::string firstLine = text.substr(0, text.find('\n'));
  if (firstLine.find("performer: turtle") != std::string::npos) return pkTurtle;
  if (firstLine.find("performer: drawer") != std::string::npos) return pkDrawer;
  return pkRobot;
}

class Program : public testing::TestWithParam<std::string> {
 protected:
  TMainThread FMain;
};

TEST_P(Program, ShowsItsExpectedConsoleAndMessage) {
  const fs::path base = ProgramsDir() / GetParam();
  const std::string text = ReadFile(base.string() + ".prg").value();
  const TPerformerKind performer = PerformerOf(text);
  if (!HasPerformer(performer)) GTEST_SKIP() << "this build has no such performer";

  TRunControl control;
  TTestHost host(control);
  if (const auto typed = ReadFile(base.string() + ".in")) {
    std::istringstream lines(*typed);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      host.Typed.push_back(cp1251::FromUtf8(line));
    }
  }
  TRobotField field;
  if (fs::exists(base.string() + ".maz")) {
    field.Maze.MazeLoaded = ReadMazeFile(base.string() + ".maz");
    field.RedrawAll(true, false);
  }
  TRandom::Global().SetSeed(0);
  TRunSetup setup;
  setup.UseRunLock = false;
  setup.Performer.Field = &field;
  setup.Performer.Pauses = false;
  std::unique_ptr<TPseudoCode> code = Translate(ProgramLines(text), performer);
  if (!code) return;
  RunToEnd(FMain, host, control, std::move(code), reRun, setup);

  EXPECT_EQ(host.Transcript(), ReadFile(base.string() + ".out").value_or("<no .out file>"));
  const std::optional<std::string> expected = ReadFile(base.string() + ".err");
  std::string shown;
  if (host.ErrorLine) {
    shown = std::to_string(*host.ErrorLine + 1) + ": " + cp1251::ToUtf8(host.Error);
    EXPECT_FALSE(host.Report) << "no report follows a run-time error";
  } else if (host.Report) {
    shown = "report: " + cp1251::ToUtf8(host.Report->Text);
  }
  EXPECT_EQ(Normalized(shown),
            Normalized(expected.value_or("report: Выполнение программы завершено успешно.")));
  EXPECT_EQ(control.RunCount.load(), 0);
  EXPECT_EQ(host.Marks, std::vector<int>()) << "a run with Run signalled never pauses";
}

INSTANTIATE_TEST_SUITE_P(Files, Program, testing::ValuesIn(ProgramNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
