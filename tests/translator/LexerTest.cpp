/*
 * Checks how the lexer cuts program text into tokens, with their kinds, texts, positions and
 * codes, and which messages malformed text gives. Scan feeds the lines to a fresh lexer and
 * gathers its tokens, and most tests compare that list with a literal one. Errors leave the lexer
 * as exceptions thrown by the reporter, so ScanError can return the message and ErrorPositions can
 * ask the lexer where it stopped. The lexer is given its lines and reset before the first Next.
 * Lines count from 0, and columns from 1 in characters, not UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include "platform/Cp1251.h"
#include "translator/Errors.h"
#include "translator/Lexer.h"
#include "translator/Vocabulary.h"

namespace {

// Raises the bare message, as the translator would before framing it.
class TThrowingReporter : public TErrorReporter {
 public:
  // Must not return, so it throws. The message becomes UTF-8 here, which lets ScanError hand on
  // what() unchanged.
  [[noreturn]] void Error(const std::string& message) override {
    throw ECompileException(cp1251::ToUtf8(message));
  }
};

// A token copied out of the lexer in a form that can be written as a literal row. Code and Type
// default to 0, so rows leave them out where they carry nothing.
struct TScanned {
  TTokenKind Kind;
  std::string Text;  // UTF-8
  int32_t Line;
  int32_t Column;
  uint8_t Code = 0;
  uint8_t Type = 0;
};

// Compares all six fields, so a row that omits Code and Type also demands that the lexer left them
// 0.
bool operator==(const TScanned& a, const TScanned& b) {
  return a.Kind == b.Kind && a.Text == b.Text && a.Line == b.Line && a.Column == b.Column &&
         a.Code == b.Code && a.Type == b.Type;
}

// Lets gtest print a mismatch readably. The casts matter for Code and Type, which as uint8_t would
// be printed as characters.
std::ostream& operator<<(std::ostream& out, const TScanned& t) {
  return out << "{kind " << int(t.Kind) << " '" << t.Text << "' " << t.Line << ":" << t.Column
             << " code " << int(t.Code) << " type " << int(t.Type) << "}";
}

// Every token of the text (UTF-8 lines) up to, not including, the end token.
std::vector<TScanned> Scan(std::vector<std::string> utf8Lines) {
  std::vector<std::string> lines;
  for (const auto& line : utf8Lines) lines.push_back(cp1251::FromUtf8(line));
  TThrowingReporter reporter;
  TLexer lexer(reporter);
  lexer.SetLines(lines);
  lexer.Reset();
  std::vector<TScanned> tokens;
  for (;;) {
    lexer.Next();
    const TToken& t = lexer.Current();
    // The end token is the only way out of the loop besides an exception, and it is not part of
    // the result.
    if (t.Kind == tkEnd) return tokens;
    tokens.push_back({t.Kind, cp1251::ToUtf8(t.Text), t.Line, t.Column, t.Code, t.Type});
  }
}

// The message the scan of the text stops with.
std::string ScanError(std::vector<std::string> utf8Lines) {
  try {
    Scan(std::move(utf8Lines));
  } catch (const ECompileException& e) {
    return e.what();
  }
  // Differs from every expected message, so a scan that wrongly succeeds shows up as a mismatch.
  return "no error";
}

TEST(Lexer, EmptyTextAndBlankLinesGiveTheEndAtOnce) {
  EXPECT_TRUE(Scan({}).empty());
  EXPECT_TRUE(Scan({"", "   ", "// only a comment", "/* and */  "}).empty());
}

TEST(Lexer, TokenKindsPositionsAndCodes) {
  // Literals lose their quotes in Text but keep the column of the opening one: the string at 21
  // takes seven characters, so the colon is at 28. TRUE becomes a logical constant with the text
  // "1", while the keyword If keeps its spelling and is known by its code.
  const std::vector<TScanned> expected = {
      {tkKeyword, "целые", 0, 1, kwInt, dkInt},
      {tkIdent, "x", 0, 7},
      {tkOperator, "=", 0, 9, opAssign},
      {tkConst, "12", 0, 11, 0, dkInt},
      {tkSemicolon, ";", 0, 13},
      {tkKeyword, "If", 1, 3, kwIf},
      {tkLParen, "(", 1, 6},
      {tkConst, "1", 1, 7, 0, dkLogical},
      {tkRParen, ")", 1, 11},
      {tkLBrace, "{", 1, 13},
      {tkIdent, "s", 1, 14},
      {tkLBracket, "[", 1, 15},
      {tkConst, "a", 1, 16, 0, dkChar},
      {tkRBracket, "]", 1, 19},
      {tkComma, ",", 1, 20},
      {tkString, "текст", 1, 21},
      {tkColon, ":", 1, 28},
      {tkRBrace, "}", 1, 29},
  };
  EXPECT_EQ(Scan({"целые x = 12;", "  If (TRUE) {s['a'],\"текст\":}"}), expected);
}

TEST(Lexer, NumbersKeepTheirTextAndTellIntFromReal) {
  // A dot makes a number real, even with no digits around it. A letter ends a number, so "12abc"
  // is 12 at column 7 and abc at column 9, and a minus sign is an operator of its own.
  const std::vector<TScanned> expected = {
      {tkConst, "1.", 0, 1, 0, dkReal},  {tkConst, ".5", 0, 4, 0, dkReal},
      {tkConst, "12", 0, 7, 0, dkInt},   {tkIdent, "abc", 0, 9},
      {tkOperator, "-", 0, 13, opMinus}, {tkConst, "5", 0, 14, 0, dkInt},
      {tkConst, ".", 0, 16, 0, dkReal},
  };
  EXPECT_EQ(Scan({"1. .5 12abc -5 ."}), expected);
  EXPECT_EQ(ScanError({"x = 1.2.3"}), "обнаружены две точки в числе");
  EXPECT_EQ(ScanError({"1.."}), "обнаружены две точки в числе");
}

TEST(Lexer, WordOperatorsNeedABlankOrTheLineEnd) {
  // "не" is followed by "(" rather than a blank, so it is read as a name, and the "&" inside "a&b"
  // does not split the word. NOT is an operator but Not is a name, although keywords such as If
  // ignore case. The final "|" counts because the line ends after it.
  const std::vector<TScanned> expected = {
      {tkIdent, "a", 0, 1},
      {tkOperator, "и", 0, 3, opAnd},
      {tkIdent, "b", 0, 5},
      {tkIdent, "a&b", 0, 7},
      {tkIdent, "не", 0, 11},
      {tkLParen, "(", 0, 13},
      {tkKeyword, "иначе", 0, 14, kwElse},
      {tkIdent, "Not", 0, 20},
      {tkOperator, "NOT", 0, 24, opNot},
      {tkOperator, "|", 0, 28, opOr},
  };
  EXPECT_EQ(Scan({"a и b a&b не(иначе Not NOT |"}), expected);
}

TEST(Lexer, LongerOperatorsWinAndDelimitersEndWords) {
  // "!" does not end a word but "=" does, so "a!=b" gives the name "a!", an assignment and b; with
  // blanks around it the same "!=" is one operator. ":=" is not an operator either: it comes out
  // as a colon and an assignment.
  const std::vector<TScanned> expected = {
      {tkIdent, "a!", 0, 1},
      {tkOperator, "=", 0, 3, opAssign},
      {tkIdent, "b", 0, 4},
      {tkIdent, "a", 0, 6},
      {tkOperator, "!=", 0, 8, opNotEqual},
      {tkIdent, "b", 0, 11},
      {tkIdent, "x", 0, 13},
      {tkColon, ":", 0, 14},
      {tkOperator, "=", 0, 15, opAssign},
      {tkConst, "1", 0, 16, 0, dkInt},
      {tkOperator, "<<", 0, 18, opOutputSeparator},
      {tkOperator, "<>", 0, 21, opNotEqual},
      {tkOperator, "<=", 0, 24, opLessEqual},
      {tkOperator, ">>", 0, 27, opInputSeparator},
  };
  EXPECT_EQ(Scan({"a!=b a != b x:=1 << <> <= >>"}), expected);
}

TEST(Lexer, OnlyBlanksSeparateSoATabStartsAWord) {
  // The tab becomes part of the name and takes one column, so the name starts at 1 and y, after
  // the blank at 3, at 4.
  const std::vector<TScanned> expected = {{tkIdent, "\tx", 0, 1}, {tkIdent, "y", 0, 4}};
  EXPECT_EQ(Scan({"\tx y"}), expected);
}

TEST(Lexer, CommentsAreSkippedAcrossLines) {
  const std::vector<TScanned> expected = {
      {tkIdent, "x", 0, 1}, {tkIdent, "y", 2, 4}, {tkIdent, "z", 2, 9}};
  EXPECT_EQ(Scan({"x // rest /* ignored", "/* a", "*/ y/**/z"}), expected);
  // The "*" of "/*" does not close it.
  EXPECT_EQ(ScanError({"/*/ x"}), "комментарий не закончен");
  EXPECT_EQ(ScanError({"x /* a"}), "комментарий не закончен");
  // "/" right before "*" opens a comment instead of dividing.
  EXPECT_EQ(ScanError({"a/*b"}), "комментарий не закончен");
}

TEST(Lexer, StringAndCharLiterals) {
  // Two quotes in a row are no escape: the text splits into "a" at 1, an empty string at 4 and, at
  // 6, a character literal holding the apostrophe itself.
  const std::vector<TScanned> expected = {{tkString, "a", 0, 1},
                                          {tkString, "", 0, 4},
                                          {tkConst, "'", 0, 6, 0, dkChar},
                                          {tkString, "b c", 0, 10}};
  EXPECT_EQ(Scan({"\"a\"\"\"''' \"b c\""}), expected);
  EXPECT_EQ(ScanError({"x = \"open"}), "кавычки не закрыты");
  EXPECT_EQ(ScanError({"x = \""}), "кавычки не закрыты");
  // The second apostrophe is taken as the character, so x stands where the closing one is needed;
  // in the next case the line ends there.
  EXPECT_EQ(ScanError({"''x"}), "неверная запись символа");
  EXPECT_EQ(ScanError({"'a"}), "неверная запись символа");
}

// Errors point at the token being scanned; an open comment at the last
// character reached inside it.
TEST(Lexer, ErrorPositions) {
  struct TCase {
    std::vector<std::string> Lines;
    int32_t Line;
    int32_t Column;
  };
  const TCase cases[] = {
      {{"x = \"abc"}, 0, 5},
      {{"  'ab'"}, 0, 3},
      {{"y 1.2."}, 0, 3},
      {{"/* one", "  two  ", ""}, 1, 5},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> lines;
    for (const auto& line : c.Lines) lines.push_back(cp1251::FromUtf8(line));
    TThrowingReporter reporter;
    TLexer lexer(reporter);
    lexer.SetLines(lines);
    lexer.Reset();
    // The end token stops the loop, so a text that raises no error fails the test instead of
    // running forever.
    EXPECT_THROW(
        for (;;) {
          lexer.Next();
          if (lexer.Current().Kind == tkEnd) break;
        },
        ECompileException)
        << c.Lines[0];
    // The current token can still be read after the throw and holds the position of the error.
    EXPECT_EQ(lexer.Current().Line, c.Line) << c.Lines[0];
    EXPECT_EQ(lexer.Current().Column, c.Column) << c.Lines[0];
  }
}

// Follows the three tokens the lexer remembers, current, previous and the one before, through a
// step back and forward again.
TEST(Lexer, GiveBackRescansAndShiftsTheHistory) {
  const std::vector<std::string> lines = {"a b", "c"};
  TThrowingReporter reporter;
  TLexer lexer(reporter);
  lexer.SetLines(lines);
  lexer.Reset();
  lexer.Next();
  lexer.Next();
  lexer.Next();
  EXPECT_EQ(lexer.Current().Text, "c");
  EXPECT_EQ(lexer.Previous().Text, "b");
  EXPECT_EQ(lexer.BeforePrevious().Text, "a");
  lexer.GiveBack();
  EXPECT_EQ(lexer.Current().Text, "b");
  EXPECT_EQ(lexer.Previous().Text, "a");
  // Only three tokens are kept, so after a step back nothing older can move in: a fills both
  // earlier places.
  EXPECT_EQ(lexer.BeforePrevious().Text, "a");
  lexer.Next();
  EXPECT_EQ(lexer.Current().Text, "c");
  EXPECT_EQ(lexer.Current().Line, 1);
  lexer.Next();
  EXPECT_EQ(lexer.Current().Kind, tkEnd);
  // The end token keeps the position of the token before it, and giving it
  // back leaves the scanner at the end.
  EXPECT_EQ(lexer.Current().Line, 1);
  EXPECT_EQ(lexer.Current().Column, 1);
  lexer.GiveBack();
  lexer.Next();
  EXPECT_EQ(lexer.Current().Kind, tkEnd);
  // At the end Next keeps giving the end token, while NextRequired treats it as an error.
  EXPECT_THROW(lexer.NextRequired(), ECompileException);
}

}  // namespace
