#include "performers/MazeFile.h"

#include <fstream>

#include "platform/Cp1251.h"
#include "platform/Format.h"
#include "platform/SafeFile.h"
#include "platform/StrTable.h"

namespace {

enum : TStrId {
  idCannotOpen = 3020,
  idCannotWrite = 3021,
  idTooLarge = 3022,
};

// The largest maze a file may hold, in cells once padded to at least 10 x 10.
// A task of any sensible size fits many times over, while a small file of one
// long line and many empty ones cannot ask for gigabytes of cells.
constexpr long long kMaxMazeCells = 10'000'000;

// No file longer than this holds a maze within kMaxMazeCells: a cell takes at
// most four bytes (UTF-8) and a row of at least ten cells at most two more.
constexpr size_t kMaxMazeBytes = 5 * kMaxMazeCells;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

const TStringTableSegment kMazeFileStrings{
    {idCannotOpen, "Не удается открыть файл '%s'."},
    {idCannotWrite, "Не удается записать файл '%s'."},
    {idTooLarge, "Лабиринт в файле '%s' слишком велик."},
};

// The message for a file, with its name in the program's alphabet.
EMazeFileError FileError(TStrId id, const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  const std::string_view utf8(reinterpret_cast<const char*>(name.data()), name.size());
  return EMazeFileError(Format(LoadResString(id), cp1251::FromUtf8(utf8)));
}

}  // namespace

TMazeLines SplitMazeText(std::string_view text) {
  TMazeLines lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

std::string JoinMazeText(const TMazeLines& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

TMazeLines ReadMazeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(idCannotOpen, path);
  std::string bytes;
  char buffer[65536];
  try {
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
      bytes.append(buffer, static_cast<size_t>(in.gcount()));
      if (bytes.size() > kMaxMazeBytes) throw FileError(idTooLarge, path);
    }
  } catch (const std::ios_base::failure&) {
    throw FileError(idCannotOpen, path);  // a folder, or a read error of the device
  }
  if (in.bad()) throw FileError(idCannotOpen, path);
  // The byte-order mark some editors put before UTF-8 text is no cell.
  std::string_view text = bytes;
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
  TMazeLines lines = SplitMazeText(cp1251::DecodeFileText(text));
  if (NormalisedCells(lines) > kMaxMazeCells) throw FileError(idTooLarge, path);
  return lines;
}

void WriteMazeFile(const std::filesystem::path& path, const TMazeLines& lines) {
  std::string text = JoinMazeText(lines);
  // Windows-1251 bytes that happen to form UTF-8 would be read back as other
  // characters; the same text in UTF-8 reads back unchanged.
  if (cp1251::DecodeFileText(text) != text) text = cp1251::ToUtf8(text);
  // A failed write never leaves a truncated maze behind.
  if (!WriteFileSafely(path, text)) throw FileError(idCannotWrite, path);
}
