// The Robot tasks of resources/tasks, judged by the built robot-run: every
// task has all its parts, its reference solution is judged solved on every
// maze of the task, its wrong solution is judged wrong (a verdict, never a
// translation or run-time error), and the index lists it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>

#include "platform/Cp1251.h"
#include "tests/cli/RunBinary.h"
#include "tests/resources/ResourceFiles.h"

namespace {

namespace fs = std::filesystem;

// The beginnings of the judge's two verdicts.
const std::string kSolved = "Задача решена верно.";
const std::string kWrong = "Задача решена неверно.";

// True when the text begins with the prefix.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

class RobotTask : public testing::TestWithParam<std::string> {
 protected:
  TTaskFiles FTask;
  fs::path FScratch;

  void SetUp() override {
    FTask = ReadTaskFolder(GetParam());
    FScratch =
        fs::temp_directory_path() / ("robot-tasks-" + std::to_string(getpid()) + "-" + GetParam());
    fs::create_directories(FScratch);
  }
  void TearDown() override { fs::remove_all(FScratch); }

  // Runs the task's program file on the maze. The time-out only keeps a
  // program that never ends from holding up the tests.
  TRunResult Judge(const std::string& program, const fs::path& maze) {
    return RunRobotRun(
        {"--timeout", "30", "--maze", maze.string(), (FTask.Folder / program).string()}, FScratch);
  }
};

TEST_P(RobotTask, HasStatementSolutionsAndMazes) {
  const std::string& name = FTask.Name;
  EXPECT_TRUE(std::regex_match(name, std::regex("[0-9]{2}(-[a-z0-9]+)+")))
      << "a task folder is named NN-name in small Latin letters";

  const std::string statement = ReadText(FTask.Folder / (name + ".md"));
  EXPECT_TRUE(cp1251::IsValidUtf8(statement)) << name << ".md is not UTF-8";
  EXPECT_TRUE(StartsWith(statement, "# ")) << name << ".md does not begin with its title";
  EXPECT_NE(statement.find("**Решено**"), std::string::npos)
      << name << ".md does not say what counts as solved";

  EXPECT_TRUE(fs::is_regular_file(FTask.Folder / (name + ".prg"))) << "no reference solution";
  EXPECT_TRUE(fs::is_regular_file(FTask.Folder / (name + ".wrong.prg"))) << "no wrong solution";
  EXPECT_FALSE(FTask.Mazes.empty()) << "no maze " << name << ".maz or " << name << ".1.maz";
  for (const fs::path& other : FTask.Others)
    ADD_FAILURE() << other.filename() << " belongs to no part of the task";
}

TEST_P(RobotTask, ReferenceSolutionSolvesEveryMaze) {
  for (const fs::path& maze : FTask.Mazes) {
    const TRunResult r = Judge(FTask.Name + ".prg", maze);
    EXPECT_EQ(r.Status, 0) << maze.filename() << ": " << r.Err;
    EXPECT_TRUE(StartsWith(r.Err, kSolved)) << maze.filename() << ": " << r.Err;
  }
}

TEST_P(RobotTask, WrongSolutionIsJudgedWrong) {
  int judgedWrong = 0;
  for (const fs::path& maze : FTask.Mazes) {
    const TRunResult r = Judge(FTask.Name + ".wrong.prg", maze);
    if (r.Status == 1) {
      EXPECT_TRUE(StartsWith(r.Err, kWrong)) << maze.filename() << ": " << r.Err;
      ++judgedWrong;
    } else {
      // A wrong solution may solve a maze or two of its task, but it must
      // always run to a verdict.
      EXPECT_EQ(r.Status, 0) << maze.filename() << ": " << r.Err;
      EXPECT_TRUE(StartsWith(r.Err, kSolved)) << maze.filename() << ": " << r.Err;
    }
  }
  EXPECT_GT(judgedWrong, 0) << "the wrong solution solves every maze of the task";
}

INSTANTIATE_TEST_SUITE_P(Tasks, RobotTask, testing::ValuesIn(TaskNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return TestName(info.param);
                         });

// The index names every task folder by a link to its statement, and links
// only to statements that exist.
TEST(TaskIndex, ListsEveryTaskAndNoOther) {
  const std::string index = ReadText(ResourcesDir() / "tasks" / "README.md");
  ASSERT_FALSE(index.empty()) << "no resources/tasks/README.md";
  const std::vector<std::string> names = TaskNames();
  EXPECT_FALSE(names.empty()) << "no task folders in resources/tasks";
  for (const std::string& name : names)
    EXPECT_NE(index.find("](" + name + "/" + name + ".md)"), std::string::npos)
        << "the index does not list " << name;
  const std::regex link(R"(\]\(([^)/]+)/([^)/]+)\.md\))");
  for (std::sregex_iterator it(index.begin(), index.end(), link), end; it != end; ++it)
    EXPECT_TRUE(
        fs::is_regular_file(ResourcesDir() / "tasks" / (*it)[1].str() / ((*it)[2].str() + ".md")))
        << "the index links to a missing " << (*it)[0];
}

}  // namespace
