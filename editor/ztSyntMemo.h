// TztSyntaxMemo: the program editor of the workbench, a text editor that
// colours its text.
//
// Each line's attributes come from the table-driven scanner (SyntaxScanner.h):
// the owner fills the word, special-symbol and bracket lists with style
// indices of entries it added to the style list, and sets the comment markers.
// The states that cross line ends are kept with the lines, so an edit rescans
// its line and then only the following lines whose carried state changed.
#pragma once

#include <string>
#include <vector>

#include "editor/SyntaxScanner.h"
#include "editor/ztMemo.h"

class TztSyntaxMemo : public TztCustomMemo {
  Q_OBJECT

 public:
  explicit TztSyntaxMemo(QWidget* parent = nullptr);

  // Appends each text with the style index (an entry of Styles()) to the word,
  // special-symbol or bracket list. A bracket is two characters: opening and
  // closing character of a literal.
  void AddWords(int style, const std::vector<std::string>& words);
  void AddSpecials(int style, const std::vector<std::string>& specials);
  void AddBrackets(int style, const std::vector<std::string>& brackets);

  // The lists; writing one copies the given list into the editor's own.
  const TztStringList& WordList() const { return FScanner.WordList(); }
  const TztStringList& SpecialList() const { return FScanner.SpecialList(); }
  const TztStringList& BracketList() const { return FScanner.BracketList(); }
  void SetWordList(const TztStringList& list);
  void SetSpecialList(const TztStringList& list);
  void SetBracketList(const TztStringList& list);

  // Comment markers: a comment to the end of the line, and the two ends of a
  // comment that may span lines (both must be set for it to be recognised).
  const std::string& LineComment() const { return FScanner.LineComment; }
  const std::string& MultiCommentLeft() const { return FScanner.MultiCommentLeft; }
  const std::string& MultiCommentRight() const { return FScanner.MultiCommentRight; }
  void SetLineComment(const std::string& marker);
  void SetMultiCommentLeft(const std::string& marker);
  void SetMultiCommentRight(const std::string& marker);

  // Colours and font style of delimiters, comments and numbers. Each has a
  // style entry of its own, added at creation; setting one copies it there.
  const TCharStyle& DelimiterStyle() const { return FDelimiterStyle; }
  const TCharStyle& CommentStyle() const { return FCommentStyle; }
  const TCharStyle& NumberStyle() const { return FNumberStyle; }
  void SetDelimiterStyle(const TCharStyle& style);
  void SetCommentStyle(const TCharStyle& style);
  void SetNumberStyle(const TCharStyle& style);
  int DelimiterStyleIndex() const { return FScanner.DelimiterIndex; }
  int CommentStyleIndex() const { return FScanner.CommentIndex; }
  int NumberStyleIndex() const { return FScanner.NumberIndex; }

  // Whether words must match the word list's letter case; a change recolours
  // every line.
  bool CaseSensitive() const { return FScanner.CaseSensitive(); }
  void SetCaseSensitive(bool on);

  // The scanner step: the token at the 1-based position pos of the line, from
  // the carried state; pos moves past it and is -1 at the end of the line.
  bool NextToken(std::string_view line, int& pos, TScanState& state, TSyntaxToken& token) const {
    return FScanner.NextToken(line, pos, state, token);
  }

  // The attributes of line lineNo, scanned from the state carried into it; the
  // state at its end is carried into the next line.
  void BuildLineAttrs(int lineNo, std::string& attrs);

  bool HasLineAttrs() const override { return true; }

 protected:
  void GetLineAttrs(int line, std::string& attrs) override { BuildLineAttrs(line, attrs); }
  void paintEvent(QPaintEvent* event) override;

 private:
  // Every line is scanned again at the next paint.
  void Recolour();
  void CopyStyles();

  TSyntaxScanner FScanner;
  TCharStyle FDelimiterStyle;
  TCharStyle FCommentStyle;
  TCharStyle FNumberStyle;
};
