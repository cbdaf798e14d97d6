// TztXPComboBox: a drop-down list (not editable) with a flat frame.
//
// The whole control is framed in one pixel, and a drop-down button area as
// wide as a scroll-bar arrow fills its right end, with a small three-line
// arrow. While the pointer is over it, it has the focus or its list is open,
// the frame takes a tint of the highlight and the button area a lighter one;
// otherwise both are framed in the window colour and the button area is a tint
// of the button face. The current text stands four pixels from the left,
// vertically centred, and is shown selected while the control has the focus.
#pragma once

#include <QComboBox>

class TztXPComboBox : public QComboBox {
  Q_OBJECT

 public:
  static constexpr int kTextLeft = 4;

  explicit TztXPComboBox(QWidget* parent = nullptr);

  // The drop-down button area, inside the frame at the right end.
  QRect ButtonRect() const;
  bool DroppedDown() const { return FDroppedDown; }

  void showPopup() override;
  void hidePopup() override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void SetDroppedDown(bool dropped);

  int FArrowWidth;  // width of a scroll-bar arrow, taken at creation
  bool FDroppedDown = false;
};
