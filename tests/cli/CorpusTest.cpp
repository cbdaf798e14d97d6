// The interpreter on every program of the test corpora (tests/cli/programs,
// tests/execution/programs and the fuzz corpus): each is run by the built
// robot-run, and its console transcript, its messages with their lines, its
// status and the field picture it leaves must be the ones recorded in
// corpus/NAME.expected. The records hold what the runs gave when they were
// made, so any change of the interpreter that changes what a program shows
// fails here, also for the programs that have no expected output of their own.
// ROBOT_UPDATE_CORPUS=1 in the environment writes the records afresh instead.
//
//   cli corpus        each case as ProgramsTest runs it (its arguments and input)
//   execution corpus  NAME.prg on the performer of its first line (default the
//                     Robot), with NAME.maz and NAME.in when present
//   fuzz corpus       each file on every performer of the build, the Robot on
//                     a maze with beds and a base, with four typed lines
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "performers/PerformerFactory.h"
#include "tests/cli/RunBinary.h"

namespace {

namespace fs = std::filesystem;

const fs::path kTests = fs::path(ROBOT_TESTS_DIR);

// One run of robot-run: the arguments, the folder it runs in, the file its
// standard input comes from (none when empty) and the performer it needs.
struct TCorpusRun {
  std::string Name;  // unique, a valid test name
  std::vector<std::string> Args;
  fs::path WorkDir;
  std::string Stdin;
  TPerformerKind Performer = pkRobot;
};

// Test messages name the case.
void PrintTo(const TCorpusRun& run, std::ostream* out) {
  *out << run.Name;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool Has(const std::vector<std::string>& args, const std::string& arg) {
  return std::find(args.begin(), args.end(), arg) != args.end();
}

// The performer that robot-run chooses for the arguments.
TPerformerKind PerformerOf(const std::vector<std::string>& args) {
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--performer")
      return args[i + 1] == "robot" ? pkRobot : args[i + 1] == "drawer" ? pkDrawer : pkTurtle;
  }
  return Has(args, "--maze") ? pkRobot : pkTurtle;
}

// A name of letters, digits and underscores.
std::string TestName(std::string text) {
  for (char& c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return text;
}

// The files of a folder with the extension (all files when empty), sorted.
std::vector<fs::path> FilesOf(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

void AddCliCorpus(std::vector<TCorpusRun>& runs) {
  const fs::path folder = kTests / "cli" / "programs";
  for (const fs::path& status : FilesOf(folder, ".status")) {
    const std::string name = status.stem().string();
    const fs::path base = folder / name;
    const fs::path argsFile = fs::path(base).concat(".args");
    const fs::path stdinFile = fs::path(base).concat(".stdin");
    TCorpusRun run;
    run.Name = "cli_" + TestName(name);
    run.Args = fs::exists(argsFile) ? Lines(ReadWholeFile(argsFile)) : std::vector{name + ".prg"};
    run.WorkDir = folder;
    if (fs::exists(stdinFile)) run.Stdin = stdinFile.string();
    run.Performer = PerformerOf(run.Args);
    runs.push_back(run);
  }
}

void AddExecutionCorpus(std::vector<TCorpusRun>& runs) {
  const fs::path folder = kTests / "execution" / "programs";
  for (const fs::path& program : FilesOf(folder, ".prg")) {
    const std::string name = program.stem().string();
    const std::string firstLine = Lines(ReadWholeFile(program)).front();
    TCorpusRun run;
    run.Name = "execution_" + TestName(name);
    run.Performer = firstLine.find("performer: turtle") != std::string::npos   ? pkTurtle
                    : firstLine.find("performer: drawer") != std::string::npos ? pkDrawer
                                                                               : pkRobot;
    run.Args = {"--performer", run.Performer == pkTurtle   ? "turtle"
                               : run.Performer == pkDrawer ? "drawer"
                                                           : "robot"};
    if (fs::exists(folder / (name + ".maz")))
      run.Args.insert(run.Args.end(), {"--maze", name + ".maz"});
    if (fs::exists(folder / (name + ".in")))
      run.Args.insert(run.Args.end(), {"--input", name + ".in"});
    run.Args.push_back(name + ".prg");
    run.WorkDir = folder;
    runs.push_back(run);
  }
}

// The typed lines of the fuzz corpus's runs: an int with a letter after it,
// a negative int, a real, a text.
constexpr const char* kFuzzInput = "12x\n-7\n2.5\nText typed\n";

void AddFuzzCorpus(std::vector<TCorpusRun>& runs, const fs::path& inputFile) {
  const fs::path folder = kTests / "fuzz" / "corpus";
  const std::string maze = (kTests / "cli" / "programs" / "base.maz").string();
  for (const fs::path& program : FilesOf(folder, "")) {
    for (const auto& [performer, word] :
         {std::pair{pkTurtle, "turtle"}, {pkDrawer, "drawer"}, {pkRobot, "robot"}}) {
      TCorpusRun run;
      run.Name = "fuzz_" + TestName(program.filename().string()) + "_" + word;
      run.Performer = performer;
      run.Args = {"--performer", word, "--input", inputFile.string()};
      if (performer == pkRobot) run.Args.insert(run.Args.end(), {"--maze", maze});
      // A guard against a fault that keeps a run from ending: the test then
      // fails instead of hanging.
      run.Args.insert(run.Args.end(), {"--timeout", "60", program.filename().string()});
      run.WorkDir = folder;
      runs.push_back(run);
    }
  }
}

// The scratch folder of the whole binary, with the fuzz corpus's input.
const fs::path& Scratch() {
  static const fs::path folder = [] {
    const fs::path path =
        fs::temp_directory_path() / ("robot-run-corpus-" + std::to_string(getpid()));
    fs::create_directories(path);
    std::ofstream(path / "typed.txt", std::ios::binary) << kFuzzInput;
    return path;
  }();
  return folder;
}

// Removes the scratch folder when the tests are over.
class TScratchCleanup : public testing::Environment {
 public:
  void TearDown() override { fs::remove_all(Scratch()); }
};
testing::Environment* const kScratchCleanup =
    testing::AddGlobalTestEnvironment(new TScratchCleanup);

std::vector<TCorpusRun> CorpusRuns() {
  std::vector<TCorpusRun> runs;
  AddCliCorpus(runs);
  AddExecutionCorpus(runs);
  AddFuzzCorpus(runs, Scratch() / "typed.txt");
  return runs;
}

// A digest of the picture's bytes (64-bit FNV-1a), "none" when there is none.
std::string PictureDigest(const std::string& picture) {
  if (picture.empty()) return "none";
  uint64_t hash = 14695981039346656037ull;
  for (const char c : picture) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// What a run showed, as the record holds it: the status, the picture's digest,
// and the standard output and error with their lengths in bytes.
std::string RecordOf(const TRunResult& run, const std::string& picture) {
  return "status " + std::to_string(run.Status) + "\npicture " + PictureDigest(picture) +
         "\nstdout " + std::to_string(run.Out.size()) + "\n" + run.Out + "\nstderr " +
         std::to_string(run.Err.size()) + "\n" + run.Err + "\n";
}

const fs::path kRecords = kTests / "cli" / "corpus";

bool UpdatingRecords() {
  const char* value = std::getenv("ROBOT_UPDATE_CORPUS");
  return value != nullptr && std::string(value) == "1";
}

class CorpusPrograms : public testing::TestWithParam<TCorpusRun> {
 protected:
  // Runs the case in a folder of its own; the record of what it showed.
  std::string RunCase(const TCorpusRun& run) {
    const fs::path scratch = Scratch() / run.Name;
    fs::create_directories(scratch);
    std::vector<std::string> args = run.Args;
    // A run ended by a time-out stops at a moment of its own; its picture
    // says where, and so is not recorded.
    const bool picture = !Has(args, "--timeout") || run.Name.starts_with("fuzz_");
    const fs::path png = scratch / "field.png";
    if (picture && !Has(args, "--png") && !Has(args, "--check") && !Has(args, "--format"))
      args.insert(args.begin(), {"--png", png.string()});
    const TRunResult result = RunRobotRun(args, scratch, run.WorkDir, run.Stdin);
    EXPECT_NE(result.Status, -1) << "robot-run did not end by itself";
    const std::string record = RecordOf(result, fs::exists(png) ? ReadWholeFile(png) : "");
    fs::remove_all(scratch);
    return record;
  }
};

TEST_P(CorpusPrograms, ShowWhatTheirRecordsHold) {
  const TCorpusRun& run = GetParam();
  if (!HasPerformer(run.Performer)) GTEST_SKIP() << "this build has no graphic performers";
  const std::string record = RunCase(run);
  const fs::path file = kRecords / (run.Name + ".expected");
  if (UpdatingRecords()) {
    fs::create_directories(kRecords);
    std::ofstream(file, std::ios::binary) << record;
    return;
  }
  ASSERT_TRUE(fs::exists(file)) << "no record " << file;
  EXPECT_EQ(record, ReadWholeFile(file));
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusPrograms, testing::ValuesIn(CorpusRuns()),
                         [](const testing::TestParamInfo<TCorpusRun>& info) {
                           return info.param.Name;
                         });

}  // namespace
