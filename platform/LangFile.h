// The language file "Robot.loc": replacement texts for string-table ids.
//
// The file is data, never code. Its plain form, all numbers little-endian:
//
//   offset  size  what
//   0       4     magic "RLOC"
//   4       2     format version (1)
//   6       4     entry count
//   10      ...   entries: id (4), length in bytes (4), the text (Windows-1251)
//   end-4   4     CRC-32 of every byte before it
//
// On disk each byte i is combined by exclusive-or with key byte (i mod 100);
// the key is 100 draws Random(256) of a TRandom seeded with kLangKeySeed, so
// scrambling and unscrambling are the same step. A file that is short, has a
// wrong magic, version or checksum, absurd lengths, bytes after its last
// entry or an id twice is rejected whole.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/StrTable.h"

// The seed of the scrambling key, shared by the program and make_loc.
inline constexpr std::uint16_t kLangKeySeed = 0x2F5B;
inline constexpr std::size_t kLangKeyLength = 100;

// The name of the language file.
inline constexpr const char* kLangFileName = "Robot.loc";

// Limits beyond which a file counts as damaged, not as large.
inline constexpr std::size_t kLangMaxFileSize = 4 * 1024 * 1024;
inline constexpr std::size_t kLangMaxEntryLength = 65535;
inline constexpr TStrId kLangMaxId = 65535;

// Replacement texts by id, Windows-1251.
using TLangTable = std::map<TStrId, std::string>;

// Why a language file was or was not taken.
enum class TLangFileStatus {
  lfLoaded,         // read whole; its texts are the table
  lfMissing,        // no such file, or it cannot be read
  lfTooShort,       // shorter than a header and a checksum (an empty file too)
  lfTooLarge,       // larger than kLangMaxFileSize
  lfBadMagic,       // not a language file
  lfBadVersion,     // a format this program does not know
  lfBadChecksum,    // damaged or cut short
  lfBadEntry,       // an id out of range or a length beyond the file's end
  lfDuplicateId,    // an id given twice
  lfTrailingBytes,  // bytes between the last entry and the checksum
};

struct TLangReadResult {
  TLangFileStatus Status = TLangFileStatus::lfMissing;
  TLangTable Texts;  // empty unless Status is lfLoaded
};

// The 100 bytes of the scrambling key.
const std::array<std::uint8_t, kLangKeyLength>& LangFileKey();

// The checksum of a file's plain bytes before the checksum itself (CRC-32,
// the polynomial of zip and PNG).
std::uint32_t LangFileChecksum(std::string_view plain);

// Scrambles plain bytes, or unscrambles scrambled ones, in place.
void ScrambleLangBytes(std::string& bytes);

// The scrambled bytes of a language file holding the texts. Each text must
// be at most kLangMaxEntryLength bytes and each id within 1..kLangMaxId;
// otherwise std::invalid_argument.
std::string WriteLangFile(const TLangTable& texts);

// Reads the scrambled bytes of a language file. Texts are cut to the
// string table's 1023 characters.
TLangReadResult ParseLangFile(std::string_view scrambled);

// Reads a language file from disk.
TLangReadResult ReadLangFile(const std::string& path);

// Reads a language file and, when it is taken whole, installs its texts as
// the string table's replacements; otherwise the replacements stay as they
// are. Call before any window exists and while no other thread runs.
TLangFileStatus LoadLangFile(const std::string& path);
