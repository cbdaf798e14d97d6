// The language file: what make_loc writes reads back, the scrambling hides
// the texts, a damaged file is rejected whole and leaves the program's own
// texts, and a file replaces exactly the ids it holds.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Cp1251.h"
#include "platform/LangFile.h"
#include "tools/make_loc/LangText.h"

namespace {

namespace fs = std::filesystem;

// The program's own texts, which the lookups fall back to. They are written here in UTF-8 but come
// back in Windows-1251, hence the FromUtf8 in the checks.
const TStringTableSegment kLangTestStrings{
    {10970, "Ошибка"},
    {10971, "Файл"},
    {10972, "Выход"},
};

// A table as make_loc reads it: comments, an empty line, CR LF ends, escapes.
const char* const kTable =
    "# the texts of a test\r\n"
    "10970\tError\r\n"
    "\r\n"
    "10971\t&File\\r\\nand a \\\\ and a\\ttab\r\n"
    "10972\tВыход из программы\n";

TLangTable ReadTable(std::string_view text) {
  // The name given to Add is used in error messages; no such file is opened.
  TLangTextReader reader;
  reader.Add(text, "test.txt");
  return reader.Texts();
}

// The plain bytes of a file, for damaging them on purpose.
std::string Plain(const TLangTable& texts) {
  std::string bytes = WriteLangFile(texts);
  // Scrambling is its own inverse, so a second pass gives the plain bytes back.
  ScrambleLangBytes(bytes);
  return bytes;
}

// Scrambles plain bytes after putting the right checksum over them.
std::string Sealed(std::string plain) {
  // The last four bytes are the old checksum, so the input must hold at least that many. With a
  // new one in place, a damaged file gets past the checksum and is refused for the damage itself.
  plain.resize(plain.size() - 4);
  const std::uint32_t sum = LangFileChecksum(plain);
  // Low byte first: 0x11223344 is stored as 44 33 22 11.
  for (int shift = 0; shift < 32; shift += 8) plain.push_back(static_cast<char>(sum >> shift));
  ScrambleLangBytes(plain);
  return plain;
}

// Overwrites four bytes in place, low byte first as the file stores them. The range from at to at
// + 3 must lie inside the string.
void PutU32At(std::string& bytes, size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Gives each test a folder of its own, named after the process and the test so that parallel runs
// do not meet, and removes it afterwards.
class LangFileOnDisk : public testing::Test {
 protected:
  LangFileOnDisk() {
    FDir =
        fs::temp_directory_path() / ("langfile-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(FDir);
  }
  ~LangFileOnDisk() override {
    // Replacements outlive the test that loaded them, so they are dropped here; otherwise the next
    // test would not see the program's own texts.
    SetStringReplacements({});
    fs::remove_all(FDir);
  }

  std::string Write(const std::string& name, std::string_view bytes) const {
    const fs::path path = FDir / name;
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // when its path is returned.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path.string();
  }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path FDir;
};

TEST(LangFile, TablesRoundTripThroughTheFile) {
  const TLangTable texts = ReadTable(kTable);
  const TLangTable expected = {
      {10970, "Error"},
      {10971, "&File\r\nand a \\ and a\ttab"},
      {10972, cp1251::FromUtf8("Выход из программы")},
  };
  EXPECT_EQ(texts, expected);
  const TLangReadResult read = ParseLangFile(WriteLangFile(texts));
  ASSERT_EQ(read.Status, TLangFileStatus::lfLoaded);
  EXPECT_EQ(read.Texts, expected);

  // A table without entries is a valid file too, just the header and the checksum.
  const TLangReadResult none = ParseLangFile(WriteLangFile({}));
  EXPECT_EQ(none.Status, TLangFileStatus::lfLoaded);
  EXPECT_TRUE(none.Texts.empty());
}

TEST(LangFile, ScramblingHidesEveryText) {
  const std::string russian = cp1251::FromUtf8("Программа-тренажер для изучения алгоритмов");
  const std::string english = "A training program for studying algorithms";
  const std::string file = WriteLangFile({{5000, russian}, {5001, english}});
  EXPECT_EQ(file.find(russian), std::string::npos);
  EXPECT_EQ(file.find(english), std::string::npos);
  EXPECT_EQ(file.find("RLOC"), std::string::npos);
  // The key is not a repeated byte: a run of equal plain bytes comes out mixed.
  std::string blanks(200, ' ');
  ScrambleLangBytes(blanks);
  // Finds a byte that differs from the first one, which a key of one repeated byte could not
  // produce.
  EXPECT_NE(blanks.find_first_not_of(blanks[0]), std::string::npos);
  ScrambleLangBytes(blanks);
  EXPECT_EQ(blanks, std::string(200, ' '));
}

TEST(LangFile, LongTextsAreCutToTheLookupLength) {
  const TLangReadResult read = ParseLangFile(WriteLangFile({{10970, std::string(5000, 'x')}}));
  ASSERT_EQ(read.Status, TLangFileStatus::lfLoaded);
  // 1023 characters is the limit of a lookup; the rest of the 5000 is dropped without an error.
  EXPECT_EQ(read.Texts.at(10970), std::string(1023, 'x'));
}

TEST(LangFile, DamagedFilesAreRejectedWhole) {
  const TLangTable texts = {{10970, "Error"}, {10971, "File"}, {10972, "Exit"}};
  const std::string good = WriteLangFile(texts);
  const std::string plain = Plain(texts);
  // Plain layout: header of 10 bytes, then the first entry's id and length at 10 and 14.
  std::string absurdLength = plain;
  // Added to an offset in 32 bits this length would wrap: 18 + 0xFFFFFFF0 gives 2, which looks
  // like a place inside the file.
  PutU32At(absurdLength, 14, 0xFFFFFFF0u);
  std::string longerThanFile = plain;
  // No wrapping here, just more than the 51 bytes that the whole file has.
  PutU32At(longerThanFile, 14, 1000);
  std::string absurdCount = plain;
  PutU32At(absurdCount, 6, 0x7FFFFFFFu);
  std::string shortCount = plain;
  // Two of the three entries are announced, so the third is left over before the checksum.
  PutU32At(shortCount, 6, 2);
  std::string badId = plain;
  PutU32At(badId, 10, 70000);
  std::string twice = plain;
  // The second entry starts after the header (10), the first entry's id and length (8) and "Error"
  // (5), at 23. It gets the first entry's id.
  PutU32At(twice, 10 + 8 + 5, 10970);
  std::string otherMagic = plain;
  otherMagic[0] = 'X';
  std::string otherVersion = plain;
  otherVersion[4] = 2;
  std::string flipped = good;
  // Flips one bit in the middle and leaves the checksum as it was.
  flipped[good.size() / 2] ^= 0x20;

  // The expected status also fixes the order of the checks. Plain bytes fail both on the magic and
  // on the checksum and must report the magic; the cases passed through Sealed reach the checks
  // behind the checksum.
  const struct {
    const char* Name;
    std::string Bytes;
    TLangFileStatus Status;
  } cases[] = {
      {"empty", "", TLangFileStatus::lfTooShort},
      {"a header only", good.substr(0, 10), TLangFileStatus::lfTooShort},
      {"cut by one byte", good.substr(0, good.size() - 1), TLangFileStatus::lfBadChecksum},
      {"cut in the middle", good.substr(0, good.size() / 2), TLangFileStatus::lfBadChecksum},
      {"one byte changed", flipped, TLangFileStatus::lfBadChecksum},
      {"not scrambled", plain, TLangFileStatus::lfBadMagic},
      {"other magic", Sealed(otherMagic), TLangFileStatus::lfBadMagic},
      {"other version", Sealed(otherVersion), TLangFileStatus::lfBadVersion},
      {"absurd length", Sealed(absurdLength), TLangFileStatus::lfBadEntry},
      {"length past the end", Sealed(longerThanFile), TLangFileStatus::lfBadEntry},
      {"absurd count", Sealed(absurdCount), TLangFileStatus::lfBadEntry},
      {"fewer entries than bytes", Sealed(shortCount), TLangFileStatus::lfTrailingBytes},
      {"id out of range", Sealed(badId), TLangFileStatus::lfBadEntry},
      {"an id twice", Sealed(twice), TLangFileStatus::lfDuplicateId},
      {"too large", std::string(kLangMaxFileSize + 1, 'x'), TLangFileStatus::lfTooLarge},
  };
  for (const auto& c : cases) {
    const TLangReadResult read = ParseLangFile(c.Bytes);
    EXPECT_EQ(read.Status, c.Status) << c.Name;
    // Entries read before the damage must not come back either, such as the first one when the
    // second repeats its id.
    EXPECT_TRUE(read.Texts.empty()) << c.Name;
  }
}

TEST_F(LangFileOnDisk, AFileReplacesOnlyItsIds) {
  const std::string path = Write("Robot.loc", WriteLangFile({{10971, "&File"}, {10972, ""}}));
  ASSERT_EQ(LoadLangFile(path), TLangFileStatus::lfLoaded);
  EXPECT_EQ(LoadResString(10971), "&File");
  EXPECT_EQ(LoadResString(10970), cp1251::FromUtf8("Ошибка"));
  // An empty replacement keeps the program's own text.
  EXPECT_EQ(LoadResString(10972), cp1251::FromUtf8("Выход"));
  // The built-in lookup passes over the replacements.
  EXPECT_EQ(LoadBuiltInString(10971), cp1251::FromUtf8("Файл"));
}

TEST_F(LangFileOnDisk, ARejectedFileKeepsTheProgramsTexts) {
  const std::string good = WriteLangFile({{10970, "Error"}, {10971, "&File"}});
  // An empty file, and one that has lost three bytes of its checksum.
  for (const std::string& bytes : {std::string(), good.substr(0, good.size() - 3)}) {
    const std::string path = Write("Robot.loc", bytes);
    EXPECT_NE(LoadLangFile(path), TLangFileStatus::lfLoaded);
    EXPECT_EQ(LoadResString(10970), cp1251::FromUtf8("Ошибка"));
    EXPECT_EQ(LoadResString(10971), cp1251::FromUtf8("Файл"));
  }
  EXPECT_EQ(LoadLangFile((FDir / "absent.loc").string()), TLangFileStatus::lfMissing);
  // A folder counts as a missing file.
  EXPECT_EQ(LoadLangFile(FDir.string()), TLangFileStatus::lfMissing);
  EXPECT_EQ(LoadResString(10970), cp1251::FromUtf8("Ошибка"));
}

TEST(LangText, BadLinesAreRefusedWithTheirPlace) {
  const struct {
    const char* Line;
    const char* Message;
  } cases[] = {
      {"10970 Error", "t.txt:2: expected an id, a TAB and the text"},
      {"x10\tError", "t.txt:2: 'x10' is not a string id (1 to 65535)"},
      {"0\tError", "t.txt:2: '0' is not a string id (1 to 65535)"},
      {"70000\tError", "t.txt:2: '70000' is not a string id (1 to 65535)"},
      {"\tError", "t.txt:2: '' is not a string id (1 to 65535)"},
      {"10970\t", "t.txt:2: the text is empty"},
      {"10970\tTwo\\qthree", "t.txt:2: unknown escape \\q (only \\n, \\r, \\t and \\\\ are known)"},
      {"10970\tEnds with \\", "t.txt:2: a backslash ends the line (write \\\\)"},
      {"10970\tBad \xC0 byte", "t.txt:2: the text is not valid UTF-8"},
      {"10970\tNot in the code page: \xE4\xB8\xAD",
       "t.txt:2: the text holds a character that Windows-1251 lacks"},
  };
  for (const auto& c : cases) {
    TLangTextReader reader;
    try {
      reader.Add(std::string("# first\n") + c.Line + "\n", "t.txt");
      ADD_FAILURE() << "accepted: " << c.Line;
    } catch (const ELangTextError& error) {
      EXPECT_STREQ(error.what(), c.Message);
    }
  }
  TLangTextReader reader;
  // The reader refuses a text that WriteLangFile would cut: 1024 characters are one too many, 1023
  // just fit.
  EXPECT_THROW(reader.Add("10970\t" + std::string(1024, 'x'), "t.txt"), ELangTextError);
  EXPECT_NO_THROW(reader.Add("10970\t" + std::string(1023, 'x'), "t.txt"));
}

TEST(LangText, AnIdGivenTwiceNamesBothPlaces) {
  TLangTextReader reader;
  reader.Add("10970\tError\n10971\tFile\n", "a.txt");
  try {
    reader.Add("# more\n10971\tAnother file\n", "b.txt");
    ADD_FAILURE() << "accepted an id twice";
  } catch (const ELangTextError& error) {
    EXPECT_STREQ(error.what(), "b.txt:2: id 10971 was already given at a.txt:2");
  }
  // The refused line did not replace the text given first.
  EXPECT_EQ(reader.Texts().at(10971), "File");
}

// The tool as the build runs it: status and message, and a file that reads back.
TEST_F(LangFileOnDisk, MakeLocWritesOrRefusesWithStatus) {
  const char* binary = std::getenv("ROBOT_BINARY_DIR");
  // Stops the test here, since a std::string must not be built from a null pointer.
  ASSERT_NE(binary, nullptr);
  const std::string tool = std::string(binary) + "/tools/make_loc/make_loc";
  const std::string a = Write("a.txt", kTable);
  const std::string b = Write("b.txt", "10972\tAgain\n");
  const std::string out = (FDir / "Robot.loc").string();
  const std::string errors = (FDir / "errors.txt").string();
  // Runs the tool through the shell and returns its exit status, or -1 if it did not end by
  // itself. The errors file is written anew by each run, so it holds the messages of the latest
  // one.
  auto run = [&](const std::string& arguments) {
    const int status = std::system((tool + " " + arguments + " 2>" + errors).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };

  EXPECT_EQ(run(out + " " + a), 0);
  const TLangReadResult read = ReadLangFile(out);
  ASSERT_EQ(read.Status, TLangFileStatus::lfLoaded);
  EXPECT_EQ(read.Texts, ReadTable(kTable));
  // Removed so that the check after the next run shows whether a refused table leaves a file
  // behind.
  fs::remove(out);

  EXPECT_EQ(run(out + " " + a + " " + b), 1);
  EXPECT_EQ(Read(errors), "make_loc: " + b + ":1: id 10972 was already given at " + a + ":5\n");
  EXPECT_FALSE(fs::exists(out));
  // Status 1 was for refused texts; 2 is for no table given or one that cannot be read, and 3 for
  // an output that cannot be written.
  EXPECT_EQ(run(out), 2);
  EXPECT_EQ(run(out + " " + (FDir / "absent.txt").string()), 2);
  EXPECT_EQ(run((FDir / "no" / "Robot.loc").string() + " " + a), 3);
}

}  // namespace
