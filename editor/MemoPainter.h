// Drawing of the text editor control: frame, margin, gutter, scroll bars, the
// visible lines with their styles, the selection and the caret. The painter
// only reads the control's state.
#pragma once

#include <QFont>
#include <QRect>
#include <map>

#include "editor/CharStyle.h"

class QPainter;
class TztCustomMemo;

class TztMemoPainter {
 public:
  explicit TztMemoPainter(const TztCustomMemo& memo) : FMemo(memo) {}

  // Paints the part of the control inside clip.
  void Paint(QPainter& painter, const QRect& clip);

 private:
  // Colours and font style of one character cell as drawn.
  struct TCellStyle {
    QColor Text;
    QColor Bk;
    TFontStyles Style;
    bool operator==(const TCellStyle&) const = default;
  };

  void PaintFrame(QPainter& painter) const;
  void PaintGutter(QPainter& painter) const;
  void PaintLine(QPainter& painter, int line, int y);
  // The style entry of an index; an index outside the list draws as entry 0.
  const TCharStyle& Entry(int index) const;
  // The font of a style set, spaced so that every character is one cell wide.
  const QFont& FontFor(TFontStyles style);

  const TztCustomMemo& FMemo;
  std::map<int, QFont> FFonts;
};
