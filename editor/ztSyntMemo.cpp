/*
 * Joins the syntax scanner to the memo: the word, symbol and bracket lists and the comment markers
 * live in the scanner, the colours in the memo's style list. A changed list, marker or case rule
 * makes the stored line attributes stale, and they are built again when the memo next asks for a
 * line. A changed style leaves the attributes alone and only repaints.
 */
#include "editor/ztSyntMemo.h"

TztSyntaxMemo::TztSyntaxMemo(QWidget* parent) : TztCustomMemo(parent) {
  FDelimiterStyle = {Qt::blue, Qt::white, {}};
  FCommentStyle = {QColor(0xC0, 0xC0, 0xC0), Qt::white, fsItalic};
  FNumberStyle = {QColor(0, 0, 0x80), Qt::white, fsBold};
  // Each AddStyle result becomes the scanner's index for that kind of token, so the three entries
  // must exist before a line is scanned or a style setter runs.
  TStyleList& styles = Styles();
  FScanner.DelimiterIndex =
      styles.AddStyle(FDelimiterStyle.TextColor, FDelimiterStyle.BkColor, FDelimiterStyle.Style);
  FScanner.CommentIndex =
      styles.AddStyle(FCommentStyle.TextColor, FCommentStyle.BkColor, FCommentStyle.Style);
  FScanner.NumberIndex =
      styles.AddStyle(FNumberStyle.TextColor, FNumberStyle.BkColor, FNumberStyle.Style);
}

void TztSyntaxMemo::AddWords(int style, const std::vector<std::string>& words) {
  FScanner.AddWords(style, words);
  Recolour();
}

void TztSyntaxMemo::AddSpecials(int style, const std::vector<std::string>& specials) {
  FScanner.AddSpecials(style, specials);
  Recolour();
}

void TztSyntaxMemo::AddBrackets(int style, const std::vector<std::string>& brackets) {
  FScanner.AddBrackets(style, brackets);
  Recolour();
}

void TztSyntaxMemo::SetWordList(const TztStringList& list) {
  FScanner.SetWordList(list);
  Recolour();
}

void TztSyntaxMemo::SetSpecialList(const TztStringList& list) {
  FScanner.SetSpecialList(list);
  Recolour();
}

void TztSyntaxMemo::SetBracketList(const TztStringList& list) {
  FScanner.SetBracketList(list);
  Recolour();
}

void TztSyntaxMemo::SetLineComment(const std::string& marker) {
  FScanner.LineComment = marker;
  Recolour();
}

void TztSyntaxMemo::SetMultiCommentLeft(const std::string& marker) {
  FScanner.MultiCommentLeft = marker;
  Recolour();
}

void TztSyntaxMemo::SetMultiCommentRight(const std::string& marker) {
  FScanner.MultiCommentRight = marker;
  Recolour();
}

void TztSyntaxMemo::SetDelimiterStyle(const TCharStyle& style) {
  FDelimiterStyle = style;
  // The entry is overwritten under the same index, so attributes already built stay valid and a
  // repaint is enough.
  Styles().SetStyle(FScanner.DelimiterIndex, style);
  update();
}

void TztSyntaxMemo::SetCommentStyle(const TCharStyle& style) {
  FCommentStyle = style;
  Styles().SetStyle(FScanner.CommentIndex, style);
  update();
}

void TztSyntaxMemo::SetNumberStyle(const TCharStyle& style) {
  FNumberStyle = style;
  Styles().SetStyle(FScanner.NumberIndex, style);
  update();
}

void TztSyntaxMemo::SetCaseSensitive(bool on) {
  // An unchanged setting returns early, which spares a rescan of the whole text.
  if (on == FScanner.CaseSensitive()) return;
  FScanner.SetCaseSensitive(on);
  Recolour();
}

void TztSyntaxMemo::BuildLineAttrs(int lineNo, std::string& attrs) {
  // The scanner gets the whole line list, not just one text, because the state carried across line
  // ends is kept there.
  BuildSyntaxLineAttrs(FScanner, Lines(), lineNo, attrs);
}

// The lists or markers changed: every line's colours are out of date. The
// carried states are recomputed too, as lines are scanned from the top.
void TztSyntaxMemo::Recolour() {
  Lines().InvalidateAttrs(0, -1);
  update();
}

// The three style properties into their entries, so the painter sees them.
void TztSyntaxMemo::CopyStyles() {
  TStyleList& styles = Styles();
  styles.SetStyle(FScanner.DelimiterIndex, FDelimiterStyle);
  styles.SetStyle(FScanner.CommentIndex, FCommentStyle);
  styles.SetStyle(FScanner.NumberIndex, FNumberStyle);
}

void TztSyntaxMemo::paintEvent(QPaintEvent* event) {
  // Must precede the base painting, which reads the entries. A change made to these three entries
  // directly through Styles() is therefore overwritten here; use the setters instead.
  CopyStyles();
  TztCustomMemo::paintEvent(event);
}
