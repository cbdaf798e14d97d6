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

// The whole content of a file ("" when there is none).
inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs robot-run with the arguments in the folder workDir, standard input
// from the file stdinPath (or /dev/null when empty); its output goes through
// files in scratch, a folder of the caller's.
inline TRunResult RunRobotRun(const std::vector<std::string>& args,
                              const std::filesystem::path& scratch,
                              const std::filesystem::path& workDir = {},
                              const std::string& stdinPath = {}) {
  const std::filesystem::path out = scratch / "stdout", err = scratch / "stderr";
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    std::string program = ROBOT_RUN_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int in = open(stdinPath.empty() ? "/dev/null" : stdinPath.c_str(), O_RDONLY);
    if (in < 0 || dup2(in, STDIN_FILENO) < 0) _exit(127);
    if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(127);
    if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(127);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  TRunResult result;
  result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.Out = ReadWholeFile(out);
  result.Err = ReadWholeFile(err);
  return result;
}
