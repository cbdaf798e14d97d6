// zero: reads two integers N and K from "zero.in" in the working folder and
// writes the number of trailing zeros of N! in base K to "zero.out".
//
// Any failure is reported on standard error and ends the program with a
// non-zero exit code. "zero.out" is created before the numbers are read, so
// it exists and stays empty when the numbers are wrong.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "zero/TrailingZeros.h"

namespace {

constexpr const char* kInputName = "zero.in";
constexpr const char* kOutputName = "zero.out";

// An input or output failure with its final text.
class EZeroError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text of a failed file operation: what was done, on which file, why.
std::string FileErrorText(const char* action, const char* file, int error) {
  return std::string(action) + " \"" + file + "\": " + std::strerror(error);
}

// A file that is closed when it goes out of scope.
class TFile {
 public:
  TFile(const char* name, const char* mode) : FHandle(std::fopen(name, mode)) {}
  ~TFile() {
    if (FHandle != nullptr) std::fclose(FHandle);
  }
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;

  std::FILE* Handle() const { return FHandle; }

  // Closes the file; false when the data could not be written out.
  bool Close() {
    std::FILE* handle = FHandle;
    FHandle = nullptr;
    return std::fclose(handle) == 0;
  }

 private:
  std::FILE* FHandle;
};

bool IsBlank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads the next word (a run of characters that are not white space) and
// converts it: an optional sign and decimal digits within the 64-bit range.
std::int64_t ReadInteger(std::FILE* input, const char* which) {
  int c = std::fgetc(input);
  while (IsBlank(c)) c = std::fgetc(input);
  // Leading zeros are dropped as they come; after that no 64-bit number has
  // more than 20 characters, and a longer word is kept only in part, which
  // is enough to reject it.
  std::string word;
  bool tooLong = false;
  while (c != EOF && !IsBlank(c)) {
    const std::size_t signLength = !word.empty() && (word[0] == '+' || word[0] == '-') ? 1 : 0;
    if (c >= '0' && c <= '9' && word.size() == signLength + 1 && word.back() == '0') {
      word.back() = static_cast<char>(c);
    } else if (word.size() < 21) {
      word.push_back(static_cast<char>(c));
    } else {
      tooLong = true;
    }
    c = std::fgetc(input);
  }
  if (std::ferror(input)) throw EZeroError(FileErrorText("cannot read", kInputName, errno));
  if (word.empty()) {
    throw EZeroError(std::string(kInputName) + ": the " + which + " number is missing");
  }
  std::string_view digits = word;
  if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
  const bool wellFormed =
      !tooLong && !digits.empty() &&
      std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '9'; });
  std::int64_t value = 0;
  const char* begin = word.data() + (word.front() == '+' ? 1 : 0);
  if (!wellFormed || std::from_chars(begin, word.data() + word.size(), value).ec != std::errc()) {
    throw EZeroError(std::string(kInputName) + ": the " + which + " number \"" + word +
                     (tooLong ? "..." : "") + "\" is not a 64-bit integer");
  }
  return value;
}

// The whole program: open both files, read N and K, write the answer.
void RunZero() {
  TFile input(kInputName, "rb");
  if (input.Handle() == nullptr) throw EZeroError(FileErrorText("cannot open", kInputName, errno));
  TFile output(kOutputName, "wb");
  if (output.Handle() == nullptr) {
    throw EZeroError(FileErrorText("cannot create", kOutputName, errno));
  }
  const std::int64_t n = ReadInteger(input.Handle(), "first");
  const std::int64_t k = ReadInteger(input.Handle(), "second");
  const std::string answer = std::to_string(TrailingZeros(n, k)) + "\r\n";
  if (std::fwrite(answer.data(), 1, answer.size(), output.Handle()) != answer.size() ||
      !output.Close()) {
    throw EZeroError(FileErrorText("cannot write", kOutputName, errno));
  }
}

}  // namespace

int main() {
  try {
    RunZero();
    return 0;
  } catch (const EZeroError& e) {
    std::fprintf(stderr, "zero: %s\n", e.what());
    return 1;
  }
}
