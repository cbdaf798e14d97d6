/*
 * Checks how maze text is cut into lines and joined again, and then how those lines travel through
 * real files. The text cases need no disk; the file cases share a fixture that makes a new
 * temporary folder for a test and removes it afterwards. Lines in memory are Windows-1251 bytes,
 * while a file to be read may hold those or UTF-8, so raw bytes stand on one side of a comparison
 * and converted lines on the other. Failures must arrive as EMazeFileError, with the message
 * turned into UTF-8 before it is compared.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "performers/MazeFile.h"
#include "platform/Cp1251.h"

namespace {

struct TSplitCase {
  std::string Text;
  TMazeLines Lines;
};

TEST(MazeText, SplitsAtEveryKindOfLineBreak) {
  // A break ends a line and does not start another, so "ab\r\n" is one line and "\r\n" is one
  // empty line. CR LF counts once, but "a\r\r\nb" is CR followed by CR LF and leaves an empty line
  // between.
  const TSplitCase cases[] = {
      {"", {}},
      {"ab", {"ab"}},
      {"ab\r\n", {"ab"}},
      {"ab\r\ncd", {"ab", "cd"}},
      {"ab\ncd\n", {"ab", "cd"}},
      {"ab\rcd\r", {"ab", "cd"}},
      {"\r\n", {""}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\r b", {"a", "", " b"}},
  };
  for (const TSplitCase& c : cases) EXPECT_EQ(SplitMazeText(c.Text), c.Lines) << c.Text;
}

TEST(MazeText, JoinEndsEveryLineWithCrLf) {
  EXPECT_EQ(JoinMazeText({}), "");
  EXPECT_EQ(JoinMazeText({"ab", "", "c"}), "ab\r\n\r\nc\r\n");
}

TEST(MazeText, JoinedTextSplitsBackToTheSameLines) {
  // The empty list and a list with one empty line must stay apart: they join to "" and "\r\n".
  const TMazeLines samples[] = {{}, {""}, {"", ""}, {"w0x", "", "..b", ""}, {"\xC0\xFF"}};
  for (const TMazeLines& lines : samples) EXPECT_EQ(SplitMazeText(JoinMazeText(lines)), lines);
}

class MazeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array.
    char pattern[] = "/tmp/mazefile-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }

  // Writes raw bytes to a file of the temporary folder.
  std::filesystem::path RawFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = Dir / name;
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before a test reads it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The bytes of a file.
  std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path Dir;
};

TEST_F(MazeFileTest, WrittenFileReadsBackAsTheSameLines) {
  const TMazeLines lines{"wwww", "w0xw", "", "\xC1\xE0\xE7\xE0"};
  const std::filesystem::path path = Dir / "task.maz";
  WriteMazeFile(path, lines);
  EXPECT_EQ(Bytes(path), "wwww\r\nw0xw\r\n\r\n\xC1\xE0\xE7\xE0\r\n");
  EXPECT_EQ(ReadMazeFile(path), lines);
}

TEST_F(MazeFileTest, WindowsTextThatLooksLikeUtf8ReadsBackTheSame) {
  // "Я°" in Windows-1251 is DF B0, a well-formed UTF-8 character.
  const TMazeLines lines{"0\xDF\xB0."};
  const std::filesystem::path path = Dir / "task.maz";
  WriteMazeFile(path, lines);
  // The whole file is valid UTF-8 here, so a reader that went by validity alone would not give
  // these bytes back.
  EXPECT_EQ(ReadMazeFile(path), lines);
}

TEST_F(MazeFileTest, ReadsUtf8AndWindows1251) {
  EXPECT_EQ(ReadMazeFile(RawFile("utf8.maz", "w\xD0\xB6\nx")),
            (TMazeLines{cp1251::FromUtf8("wж"), "x"}));
  // E6 followed by CR cannot be UTF-8, which leaves Windows-1251.
  EXPECT_EQ(ReadMazeFile(RawFile("cp.maz", "w\xE6\r\n")), (TMazeLines{"w\xE6"}));
  EXPECT_EQ(ReadMazeFile(RawFile("empty.maz", "")), TMazeLines{});
  // The byte-order mark before UTF-8 text is no cell of the first row.
  EXPECT_EQ(ReadMazeFile(RawFile("bom.maz", "\xEF\xBB\xBFw\xD0\xB6\r\n0x\r\n")),
            (TMazeLines{cp1251::FromUtf8("wж"), "0x"}));
}

TEST_F(MazeFileTest, UnreadableFileIsReportedWithItsName) {
  const std::filesystem::path missing = Dir / "нет.maz";
  try {
    ReadMazeFile(missing);
    FAIL() << "no error";
  } catch (const EMazeFileError& e) {
    EXPECT_EQ(cp1251::ToUtf8(e.what()), "Не удается открыть файл '" + missing.string() + "'.");
  }
  // On Linux a folder can be opened for reading and fails only when it is read, so a check of the
  // opening alone is not enough.
  EXPECT_THROW(ReadMazeFile(Dir), EMazeFileError);
}

TEST_F(MazeFileTest, AMazeOfMoreThanTenMillionCellsIsRefused) {
  // One line of 10,000 cells and empty lines below: the padded maze has a
  // row of 10,000 cells for every line.
  const std::string wide = std::string(10000, '.') + "\n";
  // 1 + 999 lines of 10,000 cells make exactly 10,000,000, which is still accepted; one more line
  // makes 10,010,000. Both files are only about 11 KB, so their size does not show it.
  const std::filesystem::path fits = RawFile("fits.maz", wide + std::string(999, '\n'));
  EXPECT_EQ(ReadMazeFile(fits).size(), 1000u);
  const std::filesystem::path large = RawFile("large.maz", wide + std::string(1000, '\n'));
  try {
    ReadMazeFile(large);
    FAIL() << "no error";
  } catch (const EMazeFileError& e) {
    EXPECT_EQ(cp1251::ToUtf8(e.what()), "Лабиринт в файле '" + large.string() + "' слишком велик.");
  }
  // This device never reports an end of file, so reading has to stop at a bound of its own.
  EXPECT_THROW(ReadMazeFile("/dev/zero"), EMazeFileError);
}

TEST_F(MazeFileTest, UnwritableFileIsReportedWithItsName) {
  const std::filesystem::path path = Dir / "no-such-folder" / "task.maz";
  try {
    WriteMazeFile(path, {"w"});
    FAIL() << "no error";
  } catch (const EMazeFileError& e) {
    EXPECT_EQ(cp1251::ToUtf8(e.what()), "Не удается записать файл '" + path.string() + "'.");
  }
  EXPECT_THROW(WriteMazeFile(Dir, {"w"}), EMazeFileError);
}

}  // namespace
