// The example programs of resources/examples: every console example prints
// its expected transcript, no example draws on random numbers (its output or
// picture would change from run to run), and the index lists every example.
#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>
#include <set>

#include "tests/cli/RunBinary.h"
#include "tests/resources/ResourceFiles.h"

namespace {

namespace fs = std::filesystem;

const char* const kKinds[] = {"drawer", "turtle", "console"};

// Every example of every kind.
std::vector<TExampleFiles> AllExamples() {
  std::vector<TExampleFiles> all;
  for (const char* kind : kKinds) {
    const std::vector<TExampleFiles> some = Examples(kind);
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

// The test name of an example: its kind and its name.
std::string ExampleTestName(const testing::TestParamInfo<TExampleFiles>& info) {
  return info.param.Kind + "_" + TestName(info.param.Name);
}

class ConsoleExample : public testing::TestWithParam<TExampleFiles> {
 protected:
  fs::path FScratch;

  void SetUp() override {
    FScratch = fs::temp_directory_path() /
               ("robot-examples-" + std::to_string(getpid()) + "-" + GetParam().Name);
    fs::create_directories(FScratch);
  }
  void TearDown() override { fs::remove_all(FScratch); }
};

// The run takes the Robot as its performer, which every build has; a console
// program uses none.
TEST_P(ConsoleExample, PrintsItsTranscript) {
  const TExampleFiles& example = GetParam();
  const fs::path input = fs::path(example.Program).replace_extension(".in");
  const fs::path output = fs::path(example.Program).replace_extension(".out");
  ASSERT_TRUE(fs::is_regular_file(output)) << "no " << output.filename();
  std::vector<std::string> args = {"--performer", "robot"};
  if (fs::exists(input)) args.insert(args.end(), {"--input", input.string()});
  args.push_back(example.Program.string());
  const TRunResult r = RunRobotRun(args, FScratch);
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Err, "Выполнение программы завершено успешно.\n");
  EXPECT_EQ(r.Out, ReadText(output));
}

INSTANTIATE_TEST_SUITE_P(Console, ConsoleExample, testing::ValuesIn(Examples("console")),
                         ExampleTestName);

class AnyExample : public testing::TestWithParam<TExampleFiles> {};

TEST_P(AnyExample, CallsNoRandomNumbers) {
  const std::string text = ReadText(GetParam().Program);
  EXPECT_EQ(text.find("random"), std::string::npos)
      << "an example's picture or transcript must be the same on every run";
}

INSTANTIATE_TEST_SUITE_P(Examples, AnyExample, testing::ValuesIn(AllExamples()), ExampleTestName);

// The index names every example by a link to its program, and links only to
// programs that exist.
TEST(ExampleIndex, ListsEveryExampleAndNoOther) {
  const std::string index = ReadText(ResourcesDir() / "examples" / "README.md");
  ASSERT_FALSE(index.empty()) << "no resources/examples/README.md";
  const std::vector<TExampleFiles> all = AllExamples();
  EXPECT_FALSE(all.empty()) << "no examples in resources/examples";
  for (const TExampleFiles& example : all) {
    const std::string link = "](" + example.Kind + "/" + example.Name + ".prg)";
    EXPECT_NE(index.find(link), std::string::npos) << "the index does not list " << link;
  }
  const std::regex link(R"(\]\(([a-z]+/[^)/]+\.prg)\))");
  for (std::sregex_iterator it(index.begin(), index.end(), link), end; it != end; ++it)
    EXPECT_TRUE(fs::is_regular_file(ResourcesDir() / "examples" / (*it)[1].str()))
        << "the index links to a missing " << (*it)[1];
}

// Each example folder holds only programs and what belongs to them: a
// picture for a drawing, a transcript and input for a console program; and
// no program lacks its picture or transcript.
TEST(ExampleFolders, HoldOnlyExamplesAndTheirFiles) {
  for (const char* kind : kKinds) {
    const fs::path folder = ResourcesDir() / "examples" / kind;
    if (!fs::is_directory(folder)) continue;
    const bool console = std::string(kind) == "console";
    const std::set<std::string> allowed = console ? std::set<std::string>{".prg", ".in", ".out"}
                                                  : std::set<std::string>{".prg", ".png"};
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      const fs::path& path = entry.path();
      EXPECT_TRUE(allowed.count(path.extension().string()))
          << path.filename() << " does not belong in examples/" << kind;
      EXPECT_TRUE(fs::exists(fs::path(path).replace_extension(".prg")))
          << path.filename() << " has no program";
      if (path.extension() == ".prg") {
        EXPECT_TRUE(fs::exists(fs::path(path).replace_extension(console ? ".out" : ".png")))
            << path.filename() << " has no " << (console ? "transcript" : "picture");
      }
    }
  }
}

}  // namespace
