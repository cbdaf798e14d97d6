// The program's string table: every word of the language and every message.
//
// Each subsystem owns the entries of its ids and registers them with a
// TStringTableSegment object in the source file that defines its accessors.
// Lookups return Windows-1251 text and ask the replacement table (the
// language file) first.
//
// Id ranges: 1000..1999 translator messages, 2000..2999 execution, 3000..3999
// performers, 4000..4999 editor controls, 5000..9999 workbench, 10000..10999
// platform, 65168..65327 the words of the language.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

using TStrId = int;

struct TStrEntry {
  TStrId Id;
  const char* Utf8;  // the built-in text, UTF-8 in the source
};

// Registers built-in entries; define one static instance per subsystem table.
// An id registered twice is a programming error and aborts at start-up.
class TStringTableSegment {
 public:
  TStringTableSegment(std::initializer_list<TStrEntry> entries);
};

// The text of an id: the replacement when one is set and not empty, otherwise
// the built-in entry; at most 1023 characters. An unknown id gives "".
// The reference stays valid until the replacements change.
const std::string& LoadResString(TStrId id);

// The built-in text of an id, never replaced (for the tables that are read
// before the language file is applied).
const std::string& LoadBuiltInString(TStrId id);

// Every id that has a built-in entry, in ascending order (for the language
// file's checks and tools).
std::vector<TStrId> RegisteredStringIds();

// Installs the replacement texts (Windows-1251) of a language file; an empty
// map removes them. Call only while no other thread looks strings up.
void SetStringReplacements(std::map<TStrId, std::string> replacements);

// Counts the calls of SetStringReplacements, so that tables built from looked
// up texts can tell that they are out of date.
unsigned StringReplacementsGeneration();
