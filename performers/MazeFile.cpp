#include "performers/MazeFile.h"

#include <fstream>
#include <iterator>

#include "platform/Cp1251.h"
#include "platform/Format.h"
#include "platform/StrTable.h"

namespace {

enum : TStrId {
  idCannotOpen = 3020,
  idCannotWrite = 3021,
};

const TStringTableSegment kMazeFileStrings{
    {idCannotOpen, "Не удается открыть файл '%s'."},
    {idCannotWrite, "Не удается записать файл '%s'."},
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
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    throw FileError(idCannotOpen, path);  // a folder, or a read error of the device
  }
  if (in.bad()) throw FileError(idCannotOpen, path);
  return SplitMazeText(cp1251::DecodeFileText(bytes));
}

void WriteMazeFile(const std::filesystem::path& path, const TMazeLines& lines) {
  const std::string text = JoinMazeText(lines);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw FileError(idCannotWrite, path);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (!out) throw FileError(idCannotWrite, path);
}
