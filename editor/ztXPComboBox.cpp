#include "editor/ztXPComboBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "editor/ztXPColors.h"

TztXPComboBox::TztXPComboBox(QWidget* parent)
    : QComboBox(parent), FArrowWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent)) {
  setEditable(false);
  setAttribute(Qt::WA_Hover);
}

QRect TztXPComboBox::ButtonRect() const {
  return {width() - 1 - FArrowWidth, 1, FArrowWidth, height() - 2};
}

// Opens the list; the list's window is watched so that the control knows when
// it closes, however it closes.
void TztXPComboBox::showPopup() {
  SetDroppedDown(true);
  QComboBox::showPopup();
  QWidget* list = view()->window();
  if (list != window()) list->installEventFilter(this);
}

// Closes the list.
void TztXPComboBox::hidePopup() {
  QComboBox::hidePopup();
  SetDroppedDown(false);
}

void TztXPComboBox::SetDroppedDown(bool dropped) {
  if (FDroppedDown == dropped) return;
  FDroppedDown = dropped;
  update();
}

// Notices the list's window closing.
bool TztXPComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched == view()->window()) SetDroppedDown(false);
  return QComboBox::eventFilter(watched, event);
}

// The widest item (or the current text) four pixels from the left, a matching
// gap, the button area and the frame; the height of a line and a few pixels.
QSize TztXPComboBox::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  int text = metrics.horizontalAdvance(currentText());
  for (int i = 0; i < count(); ++i) text = std::max(text, metrics.horizontalAdvance(itemText(i)));
  return {1 + kTextLeft + text + kTextLeft + 1 + FArrowWidth + 1, metrics.height() + 6};
}

QSize TztXPComboBox::minimumSizeHint() const {
  return sizeHint();
}

// Draws the field, the current text, the frame, the button area and its arrow.
void TztXPComboBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const TztXPColors& colors = XPColors();
  const bool enabled = isEnabled();
  const bool focused = hasFocus() && !FDroppedDown;
  const bool hot = enabled && (underMouse() || hasFocus() || FDroppedDown);
  const QRect button = ButtonRect();

  painter.fillRect(rect(), colors.Window);
  const QRect field(1, 1, button.left() - 2, height() - 2);
  QColor textColor = enabled ? colors.WindowText : colors.ButtonShadow;
  if (focused) {
    painter.fillRect(field.adjusted(1, 1, -1, -1), palette().color(QPalette::Highlight));
    textColor = palette().color(QPalette::HighlightedText);
  }
  painter.setPen(textColor);
  const QRect textRect(kTextLeft, 0, field.right() - kTextLeft, height());
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(currentText(), Qt::ElideRight, textRect.width()));

  const QColor frame = hot ? colors.ComboHotFrame : colors.Window;
  FlatFrame(painter, rect(), frame);
  painter.fillRect(button.left() - 1, button.top(), 1, button.height(), frame);
  if (hot)
    painter.fillRect(button, FDroppedDown ? colors.ComboDroppedButton : colors.ComboHotButton);
  else
    painter.fillRect(button, colors.ComboButton);

  QColor arrow = FDroppedDown ? colors.Window : colors.WindowText;
  if (!enabled) arrow = colors.ButtonShadow;
  const int cx = button.left() + (button.width() - 5) / 2;
  const int cy = button.top() + (button.height() - 3) / 2;
  for (int i = 0; i < 3; ++i) painter.fillRect(cx + i, cy + i, 5 - 2 * i, 1, arrow);
}

// The frame follows the pointer and the focus.
void TztXPComboBox::enterEvent(QEnterEvent* event) {
  QComboBox::enterEvent(event);
  update();
}

void TztXPComboBox::leaveEvent(QEvent* event) {
  QComboBox::leaveEvent(event);
  update();
}

void TztXPComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  update();
}

void TztXPComboBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  update();
}
