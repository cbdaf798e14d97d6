/*
 * Draws the whole control from its current state. Paint lays down the frame, margin, gutter and
 * scroll bars first, then clips to the text area, walks the rows the clip touches and inverts the
 * caret on top. PaintLine resolves a style for each cell and draws neighbouring equal cells as one
 * run. Text is placed by column times cell width, so it depends on FontFor spacing characters to
 * exactly one cell; those fonts stay in FFonts between paints.
 */
#include "editor/MemoPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <climits>

#include "editor/ztMemo.h"
#include "platform/gui/QtText.h"

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kGray(0x80, 0x80, 0x80);
const QColor kDarkGray(0x40, 0x40, 0x40);

// The characters of a run as drawn: control characters show as blanks so that
// every character keeps its cell.
QString Printable(std::string_view text) {
  QString out = ToQString(text);
  for (QChar& c : out)
    if (c.unicode() < 32) c = QLatin1Char(' ');
  return out;
}

}  // namespace

void TztMemoPainter::Paint(QPainter& painter, const QRect& clip) {
  const TztCustomMemo& m = FMemo;
  const QRect text = m.TextRect();
  PaintFrame(painter);
  painter.fillRect(text.left() - TztCustomMemo::kTextMargin, text.top(), TztCustomMemo::kTextMargin,
                   text.height(), Qt::white);
  PaintGutter(painter);
  m.VertScrollBar().Paint(painter);
  m.HorzScrollBar().Paint(painter);
  // With both bars present, the corner square where they meet belongs to neither, so it is filled
  // here.
  if (m.HasVertScrollBar() && m.HasHorzScrollBar())
    painter.fillRect(text.left() + text.width(), text.top() + text.height(),
                     TztIntScrollBar::kThickness, TztIntScrollBar::kThickness, kSilver);

  const QRect area = text.intersected(clip);
  if (area.isEmpty()) return;
  painter.save();
  painter.setClipRect(area);
  const int height = m.LineHeight();
  // Rows count from the top of the text area. With text top 2 and height 16, an area covering y 34
  // to 65 gives rows 2 to 3; bottom() is the last pixel inside, so no extra row is drawn.
  const int firstRow = (area.top() - text.top()) / height;
  const int lastRow = (area.bottom() - text.top()) / height;
  for (int row = firstRow; row <= lastRow; ++row) {
    const int line = m.TopLine() + row;
    const int y = text.top() + row * height;
    if (line < m.Lines().Count())
      PaintLine(painter, line, y);
    else
      painter.fillRect(text.left(), y, text.width(), height, m.BkColor());
  }
  if (m.CaretVisible()) {
    // Difference with white inverts the pixels below, so the caret must come after the lines. The
    // restore that follows also resets this mode.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(m.CaretRect(), Qt::white);
  }
  painter.restore();
}

// A 2-pixel sunken frame around the whole control.
void TztMemoPainter::PaintFrame(QPainter& painter) const {
  const int w = FMemo.width();
  const int h = FMemo.height();
  painter.fillRect(0, 0, w, 1, kGray);
  painter.fillRect(0, 0, 1, h, kGray);
  painter.fillRect(0, h - 1, w, 1, Qt::white);
  painter.fillRect(w - 1, 0, 1, h, Qt::white);
  painter.fillRect(1, 1, w - 2, 1, kDarkGray);
  painter.fillRect(1, 1, 1, h - 2, kDarkGray);
  painter.fillRect(1, h - 2, w - 2, 1, kSilver);
  painter.fillRect(w - 2, 1, 1, h - 2, kSilver);
}

// The gutter: its colour with a white and a gray separator line at the right,
// then the owner's drawing for each visible line.
void TztMemoPainter::PaintGutter(QPainter& painter) const {
  const int width = FMemo.GutterWidth();
  if (width <= 1) return;
  const QRect text = FMemo.TextRect();
  const int left = TztCustomMemo::kFrame;
  painter.fillRect(left, text.top(), width - 2, text.height(), FMemo.GutterColor());
  painter.fillRect(left + width - 2, text.top(), 1, text.height(), Qt::white);
  painter.fillRect(left + width - 1, text.top(), 1, text.height(), kGray);
  if (!FMemo.OnGutterDraw) return;
  const int height = FMemo.LineHeight();
  for (int line = FMemo.TopLine(), y = text.top();
       line < FMemo.Lines().Count() && y < text.top() + text.height(); ++line, y += height) {
    // Saved and restored per line so that pen, font or clip changes made by the owner's handler do
    // not leak into the next line.
    painter.save();
    FMemo.OnGutterDraw(&FMemo, painter, line, QRect(left, y, width - 2, height));
    painter.restore();
  }
}

// One line: runs of equal cell styles, then the rest of the row in the
// background of the line's style.
void TztMemoPainter::PaintLine(QPainter& painter, int line, int y) {
  const TztCustomMemo& m = FMemo;
  const QRect text = m.TextRect();
  const std::string& chars = m.Lines()[line];
  const int length = static_cast<int>(chars.size());
  int lineStyle = m.GetLineStyle(line);
  if (lineStyle < 0 || lineStyle >= m.Styles().Count()) lineStyle = 0;
  const TLineProp* prop = m.Lines().PropOf(line);
  const std::string* attrs = m.HasLineAttrs() && prop && prop->AttrsValid ? &prop->Attrs : nullptr;
  const int markCol = m.Mark().Line == line ? m.Mark().Col : -1;
  int selFrom = 0;
  int selTo = 0;
  if (m.HasSelection() && m.SelStart().Line <= line && line <= m.SelEnd().Line) {
    selFrom = line == m.SelStart().Line ? m.SelStart().Col : 0;
    selTo = line == m.SelEnd().Line ? m.SelEnd().Col : INT_MAX;
  }
  // Selection colours win over everything but keep the cell's own font style. Next comes a nonzero
  // line style, which the marked cell ignores, and last the cell's own entry.
  const auto cellStyle = [&](int col) {
    int attr = 0;
    if (col == markCol)
      attr = m.Mark().Style;
    else if (attrs && col < static_cast<int>(attrs->size()))
      attr = static_cast<unsigned char>((*attrs)[static_cast<size_t>(col)]);
    const TCharStyle& own = Entry(attr);
    if (col >= selFrom && col < selTo) return TCellStyle{m.SelColor(), m.SelBkColor(), own.Style};
    if (lineStyle != 0 && col != markCol) {
      const TCharStyle& whole = Entry(lineStyle);
      return TCellStyle{whole.TextColor, whole.BkColor, whole.Style};
    }
    return TCellStyle{own.TextColor, own.BkColor, own.Style};
  };

  const int width = m.CharWidth();
  const int height = m.LineHeight();
  const int ascent = QFontMetrics(m.Font()).ascent();
  const int first = m.LeftCol();
  // One column more than the visible count, so that a partly visible last cell is drawn too; the
  // clip trims it.
  const int last = std::min(length, first + m.VisibleCols() + 1);
  for (int col = first; col < last;) {
    const TCellStyle style = cellStyle(col);
    int end = col + 1;
    while (end < last && cellStyle(end) == style) ++end;
    const int x = text.left() + (col - first) * width;
    painter.fillRect(x, y, (end - col) * width, height, style.Bk);
    painter.setFont(FontFor(style.Style));
    painter.setPen(style.Text);
    painter.drawText(QPoint(x, y + ascent),
                     Printable(std::string_view(chars).substr(static_cast<size_t>(col),
                                                              static_cast<size_t>(end - col))));
    col = end;
  }
  // A line that ends left of the first visible column leaves the whole row to fill: length 5 with
  // first 8 gives the left edge, while length 12 gives four cells in.
  const int restX = text.left() + (std::max(length, first) - first) * width;
  if (restX < text.left() + text.width())
    painter.fillRect(restX, y, text.left() + text.width() - restX, height,
                     Entry(lineStyle).BkColor);
}

const TCharStyle& TztMemoPainter::Entry(int index) const {
  const TStyleList& styles = FMemo.Styles();
  return styles.Get(index >= 0 && index < styles.Count() ? index : 0);
}

const QFont& TztMemoPainter::FontFor(TFontStyles style) {
  // The key is the style alone, so a cached font keeps the base font and cell width it was built
  // with.
  const auto [it, added] = FFonts.try_emplace(static_cast<int>(style), QFont());
  if (added) {
    QFont font = StyledFont(FMemo.Font(), style);
    font.setKerning(false);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('W'));
    // Spacing makes up the difference to the cell: a W 9 wide in a cell of 8 gets -1. Kerning is
    // off because pair adjustments would break the grid.
    font.setLetterSpacing(QFont::AbsoluteSpacing, FMemo.CharWidth() - advance);
    it->second = font;
  }
  return it->second;
}
