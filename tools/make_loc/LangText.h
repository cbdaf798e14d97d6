// The plain text tables a language file is made from: UTF-8, one entry per
// line "ID<TAB>text"; lines starting with '#' are comments and empty lines
// are skipped. In a text, \n stands for LF, \r for CR, \t for TAB and \\ for
// a backslash. Texts are converted to Windows-1251.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/LangFile.h"

// A bad line of a table: its message names the file and the line.
class ELangTextError : public std::runtime_error {
 public:
  ELangTextError(const std::string& where, const std::string& message)
      : std::runtime_error(where + ": " + message) {}
};

// Gathers the entries of several tables into one language table.
class TLangTextReader {
 public:
  // Adds the entries of one table (its whole text, UTF-8) read from the named
  // file. Throws ELangTextError at the first bad line or at an id that an
  // earlier line of any table already gave; the entries before it stay.
  void Add(std::string_view utf8, const std::string& fileName);

  const TLangTable& Texts() const { return FTexts; }

 private:
  TLangTable FTexts;
  std::map<TStrId, std::string> FWhere;  // the file and line of each id
};
