#include "cli/ProgramFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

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
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw EUnreadableFile("cannot read " + path);
  // The byte-order mark some editors put before UTF-8 text is not part of it.
  constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
  std::string_view text = bytes.view();
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
  return SplitLines(cp1251::DecodeFileText(text));
}
