/*
 * Draws menus and the menu bar in the flat look on top of the Fusion style and supplies a fixed
 * palette to go with it. Qt asks pixelMetric and sizeFromContents how much room things need and
 * later calls drawPrimitive and drawControl to paint them. The painting helpers place their parts
 * by the same constants that gave the sizes, so a changed constant has to suit both sides.
 * Elements, sizes, metrics and hints not handled here go on to QProxyStyle. Colours are fetched
 * from XPColors at each paint, so a new application palette shows at the next repaint.
 */
#include "editor/ztXPStyle.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <algorithm>

#include "editor/ztToolButton.h"
#include "editor/ztXPColors.h"

namespace {

// Pop-up menu geometry, in logical pixels. Items start inside the frame and
// the side margin; the picture margin spans the first kStripWidth pixels of
// every item.
constexpr int kPanelWidth = 1;
constexpr int kSideMargin = 1;
constexpr int kStripWidth = 26;
constexpr int kTextGap = 6;       // from the picture margin to the text
constexpr int kShortcutGap = 24;  // at least between the text and the shortcut
// sizeFromContents reserves this on items without a sub-menu too, and PaintMenuItem keeps the text
// out of it, so shortcuts line up down the menu.
constexpr int kRightRoom = 18;    // right of the shortcut: room for a sub-menu arrow
constexpr int kItemHeight = 24;   // at least
constexpr int kSeparatorHeight = 5;

// Menu bar items.
constexpr int kBarItemPadX = 8;
constexpr int kBarItemPadY = 3;

QColor Rgb(int r, int g, int b) {
  return QColor(r, g, b);
}

// The flags of a menu text: mnemonics underlined when the style says so.
int MnemonicFlags(const QStyle& style, const QStyleOption* option, const QWidget* widget) {
  // Either flag keeps the mnemonic's ampersand out of the drawn text; with neither, drawText would
  // print it.
  return style.styleHint(QStyle::SH_UnderlineShortcut, option, widget) ? Qt::TextShowMnemonic
                                                                       : Qt::TextHideMnemonic;
}

// The menu face with the picture margin down the left, over the menu's rect.
void PaintMenuPanel(QPainter& painter, const QRect& menu) {
  const TztXPColors& colors = XPColors();
  painter.fillRect(menu, colors.MenuFace);
  // The strip is kSideMargin wider than an item's own because it starts at the frame, not at the
  // item. With the menu at x = 0 it covers 1 to 27; an item starts at 2 and its 26 pixels also end
  // at 27, so the two join without a step.
  painter.fillRect(menu.left() + kPanelWidth, menu.top() + kPanelWidth, kSideMargin + kStripWidth,
                   menu.height() - 2 * kPanelWidth, colors.BarFace);
}

// A check mark seven pixels wide and seven high, its top-left corner at (x, y).
void PaintCheckMark(QPainter& painter, int x, int y, const QColor& color) {
  // Each entry is the top of a column three pixels high. The third column starts lowest, at 4, and
  // ends at 6; the last starts at 0, which makes the mark seven high.
  static constexpr int kTops[7] = {2, 3, 4, 3, 2, 1, 0};
  for (int i = 0; i < 7; ++i) painter.fillRect(x + i, y + kTops[i], 1, 3, color);
}

// A filled round dot six pixels across centred in box.
void PaintDot(QPainter& painter, const QRect& box, const QColor& color) {
  // Saving the state keeps the smoothing, pen and brush set here from affecting what the caller
  // draws next.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  // QRectF gives the exact middle, where QRect::center() would round to a whole pixel and shift
  // the dot in a box of even size.
  painter.drawEllipse(QRectF(box).center(), 3, 3);
  painter.restore();
}

// A solid triangle pointing right, four pixels deep and seven high, its left
// edge at x and its middle at cy.
void PaintSubMenuArrow(QPainter& painter, int x, int cy, const QColor& color) {
  // The columns are 7, 5, 3 and 1 pixels high, each starting one pixel lower, so the shape stays
  // symmetrical about cy.
  for (int i = 0; i < 4; ++i) painter.fillRect(x + i, cy - 3 + i, 1, 7 - 2 * i, color);
}

// One pop-up menu item: background, picture box, texts and sub-menu arrow.
void PaintMenuItem(const QStyle& style, const QStyleOptionMenuItem& item, QPainter& painter,
                   const QWidget* widget) {
  const TztXPColors& colors = XPColors();
  const QRect r = item.rect;
  const bool enabled = item.state & QStyle::State_Enabled;
  const bool selected = item.state & QStyle::State_Selected;

  painter.fillRect(r, colors.MenuFace);
  painter.fillRect(r.left(), r.top(), kStripWidth, r.height(), colors.BarFace);
  const int textLeft = r.left() + kStripWidth + kTextGap;
  if (item.menuItemType == QStyleOptionMenuItem::Separator) {
    // The line starts at the text, leaving the picture margin unbroken. In a separator five pixels
    // high it lies two pixels below the top.
    painter.fillRect(textLeft, r.top() + r.height() / 2, r.right() - textLeft, 1,
                     colors.LightShadow);
    return;
  }
  if (selected) {
    // The keys can select a disabled item (see SH_Menu_AllowActiveAndDisabled in styleHint); it
    // gets the frame without the hot face. Painting this after the strip lets the selection cover
    // the whole width.
    if (enabled) painter.fillRect(r, colors.HotFace);
    FlatFrame(painter, r, colors.HotFrame);
  }

  // The box is one pixel inside the item at the left, top and bottom and leaves two pixels of the
  // strip free at its right: with the strip at 0 to 25 it covers 1 to 23.
  const QRect box(r.left() + 1, r.top() + 1, kStripWidth - 3, r.height() - 2);
  const bool checked = item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked;
  if (checked) {
    painter.fillRect(box, selected && enabled ? colors.HotDownFace : colors.DownFace);
    FlatFrame(painter, box, colors.HotFrame);
  }
  const QColor text =
      enabled ? item.palette.color(QPalette::Active, QPalette::ButtonText) : colors.ButtonShadow;
  // A picture takes the place of the check mark or dot; a checked item then shows its state by the
  // framed box and the icon's On picture. When selected it keeps the Normal look, since Hot is for
  // unchecked items.
  if (!item.icon.isNull()) {
    TImageLook look = TImageLook::Normal;
    if (!enabled)
      look = TImageLook::Disabled;
    else if (selected && !checked)
      look = TImageLook::Hot;
    DrawFlatImage(painter, box, item.icon,
                  QSize(TztXPStyle::kPictureWidth, TztXPStyle::kPictureHeight), look,
                  checked ? QIcon::On : QIcon::Off);
  } else if (checked) {
    if (item.checkType == QStyleOptionMenuItem::Exclusive)
      PaintDot(painter, box, text);
    else
      PaintCheckMark(painter, box.center().x() - 3, box.center().y() - 3, text);
  }

  QFont font = item.font;
  if (item.menuItemType == QStyleOptionMenuItem::DefaultItem) font.setBold(true);
  painter.setFont(font);
  painter.setPen(text);
  const int flags = Qt::AlignVCenter | Qt::TextSingleLine | MnemonicFlags(style, &item, widget);
  // QMenu passes the shortcut in the same string, after a tab.
  const qsizetype tab = item.text.indexOf(u'\t');
  const QRect textRect(textLeft, r.top(), r.right() - kRightRoom - textLeft, r.height());
  // Without a tab the index is -1, for which QString::left returns the whole text. Label and
  // shortcut share one rectangle, aligned to opposite sides; the gap added in sizeFromContents
  // keeps them apart.
  painter.drawText(textRect, flags | Qt::AlignLeft, item.text.left(tab));
  if (tab >= 0) painter.drawText(textRect, flags | Qt::AlignRight, item.text.mid(tab + 1));
  // The four-pixel arrow starts 10 pixels before r.right(), which centres it in the 18 pixels of
  // kRightRoom.
  if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
    PaintSubMenuArrow(painter, r.right() - kRightRoom / 2 - 1, r.top() + r.height() / 2, text);
}

// One menu bar item: the hot face in the hot frame when hot, a tab of the menu
// face framed on three sides when its menu is open.
void PaintMenuBarItem(const QStyle& style, const QStyleOptionMenuItem& item, QPainter& painter,
                      const QWidget* widget) {
  const TztXPColors& colors = XPColors();
  const QRect r = item.rect;
  const bool enabled = item.state & QStyle::State_Enabled;
  painter.fillRect(r, colors.BarFace);
  if (enabled && (item.state & QStyle::State_Selected)) {
    if (item.state & QStyle::State_Sunken) {
      // Sunken means that the item's menu is open. The bottom edge gets no line, so the tab runs
      // into the menu below it.
      painter.fillRect(r, colors.MenuFace);
      painter.fillRect(r.left(), r.top(), r.width(), 1, colors.ButtonShadow);
      painter.fillRect(r.left(), r.top(), 1, r.height(), colors.ButtonShadow);
      painter.fillRect(r.right(), r.top(), 1, r.height(), colors.ButtonShadow);
    } else {
      painter.fillRect(r, colors.HotFace);
      FlatFrame(painter, r, colors.HotFrame);
    }
  }
  painter.setFont(item.font);
  painter.setPen(enabled ? item.palette.color(QPalette::Active, QPalette::ButtonText)
                         : colors.ButtonShadow);
  painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine | MnemonicFlags(style, &item, widget),
                   item.text);
}

}  // namespace

// Builds a palette that does not depend on the desktop's colours. Active and Inactive get the same
// values, so a window looks the same when it loses the focus; Disabled differs only in its grey
// text roles. MakeXPColors starts from these values: on a high-colour screen the button face (212,
// 208, 200) lightened by 16 percent gives a BarFace of (219, 216, 209), and by 86 percent a
// MenuFace of (249, 248, 247).
QPalette WorkbenchPalette() {
  const QColor buttonFace = Rgb(212, 208, 200);
  const QColor gray = Rgb(128, 128, 128);
  QPalette palette;
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    const auto set = [&](QPalette::ColorRole role, const QColor& color) {
      palette.setColor(group, role, color);
    };
    set(QPalette::Window, buttonFace);
    set(QPalette::WindowText, disabled ? gray : Qt::black);
    set(QPalette::Base, Qt::white);
    set(QPalette::AlternateBase, Rgb(245, 245, 245));
    set(QPalette::Text, disabled ? gray : Qt::black);
    set(QPalette::PlaceholderText, gray);
    set(QPalette::Button, buttonFace);
    set(QPalette::ButtonText, disabled ? gray : Qt::black);
    set(QPalette::BrightText, Qt::white);
    set(QPalette::Light, Qt::white);
    set(QPalette::Midlight, Rgb(233, 231, 227));
    set(QPalette::Mid, Rgb(170, 167, 160));
    set(QPalette::Dark, gray);
    set(QPalette::Shadow, Rgb(64, 64, 64));
    set(QPalette::Highlight, Rgb(0, 0, 128));
    set(QPalette::HighlightedText, Qt::white);
    set(QPalette::Link, Rgb(0, 0, 255));
    set(QPalette::LinkVisited, Rgb(128, 0, 128));
    set(QPalette::ToolTipBase, Rgb(255, 255, 225));
    set(QPalette::ToolTipText, Qt::black);
  }
  return palette;
}

// QProxyStyle takes ownership of the base style. Naming Fusion gives the parts not drawn here the
// same look on each platform.
TztXPStyle::TztXPStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QPalette TztXPStyle::standardPalette() const {
  return WorkbenchPalette();
}

void TztXPStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  switch (element) {
    case PE_PanelMenu:
      // Also the frame of a combo box's drop-down list, which has no margin.
      if (qobject_cast<const QMenu*>(widget)) {
        PaintMenuPanel(*painter, option->rect);
      } else {
        // A combo box list gets a plain field and its frame, as a picture margin would run under
        // its items.
        painter->fillRect(option->rect, XPColors().Window);
        FlatFrame(*painter, option->rect, XPColors().ButtonShadow);
      }
      return;
    case PE_FrameMenu:
      FlatFrame(*painter, option->rect, XPColors().ButtonShadow);
      return;
    case PE_PanelMenuBar:
      // Nothing is painted for the bar's panel: CE_MenuBarItem and CE_MenuBarEmptyArea fill the
      // background themselves.
      return;
    default:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

void TztXPStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  // The cast gives null when the option is of another type, so each use below tests item first.
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  switch (element) {
    case CE_MenuItem:
      // Scroll arrows and tear-off handles are left to the base style, since PaintMenuItem has no
      // drawing for them.
      if (item && item->menuItemType != QStyleOptionMenuItem::Scroller &&
          item->menuItemType != QStyleOptionMenuItem::TearOff) {
        PaintMenuItem(*this, *item, *painter, widget);
        return;
      }
      break;
    case CE_MenuEmptyArea:
      // The strip is placed from the left edge of the rectangle passed, so the whole menu's
      // rectangle is preferred to that of the empty area alone.
      PaintMenuPanel(*painter, item ? item->menuRect : option->rect);
      return;
    case CE_MenuBarItem:
      if (item) {
        PaintMenuBarItem(*this, *item, *painter, widget);
        return;
      }
      break;
    case CE_MenuBarEmptyArea:
      painter->fillRect(option->rect, XPColors().BarFace);
      return;
    default:
      break;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

QSize TztXPStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (type == CT_MenuItem && item) {
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
      return {size.width() + kStripWidth, kSeparatorHeight};
    // A font 14 pixels high would need 22 and gets the minimum of 24; one of 20 pixels gets 28.
    const int height = std::max(kItemHeight, item->fontMetrics.height() + 8);
    // A text 100 pixels wide gives 26 + 6 + 100 + 24 + 18 = 174. These are the distances by which
    // PaintMenuItem places its parts.
    return {kStripWidth + kTextGap + size.width() + kShortcutGap + kRightRoom, height};
  }
  if (type == CT_MenuBarItem && item)
    return {size.width() + 2 * kBarItemPadX, size.height() + 2 * kBarItemPadY};
  return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int TztXPStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
  switch (metric) {
    // The frame width and side margin reported here decide where QMenu puts its items, and
    // PaintMenuPanel counts on the same two constants to line its strip up with them.
    case PM_MenuPanelWidth:
      return kPanelWidth;
    case PM_MenuHMargin:
      return kSideMargin;
    case PM_MenuVMargin:
      return 1;
    case PM_MenuBarPanelWidth:
    case PM_MenuBarItemSpacing:
      return 0;
    case PM_MenuBarHMargin:
    case PM_MenuBarVMargin:
      return 1;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

int TztXPStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
  switch (hint) {
    case SH_ComboBox_Popup:
      return 0;                           // a plain drop-down list under the combo box, not a menu
    case SH_Menu_AllowActiveAndDisabled:  // the keys walk over disabled items too
    case SH_MenuBar_AltKeyNavigation:
    case SH_MenuBar_MouseTracking:
    case SH_Menu_MouseTracking:
      return 1;
    default:
      return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
}

void ApplyWorkbenchStyle(QApplication& app) {
  // QApplication takes ownership of the style. The palette is also set explicitly, after the
  // style, so that it does not rest on the style's standardPalette alone.
  app.setStyle(new TztXPStyle);
  app.setPalette(WorkbenchPalette());
}
