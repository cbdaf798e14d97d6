// What a translation leaves beside the code words: procedure records, globals
// with their initial values, temporaries, and the two flags.
#include <gtest/gtest.h>

#include "platform/Cp1251.h"
#include "translator/Compile.h"

namespace {

// The outcome of one translation. Code is set even when Error is not, so a test can look at what a
// failed translation left behind.
struct TTranslated {
  std::unique_ptr<TPseudoCode> Code;
  std::string Error;  // UTF-8; empty on success
};

// Encodes the lines in CP1251 for the compiler and turns the message of a thrown ECompileException
// back into UTF-8, so the tests can be written with plain UTF-8 literals. Names inside Code stay
// in CP1251.
TTranslated Translate(std::vector<std::string> utf8Lines, TPerformerKind performer = pkTurtle) {
  for (auto& line : utf8Lines) line = cp1251::FromUtf8(line);
  TTranslated result{std::make_unique<TPseudoCode>(performer), {}};
  TCompiler compiler;
  try {
    compiler.Compile(utf8Lines, *result.Code);
  } catch (const ECompileException& e) {
    result.Error = cp1251::ToUtf8(e.what());
  }
  return result;
}

TEST(Compile, ProcedureRecords) {
  const TTranslated t = Translate({
      "главная {",
      "  s = f(s, 2);",
      "}",
      "символы[] f(символы t[], целые m[][]) {",
      "  возврат t;",
      "}",
  });
  // Here s is used without being declared, so the translation must stop. The second text declares
  // it and goes on to the records.
  ASSERT_EQ(t.Error, "Ошибка трансляции: не могу понять, что такое 's'.") << "globals come first";
  const TTranslated ok = Translate({
      "символы s[8];",
      "главная {",
      "  s = f(s, s);",
      "}",
      "символы [ ] f(символы t[], целые m[][]) {",
      "  возврат t;",
      "}",
  });
  ASSERT_EQ(ok.Error, "");
  const TProcList& procs = ok.Code->Procedures;
  ASSERT_EQ(procs.Count(), 2);
  EXPECT_EQ(procs[0].Name, cp1251::FromUtf8("главная"));
  EXPECT_EQ(procs[0].EntryAddress, 0);
  EXPECT_EQ(procs[0].FirstLine, 1);
  EXPECT_EQ(procs[0].LastLine, 3);
  EXPECT_EQ(procs[0].Result.Type, dkVoid);
  // The main procedure declares nothing itself; its one temporary is of text type, like the result
  // of the f it calls.
  EXPECT_EQ(procs[0].Temporaries.Count(), 1);
  EXPECT_EQ(procs[0].Temporaries[0].Name, "#0");
  EXPECT_EQ(procs[0].Temporaries[0].Type, dkCharArray);
  const TProcedure& f = procs[1];
  EXPECT_EQ(f.Result.Type, dkCharArray);
  EXPECT_EQ(f.ArgCount, 2);
  EXPECT_EQ(f.Variables[0].Type, dkCharArray);
  // A dimension left open in a parameter, as in t[] or the second one of m[][], is recorded with
  // size 1.
  EXPECT_EQ(f.Variables[0].Size1, 1);
  EXPECT_EQ(f.Variables[1].Type, dkIntArray);
  EXPECT_EQ(f.Variables[1].Size2, 1);
  EXPECT_EQ(f.FirstLine, 4);
  EXPECT_EQ(f.LastLine, 6);
  EXPECT_GT(f.EntryAddress, 0);
  // The entry address is an index into the code words, and the word there must be the entry
  // instruction.
  EXPECT_EQ(ok.Code->Words()[f.EntryAddress], pcEntry);
}

TEST(Compile, GlobalInitialValues) {
  const TTranslated t = Translate({
      "логические b = истина; символы c = 'z', s[3];",
      "целые k = -7, l = true, m = 2147483647; дробные r = -1.5, q = .25;",
      "main { }",
  });
  ASSERT_EQ(t.Error, "");
  // Globals are numbered in the order of declaration, across types and lines: b, c, s, k, l, m, r,
  // q are 0 to 7.
  const TVarList& g = t.Code->Globals;
  ASSERT_EQ(g.Count(), 8);
  EXPECT_EQ(g[0].Logical, 1);
  EXPECT_EQ(g[1].Char, 'z');
  EXPECT_EQ(g[2].Type, dkCharArray);
  EXPECT_EQ(g[2].Size1, 3);
  EXPECT_EQ(g[3].Int, -7);
  // A logical constant given to an integer variable is stored as the number 1.
  EXPECT_EQ(g[4].Int, 1);
  EXPECT_EQ(g[5].Int, 2147483647);
  // Both values are exact in binary, so they can be compared without a tolerance.
  EXPECT_EQ(g[6].Real, -1.5);
  EXPECT_EQ(g[7].Real, 0.25);
}

TEST(Compile, ConsoleAndPerformerFlags) {
  struct TCase {
    std::string Body;
    TPerformerKind Performer;
    bool Console;
    bool Performer_;
  };
  // The flags depend on the performer as well as the text: clrscr counts as using the Turtle but
  // not the Robot. A plain calculation, even one that calls sqrt, sets neither flag.
  const TCase cases[] = {
      {"x = 1;", pkTurtle, false, false},
      {"вывод x;", pkTurtle, true, false},
      {"cin >> x;", pkRobot, true, false},
      {"x = sqrt(4);", pkTurtle, false, false},
      {"вперед(10);", pkTurtle, false, true},
      {"если (впереди_стена) направо;", pkRobot, false, true},
      {"clrscr;", pkTurtle, false, true},
      {"clrscr;", pkRobot, false, false},
      {"очистить();", pkDrawer, false, true},
      {"Line(1, 2, 3, 4);", pkDrawer, false, true},
  };
  for (const TCase& c : cases) {
    // Each body gets a declared x, so the ones that use it translate and the others are
    // unaffected.
    const TTranslated t = Translate({"целые x;", "main { " + c.Body + " }"}, c.Performer);
    ASSERT_EQ(t.Error, "") << c.Body;
    EXPECT_EQ(t.Code->UsesConsole, c.Console) << c.Body;
    EXPECT_EQ(t.Code->PerformerUsed, c.Performer_) << c.Body;
  }
}

TEST(Compile, AFailedTranslationEndsWithTheErrorMarker) {
  const TTranslated t = Translate({"main {", "  выводстр 1;", "  x = 1;", "}"});
  ASSERT_EQ(t.Error, "Ошибка трансляции: не могу понять, что такое 'x'.");
  const auto words = t.Code->Words();
  EXPECT_EQ(words.back(), pcError);
  // The error marker directly follows the output statement's last instruction, so the failing
  // assignment has left no words of its own.
  EXPECT_EQ(words[words.size() - 2], pcNewLine) << "after the last complete instruction";
}

TEST(Compile, TheScreenIsClearedOnceBeforeTranslating) {
  std::vector<std::string> lines = {"}"};
  TPseudoCode code(pkTurtle);
  TCompiler compiler;
  std::vector<std::string> events;
  compiler.OnClearScreen = [&] { events.push_back("clear"); };
  try {
    compiler.Compile(lines, code);
  } catch (const ECompileException& e) {
    events.push_back("error");
    // Lines count from 0 and columns from 1, so the lone brace stands at 0, 1.
    EXPECT_EQ(e.Line(), 0);
    EXPECT_EQ(e.Column(), 1);
  }
  // Comparing the whole list checks both the order and the count: one clearing, and before the
  // error.
  EXPECT_EQ(events, (std::vector<std::string>{"clear", "error"}));
}

// A procedure is known from pass 1, so it may be called before its text.
TEST(Compile, CallsBeforeTheDefinitionAndRecursion) {
  // The main procedure calls f ahead of its text, and f calls itself. Only the translation is
  // checked; nothing is run.
  const TTranslated t = Translate({
      "целые n = 5;",
      "главная { вывод f(n); }",
      "целые f(целые k) { если (k <= 1) возврат 1; возврат k * f(k - 1); }",
  });
  EXPECT_EQ(t.Error, "");
}

}  // namespace
