// The lexer: hands the translator one token at a time from the program's lines.
//
// It is no separate pass. The translator asks for the next token when it needs
// one, may give back the token it has just read, and looks at the two tokens
// read before the current one. A token never spans two lines. Scanning errors
// go to the translator's error routine, which does not return.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Token kinds; the numbers are what the translator compares.
enum TTokenKind : uint8_t {
  tkConst = 0,      // number, char literal or literal word
  tkKeyword = 1,    // keyword or type name
  tkString = 2,     // string literal: the characters between the quotes
  tkGlobalVar = 3,  // the kinds 3, 4, 7 and 8 come from name classification only
  tkLocalVar = 4,
  tkUserProc = 7,
  tkSysProc = 8,
  tkIdent = 9,  // any other word
  tkLParen = 10,
  tkRParen = 11,
  tkLBrace = 12,
  tkRBrace = 13,
  tkLBracket = 14,
  tkRBracket = 15,
  tkOperator = 16,
  tkEnd = 18,  // end of the program text
  tkSemicolon = 19,
  tkComma = 20,
  tkColon = 21,
};

struct TToken {
  std::string Text;
  int32_t Line = 0;    // 0-based line of the first character
  int32_t Column = 1;  // 1-based column of the first character
  TTokenKind Kind = tkEnd;
  uint8_t Code = 0;   // keyword code or operation code
  uint8_t Type = 0;   // constants: their type; type names: the type; variables: theirs
  int32_t Index = 0;  // variables and procedures: their index in their list

  bool Is(TTokenKind kind) const { return Kind == kind; }
  bool IsOperator(uint8_t code) const { return Kind == tkOperator && Code == code; }
  bool IsKeyword(uint8_t code) const { return Kind == tkKeyword && Code == code; }
};

// Where scanning errors go: the translator's error routine.
class TErrorReporter {
 public:
  [[noreturn]] virtual void Error(const std::string& message) = 0;

 protected:
  ~TErrorReporter() = default;
};

class TLexer {
 public:
  explicit TLexer(TErrorReporter& reporter) : FReporter(reporter) {}

  // Reads the given lines from now on (not owned; they must outlive the lexer's use).
  void SetLines(const std::vector<std::string>& lines) { FLines = &lines; }

  // Back to line 0, column 1.
  void Reset();
  // Shifts the token history and scans a new current token (kind tkEnd at the end).
  void Next();
  // Next, but the end of the text is the error "неожиданный конец программы".
  void NextRequired();
  // Puts the current token back: the next Next scans it again. Only one token
  // can be given back between two Next calls.
  void GiveBack();

  TToken& Current() { return FTokens[FCurrent]; }
  const TToken& Current() const { return FTokens[FCurrent]; }
  const TToken& Previous() const { return FTokens[(FCurrent + 2) % 3]; }
  const TToken& BeforePrevious() const { return FTokens[(FCurrent + 1) % 3]; }

  // The whole history, for a lookahead that must leave it as it found it.
  struct THistory {
    std::array<TToken, 3> Tokens;
    int FCurrent;
  };
  THistory SaveHistory() const { return {FTokens, FCurrent}; }
  void RestoreHistory(THistory history);

  // The scanner position: the next unread character.
  int32_t Line() const { return FLine; }
  int32_t Column() const { return FColumn; }
  void SetPosition(int32_t line, int32_t column);

 private:
  TErrorReporter& FReporter;
  const std::vector<std::string>* FLines = nullptr;
  int32_t FLine = 0;
  int32_t FColumn = 1;
  std::array<TToken, 3> FTokens;
  int FCurrent = 0;

  void Scan(TToken& token);
  // Moves over blanks and line ends; false at the end of the text. On a
  // character, the token's position becomes the current position.
  bool SkipBlanks(TToken& token);
  bool StartsWith(const char* text) const;
  const std::string& CurrentLine() const { return (*FLines)[FLine]; }
  char CharAt(int32_t column) const { return CurrentLine()[column - 1]; }
  int32_t LineLength() const { return static_cast<int32_t>(CurrentLine().size()); }
  void ScanString(TToken& token);
  void ScanChar(TToken& token);
  void ScanNumber(TToken& token);
  void ScanWord(TToken& token);
};
