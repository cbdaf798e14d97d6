#include "cli/ProgramFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/Cp1251.h"

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // a line has begun and is not ended yet
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.push_back(std::move(line));
      line.clear();
      open = false;
    } else {
      line += c;
      open = true;
    }
  }
  if (open) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> ReadProgramLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EUnreadableFile("cannot read " + path + ": " + std::strerror(errno));
  // A folder opens, but reading it gives nothing: it would pass for an empty program.
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    throw EUnreadableFile("cannot read " + path + ": " + std::strerror(EISDIR));
  // Read in pieces up to a size no program reaches, so that a device that
  // never ends (/dev/zero) is refused instead of filling the memory.
  std::string bytes;
  char piece[65536];
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    bytes.append(piece, static_cast<size_t>(in.gcount()));
    if (bytes.size() > kMaxProgramBytes)
      throw EUnreadableFile("cannot read " + path + ": the file is too large for a program");
  }
  if (in.bad()) throw EUnreadableFile("cannot read " + path);
  // The byte-order mark some editors put before UTF-8 text is not part of it.
  constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
  std::string_view text = bytes;
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
  return SplitLines(cp1251::DecodeFileText(text));
}
