// Runs the built robot-run as a user would and collects what it printed.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct TRunResult {
  int Status = -1;  // the exit status, -1 when robot-run did not exit by itself
  std::string Out;
  std::string Err;
};

// A robot-run that has been started; its output goes to files.
struct TRobotRunChild {
  pid_t Pid = -1;
  std::filesystem::path Out;
  std::filesystem::path Err;
};

// The whole content of a file ("" when there is none).
inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts robot-run with the arguments in the folder workDir (the current one
// when empty), standard input from stdinFd; its output goes through files in
// scratch, a folder of the caller's.
inline TRobotRunChild SpawnRobotRun(const std::vector<std::string>& args,
                                    const std::filesystem::path& scratch,
                                    const std::filesystem::path& workDir, int stdinFd) {
  TRobotRunChild child{-1, scratch / "stdout", scratch / "stderr"};
  child.Pid = fork();
  if (child.Pid == 0) {
    std::vector<char*> argv;
    std::string program = ROBOT_RUN_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (dup2(stdinFd, STDIN_FILENO) < 0) _exit(127);
    if (!freopen(child.Out.c_str(), "w", stdout) || !freopen(child.Err.c_str(), "w", stderr))
      _exit(127);
    if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(127);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  return child;
}

// Waits for the robot-run to end and collects what it printed.
inline TRunResult WaitRobotRun(const TRobotRunChild& child) {
  int status = 0;
  waitpid(child.Pid, &status, 0);
  TRunResult result;
  result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.Out = ReadWholeFile(child.Out);
  result.Err = ReadWholeFile(child.Err);
  return result;
}

// Runs robot-run to its end as SpawnRobotRun starts it, with standard input
// from the file stdinPath (or /dev/null when empty).
inline TRunResult RunRobotRun(const std::vector<std::string>& args,
                              const std::filesystem::path& scratch,
                              const std::filesystem::path& workDir = {},
                              const std::string& stdinPath = {}) {
  const int in = open(stdinPath.empty() ? "/dev/null" : stdinPath.c_str(), O_RDONLY | O_CLOEXEC);
  const TRobotRunChild child = SpawnRobotRun(args, scratch, workDir, in);
  if (in >= 0) close(in);
  return WaitRobotRun(child);
}
