/*
 * Carries the bold, italic, underline and strike-out settings between QFont and TFontStyles, and
 * stores the indexed styles. Reads by index pass through Get and writes through At, and both check
 * the range before touching the vector.
 */
#include "editor/CharStyle.h"

#include "editor/MemoErrors.h"

QFont StyledFont(const QFont& font, TFontStyles style) {
  // Starting from a copy keeps family and size; a style missing from the set is switched off, not
  // left as it was.
  QFont styled = font;
  styled.setBold(style.testFlag(fsBold));
  styled.setItalic(style.testFlag(fsItalic));
  styled.setUnderline(style.testFlag(fsUnderline));
  styled.setStrikeOut(style.testFlag(fsStrikeOut));
  return styled;
}

TFontStyles FontStyleOf(const QFont& font) {
  TFontStyles style;
  style.setFlag(fsBold, font.bold());
  style.setFlag(fsItalic, font.italic());
  style.setFlag(fsUnderline, font.underline());
  style.setFlag(fsStrikeOut, font.strikeOut());
  return style;
}

// Appending may move the vector's storage, so a reference obtained earlier from Get must not be
// used afterwards.
int TStyleList::AddStyle(const QColor& textColor, const QColor& bkColor, TFontStyles style) {
  FItems.push_back(TCharStyle{textColor, bkColor, style});
  return Count() - 1;
}

void TStyleList::SetStyle(int index, const QColor& textColor, TFontStyles style,
                          const QColor& bkColor) {
  At(index) = TCharStyle{textColor, bkColor, style};
}

void TStyleList::SetStyle(int index, const TCharStyle& style) {
  At(index) = style;
}

const TCharStyle& TStyleList::Get(int index) const {
  if (index < 0 || index >= Count()) throw EztListError::StyleIndex(index);
  return FItems[static_cast<size_t>(index)];
}

void TStyleList::SetTextColor(int index, const QColor& color) {
  At(index).TextColor = color;
}

void TStyleList::SetBkColor(int index, const QColor& color) {
  At(index).BkColor = color;
}

void TStyleList::SetFontStyle(int index, TFontStyles style) {
  At(index).Style = style;
}

TCharStyle& TStyleList::At(int index) {
  // With 3 entries, 0 to 2 pass while -1 and 3 throw.
  if (index < 0 || index >= Count()) throw EztListError::StyleIndex(index);
  return FItems[static_cast<size_t>(index)];
}
