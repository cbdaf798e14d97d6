#include "cli/CheckDriver.h"

#include "cli/ProgramFile.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "translator/Compile.h"

std::string MessageLine(const std::string& prefix, const std::string& cp1251Message) {
  std::string text;
  for (size_t i = 0; i < cp1251Message.size(); ++i) {
    if (cp1251Message[i] == '\r' && i + 1 < cp1251Message.size() && cp1251Message[i + 1] == '\n') {
      text += '\n';
      ++i;
    } else {
      text += cp1251Message[i];
    }
  }
  std::string line = prefix + cp1251::ToUtf8(text);
  if (line.empty() || line.back() != '\n') line += '\n';
  return line;
}

namespace {

std::string Position(const std::string& path, int32_t line, int32_t column) {
  return path + ":" + std::to_string(line + 1) + ":" + std::to_string(column) + ": ";
}

}  // namespace

TExitStatus CheckFile(const std::string& path, TPerformerKind performer, std::ostream& err) {
  std::vector<std::string> lines;
  try {
    lines = ReadProgramLines(path);
  } catch (const EUnreadableFile& e) {
    err << "robot-run: " << e.what() << "\n";
    return esUsage;
  }
  TPseudoCode code(performer);
  TCompiler compiler;
  try {
    compiler.Compile(lines, code);
  } catch (const ECompileException& e) {
    err << MessageLine(Position(path, e.Line(), e.Column()), e.what());
    return esTranslation;
  } catch (const EConvertError& e) {
    err << MessageLine(Position(path, compiler.Line(), compiler.Column()), e.what());
    return esTranslation;
  }
  return esOk;
}
