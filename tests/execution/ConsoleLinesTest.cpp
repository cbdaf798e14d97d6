// The console's line rules on a plain list of lines: sequences of output and
// input and the lines they leave, the index errors, the transcript.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "execution/ConsoleLines.h"

namespace {

using TLines = std::vector<std::string>;

// One operation on the console: output appended to a line (the last one when
// no index is given), an added line, a read that receives a typed line, a
// clear. Each gives the index it answers (AppendToLine and Clear: -1).
struct TStep {
  enum TKind { Print, Add, Read, Clear } Kind;
  std::string Text;
  // Minus one means no fixed index: Apply then looks up the last line at the moment the step runs,
  // so the target moves as earlier steps add lines.
  int Index = -1;
};

TStep Print(std::string text) {
  return {TStep::Print, std::move(text)};
}
TStep PrintAt(int index, std::string text) {
  return {TStep::Print, std::move(text), index};
}
// The default empty text acts as a line break after output: Print("a"), Add(), Print("b") leaves
// "a" and "b" on two lines.
TStep Add(std::string text = {}) {
  return {TStep::Add, std::move(text)};
}
TStep Read(std::string typed) {
  return {TStep::Read, std::move(typed)};
}
TStep ClearScreen() {
  return {TStep::Clear, {}};
}

// Runs one step and gives the index the console answers, or -1 for steps that answer none, so
// every step yields exactly one entry to compare with Answers.
int Apply(TConsoleLineList& console, const TStep& step) {
  switch (step.Kind) {
    case TStep::Print:
      console.AppendToLine(step.Index < 0 ? console.LastLine() : step.Index, step.Text);
      return -1;
    case TStep::Add:
      return console.AddLine(step.Text);
    case TStep::Read: {
      const int line = console.BeginInput();
      console.SetInputText(line, step.Text);
      return line;
    }
    case TStep::Clear:
      console.Clear();
      return -1;
  }
  // Reached only if Kind holds none of the enumerators; it keeps a return value on every path.
  return -1;
}

struct TCase {
  const char* Name;
  std::vector<TStep> Steps;
  // Needs one entry per step, with -1 for Print and Clear, because the vectors are compared whole
  // and a missing entry fails the case.
  std::vector<int> Answers;  // what each step answers
  TLines Lines;
};

TEST(ConsoleLines, SequencesOfOutputAndInputLeaveTheseLines) {
  const std::vector<TCase> cases = {
      {"a fresh console shows one empty line", {}, {}, {""}},
      {"a line added to the only empty line takes it", {Add("x")}, {0}, {"x"}},
      {"an empty line added to the only empty line changes nothing", {Add(), Add()}, {0, 0}, {""}},
      {"output goes on the last line", {Print("a"), Print("b")}, {-1, -1}, {"ab"}},
      {"an ended output line starts a new one",
       {Print("a"), Add(), Print("b"), Add()},
       {-1, 1, -1, 2},
       {"a", "b", ""}},
      {"output appended to an earlier line leaves the others",
       {Add("a"), Add("b"), PrintAt(0, "+")},
       {0, 1, -1},
       {"a+", "b"}},
      {"a text with CR LF added below becomes several lines",
       {Add("a"), Add("x\r\ny\r\n")},
       {0, 3},
       {"a", "x", "y", ""}},
      {"a text with CR LF taking the only empty line stays one line",
       {Add("x\r\ny")},
       {0},
       {"x\r\ny"}},
      {"a read on a fresh console uses its empty line", {Read("5")}, {0}, {"5"}},
      {"a read after output without a line break starts a new line",
       {Print("n? "), Read("5")},
       {-1, 1},
       {"n? ", "5"}},
      {"a read after an ended output line uses the empty line",
       {Print("n?"), Add(), Read("5")},
       {-1, 1, 1},
       {"n?", "5"}},
      {"two reads in a row go on two lines", {Read("1"), Read("2")}, {0, 1}, {"1", "2"}},
      {"an empty typed line is used again by the next read",
       {Print("x"), Read(""), Read("7")},
       {-1, 1, 1},
       {"x", "7"}},
      {"output after a read goes on the input line until a line is added",
       {Read("5"), Print("!"), Add(), Print("ok")},
       {0, -1, 1, -1},
       {"5!", "ok"}},
      {"a clear leaves one empty line that the next line takes",
       {Print("a"), Add(), Add(), ClearScreen(), Add("b")},
       {-1, 1, 2, -1, 0},
       {"b"}},
  };
  for (const TCase& test : cases) {
    // A new console for each case keeps the cases independent of their order.
    TConsoleLineList console;
    std::vector<int> answers;
    for (const TStep& step : test.Steps) answers.push_back(Apply(console, step));
    EXPECT_EQ(answers, test.Answers) << test.Name;
    EXPECT_EQ(console.Lines(), test.Lines) << test.Name;
    EXPECT_EQ(console.LastLine(), static_cast<int>(test.Lines.size()) - 1) << test.Name;
  }
}

TEST(ConsoleLines, AnIndexOutsideTheLinesIsRefusedByNameAndChangesNothing) {
  // Two lines make 0 and 1 the valid indexes, so 2 is the first one past the end and -1 the first
  // one before the start.
  TConsoleLineList console{"a", "b"};
  for (const int index : {-1, 2, 100}) {
    for (const bool input : {false, true}) {
      try {
        if (input)
          console.SetInputText(index, "x");
        else
          console.AppendToLine(index, "x");
        // Reached only when the call did not throw; the failure is recorded and the loops go on to
        // the remaining indexes.
        ADD_FAILURE() << index;
      } catch (const EListIndexError& e) {
        EXPECT_EQ(std::string(e.what()), "Index " + std::to_string(index) + " is out of bounds");
      }
    }
  }
  // Checked after all six refused calls, so a partial change by any of them would show here.
  EXPECT_EQ(console.Lines(), (TLines{"a", "b"}));
  EXPECT_EQ(TConsoleLineList{}.Lines(), TLines{""});
  // The empty list is spelled out because plain {} would pick the default constructor, which the
  // line above already covers.
  EXPECT_EQ(TConsoleLineList(std::initializer_list<std::string>{}).Lines(), TLines{""})
      << "a console always shows a line";
}

TEST(ConsoleLines, TheTranscriptIsUtf8AndLeavesOutAnEmptyLastLine) {
  EXPECT_EQ(TConsoleLineList{}.Transcript(), "");
  // The console holds one byte per letter here, and the transcript turns each into a two-byte
  // UTF-8 letter.
  EXPECT_EQ((TConsoleLineList{"\xCF\xF0\xE8\xE2\xE5\xF2"}).Transcript(), "Привет\n");
  EXPECT_EQ((TConsoleLineList{"a", ""}).Transcript(), "a\n");
  // Only one empty last line is dropped: of the two after "a", the first still gives its line
  // break.
  EXPECT_EQ((TConsoleLineList{"a", "", ""}).Transcript(), "a\n\n");
  EXPECT_EQ((TConsoleLineList{"", "b"}).Transcript(), "\nb\n");
}

}  // namespace
