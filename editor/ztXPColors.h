// The colour scheme of the flat controls (toolbar, tool buttons, combo box,
// menus): two colour operations, the named colours computed from the
// application palette with them, the recolourings of button images that the
// flat look draws (flat shadows and monochrome masks) and its one-pixel frame.
//
// On a screen of at least 16 bits per pixel ("high colour") the named colours
// are tints of the button face and the highlight; on a screen of fewer colours
// the operations leave colours unchanged and the named colours fall back to
// the system colours and silver.
#pragma once

#include <QColor>
#include <QPixmap>

class QPainter;
class QPalette;

// Whether the primary screen shows at least 16 bits per pixel; true when there
// is no screen (nothing is shown then anyway).
bool HighColor();

// Each of red, green and blue moved percent (capped to 0..100) of the way to
// 255, rounded; the colour unchanged when highColor is false.
QColor Lighten(QColor color, int percent, bool highColor = HighColor());

// Each of red, green and blue minus amount, kept within 0..255; the colour
// unchanged when highColor is false.
QColor Darken(QColor color, int amount, bool highColor = HighColor());

// The named colours of the flat look.
struct TztXPColors {
  QColor BarFace;             // toolbar and menu bar background
  QColor DownFace;            // a down (checked) button that is not hot
  QColor HotFrame;            // frame of the hot button and of down buttons
  QColor HotFace;             // the hot button
  QColor HotDownFace;         // the hot button while down
  QColor HotImageShadow;      // flat shadow of the hot button's image
  QColor HotDownImageShadow;  // the same while the hot button is down
  QColor MenuFace;            // pop-up menu background
  QColor LightShadow;         // separators
  QColor ButtonShadow;        // disabled images and texts
  QColor ButtonHighlight;     // the light half of an embossed image
  QColor Window;              // the white of edits and idle combo frames
  QColor WindowText;
  QColor ComboHotFrame;       // combo box frame when hot or focused
  QColor ComboHotButton;      // its drop-down button area then
  QColor ComboDroppedButton;  // the button area while the list is open
  QColor ComboButton;         // the button area of an idle combo box
};

// The named colours for a palette and a screen of high colour or not.
TztXPColors MakeXPColors(const QPalette& palette, bool highColor);

// The named colours of the application palette and the screen; computed again
// only when either has changed since the last call.
const TztXPColors& XPColors();

// The image's shape (every pixel that is at least half opaque) filled with
// color; the device pixel ratio is kept.
QPixmap FlatSilhouette(const QPixmap& image, QColor color);

// The image's ink (its opaque pixels that are not white) in one colour, the
// rest transparent: the mask a disabled image is embossed with.
QPixmap MonochromeMask(const QPixmap& image, QColor color);

// A one-pixel frame just inside r.
void FlatFrame(QPainter& painter, const QRect& r, const QColor& color);
