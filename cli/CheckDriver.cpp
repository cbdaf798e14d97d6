/*
 * Turns the translation of one program file into an outcome that can be reported. TranslateFile
 * reads the lines, compiles them into the caller's code and maps the exceptions it catches to a
 * status. CheckFile calls it with code and lines of its own, which it drops afterwards, and keeps
 * only the status and the error text.
 */
#include "cli/CheckDriver.h"

#include "cli/ProgramFile.h"
#include "platform/ConvertError.h"
#include "translator/Compile.h"

namespace {

// The outcome of a translation error at the 0-based line and 1-based column.
TRunOutcome TranslationError(const std::string& path, int32_t line, int32_t column,
                             const std::string& message) {
  TRunOutcome outcome;
  outcome.File = path;
  outcome.Status = esTranslation;
  outcome.Kind = TOutcomeKind::Translation;
  outcome.Message = MessageUtf8(message);
  outcome.Line = line + 1;
  outcome.Column = column;
  return outcome;
}

}  // namespace

std::optional<TRunOutcome> TranslateFile(const std::string& path, TPseudoCode& code,
                                         std::vector<std::string>& lines) {
  try {
    lines = ReadProgramLines(path);
  } catch (const EUnreadableFile& e) {
    TRunOutcome outcome;
    outcome.File = path;
    outcome.Status = esUsage;
    outcome.Kind = TOutcomeKind::Unreadable;
    outcome.Message = e.what();
    return outcome;
  }
  // Declared outside the try block because the handler for EConvertError still asks it for the
  // position, which ECompileException carries itself.
  TCompiler compiler;
  try {
    compiler.Compile(lines, code);
  } catch (const ECompileException& e) {
    return TranslationError(path, e.Line(), e.Column(), e.what());
  } catch (const EConvertError& e) {
    return TranslationError(path, compiler.Line(), compiler.Column(), e.what());
  }
  return std::nullopt;
}

TExitStatus CheckFile(const std::string& path, TPerformerKind performer, std::ostream& err) {
  TPseudoCode code(performer);
  std::vector<std::string> lines;
  const std::optional<TRunOutcome> failed = TranslateFile(path, code, lines);
  if (!failed) return esOk;
  err << ErrorText(*failed);
  return failed->Status;
}
