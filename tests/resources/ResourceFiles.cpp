/*
 * Turns the resource folder into sorted lists of tasks and example programs for the tests. Every
 * path starts from ResourcesDir, and nothing is cached, so each call reads the disk again. A name
 * from TaskNames can be given to ReadTaskFolder, which sorts the folder's files into mazes and
 * strays. The lists are sorted because directory iteration has no specified order.
 */
#include "tests/resources/ResourceFiles.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// True when the text ends with the suffix.
bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The number N of a maze file NAME.N.maz, or 0 when the file is no numbered
// maze of the task.
int MazeNumber(const std::string& file, const std::string& task) {
  const std::string prefix = task + ".";
  if (file.rfind(prefix, 0) != 0 || !EndsWith(file, ".maz")) return 0;
  // For task "walk", "walk.12.maz" leaves "12". For "walk.maz" the length wraps round to a huge
  // value, so substr yields "maz", which the digit test refuses.
  const std::string digits = file.substr(prefix.size(), file.size() - prefix.size() - 4);
  // Three digits at most keep stoi in range. Refusing a leading zero means "1" and "01" can't
  // claim the same key in ReadTaskFolder's map.
  if (digits.empty() || digits.size() > 3 || digits[0] == '0' ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(digits);
}

}  // namespace

void PrintTo(const TExampleFiles& example, std::ostream* out) {
  *out << example.Kind << "/" << example.Name;
}

fs::path ResourcesDir() {
  return fs::path(ROBOT_RESOURCES_DIR);
}

std::vector<std::string> TaskNames() {
  std::vector<std::string> names;
  const fs::path tasks = ResourcesDir() / "tasks";
  // A missing folder gives an empty list, where directory_iterator would throw.
  if (!fs::is_directory(tasks)) return names;
  for (const fs::directory_entry& entry : fs::directory_iterator(tasks))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TTaskFiles ReadTaskFolder(const std::string& name) {
  TTaskFiles task{name, ResourcesDir() / "tasks" / name, {}, {}};
  std::map<int, fs::path> numbered;
  fs::path single;
  // The task's folder must exist, or the iterator throws.
  for (const fs::directory_entry& entry : fs::directory_iterator(task.Folder)) {
    const std::string file = entry.path().filename().string();
    if (file == name + ".md" || file == name + ".prg" || file == name + ".wrong.prg") continue;
    if (file == name + ".maz") {
      single = entry.path();
    } else if (const int number = MazeNumber(file, name); number > 0) {
      numbered[number] = entry.path();
    } else {
      task.Others.push_back(entry.path());
    }
  }
  // A task has either one maze or numbered ones; a mixture leaves the single
  // maze among the files that belong to nothing.
  if (!single.empty()) {
    if (numbered.empty())
      task.Mazes.push_back(single);
    else
      task.Others.push_back(single);
  }
  // The map runs in numeric order, so maze 2 precedes maze 10, unlike a sort by file name.
  for (const auto& [number, path] : numbered) task.Mazes.push_back(path);
  std::sort(task.Others.begin(), task.Others.end());
  return task;
}

std::vector<TExampleFiles> Examples(const std::string& kind) {
  std::vector<TExampleFiles> examples;
  const fs::path folder = ResourcesDir() / "examples" / kind;
  if (!fs::is_directory(folder)) return examples;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".prg")
      examples.push_back({kind, entry.path().stem().string(), entry.path()});
  std::sort(examples.begin(), examples.end(),
            [](const TExampleFiles& a, const TExampleFiles& b) { return a.Name < b.Name; });
  return examples;
}

// GoogleTest allows only letters, digits and underscores in parameter names. Other characters than
// these two pass through unchanged.
std::string TestName(const std::string& name) {
  std::string result = name;
  std::replace(result.begin(), result.end(), '-', '_');
  std::replace(result.begin(), result.end(), '.', '_');
  return result;
}

// A file that can't be opened reads as an empty string, which callers check for.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
