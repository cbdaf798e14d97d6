// The table-driven scanner of the syntax-highlighting editor.
//
// It cuts one line of Windows-1251 text into tokens (blanks, line comments,
// multi-line comments, special symbols, bracketed literals, delimiters,
// numbers and words) and gives each token a style index from its tables. The
// owner fills the tables; the scanner knows no word of any language. The two
// states that cross line ends (inside a multi-line comment, inside an
// unfinished literal) are passed in and out explicitly, so the editor keeps
// them per line.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TztMemoStrings;

// A list of strings, each with an integer (here a style index).
class TztStringList {
 public:
  struct TEntry {
    std::string Text;
    int Style;
    bool operator==(const TEntry&) const = default;
  };

  void Add(std::string text, int style) { FEntries.push_back({std::move(text), style}); }
  void Clear() { FEntries.clear(); }
  int Count() const { return static_cast<int>(FEntries.size()); }
  bool Empty() const { return FEntries.empty(); }
  const TEntry& operator[](int index) const { return FEntries[index]; }
  const std::vector<TEntry>& Entries() const { return FEntries; }
  bool operator==(const TztStringList&) const = default;

 private:
  std::vector<TEntry> FEntries;
};

// The scanner state carried from one line into the next.
struct TScanState {
  unsigned char InComment = 0;  // 1 inside a multi-line comment
  int OpenBracket = -1;         // index in the bracket list of an unclosed literal
  bool operator==(const TScanState&) const = default;
};

// One token: 1-based first and last position in the line, and its style.
struct TSyntaxToken {
  int First = 0;
  int Last = 0;
  int Style = 0;
};

class TSyntaxScanner {
 public:
  TSyntaxScanner();

  // Appends each text with the style index to the word, special-symbol or
  // bracket list. A bracket entry is two characters: opening and closing.
  void AddWords(int style, std::initializer_list<std::string> words);
  void AddWords(int style, const std::vector<std::string>& words);
  void AddSpecials(int style, const std::vector<std::string>& specials);
  void AddBrackets(int style, const std::vector<std::string>& brackets);

  const TztStringList& WordList() const { return FWords; }
  const TztStringList& SpecialList() const { return FSpecials; }
  const TztStringList& BracketList() const { return FBrackets; }
  void SetWordList(const TztStringList& list);
  void SetSpecialList(const TztStringList& list);
  void SetBracketList(const TztStringList& list);

  std::string LineComment;
  std::string MultiCommentLeft;
  std::string MultiCommentRight;
  int DelimiterIndex = 0;
  int CommentIndex = 0;
  int NumberIndex = 0;

  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool value);

  // True for the fixed delimiter characters: LF, CR, blank, '"', '%', the
  // characters from the apostrophe to '/', from ':' to '>', '[', ']', '^',
  // '{' and '}'.
  static bool IsDelimiter(char c);

  // Reads the token that starts at the 1-based position pos and moves pos
  // past it; state is the carried state, updated by the token. Returns false
  // (and sets pos to -1) at the end of the line.
  bool NextToken(std::string_view line, int& pos, TScanState& state, TSyntaxToken& token) const;

  // Scans a whole line that starts in the given state: attrs gets one style
  // byte per character; the result is the state at the end of the line.
  TScanState ScanLine(std::string_view line, TScanState state, std::string& attrs) const;

 private:
  void RebuildWordIndex();
  void RebuildFirstChars();
  int WordStyle(std::string_view token, int style) const;

  TztStringList FWords;
  TztStringList FSpecials;
  TztStringList FBrackets;
  bool FCaseSensitive = false;
  // Each word's style, first entry winning; the keys are lower-cased unless
  // the scanner is case-sensitive.
  std::unordered_map<std::string, int> FWordIndex;
  // First characters of special symbols and opening characters of brackets.
  std::array<bool, 256> FSpecialStart{};
  std::array<bool, 256> FBracketStart{};
};

// Fills attrs for one line of an editor's line store: the scan starts in the
// state stored with the line (none for a line without properties), and the
// state at its end is stored with the next line, which becomes invalid when
// its stored state changes. So a comment or string opened or closed on one line
// recolours the following lines until the carried states agree again.
void BuildSyntaxLineAttrs(const TSyntaxScanner& scanner, TztMemoStrings& lines, int line,
                          std::string& attrs);
