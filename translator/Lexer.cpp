/*
 * Turns the lines of the program into tokens one at a time, on request. Next moves to the
 * following slot of a ring of three tokens and Scan fills it: blanks and comments are skipped,
 * operators are tried, and then the first character selects the kind of token. The scan position
 * is a 0-based line and a 1-based column. GiveBack sets it to the start of the current token, so
 * that token is scanned afresh and any classification added by the caller must be made again.
 * Errors go to FReporter, and the scanning code relies on its Error not returning.
 */
#include "translator/Lexer.h"

#include <cstring>

#include "translator/Messages.h"
#include "translator/TypeCodes.h"
#include "translator/Vocabulary.h"

namespace {

// The characters that end an identifier (":" ends it too).
bool EndsWord(char c) {
  switch (c) {
    case ' ':
    case '"':
    case '%':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '/':
    case ';':
    case '<':
    case '=':
    case '>':
    case '[':
    case ']':
    case '^':
    case '{':
    case '}':
    case ':':
      return true;
    default:
      return false;
  }
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

void TLexer::Reset() {
  FLine = 0;
  FColumn = 1;
}

void TLexer::SetPosition(int32_t line, int32_t column) {
  FLine = line;
  FColumn = column;
}

void TLexer::Next() {
  const int previous = FCurrent;
  // The oldest slot is overwritten, so a reference to a token is good only until its slot comes
  // round again. Callers that need a token longer copy it.
  FCurrent = (FCurrent + 1) % 3;
  TToken& token = FTokens[FCurrent];
  // The end-of-text token keeps the position of the token before it.
  token.Line = FTokens[previous].Line;
  token.Column = FTokens[previous].Column;
  Scan(token);
}

void TLexer::NextRequired() {
  Next();
  if (Current().Kind == tkEnd) FReporter.Error(Msg(msgUnexpectedEnd));
}

void TLexer::GiveBack() {
  const TToken& current = Current();
  // At the end of the text the scanner stays at the end.
  if (current.Kind != tkEnd) SetPosition(current.Line, current.Column);
  const int old = FCurrent;
  FCurrent = (FCurrent + 2) % 3;
  // With A, B and C in the ring and C current, B becomes current, A is the previous token and the
  // slot of C receives a copy of A. A second give-back then makes A current.
  FTokens[old] = FTokens[(old + 1) % 3];
}

// Only the ring is restored; the scan position has to be set separately with SetPosition.
void TLexer::RestoreHistory(THistory history) {
  FTokens = std::move(history.Tokens);
  FCurrent = history.FCurrent;
}

bool TLexer::SkipBlanks(TToken& token) {
  const auto lineCount = static_cast<int32_t>(FLines ? FLines->size() : 0);
  while (FLine < lineCount) {
    // An empty line has length 0, so column 1 is already past its end and the next line is taken.
    // Without any text the line count is 0 and the end is reported at once.
    if (FColumn > LineLength()) {
      ++FLine;
      FColumn = 1;
    } else if (CharAt(FColumn) == ' ') {
      ++FColumn;
    } else {
      token.Line = FLine;
      token.Column = FColumn;
      return true;
    }
  }
  return false;
}

bool TLexer::StartsWith(const char* text) const {
  const size_t length = std::strlen(text);
  const std::string& line = CurrentLine();
  const size_t at = static_cast<size_t>(FColumn) - 1;
  // The length test comes first because compare throws when the start lies beyond the end of the
  // line.
  return line.size() >= at + length && line.compare(at, length, text) == 0;
}

void TLexer::Scan(TToken& token) {
  // The slot still holds an old token, so fields that a token kind does not set must be cleared.
  token.Text.clear();
  token.Code = 0;
  token.Type = 0;
  token.Index = 0;
  for (;;) {
    if (!SkipBlanks(token)) {
      token.Kind = tkEnd;
      return;
    }
    if (StartsWith("//")) {
      FColumn = LineLength() + 1;
      continue;
    }
    if (StartsWith("/*")) {
      ++FColumn;
      do {
        ++FColumn;
        if (!SkipBlanks(token)) FReporter.Error(Msg(msgCommentNotClosed));
      } while (!StartsWith("*/"));
      FColumn += 2;
      continue;
    }
    break;
  }
  if (const TOperatorEntry* op = MatchOperator(CurrentLine(), FColumn)) {
    token.Kind = tkOperator;
    token.Code = op->Code;
    token.Text = op->Text;
    FColumn += static_cast<int32_t>(op->Text.size());
    return;
  }
  const char c = CharAt(FColumn);
  switch (c) {
    case '"':
      ScanString(token);
      return;
    case '\'':
      ScanChar(token);
      return;
    case ';':
    case ',':
    case ':':
      token.Kind = c == ';' ? tkSemicolon : c == ',' ? tkComma : tkColon;
      break;
    case '{':
      token.Kind = tkLBrace;
      break;
    case '}':
      token.Kind = tkRBrace;
      break;
    case '(':
      token.Kind = tkLParen;
      break;
    case ')':
      token.Kind = tkRParen;
      break;
    case '[':
      token.Kind = tkLBracket;
      break;
    case ']':
      token.Kind = tkRBracket;
      break;
    default:
      if (IsDigit(c) || c == '.')
        ScanNumber(token);
      else
        ScanWord(token);
      return;
  }
  token.Text.assign(1, c);
  ++FColumn;
}

void TLexer::ScanString(TToken& token) {
  const std::string& line = CurrentLine();
  const size_t open = static_cast<size_t>(FColumn) - 1;
  // The search stays within the line, so a literal cannot span lines, and there are no escapes.
  const size_t close = line.find('"', open + 1);
  if (close == std::string::npos) FReporter.Error(Msg(msgQuotesNotClosed));
  token.Kind = tkString;
  token.Text.assign(line, open + 1, close - open - 1);
  // From 0-based to 1-based and past the quote: "ab" at column 1 closes at index 3, and scanning
  // goes on at column 5.
  FColumn = static_cast<int32_t>(close) + 2;
}

void TLexer::ScanChar(TToken& token) {
  // The quotes must be exactly two columns apart, so neither an empty literal nor one of two
  // characters is accepted.
  if (FColumn + 2 > LineLength() || CharAt(FColumn + 2) != '\'') FReporter.Error(Msg(msgBadChar));
  token.Kind = tkConst;
  token.Type = dkChar;
  token.Text.assign(1, CharAt(FColumn + 1));
  FColumn += 3;
}

void TLexer::ScanNumber(TToken& token) {
  token.Kind = tkConst;
  token.Type = dkInt;
  const std::string& line = CurrentLine();
  const int32_t start = FColumn;
  while (FColumn <= LineLength()) {
    const char c = CharAt(FColumn);
    // The first dot makes the number real, so "12." and ".5" are real. A second dot stops the loop
    // and is reported below.
    if (c == '.' && token.Type == dkInt)
      token.Type = dkReal;
    else if (!IsDigit(c))
      break;
    ++FColumn;
  }
  token.Text.assign(line, start - 1, FColumn - start);
  if (FColumn <= LineLength() && CharAt(FColumn) == '.') FReporter.Error(Msg(msgTwoDots));
}

void TLexer::ScanWord(TToken& token) {
  const std::string& line = CurrentLine();
  const int32_t start = FColumn;
  // The first character never ends a word: every delimiter has a token of its own.
  do ++FColumn;
  while (FColumn <= LineLength() && !EndsWord(CharAt(FColumn)));
  token.Text.assign(line, start - 1, FColumn - start);
  const TKeywordMatch match = LookupKeyword(token.Text);
  switch (match.Kind) {
    case TKeywordMatch::Keyword:
      token.Kind = tkKeyword;
      token.Code = match.Code;
      if (IsTypeKeyword(match.Code)) token.Type = match.Code;
      break;
    case TKeywordMatch::Literal:
      token.Kind = tkConst;
      token.Type = dkLogical;
      // The spelling of the literal is replaced by "1" or "0", the form in which the compiler
      // reads logical constants.
      token.Text = match.Value ? "1" : "0";
      break;
    case TKeywordMatch::None:
      token.Kind = tkIdent;
      break;
  }
}
