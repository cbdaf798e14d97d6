/*
 * Gives the end of a run its outward forms: an exit status, text for standard error, or a JSON
 * object. Messages pass through MessageUtf8 before they are stored in an outcome; ErrorText and
 * JsonText then use them as they are and choose their layout by the outcome's Kind.
 */
#include "cli/RunOutcome.h"

#include "cli/Json.h"
#include "platform/Cp1251.h"

namespace {

// The verdict as the JSON names it.
const char* VerdictName(TRunVerdict verdict) {
  // There is no default case, so a compiler that checks switches can point out a verdict added
  // later; the return below serves only a value that no case names.
  switch (verdict) {
    case TRunVerdict::Stopped:
      return "stopped";
    case TRunVerdict::Success:
      return "success";
    case TRunVerdict::DebugSuccess:
      return "debug-success";
    case TRunVerdict::Solved:
      return "solved";
    case TRunVerdict::Wrong:
      return "wrong";
  }
  return "success";
}

// The kind of an error as the JSON names it.
const char* ErrorKindName(TOutcomeKind kind) {
  switch (kind) {
    case TOutcomeKind::Unreadable:
      return "unreadable";
    case TOutcomeKind::Translation:
      return "translation";
    case TOutcomeKind::Runtime:
      return "runtime";
    // A report is not an error, and JsonText returns before it would ask for this name.
    case TOutcomeKind::Report:
      break;
  }
  return "runtime";
}

// The text followed by one line break.
std::string Terminated(std::string text) {
  // A text that already ends in a line break gets no second one; an empty text becomes a single
  // line break.
  if (text.empty() || text.back() != '\n') text += '\n';
  return text;
}

}  // namespace

std::string MessageUtf8(const std::string& cp1251Message) {
  std::string text;
  for (size_t i = 0; i < cp1251Message.size(); ++i) {
    // Only the pair is shortened, a CR on its own stays. Comparing single bytes is sound because
    // Windows-1251 has one byte per character; the conversion to UTF-8 comes last.
    if (cp1251Message[i] == '\r' && i + 1 < cp1251Message.size() && cp1251Message[i + 1] == '\n') {
      text += '\n';
      ++i;
    } else {
      text += cp1251Message[i];
    }
  }
  return cp1251::ToUtf8(text);
}

TExitStatus ReportStatus(TRunVerdict verdict) {
  switch (verdict) {
    case TRunVerdict::Wrong:
      return esTaskWrong;
    case TRunVerdict::Stopped:
      return esStopped;
    case TRunVerdict::Success:
    case TRunVerdict::DebugSuccess:
    case TRunVerdict::Solved:
      break;
  }
  return esOk;
}

std::string ErrorText(const TRunOutcome& outcome) {
  switch (outcome.Kind) {
    case TOutcomeKind::Unreadable:
      return Terminated("robot-run: " + outcome.Message);
    case TOutcomeKind::Translation:
      return Terminated(outcome.File + ":" + std::to_string(outcome.Line) + ":" +
                        std::to_string(outcome.Column) + ": " + outcome.Message);
    case TOutcomeKind::Runtime:
      return Terminated(outcome.File + ":" + std::to_string(outcome.Line) + ": " + outcome.Message);
    case TOutcomeKind::Report:
      break;
  }
  return Terminated(outcome.Message);
}

std::string JsonText(const TRunOutcome& outcome) {
  TJsonObject object;
  object.Add("file", outcome.File).Add("status", static_cast<int>(outcome.Status));
  object.Add("output", outcome.Output);
  // A report leaves here, so an object holds either "message" or "error" at its top level, not
  // both.
  if (outcome.Kind == TOutcomeKind::Report) {
    object.Add("message", outcome.Message);
    object.Add("verdict", VerdictName(outcome.Verdict.value_or(TRunVerdict::Success)));
    return object.Text();
  }
  TJsonObject error;
  error.Add("kind", ErrorKindName(outcome.Kind));
  error.Add("message", outcome.Message);
  if (outcome.Line > 0) error.Add("line", outcome.Line);
  if (outcome.Column > 0) error.Add("column", outcome.Column);
  // The null keeps the "verdict" key present in both layouts.
  object.Add("error", error).AddNull("verdict");
  return object.Text();
}
