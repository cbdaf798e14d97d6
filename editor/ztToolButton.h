// TztToolButton: the flat tool button of the workbench's toolbars.
//
// The button normally shows the action it is given (setDefaultAction), so its
// image, enabled and checked states, tool tip and status tip follow the action;
// it also hides and shows with the action. It paints itself flat: the bar face
// when idle, the down face in a highlight frame when down or checked, and,
// while the owning toolbar marks it hot, the hot face in the hot frame with the
// image raised over a flat shadow. A disabled button's image is embossed.
//
// HelpContext is a property, so that context help finds it on any widget by
// name.
#pragma once

#include <QIcon>
#include <QToolButton>

class QPainter;

// How a button image is drawn.
enum class TImageLook {
  Normal,    // in place
  Hot,       // raised one pixel up-left over a shadow one pixel right-below
  HotDown,   // the same with the darker shadow of a hot button that is down
  Disabled,  // embossed: the monochrome mask in button shadow over button highlight
};

// Draws the icon's normal picture of the given logical size, centred in box.
void DrawFlatImage(QPainter& painter, const QRect& box, const QIcon& icon, QSize size,
                   TImageLook look, QIcon::State state = QIcon::Off);

class TztToolButton : public QToolButton {
  Q_OBJECT
  Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)

 public:
  static constexpr int kWidth = 28;
  static constexpr int kHeight = 26;
  static constexpr QSize kImageSize{21, 20};

  explicit TztToolButton(QWidget* parent = nullptr);

  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int context) { FHelpContext = context; }

  // The hot state is set by the toolbar that tracks the pointer.
  bool Hot() const { return FHot; }
  void SetHot(bool hot);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void actionEvent(QActionEvent* event) override;

 private:
  int FHelpContext = 0;
  bool FHot = false;
};
