/*
 * Cuts a line into styled tokens and turns them into one style byte per character. The setters
 * fill the word, special and bracket lists and rebuild the lookup tables that NextToken reads, so
 * a list must not change without its rebuild. ScanLine calls NextToken until the line is used up,
 * while an open comment or literal travels in a TScanState that the caller owns.
 * BuildSyntaxLineAttrs takes that state from the line's property record and passes the end state
 * on to the next line, so lines have to be built from top to bottom.
 */
#include "editor/SyntaxScanner.h"

#include "editor/MemoStrings.h"
#include "platform/Cp1251.h"

namespace {

// The fixed delimiter set as a table over all 256 byte values.
constexpr std::array<bool, 256> MakeDelimiters() {
  std::array<bool, 256> table{};
  for (int c :
       {10, 13, int(' '), int('"'), int('%'), int('['), int(']'), int('^'), int('{'), int('}')})
    table[c] = true;
  // The two ranges take in the apostrophe, parentheses, * + , - . / and : ; < = >. Characters such
  // as the underscore stay outside and so can be part of a word.
  for (int c = '\''; c <= '/'; ++c) table[c] = true;
  for (int c = ':'; c <= '>'; ++c) table[c] = true;
  return table;
}

constexpr std::array<bool, 256> kDelimiters = MakeDelimiters();

unsigned char Byte(char c) {
  // Where char is signed, Cyrillic bytes are negative: 0xC0 would index a table at -64 instead of
  // 192.
  return static_cast<unsigned char>(c);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

TSyntaxScanner::TSyntaxScanner() = default;

bool TSyntaxScanner::IsDelimiter(char c) {
  return kDelimiters[Byte(c)];
}

void TSyntaxScanner::AddWords(int style, std::initializer_list<std::string> words) {
  for (const std::string& word : words) FWords.Add(word, style);
  // One rebuild after the loop serves the whole batch.
  RebuildWordIndex();
}

void TSyntaxScanner::AddWords(int style, const std::vector<std::string>& words) {
  for (const std::string& word : words) FWords.Add(word, style);
  RebuildWordIndex();
}

void TSyntaxScanner::AddSpecials(int style, const std::vector<std::string>& specials) {
  for (const std::string& special : specials) FSpecials.Add(special, style);
  RebuildFirstChars();
}

void TSyntaxScanner::AddBrackets(int style, const std::vector<std::string>& brackets) {
  for (const std::string& bracket : brackets) FBrackets.Add(bracket, style);
  RebuildFirstChars();
}

void TSyntaxScanner::SetWordList(const TztStringList& list) {
  FWords = list;
  RebuildWordIndex();
}

void TSyntaxScanner::SetSpecialList(const TztStringList& list) {
  FSpecials = list;
  RebuildFirstChars();
}

void TSyntaxScanner::SetBracketList(const TztStringList& list) {
  FBrackets = list;
  RebuildFirstChars();
}

void TSyntaxScanner::SetCaseSensitive(bool value) {
  if (value == FCaseSensitive) return;
  FCaseSensitive = value;
  // The keys are stored folded or as written depending on this flag, so the old index no longer
  // fits. Specials, brackets and comment marks are compared exactly either way.
  RebuildWordIndex();
}

// Indexes the word list so that a token is looked up in constant time; of
// equal words the first one keeps its style, as a walk of the list would find.
void TSyntaxScanner::RebuildWordIndex() {
  FWordIndex.clear();
  // emplace leaves an existing key alone. With case ignored, "Begin" in style 1 followed by
  // "BEGIN" in style 2 gives one key with style 1.
  for (const TztStringList::TEntry& entry : FWords.Entries())
    FWordIndex.emplace(FCaseSensitive ? entry.Text : cp1251::ToLower(entry.Text), entry.Style);
}

// Marks the characters that may start a special symbol or a literal, so that
// the lists are walked only where one may match.
void TSyntaxScanner::RebuildFirstChars() {
  FSpecialStart.fill(false);
  FBracketStart.fill(false);
  for (const TztStringList::TEntry& entry : FSpecials.Entries())
    if (!entry.Text.empty()) FSpecialStart[Byte(entry.Text[0])] = true;
  // A bracket entry needs an opening and a closing character; shorter ones never start a literal.
  for (const TztStringList::TEntry& entry : FBrackets.Entries())
    if (entry.Text.size() >= 2) FBracketStart[Byte(entry.Text[0])] = true;
}

// The style of a token: that of its word-list entry, else the one given.
int TSyntaxScanner::WordStyle(std::string_view token, int style) const {
  // Without words there is no need to build a lookup string for each token.
  if (FWordIndex.empty()) return style;
  const auto it = FCaseSensitive ? FWordIndex.find(std::string(token))
                                 : FWordIndex.find(cp1251::ToLower(token));
  return it == FWordIndex.end() ? style : it->second;
}

// Takes the token at pos, which is 1-based like the inclusive bounds in token, and moves pos
// behind it. At the end of the line it sets pos to -1 and returns false. The tests run in order of
// precedence, with carried-over comments and literals before ordinary tokens. An empty line leaves
// the state as it came.
bool TSyntaxScanner::NextToken(std::string_view line, int& pos, TScanState& state,
                               TSyntaxToken& token) const {
  const int length = static_cast<int>(line.size());
  if (pos < 1 || pos > length) {
    pos = -1;
    token = {};
    return false;
  }
  const size_t at = static_cast<size_t>(pos - 1);
  const std::string_view rest = line.substr(at);
  auto give = [&](int last, int style) {
    token = {pos, last, style};
    pos = last + 1;
    return true;
  };

  // The start of a multi-line comment.
  if (!MultiCommentLeft.empty() && !MultiCommentRight.empty() &&
      rest.starts_with(MultiCommentLeft)) {
    // Only the start mark is taken here, and the next call looks for the end mark behind it. With
    // { and } as marks, "{ab}c" gives the tokens 1..1, 2..4 and 5..5.
    state.InComment = 1;
    return give(pos + static_cast<int>(MultiCommentLeft.size()) - 1, CommentIndex);
  }
  // Inside a multi-line comment: up to and including its end marker.
  if (state.InComment != 0) {
    const size_t end =
        MultiCommentRight.empty() ? std::string_view::npos : line.find(MultiCommentRight, at);
    if (end == std::string_view::npos) return give(length, CommentIndex);
    state.InComment = 0;
    return give(static_cast<int>(end + MultiCommentRight.size()), CommentIndex);
  }
  // Inside a literal left open on an earlier line: up to its closing character.
  if (state.OpenBracket >= 0 && state.OpenBracket < FBrackets.Count()) {
    // OpenBracket is an index into FBrackets, and the second character of the entry closes the
    // literal.
    const TztStringList::TEntry& bracket = FBrackets[state.OpenBracket];
    const size_t close = bracket.Text.size() >= 2 ? line.find(bracket.Text[1], at) : at;
    if (close == std::string_view::npos) return give(length, bracket.Style);
    state.OpenBracket = -1;
    return give(static_cast<int>(close) + 1, bracket.Style);
  }
  // Also drops an index that no longer fits the list, as after a shorter bracket list was set.
  state.OpenBracket = -1;
  // A run of blanks.
  if (line[at] == ' ') {
    size_t end = at;
    while (end < line.size() && line[end] == ' ') ++end;
    return give(static_cast<int>(end), 0);
  }
  // A comment to the end of the line.
  if (!LineComment.empty() && rest.starts_with(LineComment)) return give(length, CommentIndex);

  const char c = line[at];
  // -1 means that nothing has matched yet; each test below runs only while that holds.
  int last = -1;
  int style = 0;
  if (FSpecialStart[Byte(c)]) {
    // The first entry that fits wins, not the longest: if "<" stands before "<=" in the list, "<="
    // is split in two.
    for (const TztStringList::TEntry& special : FSpecials.Entries()) {
      if (!special.Text.empty() && rest.starts_with(special.Text)) {
        last = pos + static_cast<int>(special.Text.size()) - 1;
        style = special.Style;
        break;
      }
    }
  }
  if (last < 0 && FBracketStart[Byte(c)]) {
    for (int i = 0; i < FBrackets.Count(); ++i) {
      const TztStringList::TEntry& bracket = FBrackets[i];
      if (bracket.Text.size() < 2 || bracket.Text[0] != c) continue;
      // The search starts behind the opening character, since a quote may open and close with the
      // same one. In x:='ab' the quote at index 3 finds its partner at index 6, which gives token
      // 4..7.
      const size_t close = line.find(bracket.Text[1], at + 1);
      if (close == std::string_view::npos) {
        last = length;
        // The literal runs on, and the next line resumes it with this entry.
        state.OpenBracket = i;
      } else {
        last = static_cast<int>(close) + 1;
      }
      style = bracket.Style;
      break;
    }
  }
  if (last < 0 && IsDelimiter(c)) {
    last = pos;
    style = DelimiterIndex;
  }
  if (last < 0 && IsDigit(c)) {
    // The dot is a delimiter, so it has to be accepted here explicitly to keep 3.14 in one token.
    size_t end = at;
    while (end < line.size() && (IsDigit(line[end]) || line[end] == '.')) ++end;
    last = static_cast<int>(end);
    style = NumberIndex;
  }
  if (last < 0) {
    // The first character is no delimiter at this point, so the word has at least one character
    // and pos advances.
    size_t end = at;
    while (end < line.size() && !IsDelimiter(line[end])) ++end;
    last = static_cast<int>(end);
  }
  // Tokens of every kind decided above go through the word list, so an entry there overrides the
  // style of a symbol, literal or number as well.
  return give(last, WordStyle(line.substr(at, static_cast<size_t>(last - pos + 1)), style));
}

TScanState TSyntaxScanner::ScanLine(std::string_view line, TScanState state,
                                    std::string& attrs) const {
  // Bytes are preset to style 0 and the string gets the line's length, so the 1-based token
  // positions map to i - 1.
  attrs.assign(line.size(), '\0');
  int pos = 1;
  TSyntaxToken token;
  while (NextToken(line, pos, state, token))
    for (int i = token.First; i <= token.Last; ++i)
      attrs[static_cast<size_t>(i - 1)] = static_cast<char>(token.Style);
  return state;
}

void BuildSyntaxLineAttrs(const TSyntaxScanner& scanner, TztMemoStrings& lines, int line,
                          std::string& attrs) {
  TScanState state;
  // A line without a record starts from the default state.
  if (const TLineProp* prop = lines.PropOf(line)) state = {prop->StartState, prop->StartBracket};
  state = scanner.ScanLine(lines.Get(line), state, attrs);
  if (line + 1 >= lines.Count()) return;
  const TLineProp* next = lines.PropOf(line + 1);
  const TScanState carried = next ? TScanState{next->StartState, next->StartBracket} : TScanState{};
  // An unchanged state ends the chain: the next line stays valid and gets no record. Otherwise it
  // is marked invalid, and building it in turn may pass a change further down.
  if (carried == state) return;
  TLineProp& prop = lines.WritableProp(line + 1);
  prop.StartState = state.InComment;
  prop.StartBracket = state.OpenBracket;
  prop.AttrsValid = false;
}
