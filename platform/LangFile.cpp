/*
 * Converts between a table of texts and the scrambled bytes of a language file. Reading is a
 * chain: LoadLangFile asks ReadLangFile for the bytes, ParseLangFile unscrambles a copy and checks
 * the frame, and ParseEntries walks the entries. The first check that fails ends the chain with
 * its status, so the string table changes only after a complete read. WriteLangFile builds the
 * same layout and reports unusable input by an exception instead of a status.
 */
#include "platform/LangFile.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/Random.h"

namespace {

constexpr char kMagic[4] = {'R', 'L', 'O', 'C'};
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kHeaderSize = 10;
constexpr std::size_t kChecksumSize = 4;
constexpr std::size_t kEntryHeaderSize = 8;
// The string table's lookup reads at most this many characters of a text.
constexpr std::size_t kMaxTextLength = 1023;

void PutU16(std::string& out, std::uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The caller must make sure that four bytes exist at the offset. The loop starts at the highest
// byte, so 01 02 00 00 gives 0x0201, or 513. The cast to unsigned char keeps bytes from 0x80 up
// from being sign-extended.
std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

std::uint16_t GetU16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

TLangReadResult Rejected(TLangFileStatus status) {
  TLangReadResult result;
  result.Status = status;
  return result;
}

// Reads the entries of an unscrambled file whose header and checksum hold.
TLangReadResult ParseEntries(std::string_view plain) {
  // The offset of the checksum, where the entries must stop. ParseLangFile has already refused
  // anything under 14 bytes, so neither this subtraction nor end - kHeaderSize can wrap.
  const std::size_t end = plain.size() - kChecksumSize;
  const std::uint32_t count = GetU32(plain, 6);
  // Each entry takes at least its id and length, so the count cannot exceed this.
  if (count > (end - kHeaderSize) / kEntryHeaderSize) return Rejected(TLangFileStatus::lfBadEntry);
  TLangReadResult result;
  std::size_t at = kHeaderSize;
  for (std::uint32_t i = 0; i < count; ++i) {
    // The count check above ignores the texts, so room is tested again for each entry. With end at
    // 26, a first entry of length 5 moves at to 23, and the 3 bytes left cannot hold another entry
    // header.
    if (end - at < kEntryHeaderSize) return Rejected(TLangFileStatus::lfBadEntry);
    const std::uint32_t id = GetU32(plain, at);
    const std::uint32_t length = GetU32(plain, at + 4);
    at += kEntryHeaderSize;
    // The id is compared while unsigned, so 0xFFFFFFFF is too large instead of turning into -1.
    // The length is compared with the room left, which keeps at from ever passing end.
    if (id == 0 || id > static_cast<std::uint32_t>(kLangMaxId) || length > kLangMaxEntryLength ||
        length > end - at)
      return Rejected(TLangFileStatus::lfBadEntry);
    std::string text(plain.substr(at, std::min<std::size_t>(length, kMaxTextLength)));
    if (!result.Texts.emplace(static_cast<TStrId>(id), std::move(text)).second)
      return Rejected(TLangFileStatus::lfDuplicateId);
    // Steps over the full stored length, not the cut one: a text of 2000 bytes keeps 1023 but
    // still moves at by 2000.
    at += length;
  }
  if (at != end) return Rejected(TLangFileStatus::lfTrailingBytes);
  result.Status = TLangFileStatus::lfLoaded;
  return result;
}

}  // namespace

std::uint32_t LangFileChecksum(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    // The negated low bit is a mask of all ones or all zeros, so the polynomial is applied only
    // when a 1 is shifted out.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

const std::array<std::uint8_t, kLangKeyLength>& LangFileKey() {
  // Built once, on the first call, from a generator of its own, so draws from TRandom::Global
  // cannot alter the key.
  static const std::array<std::uint8_t, kLangKeyLength> key = [] {
    std::array<std::uint8_t, kLangKeyLength> bytes{};
    TRandom generator(kLangKeySeed);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(generator.Random(256));
    return bytes;
  }();
  return key;
}

// The key position starts at 0 on every call, so a file must be passed whole and not in pieces.
void ScrambleLangBytes(std::string& bytes) {
  const auto& key = LangFileKey();
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ key[i % kLangKeyLength]);
}

std::string WriteLangFile(const TLangTable& texts) {
  std::string plain(kMagic, sizeof kMagic);
  PutU16(plain, kVersion);
  PutU32(plain, static_cast<std::uint32_t>(texts.size()));
  for (const auto& [id, text] : texts) {
    if (id <= 0 || id > kLangMaxId) throw std::invalid_argument("string id out of range");
    if (text.size() > kLangMaxEntryLength) throw std::invalid_argument("text too long");
    PutU32(plain, static_cast<std::uint32_t>(id));
    PutU32(plain, static_cast<std::uint32_t>(text.size()));
    plain += text;
  }
  // The checksum is computed before PutU32 appends to the string, so it covers exactly the bytes
  // in front of it. Scrambling must come last because the checksum is taken over plain bytes.
  PutU32(plain, LangFileChecksum(plain));
  ScrambleLangBytes(plain);
  return plain;
}

TLangReadResult ParseLangFile(std::string_view scrambled) {
  // The least accepted size is 10 + 4 = 14 bytes, a file with no entries. The fixed offsets read
  // below rely on this.
  if (scrambled.size() < kHeaderSize + kChecksumSize) return Rejected(TLangFileStatus::lfTooShort);
  if (scrambled.size() > kLangMaxFileSize) return Rejected(TLangFileStatus::lfTooLarge);
  std::string plain(scrambled);
  ScrambleLangBytes(plain);
  if (std::string_view(plain).substr(0, sizeof kMagic) != std::string_view(kMagic, sizeof kMagic))
    return Rejected(TLangFileStatus::lfBadMagic);
  if (GetU16(plain, 4) != kVersion) return Rejected(TLangFileStatus::lfBadVersion);
  const std::size_t end = plain.size() - kChecksumSize;
  if (LangFileChecksum(std::string_view(plain).substr(0, end)) != GetU32(plain, end))
    return Rejected(TLangFileStatus::lfBadChecksum);
  return ParseEntries(plain);
}

TLangReadResult ReadLangFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Rejected(TLangFileStatus::lfMissing);
  // One byte more than the limit is enough to tell a file that is too large.
  std::string bytes(kLangMaxFileSize + 1, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer sets the end and fail flags, which is the normal case here;
  // only bad() means a read error. The byte count then trims the buffer to what was read.
  if (file.bad()) return Rejected(TLangFileStatus::lfMissing);
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return ParseLangFile(bytes);
}

TLangFileStatus LoadLangFile(const std::string& path) {
  TLangReadResult result = ReadLangFile(path);
  if (result.Status == TLangFileStatus::lfLoaded) SetStringReplacements(std::move(result.Texts));
  return result.Status;
}
