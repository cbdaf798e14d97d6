/*
 * Paints a flat toolbar button from its enabled, down, checked and hot states. The paint event
 * fills the face first, then draws either the text or the image, passing the image a look that
 * matches the face. The hot flag is set from outside, and a change of it triggers a repaint.
 * Visibility is taken from the default action whenever that action changes.
 */
#include "editor/ztToolButton.h"

#include <QActionEvent>
#include <QPainter>

#include "editor/ztXPColors.h"

void DrawFlatImage(QPainter& painter, const QRect& box, const QIcon& icon, QSize size,
                   TImageLook look, QIcon::State state) {
  if (icon.isNull()) return;
  const qreal ratio = painter.device()->devicePixelRatioF();
  // The Normal picture is requested even for a disabled button, since the embossing below is made
  // from it.
  const QPixmap image = icon.pixmap(size, ratio, QIcon::Normal, state);
  if (image.isNull()) return;
  // The pixmap is measured in device pixels but placed in logical ones. At ratio 2 a 42x40 pixmap
  // counts as 21x20, so in a 28x26 box it starts 3 pixels from the left and top.
  const QSize logical = (QSizeF(image.size()) / image.devicePixelRatio()).toSize();
  const QPoint at(box.left() + (box.width() - logical.width()) / 2,
                  box.top() + (box.height() - logical.height()) / 2);
  const TztXPColors& colors = XPColors();
  switch (look) {
    case TImageLook::Normal:
      painter.drawPixmap(at, image);
      break;
    case TImageLook::Hot:
    case TImageLook::HotDown: {
      const QColor shadow =
          look == TImageLook::Hot ? colors.HotImageShadow : colors.HotDownImageShadow;
      // The shadow goes first so that the image covers it; the opposite shifts leave them two
      // pixels apart each way.
      painter.drawPixmap(at + QPoint(1, 1), FlatSilhouette(image, shadow));
      painter.drawPixmap(at - QPoint(1, 1), image);
      break;
    }
    case TImageLook::Disabled:
      // The highlight mask lies below the shadow mask, so it shows just where the offset lets it
      // stick out.
      painter.drawPixmap(at + QPoint(1, 1), MonochromeMask(image, colors.ButtonHighlight));
      painter.drawPixmap(at, MonochromeMask(image, colors.ButtonShadow));
      break;
  }
}

TztToolButton::TztToolButton(QWidget* parent) : QToolButton(parent) {
  // Clicking the button leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
  setAutoRaise(true);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  setIconSize(kImageSize);
}

void TztToolButton::SetHot(bool hot) {
  if (FHot == hot) return;
  FHot = hot;
  update();
}

QSize TztToolButton::sizeHint() const {
  return {kWidth, kHeight};
}

// Paints the face for the state, the frame of hot and down buttons, and the
// image (or, for a button without one, its text).
void TztToolButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const TztXPColors& colors = XPColors();
  const QRect r = rect();
  const bool enabled = isEnabled();
  const bool down = isDown() || isChecked();
  // A disabled button keeps its FHot flag but is not painted hot.
  const bool hot = FHot && enabled;
  if (hot) {
    painter.fillRect(r, down ? colors.HotDownFace : colors.HotFace);
    FlatFrame(painter, r, colors.HotFrame);
  } else if (down) {
    painter.fillRect(r, colors.DownFace);
    FlatFrame(painter, r, colors.HotFrame);
  } else {
    painter.fillRect(r, colors.BarFace);
  }

  if (icon().isNull()) {
    painter.setPen(enabled ? palette().color(QPalette::ButtonText) : colors.ButtonShadow);
    painter.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    return;
  }
  TImageLook look = TImageLook::Normal;
  if (!enabled)
    look = TImageLook::Disabled;
  else if (hot)
    look = down ? TImageLook::HotDown : TImageLook::Hot;
  // The icon's On picture depends on the checked state alone; a button merely held down keeps the
  // Off picture.
  DrawFlatImage(painter, r, icon(), iconSize(), look, isChecked() ? QIcon::On : QIcon::Off);
}

// Follows the visibility of the default action as well as what QToolButton
// already takes over from it.
void TztToolButton::actionEvent(QActionEvent* event) {
  QToolButton::actionEvent(event);
  QAction* action = event->action();
  // Other actions attached to the button must not affect its visibility, and showing a button
  // without a parent would open it as a window.
  if (event->type() != QEvent::ActionChanged || action != defaultAction() || !parentWidget())
    return;
  // Visibility is judged relative to the parent, so a hidden toolbar does not make its buttons
  // count as hidden.
  if (action->isVisible() != isVisibleTo(parentWidget())) setVisible(action->isVisible());
}
