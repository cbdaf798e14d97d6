// The highlighter's scanner on a small table shaped like the workbench's:
// each case gives a line, the state carried into it, the style of every
// character as one letter, and the state carried out.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "editor/MemoCore.h"
#include "editor/SyntaxScanner.h"
#include "platform/Cp1251.h"

namespace {

// Style indices of the table, and the letter a case writes for each.
enum { kNormal, kKeyword, kBuiltIn, kCommand, kSensor, kString, kDelimiter, kComment, kNumber };
const char kLetters[] = ".kbprqdcn";

TSyntaxScanner MakeScanner() {
  TSyntaxScanner scanner;
  auto w = [](const char* utf8) { return cp1251::FromUtf8(utf8); };
  scanner.AddWords(kKeyword, {w("пока"), "while", "print", w("иначе")});
  scanner.AddSpecials(kKeyword, {">=", "<=", "<>", ">>", "<<", "&", "|", "!"});
  scanner.AddWords(kBuiltIn, {"sqrt", w("Шрифт")});
  scanner.AddWords(kCommand, {w("подними_перо"), w("вперед")});
  scanner.AddWords(kSensor, {w("база")});
  scanner.AddBrackets(kString, {"\"\""});
  scanner.LineComment = "//";
  scanner.MultiCommentLeft = "/*";
  scanner.MultiCommentRight = "*/";
  scanner.DelimiterIndex = kDelimiter;
  scanner.CommentIndex = kComment;
  scanner.NumberIndex = kNumber;
  scanner.SetCaseSensitive(true);
  return scanner;
}

// The attributes of a line written as one letter per character.
std::string Letters(const std::string& attrs) {
  std::string letters;
  for (char a : attrs) letters += kLetters[static_cast<unsigned char>(a)];
  return letters;
}

struct TLineCase {
  const char* Line;  // UTF-8
  TScanState In;
  const char* Styles;
  TScanState Out;
};

constexpr TScanState kPlain{0, -1};
constexpr TScanState kInComment{1, -1};
constexpr TScanState kInString{0, 0};

class ScanLine : public testing::TestWithParam<TLineCase> {};

TEST_P(ScanLine, StylesEveryCharacterAndCarriesTheState) {
  const TLineCase& c = GetParam();
  const TSyntaxScanner scanner = MakeScanner();
  std::string attrs;
  const TScanState out = scanner.ScanLine(cp1251::FromUtf8(c.Line), c.In, attrs);
  EXPECT_EQ(Letters(attrs), c.Styles) << c.Line;
  EXPECT_EQ(out.InComment, c.Out.InComment) << c.Line;
  EXPECT_EQ(out.OpenBracket, c.Out.OpenBracket) << c.Line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScanLine,
    testing::Values(
        // Keyword, parentheses and the operator blue, the number navy.
        TLineCase{"пока (x <= 10)", kPlain, "kkkk.d..kk.nnd", kPlain},
        // Words match case-sensitively.
        TLineCase{"Пока", kPlain, "....", kPlain},
        // Letter then digit is a word; digit then letter a number and a word;
        // digits with points are one number.
        TLineCase{"a1 1a 1.2.3", kPlain, "...n..nnnnn", kPlain},
        // "//" inside a string starts no comment; outside it runs to the end.
        TLineCase{"s = \"a // b\"; // c", kPlain, "..d.qqqqqqqqd.cccc", kPlain},
        TLineCase{"a /* b */ c", kPlain, "..ccccccc..", kPlain},
        TLineCase{"x /* y", kPlain, "..cccc", kInComment},
        TLineCase{"still */ z", kInComment, "cccccccc..", kPlain},
        TLineCase{"no end", kInComment, "cccccc", kInComment},
        TLineCase{"", kInComment, "", kInComment},
        // An unclosed string runs on; a quote in the first column closes it.
        TLineCase{"print \"abc", kPlain, "kkkkk.qqqq", kInString},
        TLineCase{"abc", kInString, "qqq", kInString},
        TLineCase{"\"x = 1", kInString, "q..d.n", kPlain}, TLineCase{"\"\"", kPlain, "qq", kPlain},
        // The underscore joins a word; a Tab stays inside the first word.
        TLineCase{"подними_перо", kPlain, "pppppppppppp", kPlain},
        TLineCase{"\tпока", kPlain, ".....", kPlain},
        TLineCase{"sqrt(база)", kPlain, "bbbbdrrrrd", kPlain},
        // Apostrophes are delimiters around a word.
        TLineCase{"'a'", kPlain, "d.d", kPlain},
        // Specials win over delimiters; a lone "<" is a delimiter.
        TLineCase{"<= <", kPlain, "kk.d", kPlain}, TLineCase{"a<>b", kPlain, ".kk.", kPlain},
        TLineCase{"!x & y", kPlain, "k..k..", kPlain},
        // "&" and "!" are no delimiters: inside a word they are letters.
        TLineCase{"x&y!", kPlain, "....", kPlain},
        // Delimiters: the fixed set, and nothing else.
        TLineCase{"%'()*+,-./:;=>[]^{}<", kPlain, "dddddddddddddddddddd", kPlain},
        TLineCase{"_!&|?@#$~`\\\t", kPlain, "............", kPlain}));

TEST(SyntaxScanner, NextTokenGivesPositionsAndEndsWithMinusOne) {
  const TSyntaxScanner scanner = MakeScanner();
  const std::string line = cp1251::FromUtf8("пока (");
  TScanState state;
  TSyntaxToken token;
  int pos = 1;
  ASSERT_TRUE(scanner.NextToken(line, pos, state, token));
  EXPECT_EQ(token.First, 1);
  EXPECT_EQ(token.Last, 4);
  EXPECT_EQ(token.Style, kKeyword);
  EXPECT_EQ(pos, 5);
  ASSERT_TRUE(scanner.NextToken(line, pos, state, token));
  EXPECT_EQ(token.Style, kNormal);
  ASSERT_TRUE(scanner.NextToken(line, pos, state, token));
  EXPECT_EQ(token.First, 6);
  EXPECT_EQ(token.Style, kDelimiter);
  EXPECT_FALSE(scanner.NextToken(line, pos, state, token));
  EXPECT_EQ(pos, -1);
}

TEST(SyntaxScanner, CaseInsensitiveWordsMatchUnderTheCyrillicAlphabet) {
  TSyntaxScanner scanner = MakeScanner();
  scanner.SetCaseSensitive(false);
  std::string attrs;
  scanner.ScanLine(cp1251::FromUtf8("ПОКА While ИНАЧЕ"), kPlain, attrs);
  EXPECT_EQ(Letters(attrs), "kkkk.kkkkk.kkkkk");
}

TEST(SyntaxScanner, TheFirstOfEqualWordsKeepsItsStyle) {
  TSyntaxScanner scanner = MakeScanner();
  scanner.AddWords(kSensor, {cp1251::FromUtf8("вперед"), "new"});
  std::string attrs;
  scanner.ScanLine(cp1251::FromUtf8("вперед new"), kPlain, attrs);
  EXPECT_EQ(Letters(attrs), "pppppp.rrr");
}

TEST(SyntaxScanner, ReplacedListsTakeEffect) {
  TSyntaxScanner scanner = MakeScanner();
  TztStringList words;
  words.Add("x", kBuiltIn);
  scanner.SetWordList(words);
  TztStringList brackets;
  brackets.Add("[]", kString);
  scanner.SetBracketList(brackets);
  std::string attrs;
  scanner.ScanLine("print x [a\"b] \"", kPlain, attrs);
  EXPECT_EQ(Letters(attrs), "......b.qqqqq.d");
}

// Tables that no owner should give (empty markers and entries, a bracket of
// one character, a carried bracket beyond the list) still end every scan.
TEST(SyntaxScanner, DegenerateTablesStillEndTheScan) {
  TSyntaxScanner scanner = MakeScanner();
  scanner.MultiCommentRight.clear();
  scanner.AddSpecials(kKeyword, {""});
  scanner.AddBrackets(kString, {"'"});
  std::string attrs;
  EXPECT_EQ(scanner.ScanLine("a */ b", kInComment, attrs), kInComment);
  EXPECT_EQ(Letters(attrs), "cccccc");
  scanner.ScanLine("'x' /* y", kPlain, attrs);
  EXPECT_EQ(Letters(attrs), "d.d.dd..");
  EXPECT_EQ(scanner.ScanLine("q", TScanState{0, 7}, attrs), kPlain);
  EXPECT_EQ(Letters(attrs), ".");
}

}  // namespace

// Line attributes kept per line in an editing core: after every edit the
// attributes the core holds must equal a scan of the whole text from the top,
// and an edit rescans only the lines whose carried state changed.
namespace {

class TSyntaxCore : public TztMemoCore {
 public:
  explicit TSyntaxCore(const std::vector<std::string>& lines) { SetLines(lines); }
  TSyntaxScanner Scanner = MakeScanner();
  int Scans = 0;  // lines scanned since the last Refresh

  // Brings every line up to date, as a paint of the whole text would.
  void Refresh() {
    Scans = 0;
    EnsureLineAttrs(Lines().Count() - 1);
  }

  // The attributes of every line as a scan from the top gives them.
  std::vector<std::string> FreshAttrs() const {
    std::vector<std::string> all;
    TScanState state;
    for (const std::string& line : Lines().Strings()) {
      all.emplace_back();
      state = Scanner.ScanLine(line, state, all.back());
    }
    return all;
  }

  std::vector<std::string> HeldAttrs() const {
    std::vector<std::string> all;
    for (int i = 0; i < Lines().Count(); ++i) all.push_back(Lines().PropOf(i)->Attrs);
    return all;
  }

 protected:
  bool HasLineAttrs() const override { return true; }
  void GetLineAttrs(int line, std::string& attrs) override {
    ++Scans;
    BuildSyntaxLineAttrs(Scanner, Lines(), line, attrs);
  }
};

std::vector<std::string> Program(int lines) {
  std::vector<std::string> text;
  for (int i = 0; i < lines; ++i)
    text.push_back(i % 3 == 0 ? "while (x <= 10) print \"x\";" : "  x = x + 1; // step");
  return text;
}

TEST(SyntaxLines, TypingALetterRescansOnlyItsLine) {
  TSyntaxCore core(Program(200));
  core.Refresh();
  core.MoveCaretTo(2, 100);
  core.InsertChar('y');
  core.Refresh();
  EXPECT_EQ(core.Scans, 1);
  EXPECT_EQ(core.HeldAttrs(), core.FreshAttrs());
}

TEST(SyntaxLines, OpeningAndClosingACommentRecoloursTheLinesBelow) {
  TSyntaxCore core(Program(200));
  core.Refresh();
  core.MoveCaretTo(0, 50);
  core.InsertChar('/');
  core.InsertChar('*');
  core.Refresh();
  EXPECT_EQ(core.Scans, 150);
  EXPECT_EQ(core.HeldAttrs(), core.FreshAttrs());
  EXPECT_EQ(core.AttrAt(199, 1), kComment);

  // Closing it a few lines below stops the recolouring there.
  core.MoveCaretTo(0, 60);
  core.InsertChar('*');
  core.InsertChar('/');
  core.Refresh();
  EXPECT_EQ(core.HeldAttrs(), core.FreshAttrs());
  EXPECT_LE(core.Scans, 141);
  EXPECT_EQ(core.AttrAt(61, 3), kNormal);

  // Deleting the opening marker restores the lines in between.
  core.MoveCaretTo(0, 50);
  core.DeleteChar();
  core.DeleteChar();
  core.Refresh();
  EXPECT_EQ(core.HeldAttrs(), core.FreshAttrs());
  EXPECT_EQ(core.AttrAt(55, 3), kNormal);
}

TEST(SyntaxLines, AnUnclosedStringRunsOnUntilAQuote) {
  TSyntaxCore core({"x = \"open", "still", "\" y", "z"});
  core.Refresh();
  EXPECT_EQ(core.HeldAttrs(), core.FreshAttrs());
  EXPECT_EQ(Letters(core.Lines().PropOf(1)->Attrs), "qqqqq");
  EXPECT_EQ(Letters(core.Lines().PropOf(2)->Attrs), "q..");
  core.MoveCaretTo(9, 0);
  core.InsertChar('"');
  core.Refresh();
  EXPECT_EQ(Letters(core.Lines().PropOf(1)->Attrs), ".....");
  EXPECT_EQ(core.HeldAttrs(), core.FreshAttrs());
}

// A long walk of random edits (letters, markers, quotes, line breaks,
// deletions, undo) never leaves a line with attributes of a stale state.
TEST(SyntaxLines, RandomEditsKeepEveryLineInStep) {
  TSyntaxCore core(Program(40));
  core.Refresh();
  unsigned seed = 12345;
  auto next = [&seed](unsigned range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  const std::string typed = "a /*\"";
  for (int step = 0; step < 2000; ++step) {
    const int line = static_cast<int>(next(static_cast<unsigned>(core.Lines().Count())));
    core.MoveCaretTo(static_cast<int>(next(12)), line);
    switch (next(7)) {
      case 0:
        core.NewLine();
        break;
      case 1:
        core.DeleteChar();
        break;
      case 2:
        core.Backspace();
        break;
      case 3:
        core.Undo();
        break;
      case 4:
        core.InsertText("*/ q\r\n\"r");
        break;
      default:
        core.InsertChar(typed[next(static_cast<unsigned>(typed.size()))]);
        break;
    }
    // A view showing only part of the text brings only that part up to date.
    if (step % 3 == 0) core.EnsureLineAttrs(static_cast<int>(next(20)));
    if (step % 5 == 0) {
      core.Refresh();
      ASSERT_EQ(core.HeldAttrs(), core.FreshAttrs()) << "after step " << step;
    }
  }
}

}  // namespace
