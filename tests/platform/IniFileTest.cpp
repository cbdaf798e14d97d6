// The ini format as Windows reads and writes it: hand-written files with
// Windows line ends, Windows-1251 or UTF-8 text, names in any letter case,
// quoted values, numbers that are not numbers; and edits that leave every
// other line of the file as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/IniFile.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(IniFile, AHandWrittenWindowsFileReads) {
  // Windows-1251 text, CR LF, blanks around names and values, a comment, a
  // key before any section, a line without "=".
  const std::string bytes =
      "stray=1\r\n"
      "; settings of a school computer\r\n"
      "[Font]\r\n"
      "  Name = Courier New  \r\n"
      "Height=-16\r\n"
      "\r\n"
      "[ Parameters ]\r\n"
      "LastProgPath=\"/home/\xcf\xf0\xee\xe3\xf0\xe0\xec\xec\xfb/ \"\r\n"
      "just a line\r\n"
      "FirstMazePath='/srv/mazes/'\r\n";
  const TIniFile ini(bytes);
  EXPECT_EQ(ini.Value("Font", "Name"), "Courier New");
  EXPECT_EQ(ini.ReadInteger("Font", "Height", 0), -16);
  EXPECT_EQ(ini.Value("Parameters", "LastProgPath"), "/home/Программы/ ");
  EXPECT_EQ(ini.Value("Parameters", "FirstMazePath"), "/srv/mazes/");
  EXPECT_EQ(ini.Value("Parameters", "just a line"), std::nullopt);
  EXPECT_EQ(ini.Value("", "stray"), std::nullopt);
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Font", "Parameters"}));
  EXPECT_EQ(ini.Keys("Parameters"), (std::vector<std::string>{"LastProgPath", "FirstMazePath"}));
}

TEST(IniFile, NamesAreFoundInAnyLetterCase) {
  const TIniFile ini(
      "[FileHistory]\nfile1=&1 /a.prg\nFILE1=second\n[Раздел]\nКлюч=да\n[filehistory]\nFile2=x\n");
  EXPECT_EQ(ini.Value("FILEHISTORY", "File1"), "&1 /a.prg");   // the first of two counts
  EXPECT_EQ(ini.Value("fileHistory", "File2"), std::nullopt);  // the second section is not read
  EXPECT_EQ(ini.Value("РАЗДЕЛ", "ключ"), "да");
  EXPECT_TRUE(TIniFile::SameName("Ёлка", "ёЛКА"));
  EXPECT_FALSE(TIniFile::SameName("File1", "File2"));
}

TEST(IniFile, TextIsUtf8WhenValidElseWindows1251) {
  EXPECT_EQ(TIniFile("[A]\nK=Привет\n").Value("A", "K"), "Привет");
  EXPECT_EQ(TIniFile("\xEF\xBB\xBF[A]\nK=Привет\n").Value("A", "K"), "Привет");
  EXPECT_EQ(TIniFile("[A]\nK=\xcf\xf0\xe8\xe2\xe5\xf2\n").Value("A", "K"), "Привет");
}

TEST(IniFile, IntegersReadAsWindowsProgramsReadThem) {
  struct TCase {
    const char* Text;
    int Expected;  // 77 is the default
  };
  const TCase cases[] = {
      {"600", 600},
      {"-16", -16},
      {"+5", 5},
      {"0x1F", 31},
      {"$ff", 255},
      {"$FFFFFFFF", -1},
      {"-2147483648", -2147483647 - 1},
      {"2147483647", 2147483647},
      {"2147483648", 77},
      {"12abc", 77},
      {"abc", 77},
      {"", 77},
      {"1.5", 77},
      {"$", 77},
      {"0x", 77},
      {"- 3", 77},
  };
  for (const TCase& c : cases) {
    const TIniFile ini(std::string("[P]\nN=") + c.Text + "\n");
    EXPECT_EQ(ini.ReadInteger("P", "N", 77), c.Expected) << c.Text;
  }
  EXPECT_EQ(TIniFile().ReadInteger("P", "N", 77), 77);
}

TEST(IniFile, EditsKeepEveryOtherLine) {
  TIniFile ini(
      "; kept\r\n"
      "[Font]\r\n"
      "NAME=Arial\r\n"
      "Unknown=kept too\r\n"
      "\r\n"
      "[Other]\r\n"
      "A=1\r\n");
  ini.WriteString("font", "Name", "Courier New");  // the key keeps its spelling
  ini.WriteInteger("Font", "Size", 12);            // a new key after the section's last line
  ini.WriteString("Parameters", "X0", "200");      // a new section at the end
  ini.DeleteKey("Other", "A");
  EXPECT_EQ(ini.Text(),
            "; kept\r\n"
            "[Font]\r\n"
            "NAME=Courier New\r\n"
            "Unknown=kept too\r\n"
            "Size=12\r\n"
            "\r\n"
            "[Other]\r\n"
            "\r\n"
            "[Parameters]\r\n"
            "X0=200\r\n");
}

TEST(IniFile, EveryValueReadsBackAsWritten) {
  const std::string values[] = {"",       " leading", "trailing\t",      "\"quoted\"", "'single'",
                                "\"half", "a=b;c",    "[not a section]", "Ёжик"};
  TIniFile ini;
  for (size_t i = 0; i < std::size(values); ++i)
    ini.WriteString("V", "K" + std::to_string(i), values[i]);
  const TIniFile again(ini.Text());
  for (size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(again.Value("V", "K" + std::to_string(i)), values[i]) << i;
  ini.WriteString("V", "Broken", "two\r\nlines");
  EXPECT_EQ(TIniFile(ini.Text()).Value("V", "Broken"), "two  lines");
}

TEST(IniFile, SavedFilesAreUtf8WithWindowsLineEnds) {
  const fs::path folder = fs::temp_directory_path() / ("inifile-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "robot.ini";
  EXPECT_FALSE(TIniFile::Load(file).has_value());
  TIniFile ini;
  ini.WriteString("Parameters", "LastProgPath", "/home/ученик/");
  ini.WriteInteger("Parameters", "Scale", 3);
  ASSERT_TRUE(ini.Save(file));
  EXPECT_EQ(ReadBytes(file), "[Parameters]\r\nLastProgPath=/home/ученик/\r\nScale=3\r\n");
  const std::optional<TIniFile> loaded = TIniFile::Load(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->ReadInteger("PARAMETERS", "scale", 0), 3);
  EXPECT_FALSE(ini.Save(folder / "missing" / "robot.ini"));
  fs::remove_all(folder);
}

}  // namespace
