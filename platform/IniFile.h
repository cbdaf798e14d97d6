// TIniFile: a settings file in the Windows ini format, read and written as
// Windows reads and writes it, so that a robot.ini written by hand (or by
// the program on another system) reads the same here.
//
//   ; a comment
//   [Section]
//   Key=Value
//
// Section and key names are looked up regardless of letter case (Latin and
// Cyrillic letters); a name keeps the spelling it has in the file, and a new
// one is written as given. Blanks around names and values are dropped, and
// one pair of matching double or single quotes around a value is removed.
// Of a section or key that appears twice the first counts. Lines may end with
// CR LF or LF. The text is UTF-8 when it is valid UTF-8 (a byte-order mark is
// skipped), otherwise Windows-1251; it is always written as UTF-8 with CR LF.
// Every line that is not touched (comments, unknown keys, other sections)
// is written back as it was.
//
// Names and values go in and out as UTF-8.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TIniFile {
 public:
  // An empty file.
  TIniFile() = default;
  // The file's text as read from disk.
  explicit TIniFile(std::string_view bytes);

  // Reads a file; nullopt when it does not exist or cannot be read.
  static std::optional<TIniFile> Load(const std::filesystem::path& path);
  // Writes the text to the file, safely (a temporary file renamed over it);
  // false when it could not be written.
  bool Save(const std::filesystem::path& path) const;

  // The whole text: UTF-8, every line ended by CR LF.
  std::string Text() const;

  bool HasSection(std::string_view section) const;
  // The value of a key, unquoted; nullopt when the section or key is missing.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // The value, or the default when the key is missing.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // The value as an integer (decimal with an optional sign, or hexadecimal
  // as "0x1F" or "$1F"), or the default when the key is missing or its value
  // is not such a number within 32 bits.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;

  // Sets a key, adding the section and the key where they are missing. A
  // value that would not read back as it is (blanks at its ends, quotes
  // around it) is written in double quotes; line breaks become blanks.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  // Removes a key; nothing happens when it is missing.
  void DeleteKey(std::string_view section, std::string_view key);

  // The names of the sections, and the keys of a section, in file order.
  std::vector<std::string> Sections() const;
  std::vector<std::string> Keys(std::string_view section) const;

  // Whether two names are the same regardless of letter case.
  static bool SameName(std::string_view a, std::string_view b);
  // An integer as ReadInteger takes it, nullopt for anything else.
  static std::optional<int> ParseInteger(std::string_view text);

 private:
  // Where a section's lines are: the header line and the first line after
  // the section.
  struct TSectionSpan {
    size_t Header;
    size_t End;
  };
  std::optional<TSectionSpan> FindSection(std::string_view section) const;
  // The line of a key within a section, if any.
  std::optional<size_t> FindKey(const TSectionSpan& span, std::string_view key) const;

  std::vector<std::string> FLines;  // UTF-8, without line ends
};
