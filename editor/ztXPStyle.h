// The workbench's look: the Fusion style with a fixed light palette, and the
// flat menu style "msOfficeXP" drawn by a proxy style of ours.
//
// The palette is set in full in every colour group, so a dark desktop theme
// changes nothing: the editor, the console and the field stay black on white,
// and the flat colours (ztXPColors.h) derive from it.
//
// The menus in the flat style: the menu bar is painted in the bar face with a
// hot item in the hot face and frame, and an open item as a tab of the menu
// face joined to its pop-up menu. A pop-up menu is framed in the button shadow
// and painted in the menu face, with a picture margin in the bar face on its
// left holding the item pictures (21 x 20 px); the active item is filled with
// the hot face in the hot frame and its picture raised over a shadow like a
// hot toolbar button. Checkable items show their check mark or picture in a
// down-face box framed in the highlight; shortcut texts are right-aligned;
// disabled items are gray with an embossed picture; separators are thin lines
// from the text column to the right edge.
#pragma once

#include <QPalette>
#include <QProxyStyle>

class QApplication;

// The fixed light palette: white base, black text, navy highlight, light gray
// buttons, the same in every colour group but for the gray texts of disabled
// controls.
QPalette WorkbenchPalette();

class TztXPStyle : public QProxyStyle {
  Q_OBJECT

 public:
  static constexpr int kPictureWidth = 21;
  static constexpr int kPictureHeight = 20;

  // The style over Fusion.
  TztXPStyle();

  QPalette standardPalette() const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

// Makes the workbench style and palette the application's.
void ApplyWorkbenchStyle(QApplication& app);
