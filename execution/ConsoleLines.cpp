/*
 * Keeps console text as indexed lines. TConsoleLines decides where output and input go, and calls
 * PutLine, AddBelow and OpenLine to change the lines; TConsoleLineList carries these out on a
 * vector that always holds at least one line.
 */
#include "execution/ConsoleLines.h"

#include "platform/Cp1251.h"

EListIndexError::EListIndexError(int index)
    : std::out_of_range("Index " + std::to_string(index) + " is out of bounds") {}

int TConsoleLines::AddLine(const std::string& text) {
  // A single empty line stands for an empty console, so the first text replaces it.
  if (LineCount() == 1 && Line(0).empty()) {
    PutLine(0, text);
    return 0;
  }
  AddBelow(text);
  return LastLine();
}

void TConsoleLines::AppendToLine(int index, const std::string& text) {
  if (!HasLine(index)) RaiseIndexError(index);
  PutLine(index, Line(index) + text);
}

int TConsoleLines::BeginInput() {
  // Input starts on an empty last line; one is opened only if text stands there.
  if (!Line(LastLine()).empty()) OpenLine();
  return LastLine();
}

void TConsoleLines::RaiseIndexError(int index) const {
  throw EListIndexError(index);
}

TConsoleLineList::TConsoleLineList(std::initializer_list<std::string> lines) : FLines(lines) {
  if (FLines.empty()) FLines.emplace_back();
}

void TConsoleLineList::Clear() {
  FLines.assign(1, std::string());
}

void TConsoleLineList::SetInputText(int index, const std::string& text) {
  if (!HasLine(index)) RaiseIndexError(index);
  FLines[index] = text;
}

std::string TConsoleLineList::Transcript() const {
  std::string text;
  for (size_t i = 0; i < FLines.size(); ++i) {
    // An empty last line adds no newline: "a" followed by "" gives "a\n".
    if (i + 1 == FLines.size() && FLines[i].empty()) break;
    text += cp1251::ToUtf8(FLines[i]);
    text += '\n';
  }
  return text;
}

void TConsoleLineList::PutLine(int index, const std::string& text) {
  FLines[index] = text;
}

// Splits at "\r\n" only: "a\r\nb" adds two lines, and a trailing "\r\n" adds an empty one.
void TConsoleLineList::AddBelow(const std::string& text) {
  size_t start = 0;
  for (;;) {
    const size_t end = text.find("\r\n", start);
    FLines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
}

void TConsoleLineList::OpenLine() {
  FLines.emplace_back();
}
