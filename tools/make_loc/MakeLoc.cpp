// Builds a language file from plain text tables.
//
//   make_loc OUTPUT TABLE...
//
// Each TABLE is a UTF-8 file of "ID<TAB>text" lines (see LangText.h); the ids
// of all tables together make OUTPUT, a scrambled Robot.loc. Exit status: 0
// written; 1 a bad line or an id given twice (the message names the file and
// line, and nothing is written); 2 bad usage or an unreadable table; 3 the
// output cannot be written.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/LangFile.h"
#include "tools/make_loc/LangText.h"

namespace {

enum TExitStatus { esWritten = 0, esBadTable = 1, esUsage = 2, esCannotWrite = 3 };

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream text;
  text << file.rdbuf();
  bytes = std::move(text).str();
  return !file.bad();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_loc OUTPUT TABLE...\n");
    return esUsage;
  }
  TLangTextReader reader;
  for (int i = 2; i < argc; ++i) {
    std::string bytes;
    if (!ReadWholeFile(argv[i], bytes)) {
      std::fprintf(stderr, "make_loc: cannot read %s\n", argv[i]);
      return esUsage;
    }
    try {
      reader.Add(bytes, argv[i]);
    } catch (const ELangTextError& error) {
      std::fprintf(stderr, "make_loc: %s\n", error.what());
      return esBadTable;
    }
  }
  const std::string file = WriteLangFile(reader.Texts());
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_loc: cannot write %s\n", argv[1]);
    return esCannotWrite;
  }
  return esWritten;
}
