/*
 * Plays the window's part for a run and drives that run from the test's main thread. ProgramLines
 * and Translate turn UTF-8 text into pseudo-code, and RunToEnd starts it and serves its calls
 * through TMainThread until the finish event. Meanwhile the host records what the run shows and
 * calls the test's hooks; the three reads all take their line through NextTyped.
 */
#include "tests/execution/TestHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "execution/InputFilter.h"
#include "platform/Cp1251.h"
#include "translator/Compile.h"

int TTestHost::GetLineStyle(int line) {
  const auto it = Styles.find(line);
  return it == Styles.end() ? 0 : it->second;
}

void TTestHost::SetLineStyle(int line, int style) {
  Styles[line] = style;
  // After an error box only the line's old style comes back; that is no mark.
  if (style == kCurrentStyle && !ErrorLine) {
    Marks.push_back(line);
    if (OnMark) OnMark(line);
  }
}

void TTestHost::SetCaret(int line, int) {
  CaretLine = line;
}

void TTestHost::AppendToLine(int index, const std::string& text) {
  // A failed ASSERT returns from the function, so a bad index reaches neither the console nor
  // OnPrint.
  ASSERT_GE(index, 0);
  ASSERT_LT(index, Console.LineCount());
  Console.AppendToLine(index, text);
  if (OnPrint) OnPrint();
}

void TTestHost::AddLine(const std::string& text) {
  Console.AddLine(text);
}

bool TTestHost::NextTyped(std::string& line, std::atomic<bool>& stop) {
  if (OnReadBegin) OnReadBegin();
  // Cleared between the two hooks: a stop flag set in OnReadBegin is lost, while one set in OnRead
  // ends the read.
  stop = false;
  if (OnRead) OnRead();
  if (stop || Typed.empty()) {
    FControl.RequestStop();
    return false;
  }
  line = Typed.front();
  Typed.pop_front();
  Console.SetInputText(Console.BeginInput(), line);
  return true;
}

bool TTestHost::ReadInteger(int& value, std::atomic<bool>& stop) {
  std::string line;
  value = 0;
  // False means either a stopped read, which leaves value at 0, or text that does not convert,
  // where the conversion sets its own failure value.
  return NextTyped(line, stop) && ConvertTypedInteger(line, value);
}

bool TTestHost::ReadReal(double& value, std::atomic<bool>& stop) {
  std::string line;
  value = 0.0;
  return NextTyped(line, stop) && ConvertTypedReal(line, value);
}

bool TTestHost::ReadString(std::string& value, std::atomic<bool>& stop) {
  value.clear();
  return NextTyped(value, stop);
}

void TTestHost::ShowRunError(int line, const std::string& message) {
  ErrorLine = line;
  Error = message;
  // Read now, while the error is being shown, because the line's old style comes back afterwards.
  ErrorLineStyleSeen = GetLineStyle(line);
}

void TTestHost::ShowVariables(const TVariablesView& view) {
  Variables.push_back(view);
  if (OnVariables) OnVariables();
}

bool TTestHost::GetHintRequest(THintRequest& request) {
  if (HintRequests.empty()) return false;
  request = HintRequests.front();
  HintRequests.pop_front();
  // Called after the request is taken off the queue, so the hook sees only those still waiting.
  if (OnVariables) OnVariables();
  return true;
}

void TTestHost::ShowValueHint(const std::string& text, int, int) {
  Hints.push_back(text);
}

std::unique_ptr<TPseudoCode> Translate(const std::vector<std::string>& lines,
                                       TPerformerKind performer) {
  auto code = std::make_unique<TPseudoCode>(performer);
  TCompiler compiler;
  try {
    compiler.Compile(lines, *code);
  } catch (const std::exception& error) {
    // The compiler is declared outside the try block so that its line, counted from 0, can still
    // be read here.
    ADD_FAILURE() << "translation failed at line " << compiler.Line() + 1 << ": "
                  << cp1251::ToUtf8(error.what());
    return nullptr;
  }
  return code;
}

std::vector<std::string> ProgramLines(const std::string& utf8) {
  // Starts with one line, so empty text gives one empty line, and "a\nb\n" gives three: "a", "b"
  // and an empty one.
  std::vector<std::string> lines(1);
  for (char c : cp1251::FromUtf8(utf8)) {
    if (c == '\n')
      lines.emplace_back();
    else if (c != '\r')
      lines.back() += c;
  }
  return lines;
}

void TMainThread::RunUntil(TEvent finished, TRunControl& control) {
  using namespace std::chrono_literals;
  if (FQueue.RunUntil(finished, 60s)) return;
  ADD_FAILURE() << "the run did not end within 60 s; it is stopped";
  control.RequestStop();
  // A run that does not answer Stop either would use this test's host after
  // it is gone: end the binary rather than go on.
  if (!FQueue.RunUntil(finished, 10s)) {
    std::fprintf(stderr, "the run did not answer Stop; giving up\n");
    std::abort();
  }
}

void RunToEnd(TMainThread& main, TTestHost& host, TRunControl& control,
              std::unique_ptr<TPseudoCode> code, TRunEvent first, const TRunSetup& setup) {
  // The run is counted and its events are created before StartRun, so the new thread finds both
  // ready.
  control.RunCount.fetch_add(1);
  control.CreateEvents();
  main.RunUntil(StartRun(std::move(code), host, control, first, setup), control);
}
