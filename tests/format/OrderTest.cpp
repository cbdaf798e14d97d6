// Runs the formatter over every tests/format/order/*.prg and compares the
// layout with the .expected file beside it (UTF-8, one line per line; blanks
// at line ends count).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "format/Order.h"
#include "platform/Cp1251.h"

namespace fs = std::filesystem;

namespace {

fs::path CaseFolder() {
  const char* source = std::getenv("ROBOT_SOURCE_DIR");
  return fs::path(source ? source : ".") / "tests" / "format" / "order";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Splits text at LF (a CR before it is dropped); a last line break ends the
// last line and starts no new one.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(CaseFolder(), error))
    if (entry.path().extension() == ".prg") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Shows a layout with its blanks made visible, one line per line.
std::string Show(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    std::string shown = line;
    std::replace(shown.begin(), shown.end(), ' ', '.');
    text += "  |" + shown + "|\n";
  }
  return text;
}

class OrderCase : public testing::TestWithParam<std::string> {};

TEST_P(OrderCase, LaysOutAsExpected) {
  const fs::path base = CaseFolder() / GetParam();
  const std::vector<std::string> source =
      SplitLines(cp1251::DecodeFileText(ReadFile(base.string() + ".prg")));
  const std::vector<std::string> expected = SplitLines(ReadFile(base.string() + ".expected"));
  ASSERT_FALSE(expected.empty()) << "missing " << base << ".expected";

  std::vector<std::string> actual;
  for (const std::string& line : OrderProgram(source)) actual.push_back(cp1251::ToUtf8(line));
  EXPECT_EQ(actual, expected) << "expected:\n" << Show(expected) << "actual:\n" << Show(actual);
}

INSTANTIATE_TEST_SUITE_P(Programs, OrderCase, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
