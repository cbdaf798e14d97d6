#include "format/Order.h"

#include <string_view>

#include "platform/Cp1251.h"

namespace {

// Codes of the control words; 0 is "none yet".
enum TKeyword : int {
  kwNone = 0,
  kwIf = 11,
  kwElse = 12,
  kwFor = 13,
  kwWhile = 14,
  kwRepeat = 15,
};

// The control words in both languages, Windows-1251. They are fixed texts:
// a language file never changes how the formatter reads a program.
struct TControlWords {
  std::string ElseRu = cp1251::FromUtf8("иначе");
  std::string IfRu = cp1251::FromUtf8("если");
  std::string WhileRu = cp1251::FromUtf8("пока");
  std::string ForRu = cp1251::FromUtf8("цикл");
  std::string RepeatRu = cp1251::FromUtf8("повтори");
};

const TControlWords& ControlWords() {
  static const TControlWords words;
  return words;
}

enum class TMode { Normal, BlockComment, LineComment, String, Character };

struct TIndentEntry {
  bool Brace;        // a "{" entry; otherwise a pending control statement
  TKeyword Keyword;  // the current keyword when the entry was pushed
};

// One run of the formatter over one text.
class TOrderPass {
 public:
  std::vector<std::string> Run(const std::vector<std::string>& lines);

 private:
  void HandleModeChar(char c);
  void HandleNormalChar(char c);
  bool CheckKeyword();
  void Emit();
  void Push(bool brace);
  void Pop();
  void PopStatements();
  void PopStatementIfOnTop();
  bool LineBeginsWith(std::string_view word) const;
  bool LineBeginsWithElse() const;
  bool LineEndsWith(char c) const;
  bool LineEndsWithOneOf(std::string_view chars) const;
  bool FollowsFreeChar(char c) const;
  bool IsQuotedApostrophe() const;
  void AppendBlankIfNeeded();

  std::string FInput;
  size_t FPos = 0;  // index of the character being handled
  std::vector<std::string> FOutput;
  std::string FLine;
  std::vector<TIndentEntry> FStack;
  TKeyword FKeyword = kwNone;
  TKeyword FLastPopped = kwNone;
  bool FStatementEnded = false;
  bool FAfterCloseParen = false;
  int FDepth = 0;
  TMode FMode = TMode::Normal;
  // Index of the character that opened the current mode: the quote, or the
  // "*" of "/*".
  size_t FModeStart = 0;
  // Index of the "/" that closed the last block comment.
  size_t FCommentEnd = std::string::npos;
};

// True when the current line starts with the word (exact bytes).
bool TOrderPass::LineBeginsWith(std::string_view word) const {
  return std::string_view(FLine).starts_with(word);
}

// True when the current line starts with "иначе" or "else".
bool TOrderPass::LineBeginsWithElse() const {
  return LineBeginsWith(ControlWords().ElseRu) || LineBeginsWith("else");
}

bool TOrderPass::LineEndsWith(char c) const {
  return !FLine.empty() && FLine.back() == c;
}

bool TOrderPass::LineEndsWithOneOf(std::string_view chars) const {
  return !FLine.empty() && chars.find(FLine.back()) != std::string_view::npos;
}

// True when the previous input character is c and belongs to no comment
// delimiter yet: the "*" of "/*" cannot also close the comment ("/*/" stays
// open), and the "/" of "*/" cannot also open a new comment ("*//" and "*/*"
// are the end of a comment followed by an operator), as the translator reads
// them.
bool TOrderPass::FollowsFreeChar(char c) const {
  if (FPos == 0 || FInput[FPos - 1] != c) return false;
  const size_t previous = FPos - 1;
  if (FMode == TMode::BlockComment) return previous != FModeStart;
  return previous != FCommentEnd;
}

// True in character mode when the apostrophe being handled directly follows
// the opening one and another follows it: ''' is the apostrophe itself, and
// the middle one does not close the literal.
bool TOrderPass::IsQuotedApostrophe() const {
  return FPos == FModeStart + 1 && FPos + 1 < FInput.size() && FInput[FPos + 1] == '\'';
}

// Appends one blank unless the line is empty or already ends with one.
void TOrderPass::AppendBlankIfNeeded() {
  if (!FLine.empty() && !LineEndsWith(' ')) FLine += ' ';
}

// Pushes an entry carrying the current keyword.
void TOrderPass::Push(bool brace) {
  FStack.push_back({brace, FKeyword});
}

// Removes the top entry, if any, and remembers its keyword.
void TOrderPass::Pop() {
  if (FStack.empty()) return;
  FLastPopped = FStack.back().Keyword;
  FStack.pop_back();
}

// Removes every statement entry on top of the stack.
void TOrderPass::PopStatements() {
  while (!FStack.empty() && !FStack.back().Brace) Pop();
}

void TOrderPass::PopStatementIfOnTop() {
  if (!FStack.empty() && !FStack.back().Brace) Pop();
}

// Adds the current line to the output at the depth of the stack. An "else"
// line first unwinds to the statement of its "if"; after a finished statement
// the pending control statements above it are closed.
void TOrderPass::Emit() {
  if (FLine.empty()) return;
  if (LineBeginsWithElse()) {
    if (FLastPopped != kwIf) {
      while (!FStack.empty() && !FStack.back().Brace && FStack.back().Keyword != kwIf) Pop();
      if (!FStack.empty() && FStack.back().Keyword == kwIf) Pop();
    }
  } else if (FStatementEnded) {
    PopStatements();
  }
  FStatementEnded = false;
  FOutput.push_back(std::string(2 * FStack.size(), ' ') + FLine);
  FLine.clear();
}

// Recognises a control word at the start of the current line: "else" always,
// the four others only right after a closing parenthesis. On success the line
// is emitted and a statement entry is pushed for the pending statement.
bool TOrderPass::CheckKeyword() {
  const TControlWords& words = ControlWords();
  bool found = false;
  if (LineBeginsWithElse()) {
    FKeyword = kwElse;
    found = true;
  } else if (FAfterCloseParen) {
    const struct {
      const std::string& Russian;
      std::string_view English;
      TKeyword Code;
    } candidates[] = {
        {words.IfRu, "if", kwIf},
        {words.WhileRu, "while", kwWhile},
        {words.ForRu, "for", kwFor},
        {words.RepeatRu, "repeat", kwRepeat},
    };
    for (const auto& candidate : candidates) {
      if (LineBeginsWith(candidate.Russian) || LineBeginsWith(candidate.English)) {
        FKeyword = candidate.Code;
        found = true;
        break;
      }
    }
  }
  if (found) {
    Emit();
    Push(false);
  }
  return found;
}

// A character inside a comment, a string or a character literal.
void TOrderPass::HandleModeChar(char c) {
  switch (c) {
    case '\r':
      Emit();
      if (FMode == TMode::LineComment) FMode = TMode::Normal;
      if (FPos + 1 < FInput.size() && FInput[FPos + 1] == '\n') ++FPos;
      break;
    case '"':
      if (FMode == TMode::String) FMode = TMode::Normal;
      FLine += c;
      break;
    case '\'':
      if (FMode == TMode::Character && !IsQuotedApostrophe()) FMode = TMode::Normal;
      FLine += c;
      break;
    case '/':
      FLine += c;
      if (FMode == TMode::BlockComment && FollowsFreeChar('*')) {
        FMode = TMode::Normal;
        FCommentEnd = FPos;
        Emit();
      }
      break;
    default:
      FLine += c;
      break;
  }
}

// A character of program text outside comments and literals.
void TOrderPass::HandleNormalChar(char c) {
  const char previous = FPos > 0 ? FInput[FPos - 1] : '\0';
  switch (c) {
    case '\r':
      if (FPos + 1 < FInput.size() && FInput[FPos + 1] == '\n') ++FPos;
      if (!FLine.empty() && !LineEndsWith(' ')) CheckKeyword();
      if (!FLine.empty()) FLine += ' ';
      return;
    case ' ':
      if (FLine.empty() || previous == '\n' || previous == '\r' || previous == ' ' ||
          LineEndsWith(' '))
        return;
      if (FDepth == 0) CheckKeyword();
      if (!FLine.empty()) FLine += ' ';
      return;
    case '"':
    case '\'':
      FMode = c == '"' ? TMode::String : TMode::Character;
      FModeStart = FPos;
      AppendBlankIfNeeded();
      FLine += c;
      FAfterCloseParen = false;
      return;
    case '(':
    case ')':
    case '+':
    case '-':
    case '<':
    case '=':
    case '>': {
      constexpr std::string_view comparison = "<=>";
      const bool joined =
          c == '(' || c == ')' ||
          (comparison.find(c) != std::string_view::npos && LineEndsWithOneOf(comparison)) ||
          (c == '=' && LineEndsWith('!'));
      if (!joined) AppendBlankIfNeeded();
      if (c == '(') ++FDepth;
      if (c == ')') --FDepth;
      FLine += c;
      FAfterCloseParen = c == ')';
      return;
    }
    case '*':
      FLine += c;
      if (FollowsFreeChar('/')) {
        FMode = TMode::BlockComment;
        FModeStart = FPos;
      }
      FAfterCloseParen = false;
      return;
    case '/':
      FLine += c;
      if (FollowsFreeChar('/')) FMode = TMode::LineComment;
      FAfterCloseParen = false;
      return;
    case ';':
      FLine += c;
      if (FDepth == 0) {
        Emit();
        PopStatementIfOnTop();
        FStatementEnded = true;
      }
      FAfterCloseParen = false;
      return;
    case '{':
      Emit();
      PopStatementIfOnTop();
      Push(true);
      FLine += c;
      Emit();
      FAfterCloseParen = false;
      return;
    case '}':
      FLine += c;
      PopStatements();
      Emit();
      Pop();
      FStatementEnded = true;
      FAfterCloseParen = false;
      return;
    default:
      if (!FLine.empty()) {
        if (LineEndsWith(')') && FDepth == 0) CheckKeyword();
        if (LineEndsWithOneOf(")+,-<=>") && c != ',') FLine += ' ';
      }
      FLine += c;
      FAfterCloseParen = false;
      return;
  }
}

std::vector<std::string> TOrderPass::Run(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    FInput += line;
    FInput += "\r\n";
  }
  for (FPos = 0; FPos < FInput.size(); ++FPos) {
    if (FMode == TMode::Normal)
      HandleNormalChar(FInput[FPos]);
    else
      HandleModeChar(FInput[FPos]);
  }
  if (!FLine.empty()) FOutput.push_back(FLine);
  if (FOutput.empty()) FOutput.emplace_back();
  return std::move(FOutput);
}

}  // namespace

std::vector<std::string> OrderProgram(const std::vector<std::string>& lines) {
  return TOrderPass().Run(lines);
}
