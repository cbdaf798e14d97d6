// Text styles of the editor: colours and font style of a piece of text, and the
// indexed list of them that line styles and character attributes refer to.
#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <vector>

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

// The font with the given style set applied (bold, italic, underline, strike-out).
QFont StyledFont(const QFont& font, TFontStyles style);

// The font style set a font carries.
TFontStyles FontStyleOf(const QFont& font);

// Colours and font style of one kind of text.
struct TCharStyle {
  QColor TextColor = Qt::black;
  QColor BkColor = Qt::white;
  TFontStyles Style;

  bool operator==(const TCharStyle&) const = default;
};

// Indexed list of styles. Entry 0 is the control's normal text; further entries
// are added by descendants and owners, who use their indices as line styles and
// in the attribute strings of lines. An index outside the list raises
// EztListError.
class TStyleList {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }

  // Appends an entry and returns its index.
  int AddStyle(const QColor& textColor, const QColor& bkColor, TFontStyles style);
  // Overwrites entry index.
  void SetStyle(int index, const QColor& textColor, TFontStyles style, const QColor& bkColor);
  void SetStyle(int index, const TCharStyle& style);

  const TCharStyle& Get(int index) const;
  const QColor& TextColor(int index) const { return Get(index).TextColor; }
  const QColor& BkColor(int index) const { return Get(index).BkColor; }
  TFontStyles Style(int index) const { return Get(index).Style; }
  void SetTextColor(int index, const QColor& color);
  void SetBkColor(int index, const QColor& color);
  void SetFontStyle(int index, TFontStyles style);

 private:
  TCharStyle& At(int index);

  std::vector<TCharStyle> FItems;
};
