/*
 * Measures and places rows of items by hand, without a Qt layout, and keeps at most one button
 * hot. Adding, showing, hiding or losing an item leads to Relayout, which has Arrange compute the
 * rectangles and Place store them in the items. TrackPointer and paintEvent read those stored
 * rectangles, so they must be current before hit testing or drawing. Mouse moves, enter events and
 * the timer all end in SetHot, the one place where the hot button changes.
 */
#include "editor/ztXPToolBar.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "editor/ztXPColors.h"

TztXPToolBar::TztXPToolBar(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  FHotTimer.setInterval(kHotCheckInterval);
  connect(&FHotTimer, &QTimer::timeout, this, &TztXPToolBar::HotTimerTick);
  FHotTimer.start();
}

// Missing rows up to the asked one are created, and a negative row counts as row 0. The returned
// reference points into the row's vector, so a later append may invalidate it. The event filter is
// what lets the bar see moves, enters, shows and hides of the item.
TztXPToolBar::TItem& TztXPToolBar::Append(int row, QWidget* widget, bool separator) {
  row = std::max(row, 0);
  if (row >= RowCount()) FRows.resize(row + 1);
  TItem& item = FRows[row].emplace_back();
  item.Widget = widget;
  item.Separator = separator;
  if (widget) widget->installEventFilter(this);
  return item;
}

TztToolButton* TztXPToolBar::AddAction(QAction* action, int row) {
  auto* button = new TztToolButton(this);
  button->setDefaultAction(action);
  button->setMouseTracking(true);
  Append(row, button, false);
  // A child added to a bar already on screen stays hidden until it is shown explicitly; taking the
  // state from the action also keeps a hidden action's button out of the row.
  button->setVisible(action->isVisible());
  Relayout();
  return button;
}

void TztXPToolBar::AddSeparator(int row) {
  Append(row, nullptr, true);
  Relayout();
}

void TztXPToolBar::AddWidget(QWidget* widget, int row) {
  widget->setParent(this);
  Append(row, widget, false);
  widget->show();
  Relayout();
}

void TztXPToolBar::ResetHot() {
  SetHot(nullptr);
}

QSize TztXPToolBar::ItemSize(const TItem& item) const {
  if (item.Separator) return {kSeparatorWidth, TztToolButton::kHeight};
  QWidget* widget = item.Widget;
  // isVisibleTo asks whether the item would show if the bar did, so the size hint is right even
  // before the bar itself is on screen.
  if (!widget || !widget->isVisibleTo(this)) return {0, 0};
  return widget->sizeHint().expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize());
}

// Two 28 px buttons with a separator between them give a width of 2 + 28 + 8 + 28 + 2 = 68 and, in
// a single row, a height of 2 + 26 + 2 = 30. Hidden items still get an (empty) rectangle, because
// Place pairs rectangles with items by index.
QSize TztXPToolBar::Arrange(std::vector<std::vector<QRect>>* rects) const {
  if (rects) rects->assign(FRows.size(), {});
  int width = 0;
  int top = kMargin;
  for (size_t r = 0; r < FRows.size(); ++r) {
    const std::vector<TItem>& row = FRows[r];
    // Even a row with no visible items keeps the height of a button.
    int height = TztToolButton::kHeight;
    for (const TItem& item : row) height = std::max(height, ItemSize(item).height());
    int left = kMargin;
    for (const TItem& item : row) {
      const QSize size = ItemSize(item);
      if (rects)
        (*rects)[r].push_back(QRect(QPoint(left, top + (height - size.height()) / 2), size));
      left += size.width();
    }
    width = std::max(width, left + kMargin);
    top += height;
  }
  return {width, top + kMargin};
}

void TztXPToolBar::Relayout() {
  Place();
  updateGeometry();
  update();
}

void TztXPToolBar::Place() {
  std::vector<std::vector<QRect>> rects;
  Arrange(&rects);
  for (size_t r = 0; r < FRows.size(); ++r)
    for (size_t i = 0; i < FRows[r].size(); ++i) {
      TItem& item = FRows[r][i];
      item.Rect = rects[r][i];
      if (item.Widget && !item.Rect.isEmpty()) item.Widget->setGeometry(item.Rect);
    }
}

QSize TztXPToolBar::sizeHint() const {
  return Arrange(nullptr);
}

QSize TztXPToolBar::minimumSizeHint() const {
  // The bar may be squeezed narrower than its rows; items are then cut off, not wrapped.
  return {0, sizeHint().height()};
}

void TztXPToolBar::SetHot(TztToolButton* button) {
  if (FHot == button) return;
  // The old button is drawn normal before the new one turns hot, so two are never hot together.
  if (FHot) FHot->SetHot(false);
  FHot = button;
  if (FHot) FHot->SetHot(true);
}

void TztXPToolBar::TrackPointer(QPoint point) {
  TztToolButton* hot = nullptr;
  for (const std::vector<TItem>& row : FRows)
    for (const TItem& item : row) {
      auto* button = qobject_cast<TztToolButton*>(item.Widget.data());
      if (button && button->isVisible() && button->isEnabled() && item.Rect.contains(point))
        hot = button;
    }
  SetHot(hot);
}

// Draws the hot button normal once the pointer is no longer over it, or once it
// can no longer be hot.
void TztXPToolBar::HotTimerTick() {
  if (!FHot) return;
  const bool over =
      FHot->underMouse() && FHot->rect().contains(FHot->mapFromGlobal(QCursor::pos()));
  if (!(over && FHot->isVisible() && FHot->isEnabled())) SetHot(nullptr);
}

// Tracks the pointer over the buttons, and lays the rows out again when an
// item is shown or hidden.
bool TztXPToolBar::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget && widget->parentWidget() == this) {
    switch (event->type()) {
      case QEvent::MouseMove:
        if (qobject_cast<TztToolButton*>(widget)) {
          const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
          // The event carries button coordinates, while the item rectangles are in bar
          // coordinates.
          TrackPointer(widget->mapToParent(point));
        }
        break;
      case QEvent::Enter:
        if (auto* button = qobject_cast<TztToolButton*>(widget))
          SetHot(button->isEnabled() ? button : nullptr);
        break;
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
        Relayout();
        break;
      default:
        break;
    }
  }
  // The event is only observed here; the base filter lets it go on to the widget.
  return QWidget::eventFilter(watched, event);
}

// Lays the rows out again when an item changes its size hint or is destroyed.
bool TztXPToolBar::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::ChildRemoved) Relayout();
  return QWidget::event(event);
}

void TztXPToolBar::mouseMoveEvent(QMouseEvent* event) {
  TrackPointer(event->position().toPoint());
  QWidget::mouseMoveEvent(event);
}

void TztXPToolBar::leaveEvent(QEvent* event) {
  SetHot(nullptr);
  QWidget::leaveEvent(event);
}

void TztXPToolBar::hideEvent(QHideEvent* event) {
  SetHot(nullptr);
  QWidget::hideEvent(event);
}

// Fills the bar with the bar face and draws each separator as a thin line.
void TztXPToolBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const TztXPColors& colors = XPColors();
  painter.fillRect(rect(), colors.BarFace);
  for (const std::vector<TItem>& row : FRows)
    for (const TItem& item : row)
      if (item.Separator) {
        const QRect& r = item.Rect;
        painter.fillRect(r.left() + r.width() / 2, r.top() + 3, 1, r.height() - 6,
                         colors.LightShadow);
      }
}

void TztXPToolBar::resizeEvent(QResizeEvent* event) {
  // Placing is enough here: the size hint does not depend on the bar's size, so the owner need not
  // be told.
  Place();
  QWidget::resizeEvent(event);
}
