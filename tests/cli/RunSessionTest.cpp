// robot-run as a user at a terminal meets it: an interrupt or a terminate
// signal stops the run, and on a terminal the console output comes as it
// appears while the terminal itself shows what was typed.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/cli/RunBinary.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPrograms = fs::path(CLI_PROGRAMS_DIR);
const std::string kStopped = "Программа остановлена пользователем.\n";

class RobotRunSession : public testing::Test {
 protected:
  fs::path FDir;

  void SetUp() override {
    FDir =
        fs::temp_directory_path() / ("robot-run-session-" + std::to_string(getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(FDir);
  }
  void TearDown() override { fs::remove_all(FDir); }
};

// True when the process catches SIGINT and runs a second thread: the
// execution thread of a run has started.
bool RunUnderWay(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  bool catches = false, threads = false;
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigCgt:", 0) == 0)
      catches = (std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGINT - 1))) != 0;
    if (line.rfind("Threads:", 0) == 0) threads = std::stoi(line.substr(8)) >= 2;
  }
  return catches && threads;
}

// Waits until the run of the child is under way; false when it never gets
// there (it ended first).
bool WaitForRun(pid_t pid) {
  for (int i = 0; i < 1000; ++i) {
    if (RunUnderWay(pid)) return true;
    if (waitpid(pid, nullptr, WNOHANG) != 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST_F(RobotRunSession, ASignalStopsTheRunAndTheFilesAfterIt) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const int in = open("/dev/null", O_RDONLY);
    const TRobotRunChild child =
        SpawnRobotRun({"--performer", "robot", "endless.prg", "hello.prg"}, FDir, kPrograms, in);
    close(in);
    ASSERT_TRUE(WaitForRun(child.Pid)) << signal;
    kill(child.Pid, signal);
    const TRunResult r = WaitRobotRun(child);
    EXPECT_EQ(r.Status, 5) << signal;
    // The signal may come before or after the first line is printed, as the
    // Stop command may; what was printed is kept and hello.prg never runs.
    EXPECT_TRUE(r.Out.empty() || r.Out == "start\n") << signal << ": " << r.Out;
    EXPECT_EQ(r.Err, kStopped) << signal;
  }
}

TEST_F(RobotRunSession, OnATerminalTheTypedLinesAreTheTerminalsToShow) {
  int terminal = -1, user = -1;
  ASSERT_EQ(openpty(&terminal, &user, nullptr, nullptr, nullptr), 0);
  const TRobotRunChild child =
      SpawnRobotRun({"--performer", "robot", "end_of_input.prg"}, FDir, kPrograms, user);
  close(user);
  const std::string typed = "4\n5\n";
  ASSERT_EQ(write(terminal, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  const TRunResult r = WaitRobotRun(child);
  close(terminal);
  EXPECT_EQ(r.Status, 0);
  // Without a terminal the typed lines would be part of the output: "4\n5\n9\n".
  EXPECT_EQ(r.Out, "9\n");
  EXPECT_EQ(r.Err, "Выполнение программы завершено успешно.\n");
}

}  // namespace
