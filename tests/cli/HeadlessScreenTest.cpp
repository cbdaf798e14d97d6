// The headless console screen: its line rules and the transcript, and the
// JSON text of --json.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/HeadlessScreen.h"
#include "cli/Json.h"

namespace {

using TLines = std::vector<std::string>;

TEST(HeadlessScreen, OutputLinesFollowTheConsoleRules) {
  THeadlessScreen screen;
  EXPECT_EQ(screen.AddLine(""), 0);  // a fresh screen keeps its single empty line
  EXPECT_EQ(screen.Lines(), TLines{""});
  screen.AppendToLine(0, "a");
  screen.AppendToLine(0, "b");
  EXPECT_EQ(screen.AddLine(""), 1);
  screen.AppendToLine(1, "c");
  EXPECT_EQ(screen.AddLine("x\r\ny"), 3);  // pasted below the last line
  EXPECT_EQ(screen.Lines(), (TLines{"ab", "c", "x", "y"}));

  THeadlessScreen fresh;
  EXPECT_EQ(fresh.AddLine("x\r\ny"), 0);  // the single empty line is replaced as it is
  EXPECT_EQ(fresh.Lines(), TLines{"x\r\ny"});
}

TEST(HeadlessScreen, AppendOutsideTheLinesNamesTheIndex) {
  THeadlessScreen screen;
  for (const int index : {-1, 1}) {
    try {
      screen.AppendToLine(index, "x");
      ADD_FAILURE() << index;
    } catch (const EListIndexError& e) {
      EXPECT_EQ(std::string(e.what()), "Index " + std::to_string(index) + " is out of bounds");
    }
  }
  EXPECT_EQ(screen.Lines(), TLines{""});
}

TEST(HeadlessScreen, InputStartsOnAFreshLine) {
  THeadlessScreen screen;
  EXPECT_EQ(screen.BeginInput(), 0);  // the empty first line takes the input
  screen.SetInputText(0, "5");
  screen.AddLine("");
  screen.AppendToLine(1, "x=");
  EXPECT_EQ(screen.BeginInput(), 2);  // below output that ended without a line break
  EXPECT_EQ(screen.BeginInput(), 2);  // an empty input line is used again
  screen.SetInputText(2, "7");
  EXPECT_EQ(screen.Lines(), (TLines{"5", "x=", "7"}));
}

TEST(HeadlessScreen, TheTranscriptLeavesOutAnEmptyLastLine) {
  THeadlessScreen screen;
  EXPECT_EQ(screen.Transcript(), "");
  screen.AppendToLine(0, "\xCF\xF0\xE8\xE2\xE5\xF2");  // "Привет" in Windows-1251
  EXPECT_EQ(screen.Transcript(), "Привет\n");
  screen.AddLine("");
  EXPECT_EQ(screen.Transcript(), "Привет\n");
  screen.AddLine("");
  EXPECT_EQ(screen.Transcript(), "Привет\n\n");
  screen.Clear();
  EXPECT_EQ(screen.Lines(), TLines{""});
  EXPECT_EQ(screen.Transcript(), "");
}

TEST(HeadlessScreen, LiveOutputWritesEachPieceOnceAndSkipsWhatTheTerminalEchoed) {
  std::ostringstream live;
  THeadlessScreen screen;
  screen.SetLive(&live);
  screen.AppendToLine(0, "n?");
  screen.WriteLive();
  EXPECT_EQ(live.str(), "n?");
  const int input = screen.BeginInput();
  screen.WriteLive();
  EXPECT_EQ(live.str(), "n?\n");
  screen.SetInputText(input, "12");  // the user typed "12" and Enter on the terminal
  screen.MarkEchoed(input);
  screen.AddLine("");
  screen.AppendToLine(2, "ok");
  screen.WriteLive();
  EXPECT_EQ(live.str(), "n?\nok");
  screen.Clear();  // what was written stays; the new screen starts below it
  screen.AppendToLine(0, "z");
  screen.EndLive();
  EXPECT_EQ(live.str(), "n?\nok\nz\n");
}

TEST(Json, StringsAreEscapedAndFieldsKeepTheirOrder) {
  EXPECT_EQ(JsonString("a\"b\\c\n\r\t\x01 я"), "\"a\\\"b\\\\c\\n\\r\\t\\u0001 я\"");
  TJsonObject error;
  error.Add("line", 3).Add("message", "x");
  TJsonObject object;
  object.Add("file", "a.prg").Add("status", 3).Add("error", error).AddNull("verdict");
  EXPECT_EQ(object.Text(),
            "{\"file\":\"a.prg\",\"status\":3,\"error\":{\"line\":3,\"message\":\"x\"},"
            "\"verdict\":null}");
  EXPECT_EQ(TJsonObject().Text(), "{}");
}

}  // namespace
