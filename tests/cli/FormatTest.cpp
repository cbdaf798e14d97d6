// robot-run --format as a user meets it: the built binary lays program files
// out on standard output.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Runs the built binary through the shell on small program files and compares the exit status and
// both output streams with exact text. Write puts the program bytes into a folder named after the
// process, Format runs the command with its streams redirected into that folder, and Slurp reads
// them back into FOut and FErr. These two fields hold the result of the last run, so look at them
// before calling Format again.
class RobotRunFormat : public testing::Test {
 protected:
  fs::path FDir = fs::temp_directory_path() / ("robot-run-format-" + std::to_string(getpid()));
  std::string FOut;
  std::string FErr;

  void SetUp() override { fs::create_directories(FDir); }
  void TearDown() override { fs::remove_all(FDir); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = FDir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  static std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Runs robot-run --format on the files; returns the exit status.
  int Format(const std::vector<std::string>& files) {
    // The single quotes keep a path with blanks together as one shell word, so a path must not
    // contain a single quote itself.
    std::string command = std::string("'") + ROBOT_RUN_PATH + "' --format";
    for (const std::string& file : files) command += " '" + file + "'";
    command += " >'" + (FDir / "out").string() + "' 2>'" + (FDir / "err").string() + "'";
    const int status = std::system(command.c_str());
    FOut = Slurp(FDir / "out");
    FErr = Slurp(FDir / "err");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(RobotRunFormat, PrintsTheLayoutInUtf8EvenOfAnUntranslatableText) {
  // Windows-1251 bytes of "если (a) x=1; иначе y=2; ) нет"
  const std::string file =
      Write("p.prg", "\xe5\xf1\xeb\xe8 (a) x=1; \xe8\xed\xe0\xf7\xe5 y=2;\r\n) \xed\xe5\xf2\r\n");
  EXPECT_EQ(Format({file}), 0);
  EXPECT_EQ(FOut, "если (a)\n  x = 1;\nиначе\n  y = 2;\n) нет \n");
  EXPECT_EQ(FErr, "");
}

TEST_F(RobotRunFormat, LaysOutEveryFileAndReportsAnUnreadableOne) {
  const std::string empty = Write("empty.prg", "");
  const std::string utf8 = Write("u.prg", "вывод(1);вывод(2);\n");
  const std::string missing = (FDir / "missing.prg").string();
  EXPECT_EQ(Format({empty, missing, utf8}), 4);
  // The first line break is the whole layout of the empty file. The two statements after it come
  // from the file behind the missing one.
  EXPECT_EQ(FOut, "\nвывод(1);\nвывод(2);\n");
  EXPECT_EQ(FErr.rfind("robot-run: cannot read " + missing, 0), 0u) << FErr;
}

}  // namespace
