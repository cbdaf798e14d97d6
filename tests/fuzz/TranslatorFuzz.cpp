// libFuzzer target: arbitrary text, taken as Windows-1251 bytes and split into
// lines at CR LF, LF and CR, is translated for every performer. A translation
// may only end normally or with ECompileException or EConvertError; anything
// else escapes and stops the fuzzer, as do crashes, hangs and leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ConvertError.h"
#include "translator/Compile.h"

namespace {

std::vector<std::string> SplitLines(const uint8_t* data, size_t size) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = SplitLines(data, size);
  for (TPerformerKind performer : {pkTurtle, pkDrawer, pkRobot}) {
    TPseudoCode code(performer);
    TCompiler compiler;
    try {
      compiler.Compile(lines, code);
    } catch (const ECompileException&) {
    } catch (const EConvertError&) {
    }
  }
  return 0;
}
