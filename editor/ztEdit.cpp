/*
 * Hides the caret by giving the edit its own proxy style that reports a caret width of 0, and
 * swallows Up and Down for as long as that style is in place.
 */
#include "editor/ztEdit.h"

#include <QKeyEvent>
#include <QProxyStyle>

namespace {

// The application's style with a caret of no width.
class TNoCaretStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TextCursorWidth) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

TztEdit::TztEdit(QWidget* parent) : QLineEdit(parent) {}

void TztEdit::SetAlignment(TAlignment alignment) {
  FAlignment = alignment;
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (alignment == TAlignment::taRightJustify) horizontal = Qt::AlignRight;
  if (alignment == TAlignment::taCenter) horizontal = Qt::AlignHCenter;
  setAlignment(horizontal | Qt::AlignVCenter);
}

void TztEdit::SetHideCaret(bool hide) {
  if (hide == FHideCaret) return;
  FHideCaret = hide;
  if (hide) {
    auto* style = new TNoCaretStyle;
    // setStyle does not take ownership, so the edit becomes the parent and deletes the style with
    // itself.
    style->setParent(this);
    setStyle(style);
  } else {
    // The pointer is fetched before the reset and deleted after it, when the edit no longer uses
    // the style. The parent test spares a style shared with other widgets.
    QStyle* own = style();
    setStyle(nullptr);
    if (own && own->parent() == this) delete own;
  }
  update();
}

void TztEdit::keyPressEvent(QKeyEvent* event) {
  if (FHideCaret && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}
