// TztXPToolBar: the flat toolbar of the workbench.
//
// The bar holds rows of tool buttons (28 x 26 px each), separators and
// embedded widgets (such as a combo box), laid out left to right in as many
// rows as the owner fills; its height follows the rows. It is painted in the
// bar face colour and keeps one hot button: the enabled button under the
// pointer, found on every mouse move over the bar or a button. A timer checks
// ten times a second whether the pointer has left the hot button without the
// bar noticing (onto an embedded widget, or a button that was disabled or
// hidden under it) and then draws it normal; leaving the bar draws it normal
// at once. Buttons hidden by their owner or by their action take no room.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "editor/ztToolButton.h"

class QAction;

class TztXPToolBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMargin = 2;          // blank pixels around the rows
  static constexpr int kSeparatorWidth = 8;  // room a separator takes in its row
  static constexpr int kHotCheckInterval = 100;

  explicit TztXPToolBar(QWidget* parent = nullptr);

  // Appends a button showing the action to the end of the row (rows are made
  // as needed) and returns it; the bar owns the button.
  TztToolButton* AddAction(QAction* action, int row);
  // Appends a separator to the end of the row.
  void AddSeparator(int row);
  // Appends a widget to the end of the row, vertically centred in it; the bar
  // takes it as a child and shows it at its size hint.
  void AddWidget(QWidget* widget, int row);

  int RowCount() const { return static_cast<int>(FRows.size()); }
  // The button drawn hot, or nullptr.
  TztToolButton* HotButton() const { return FHot; }
  // Draws the hot button normal (the context-help mode calls this).
  void ResetHot();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // One entry of a row: a button, a widget, or a separator (no widget).
  struct TItem {
    QPointer<QWidget> Widget;
    bool Separator = false;
    QRect Rect;  // where the layout put it
  };

  TItem& Append(int row, QWidget* widget, bool separator);
  // The room an item takes; an empty size when it is hidden or gone.
  QSize ItemSize(const TItem& item) const;
  // Places every item, or only measures when rects is null; returns the size
  // the rows need.
  QSize Arrange(std::vector<std::vector<QRect>>* rects) const;
  // Puts every item at its place.
  void Place();
  // Places the items and tells the owner that the size hint may have changed.
  void Relayout();
  void SetHot(TztToolButton* button);
  // Makes the enabled button at the point (bar coordinates) hot.
  void TrackPointer(QPoint point);
  void HotTimerTick();

  std::vector<std::vector<TItem>> FRows;
  QPointer<TztToolButton> FHot;
  QTimer FHotTimer;
};
