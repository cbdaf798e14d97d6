// Runs every program of programs/: FILE.prg is translated for the performer its
// first line names ("// performer: robot", default the Turtle), and the verdict
// must equal FILE.expected: "ok", or "LINE:COLUMN: message" with the 1-based
// line and the translator's column. When FILE.pcode exists, the listing of the
// translated code must equal it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CodeDump.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "translator/Compile.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgramFolder = ROBOT_TRANSLATOR_PROGRAMS;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of a text; CR LF, LF and CR all end a line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

std::string WithoutFinalLineBreaks(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

TPerformerKind PerformerOf(const std::vector<std::string>& lines) {
  if (lines.empty()) return pkTurtle;
  if (lines[0].find("performer: robot") != std::string::npos) return pkRobot;
  if (lines[0].find("performer: drawer") != std::string::npos) return pkDrawer;
  return pkTurtle;
}

std::vector<std::string> ProgramNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kProgramFolder))
    if (entry.path().extension() == ".prg") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class Programs : public testing::TestWithParam<std::string> {};

TEST_P(Programs, TranslateToTheExpectedVerdict) {
  const fs::path base = kProgramFolder / GetParam();
  const std::vector<std::string> lines =
      SplitLines(cp1251::DecodeFileText(ReadFile(base.string() + ".prg")));
  TPseudoCode code(PerformerOf(lines));
  TCompiler compiler;
  int cleared = 0;
  compiler.OnClearScreen = [&cleared] { ++cleared; };
  std::string verdict = "ok";
  try {
    compiler.Compile(lines, code);
  } catch (const ECompileException& e) {
    verdict = std::to_string(e.Line() + 1) + ":" + std::to_string(e.Column()) + ": " +
              cp1251::ToUtf8(e.what());
    EXPECT_EQ(e.Line(), compiler.Line());
    EXPECT_EQ(e.Column(), compiler.Column());
  } catch (const EConvertError& e) {
    verdict = std::to_string(compiler.Line() + 1) + ":" + std::to_string(compiler.Column()) + ": " +
              cp1251::ToUtf8(e.what());
  }
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(verdict, WithoutFinalLineBreaks(ReadFile(base.string() + ".expected")));
  const fs::path listing = base.string() + ".pcode";
  if (fs::exists(listing)) {
    EXPECT_EQ(DumpCode(code), ReadFile(listing));
  }
}

// The program's file name as a test name.
std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Translator, Programs, testing::ValuesIn(ProgramNames()), TestName);

}  // namespace
