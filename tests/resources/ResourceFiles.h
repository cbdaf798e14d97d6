// The Robot tasks and the example programs shipped in resources/, found by
// listing their folders, so that a task or an example added there is tested
// without editing a test.
//
// A task is a folder resources/tasks/NN-name holding NN-name.md (the
// statement), NN-name.prg (the reference solution), NN-name.wrong.prg (a
// solution that misses the goal) and its mazes: NN-name.maz, or NN-name.1.maz,
// NN-name.2.maz, ... when the task is meant for any field of its kind.
//
// An example is a program in resources/examples/drawer or .../turtle with the
// picture robot-run --png makes of it beside it (NAME.png), or a program in
// resources/examples/console with its expected transcript (NAME.out) and,
// when it reads, its typed input (NAME.in).
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// One task folder as it is found, complete or not.
struct TTaskFiles {
  std::string Name;  // NN-name, the folder's name
  std::filesystem::path Folder;
  std::vector<std::filesystem::path> Mazes;   // in the order of their numbers
  std::vector<std::filesystem::path> Others;  // files that belong to no part of a task
};

// One example program.
struct TExampleFiles {
  std::string Kind;  // the folder: drawer, turtle or console
  std::string Name;  // the file name without .prg
  std::filesystem::path Program;
};

// How a test failure names an example: kind/name.
void PrintTo(const TExampleFiles& example, std::ostream* out);

// The folder resources/ of the source tree.
std::filesystem::path ResourcesDir();

// The names of the task folders, in alphabetical order.
std::vector<std::string> TaskNames();

// The files of the task folder of that name.
TTaskFiles ReadTaskFolder(const std::string& name);

// The example programs of one kind (drawer, turtle or console), in
// alphabetical order.
std::vector<TExampleFiles> Examples(const std::string& kind);

// A test name for a task or an example: its name with "-" and "." turned
// into "_" (gtest allows only letters, digits and "_").
std::string TestName(const std::string& name);

// The whole content of a text file ("" when there is none).
std::string ReadText(const std::filesystem::path& path);
