// Runs the zero program in a fresh folder for each case and compares what it
// leaves in "zero.out" and says on standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

struct TRunResult {
  int ExitCode;
  std::optional<std::string> Output;  // the content of "zero.out"; empty when it was not created
  std::string Errors;
  // Standard output, which the tables of cases expect to stay empty.
  std::string Console;
};

// A file that cannot be opened reads as an empty string, so a caller that must tell "missing" from
// "empty" has to check for the file itself, as Run does. Binary mode keeps "\r\n" visible to the
// comparisons.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// GoogleTest builds a new fixture object for each TEST_F, so tests never share a folder, but the
// cases looped over inside one test do.
class ZeroProgram : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zero-test-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so the pattern holds the real folder name
    // only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    FFolder = pattern;
  }
  void TearDown() override { fs::remove_all(FFolder); }

  // Writes "zero.in" with the given content.
  void WriteInput(const std::string& content) {
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // Run starts the program.
    std::ofstream(FFolder / "zero.in", std::ios::binary) << content;
  }

  // Runs the program in the folder; the console output goes to files beside it.
  TRunResult Run() {
    // The cd changes only the shell that system starts, not the test process, and the redirections
    // come after it, so both files land in the folder.
    const std::string command =
        "cd '" + FFolder.string() + "' && '" ZERO_PROGRAM "' >console.txt 2>errors.txt";
    const int status = std::system(command.c_str());
    // A shell that did not exit normally gives -1, which cannot pass for the 0 of success.
    TRunResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::nullopt,
                      ReadFile(FFolder / "errors.txt"), ReadFile(FFolder / "console.txt")};
    // A directory named "zero.out" is not a regular file, so it leaves Output without a value.
    if (fs::is_regular_file(FFolder / "zero.out")) result.Output = ReadFile(FFolder / "zero.out");
    return result;
  }

  fs::path FFolder;
};

TEST_F(ZeroProgram, WritesTheNumberOfTrailingZeros) {
  struct TCase {
    const char* Input;
    const char* Answer;
  };
  // The answer is the smallest, over the primes of K, of the prime's exponent in N! divided by its
  // exponent in K. For "100 10", 5 goes in 20 + 4 = 24 times and 2 goes in 97 times, so it is 24.
  // For "7 16", 2 goes in 3 + 1 = 4 times, and 4 / 4 = 1.
  const TCase cases[] = {
      {"10 10", "2"},
      {"5 2", "3"},
      {"100 10", "24"},
      {"1000 10", "249"},
      {"10 12", "4"},  // 2^2 * 3: both primes give 4
      {"7 16", "1"},   // 2^4, and 7! holds 2^4
      {"100 7", "16"},
      {"1000000000000000000 10", "249999999999999995"},
      // K without prime factors.
      {"10 1", "0"},
      {"10 0", "0"},
      {"10 -10", "0"},
      {"-9223372036854775808 -9223372036854775808", "0"},
      // N without factors.
      {"0 10", "0"},
      {"1 10", "0"},
      {"-5 10", "0"},
      // Layout of the numbers.
      {"10\n10", "2"},
      {"  \t10 \r\n\r\n  10  \r\n", "2"},
      {"+10 +10", "2"},
      {"0010 -0 ", "0"},
      {"00000000000000000000000000010 010", "2"},
      {"10 10 whatever follows 12", "2"},
      // Huge primes, prime powers and repeated factors near the end of the range.
      {"9223372036854775807 9223372036854775783", "1"},
      {"9223372036854775782 9223372036854775783", "0"},
      {"9223372036854775807 2", "9223372036854775744"},
      {"9223372036854775807 4611686018427387904", "148764065110560899"},  // 2^62
      {"9223372036854775807 9223372036854775807", "14197316790508"},      // 7^2 * 73 * ...
      {"9223372036854775807 4611685975477714963", "4294967300"},          // two 31-bit primes
      {"9223372036854775807 4611686014132420609", "2147483650"},          // (2^31 - 1)^2
      {"9223372036854775807 3037000493", "3037000507"},                   // p^2 passes 2^63
      {"1000000000000000000 9223371994482243049", "164636127"},           // 3037000493^2
      {"9223372036854775807 4052555153018976267", "118248359446856099"},  // 3^39
      {"9223372036854775807 614889782588491410", "200508087757712512"},   // 2 * 3 * ... * 47
      {"1000000000000000 999999999989", "1000"},
  };
  for (const TCase& c : cases) {
    WriteInput(c.Input);
    const TRunResult result = Run();
    EXPECT_EQ(result.ExitCode, 0) << c.Input << ": " << result.Errors;
    EXPECT_EQ(result.Output, std::string(c.Answer) + "\r\n") << c.Input;
    EXPECT_EQ(result.Errors, "") << c.Input;
    EXPECT_EQ(result.Console, "") << c.Input;
  }
}

TEST_F(ZeroProgram, BadNumbersLeaveAnEmptyOutputFile) {
  // A number must end at white space or at the end of the input: "10 1x" is refused, though words
  // after the second number are allowed above. The numbers out of range miss the signed 64-bit
  // limits by one on either side, or by far.
  const char* const inputs[] = {
      "",
      "   \r\n",
      "10",
      "10 \n",
      "abc 10",
      "10 1x",
      "10,10",
      "10 - 5",
      "+ 10",
      "--5 10",
      "+-5 10",
      "10 0x10",
      "9223372036854775808 10",
      "10 -9223372036854775809",
      "10 99999999999999999999999999",
  };
  for (const char* input : inputs) {
    WriteInput(input);
    const TRunResult result = Run();
    EXPECT_NE(result.ExitCode, 0) << '"' << input << '"';
    // An Output without a value does not equal "", so this demands that the file exists and is
    // empty.
    EXPECT_EQ(result.Output, "") << '"' << input << '"';
    EXPECT_NE(result.Errors.find("zero: zero.in: the "), std::string::npos) << result.Errors;
    EXPECT_EQ(result.Console, "");
  }
}

TEST_F(ZeroProgram, MissingInputCreatesNoOutput) {
  const TRunResult result = Run();
  EXPECT_NE(result.ExitCode, 0);
  // Bad numbers leave an empty file, but a missing input must leave none.
  EXPECT_EQ(result.Output, std::nullopt);
  EXPECT_NE(result.Errors.find("cannot open \"zero.in\""), std::string::npos) << result.Errors;
}

TEST_F(ZeroProgram, UnreadableInputIsReported) {
  // On Linux a directory can be opened for reading and fails only when read, so this case differs
  // from a missing file; the test asks just for the file's name in the message.
  fs::create_directory(FFolder / "zero.in");
  const TRunResult result = Run();
  EXPECT_NE(result.ExitCode, 0);
  EXPECT_NE(result.Errors.find("\"zero.in\""), std::string::npos) << result.Errors;
}

TEST_F(ZeroProgram, UncreatableOutputIsReported) {
  WriteInput("10 10");
  // A directory in the way blocks the output even for root, whom permission bits would not stop.
  fs::create_directory(FFolder / "zero.out");
  const TRunResult result = Run();
  EXPECT_NE(result.ExitCode, 0);
  EXPECT_NE(result.Errors.find("cannot create \"zero.out\""), std::string::npos) << result.Errors;
}

TEST_F(ZeroProgram, OverwritesAnOldAnswer) {
  // The old content is longer than the new answer, so a program that wrote over it without
  // truncating would leave a tail and fail the exact comparison.
  std::ofstream(FFolder / "zero.out", std::ios::binary) << "old answer that is longer\r\n";
  WriteInput("10 10");
  EXPECT_EQ(Run().Output, "2\r\n");
}

}  // namespace
