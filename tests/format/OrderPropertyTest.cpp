// What the formatter must keep for any text: every non-blank character in its
// order, and, for a text the lexer reads, the tokens the translator sees.
// Checked over random texts from a fixed seed, so a failure repeats.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "format/Order.h"
#include "platform/Cp1251.h"
#include "translator/Errors.h"
#include "translator/Lexer.h"

namespace {

class TRandomText {
 public:
  explicit TRandomText(unsigned seed) : FEngine(seed) {}

  // A number in [0, count).
  size_t Below(size_t count) { return FEngine() % count; }

  // Lines made of pieces drawn from the table; a piece "\n" ends a line.
  std::vector<std::string> Lines(const std::vector<std::string>& pieces, size_t maxPieces) {
    std::vector<std::string> lines(1);
    const size_t count = Below(maxPieces + 1);
    for (size_t i = 0; i < count; ++i) {
      const std::string& piece = pieces[Below(pieces.size())];
      if (piece == "\n")
        lines.emplace_back();
      else
        lines.back() += piece;
    }
    return lines;
  }

 private:
  std::mt19937 FEngine;
};

std::vector<std::string> Cp1251Pieces(std::vector<std::string> utf8) {
  for (std::string& piece : utf8) piece = cp1251::FromUtf8(piece);
  return utf8;
}

// Every character of the lines except blanks, in order.
std::string NonBlank(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    for (char c : line)
      if (c != ' ') text += c;
  return text;
}

std::string Show(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  |" + cp1251::ToUtf8(line) + "|\n";
  return text;
}

TEST(OrderProperty, KeepsEveryNonBlankCharacterInOrder) {
  // Single characters of every class the formatter tells apart, control words
  // and Windows-1251 letters (and bytes) outside ASCII.
  const std::vector<std::string> pieces = Cp1251Pieces({
      " ",      " ",    "  ",    "\t",   "\n",   "\n",      "(", ")",  "{",        "}",     ";",
      ",",      "+",    "-",     "<",    "=",    ">",       "!", "*",  "/",        "\"",    "'",
      "x",      "7",    ".",     "%",    "[",    "]",       ":", "if", "else",     "while", "for",
      "repeat", "если", "иначе", "пока", "цикл", "повтори", "Я", "ё",  "\xc2\xa0",
  });
  TRandomText random(20240611);
  for (int i = 0; i < 20000; ++i) {
    const std::vector<std::string> source = random.Lines(pieces, 60);
    const std::vector<std::string> laidOut = OrderProgram(source);
    ASSERT_EQ(NonBlank(laidOut), NonBlank(source)) << "source:\n"
                                                   << Show(source) << "laid out:\n"
                                                   << Show(laidOut);
  }
}

class TThrowingReporter : public TErrorReporter {
 public:
  [[noreturn]] void Error(const std::string& message) override { throw ECompileException(message); }
};

struct TSeenToken {
  TTokenKind Kind;
  uint8_t Code;
  uint8_t Type;
  std::string Text;
  bool operator==(const TSeenToken&) const = default;
};

// The tokens of the lines without their positions; throws ECompileException
// when the lexer cannot read the text.
std::vector<TSeenToken> Tokens(const std::vector<std::string>& lines) {
  TThrowingReporter reporter;
  TLexer lexer(reporter);
  lexer.SetLines(lines);
  lexer.Reset();
  std::vector<TSeenToken> tokens;
  for (lexer.Next(); !lexer.Current().Is(tkEnd); lexer.Next()) {
    const TToken& t = lexer.Current();
    tokens.push_back({t.Kind, t.Code, t.Type, t.Text});
  }
  return tokens;
}

TEST(OrderProperty, KeepsTheTokensOfEveryTextTheLexerReads) {
  // Tokens the lexer reads, comments and literals, glued together with no
  // blank between them or split over lines. Blanks inside strings and
  // comments show whether the formatter took them for program text. Left out:
  // the word operators and "&", "|", which are operators only before a blank,
  // so that a blank the layout adds before "(", "-" or a quote changes them.
  const std::vector<std::string> pieces = Cp1251Pieces({
      " ",         " ",         "\n",    "\n",    "if",      "else",    "while",      "for",
      "repeat",    "если",      "иначе", "пока",  "цикл",    "повтори", "elsewhere",  "x",
      "y1",        "a!",        "вывод", "12",    "1.5",     ".5",      "(",          ")",
      "{",         "}",         "[",     "]",     ";",       ",",       ":",          "+",
      "-",         "*",         "/",     "%",     "^",       "=",       "==",         "!=",
      "<>",        "<",         "<=",    ">",     ">=",      "<<",      ">>",         "!",
      "\t",        "\"a  b\"",  "\"\"",  "\"'\"", "\"/*\"",  "\"//\"",  "'x'",        "' '",
      "'''",       "'\"'",      "'/'",   "'*'",   "// c  d", "// it's", "/* c  d */", "/**/",
      "/*/ \" */", "/* '\n */", "*/",    "/*/",
  });
  TRandomText random(7);
  int read = 0;
  for (int i = 0; i < 40000; ++i) {
    const std::vector<std::string> source = random.Lines(pieces, 40);
    std::vector<TSeenToken> expected;
    try {
      expected = Tokens(source);
    } catch (const ECompileException&) {
      continue;
    }
    ++read;
    const std::vector<std::string> laidOut = OrderProgram(source);
    std::vector<TSeenToken> actual;
    try {
      actual = Tokens(laidOut);
    } catch (const ECompileException& e) {
      FAIL() << cp1251::ToUtf8(e.what()) << "\nsource:\n"
             << Show(source) << "laid out:\n"
             << Show(laidOut);
    }
    ASSERT_TRUE(actual == expected) << "source:\n"
                                    << Show(source) << "laid out:\n"
                                    << Show(laidOut);
  }
  EXPECT_GT(read, 4000) << "too few random texts are readable to show anything";
}

}  // namespace
