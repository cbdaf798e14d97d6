// The flat controls under the workbench style: the colour operations and the
// named colours, the toolbar's rows and its hot button followed with real
// pointer moves, the painted button states, the combo box frame and the flat
// menus, checked by probing the pixels of grabbed widgets.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <set>

#include "editor/ztToolButton.h"
#include "editor/ztXPColors.h"
#include "editor/ztXPComboBox.h"
#include "editor/ztXPStyle.h"
#include "editor/ztXPToolBar.h"
#include "tests/editor/QtTestApp.h"

namespace {

// Colours are compared as decimal text such as "0,0,128", so a failed check prints readable
// numbers. The alpha value is left out.
std::string Rgb(const QColor& c) {
  return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue());
}

// The point must lie inside the image. Coordinates are image pixels, so the probes match widget
// coordinates only where a grab has one pixel per widget unit.
std::string PixelAt(const QImage& image, int x, int y) {
  return Rgb(image.pixelColor(x, y));
}

// ---- colour operations and named colours

struct TColourCase {
  // Printed when the case fails, since one loop checks all of them.
  const char* Name;
  QColor Result;
  QColor Expected;
};

// Lighten moves each channel the given percentage of its way to 255, rounded: navy at 68 gives 0 +
// 173.4 = 173 and 128 + 86.36 = 214. The percentage is held to 0..100. Darken subtracts a plain
// amount instead, 173 - 50 = 123, and holds the result to 0..255, so a negative amount brightens:
// 200 + 100 stops at 255. With the last argument false both return the colour unchanged.
TEST(XPColors, LightenAndDarken) {
  const QColor navy(0, 0, 128);
  const QColor face(212, 208, 200);
  const TColourCase cases[] = {
      {"lighten navy 68", Lighten(navy, 68, true), QColor(173, 173, 214)},
      {"lighten navy 50 rounds halves up", Lighten(navy, 50, true), QColor(128, 128, 192)},
      {"lighten navy 80", Lighten(navy, 80, true), QColor(204, 204, 230)},
      {"lighten face 16", Lighten(face, 16, true), QColor(219, 216, 209)},
      {"lighten face 86", Lighten(face, 86, true), QColor(249, 248, 247)},
      {"lighten 0 keeps", Lighten(face, 0, true), face},
      {"lighten caps at 100", Lighten(face, 250, true), QColor(255, 255, 255)},
      {"lighten below 0 keeps", Lighten(face, -40, true), face},
      {"lighten without high colour", Lighten(navy, 68, false), navy},
      {"darken 50", Darken(QColor(173, 173, 214), 50, true), QColor(123, 123, 164)},
      {"darken 100", Darken(QColor(128, 128, 192), 100, true), QColor(28, 28, 92)},
      {"darken stops at 0", Darken(QColor(10, 200, 255), 20, true), QColor(0, 180, 235)},
      {"darken stops at 255", Darken(QColor(10, 200, 255), -100, true), QColor(110, 255, 255)},
      {"darken without high colour", Darken(face, 50, false), face},
  };
  for (const TColourCase& c : cases) EXPECT_EQ(Rgb(c.Result), Rgb(c.Expected)) << c.Name;
}

TEST(XPColors, NamedColoursOfTheWorkbenchPalette) {
  const QPalette palette = WorkbenchPalette();
  // The expected tints match the operations tested above: the hot face is the navy highlight
  // lightened by 68, and its image shadow is that face darkened by 50, 173 - 50 = 123. The second
  // set is made without high colour, where the tints give way to silver or to the unmixed palette
  // colours.
  const TztXPColors high = MakeXPColors(palette, true);
  const TztXPColors low = MakeXPColors(palette, false);
  const QColor silver(192, 192, 192);
  const TColourCase cases[] = {
      {"bar face", high.BarFace, QColor(219, 216, 209)},
      {"down face", high.DownFace, QColor(204, 204, 230)},
      {"hot frame", high.HotFrame, QColor(0, 0, 128)},
      {"hot face", high.HotFace, QColor(173, 173, 214)},
      {"hot down face", high.HotDownFace, QColor(128, 128, 192)},
      {"hot image shadow", high.HotImageShadow, QColor(123, 123, 164)},
      {"hot down image shadow", high.HotDownImageShadow, QColor(28, 28, 92)},
      {"menu face", high.MenuFace, QColor(249, 248, 247)},
      {"light shadow", high.LightShadow, QColor(160, 160, 160)},
      {"combo hot frame", high.ComboHotFrame, QColor(41, 41, 148)},
      {"combo idle button", high.ComboButton, QColor(234, 232, 228)},
      {"low: bar face", low.BarFace, QColor(212, 208, 200)},
      {"low: down face", low.DownFace, silver},
      {"low: hot frame", low.HotFrame, QColor(0, 0, 128)},
      {"low: hot face", low.HotFace, silver},
      {"low: hot image shadow", low.HotImageShadow, silver},
      {"low: menu face", low.MenuFace, QColor(255, 255, 255)},
      {"low: light shadow", low.LightShadow, QColor(128, 128, 128)},
      {"low: combo hot frame", low.ComboHotFrame, QColor(0, 0, 128)},
      {"low: combo idle button", low.ComboButton, QColor(212, 208, 200)},
  };
  for (const TColourCase& c : cases) EXPECT_EQ(Rgb(c.Result), Rgb(c.Expected)) << c.Name;
}

TEST(XPColors, ImageRecolourings) {
  // A QPixmap needs the application object, and this test has no fixture to create it.
  QtTestApp();
  QImage source(5, 1, QImage::Format_ARGB32);
  source.setPixel(0, 0, qRgba(255, 0, 0, 255));      // ink
  source.setPixel(1, 0, qRgba(255, 255, 255, 255));  // white
  source.setPixel(2, 0, qRgba(0, 0, 0, 40));         // mostly transparent
  source.setPixel(3, 0, qRgba(0, 0, 255, 200));      // ink, partly transparent
  source.setPixel(4, 0, qRgba(230, 225, 200, 255));  // a light fill
  const QPixmap image = QPixmap::fromImage(source);
  const QImage shadow = FlatSilhouette(image, Qt::green).toImage();
  const QImage mask = MonochromeMask(image, Qt::green).toImage();
  // The silhouette goes by opacity alone: alpha 200 counts, alpha 40 does not, and white counts
  // like any ink. The mask also leaves out light pixels, so both the white and the light fill drop
  // out of it.
  const bool inShadow[] = {true, true, false, true, true};
  const bool inMask[] = {true, false, false, true, false};
  for (int x = 0; x < 5; ++x) {
    // Pixels that count become fully opaque green, even the one with alpha 200. The others must be
    // 0, which is transparent and not merely another colour.
    EXPECT_EQ(shadow.pixel(x, 0), inShadow[x] ? QColor(Qt::green).rgba() : 0u) << x;
    EXPECT_EQ(mask.pixel(x, 0), inMask[x] ? QColor(Qt::green).rgba() : 0u) << x;
  }
}

// ---- the widgets, under the workbench style

// Applies the workbench style for the suite and gives the previous style and
// palette back after it, so the other editor tests see what they expect.
class XPControls : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    QApplication& app = QtTestApp();
    // The name is kept and not the style object, because QApplication owns its style and deletes
    // it when another is set.
    FOldStyle = new QString(app.style()->name());
    FOldPalette = new QPalette(QApplication::palette());
    ApplyWorkbenchStyle(app);
  }
  static void TearDownTestSuite() {
    // The style goes back before the palette, since changing the application style may reset the
    // palette in Qt.
    QApplication::setStyle(QStyleFactory::create(*FOldStyle));
    QApplication::setPalette(*FOldPalette);
    delete FOldStyle;
    delete FOldPalette;
  }

  // Moves the real pointer away from every window, so that a window shown or a
  // menu opened where it last stood starts with the pointer outside. Qt Test
  // remembers the buttons it pressed (a double click leaves its button down)
  // and then sends moves straight to the widget instead of moving the pointer,
  // so the left button is released first, on a widget of its own.
  static void ParkPointer() {
    // Never shown; it only gives the release event somewhere to go, so no widget under test
    // receives it.
    QWidget sink;
    QTest::mouseRelease(&sink, Qt::LeftButton);
    QCursor::setPos(QPoint(5000, 5000));
  }

  // Shows the window and waits until it is active.
  void Show(QWidget& window) {
    // Must come before the window is shown, or a pointer resting there could make a button hot
    // before the test moves it. The ASSERT below leaves only this helper, so the calling test
    // continues even if the window did not become active.
    ParkPointer();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // Shared by the suites built on this fixture. They run one after another, and each sets both
  // pointers anew before its teardown deletes them.
  static inline QString* FOldStyle = nullptr;
  static inline QPalette* FOldPalette = nullptr;
};

TEST_F(XPControls, TheWorkbenchStyleIsFusionWithAFixedPalette) {
  // The cast gives null if another style is installed. The workbench style is a proxy, so the base
  // style it draws on can be asked for by name.
  auto* style = qobject_cast<TztXPStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->baseStyle()->name().toLower(), "fusion");
  const QPalette palette = QApplication::palette();
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    // Goes through every role in the three groups. NoRole is skipped because it stands for no
    // colour. A role that was not set explicitly could take its value from the desktop's own theme
    // and make the pixel checks depend on the machine.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      if (role == QPalette::NoRole) continue;
      EXPECT_TRUE(palette.isBrushSet(group, QPalette::ColorRole(role)))
          << "group " << group << " role " << role << " would come from the desktop";
    }
    EXPECT_EQ(Rgb(palette.color(group, QPalette::Base)), "255,255,255");
    EXPECT_EQ(Rgb(palette.color(group, QPalette::Highlight)), "0,0,128");
  }
  EXPECT_EQ(Rgb(palette.color(QPalette::Active, QPalette::Text)), "0,0,0");
  EXPECT_EQ(Rgb(palette.color(QPalette::Inactive, QPalette::Text)), "0,0,0");
  EXPECT_EQ(Rgb(palette.color(QPalette::Disabled, QPalette::Text)), "128,128,128");
}

TEST_F(XPControls, NamedColoursFollowTheApplicationPalette) {
  EXPECT_EQ(Rgb(XPColors().BarFace), "219,216,209");
  QPalette other = WorkbenchPalette();
  other.setColor(QPalette::Button, QColor(100, 100, 100));
  QApplication::setPalette(other);
  // The colours are worked out afresh after a palette change: 100 + 16% of 155 is 124.8, so the
  // bar face becomes 125 in each channel.
  EXPECT_EQ(Rgb(XPColors().BarFace), Rgb(Lighten(QColor(100, 100, 100), 16)));
  // The palette belongs to the whole application, so it is put back for the tests that follow in
  // this suite.
  QApplication::setPalette(WorkbenchPalette());
  EXPECT_EQ(Rgb(XPColors().BarFace), "219,216,209");
}

// A 21 x 20 picture: a red block, a blue block and a white block on a
// transparent ground (picture coordinates, inclusive).
//   red   x 4..10, y 4..12
//   blue  x 14..17, y 12..15
//   white x 14..17, y 3..6
QIcon TestIcon() {
  QPixmap pixmap(21, 20);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // fillRect takes a width and a height: 7 x 9 from (4, 4) ends at (10, 12), the corner from which
  // the shadow probes are worked out.
  painter.fillRect(4, 4, 7, 9, Qt::red);
  painter.fillRect(14, 12, 4, 4, Qt::blue);
  painter.fillRect(14, 3, 4, 4, Qt::white);
  // The painter must finish with the pixmap before the icon is made from it.
  painter.end();
  return QIcon(pixmap);
}

// A window holding a two-row toolbar and a widget beside it.
//   row 0: A, B, separator, C (disabled), combo box
//   row 1: D, E (D and E checkable, one group; E checked)
class Toolbar : public XPControls {
 protected:
  Toolbar() {
    window.resize(400, 120);
    bar->setGeometry(0, 0, 400, bar->sizeHint().height());
    outside->setGeometry(0, 100, 400, 20);
    for (QAction* action : {&a, &b, &c, &d, &e}) action->setIcon(TestIcon());
    c.setEnabled(false);
    d.setCheckable(true);
    e.setCheckable(true);
    // An action group is exclusive by default, so checking D later unchecks E.
    group.addAction(&d);
    group.addAction(&e);
    e.setChecked(true);
    buttonA = bar->AddAction(&a, 0);
    buttonB = bar->AddAction(&b, 0);
    bar->AddSeparator(0);
    buttonC = bar->AddAction(&c, 0);
    combo->addItems({"100%", "75%", "33%"});
    bar->AddWidget(combo, 0);
    buttonD = bar->AddAction(&d, 1);
    buttonE = bar->AddAction(&e, 1);
    // Repeated because the size hint has grown: the bar now holds two rows, and the height set at
    // the start was taken while it was empty.
    bar->setGeometry(0, 0, 400, bar->sizeHint().height());
  }

  // Moves the real pointer to a point of a widget (its centre by default).
  static void MoveTo(QWidget* widget, QPoint point = {}) {
    // QPoint(0, 0) counts as null, so this helper cannot aim at the top left corner; it would go
    // to the centre.
    QTest::mouseMove(widget, point.isNull() ? widget->rect().center() : point);
  }

 public:
  // These are public because the lambdas in the test tables reach them through a Toolbar&, which
  // C++ does not allow for protected members from a test class derived from it.
  QWidget window;
  TztXPToolBar* bar = new TztXPToolBar(&window);
  QWidget* outside = new QWidget(&window);
  TztXPComboBox* combo = new TztXPComboBox;
  // Members are destroyed in reverse order, so the actions go before the window, and the buttons
  // outlive the actions they show.
  QAction a{"A"}, b{"B"}, c{"C"}, d{"D"}, e{"E"};
  QActionGroup group{nullptr};
  TztToolButton* buttonA = nullptr;
  TztToolButton* buttonB = nullptr;
  TztToolButton* buttonC = nullptr;
  TztToolButton* buttonD = nullptr;
  TztToolButton* buttonE = nullptr;
};

TEST_F(Toolbar, RowsOfButtonsSeparatorsAndWidgets) {
  Show(window);
  const int m = TztXPToolBar::kMargin;
  EXPECT_EQ(bar->RowCount(), 2);
  EXPECT_EQ(bar->sizeHint().height(), 2 * m + 2 * TztToolButton::kHeight);
  EXPECT_EQ(buttonA->geometry(), QRect(m, m, 28, 26));
  EXPECT_EQ(buttonB->geometry(), QRect(m + 28, m, 28, 26));
  // Two buttons of 28 and the separator lie to its left, which gives m + 56 plus the separator's
  // width.
  EXPECT_EQ(buttonC->geometry(), QRect(m + 56 + TztXPToolBar::kSeparatorWidth, m, 28, 26));
  // QRect::right() is the last column inside the rectangle, so adding 1 gives the next free one.
  EXPECT_EQ(combo->x(), buttonC->geometry().right() + 1);
  EXPECT_EQ(combo->geometry().center().y(), buttonC->geometry().center().y());
  EXPECT_EQ(buttonD->geometry(), QRect(m, m + 26, 28, 26));
  EXPECT_EQ(buttonE->geometry(), QRect(m + 28, m + 26, 28, 26));

  // A hidden action takes its button and its room away; shown, both come back.
  b.setVisible(false);
  // Checked straight after the action changes, with no event loop between, so the bar must lay
  // itself out at once.
  EXPECT_FALSE(buttonB->isVisible());
  EXPECT_EQ(buttonC->x(), m + 28 + TztXPToolBar::kSeparatorWidth);
  b.setVisible(true);
  EXPECT_TRUE(buttonB->isVisible());
  EXPECT_EQ(buttonC->x(), m + 56 + TztXPToolBar::kSeparatorWidth);

  // A destroyed button gives its room up, and the pointer passes where it was.
  MoveTo(buttonB);
  ASSERT_EQ(bar->HotButton(), buttonB);
  // Deleted while it is the hot button: the bar has to forget its pointer at once, or HotButton
  // would return a deleted object.
  delete buttonB;
  EXPECT_EQ(bar->HotButton(), nullptr);
  EXPECT_EQ(buttonC->x(), m + 28 + TztXPToolBar::kSeparatorWidth);
  c.setEnabled(true);
  // m + 40 was inside B, which covered m + 28 to m + 55. C has moved up into that room, so the
  // same point must now find C, which was enabled just above because a disabled button never turns
  // hot.
  MoveTo(bar, QPoint(m + 40, m + 5));
  EXPECT_EQ(bar->HotButton(), buttonC);
}

TEST_F(Toolbar, ButtonsFollowTheirActions) {
  Show(window);
  EXPECT_FALSE(buttonC->isEnabled());
  c.setEnabled(true);
  EXPECT_TRUE(buttonC->isEnabled());
  EXPECT_TRUE(buttonE->isChecked());
  // The click travels from the button to its action, through the group to E's action, and from
  // there back to E's button.
  QTest::mouseClick(buttonD, Qt::LeftButton);
  EXPECT_TRUE(d.isChecked());
  EXPECT_TRUE(buttonD->isChecked());
  EXPECT_FALSE(buttonE->isChecked());

  EXPECT_EQ(buttonA->property("HelpContext").toInt(), 0);
  // setProperty returns true only for a property declared in the class. For an unknown name it
  // would add a dynamic property and return false.
  ASSERT_TRUE(buttonA->setProperty("HelpContext", 9150));
  EXPECT_EQ(buttonA->HelpContext(), 9150);
}

TEST_F(Toolbar, HotButtonFollowsThePointer) {
  Show(window);
  MoveTo(outside);
  EXPECT_EQ(bar->HotButton(), nullptr);

  MoveTo(buttonA);
  EXPECT_EQ(bar->HotButton(), buttonA);
  // The bar's pointer and the button's own flag are separate answers to one question, so both are
  // checked after each move.
  EXPECT_TRUE(buttonA->Hot());

  MoveTo(buttonB);
  EXPECT_EQ(bar->HotButton(), buttonB);
  EXPECT_FALSE(buttonA->Hot());
  EXPECT_TRUE(buttonB->Hot());

  MoveTo(buttonC);  // disabled: never hot
  // Moving onto C also has to cool B: the bar drops the old hot button even when the new one
  // cannot take its place.
  EXPECT_EQ(bar->HotButton(), nullptr);
  EXPECT_FALSE(buttonB->Hot());

  MoveTo(buttonE);
  EXPECT_EQ(bar->HotButton(), buttonE);
  MoveTo(bar, QPoint(300, 40));  // the bare bar right of the buttons
  EXPECT_EQ(bar->HotButton(), nullptr);
  EXPECT_FALSE(buttonE->Hot());

  MoveTo(buttonA);
  MoveTo(outside);  // leaving the bar
  EXPECT_EQ(bar->HotButton(), nullptr);
  EXPECT_FALSE(buttonA->Hot());

  MoveTo(buttonD);
  // The pointer still rests on D, so this clears the state without any move.
  bar->ResetHot();
  EXPECT_EQ(bar->HotButton(), nullptr);
  EXPECT_FALSE(buttonD->Hot());
}

TEST_F(Toolbar, TimerDrawsTheHotButtonNormalWhenThePointerSlipsAway) {
  Show(window);
  // Onto the embedded combo box: the bar sees no move of its own.
  c.setEnabled(true);
  MoveTo(buttonC);
  ASSERT_EQ(bar->HotButton(), buttonC);
  // The combo box starts in the column right after C, so the pointer goes straight from the button
  // to a child widget without crossing bare bar.
  MoveTo(combo, QPoint(2, combo->height() / 2));
  // The change comes from a timer, so events have to be handled for a while; two seconds is the
  // limit and not the expected time.
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar->HotButton() == nullptr; }, 2000));
  EXPECT_FALSE(buttonC->Hot());

  // A hot button disabled under the pointer.
  MoveTo(buttonA);
  ASSERT_EQ(bar->HotButton(), buttonA);
  // Disabling brings no pointer move either, so the timer has to notice this case as well.
  a.setEnabled(false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar->HotButton() == nullptr; }, 2000));
  EXPECT_FALSE(buttonA->Hot());
}

// One pixel of a grabbed button and the colour it must have.
struct TProbe {
  // Counted from the button's top left corner, with the frame at 0 and at 27 across and 25 down.
  int X, Y;
  // A pointer to a member, so the table names a colour and the loop reads its value from the
  // current set.
  QColor TztXPColors::*Colour;  // a named colour, or null for red
};

struct TButtonCase {
  const char* Name;
  // Brings a button into the state and returns it. It takes the fixture as an argument because the
  // table is plain data with no captures.
  std::function<TztToolButton*(Toolbar&)> Prepare;
  std::vector<TProbe> Probes;
};

// The picture stands at (3, 3) in place, at (2, 2) when raised with its shadow
// at (4, 4); see TestIcon for its blocks.
TEST_F(Toolbar, PaintedStates) {
  Show(window);
  const TButtonCase cases[] = {
      {"normal",
       [](Toolbar& t) {
         // In place the picture starts at 3, so the red block starts at 3 + 4 = 7: the probe at
         // (6, 6) is still bar face and the one at (7, 7) is red.
         MoveTo(t.outside);
         return t.buttonA;
       },
       {{0, 0, &TztXPColors::BarFace}, {6, 6, &TztXPColors::BarFace}, {7, 7, nullptr}}},
      {"hot",
       [](Toolbar& t) {
         // Raised to 2, the red block covers 6..12 across and 6..14 down. Its shadow, from 4, ends
         // at 4 + 10 = 14 and 4 + 12 = 16. So (14, 16) shows shadow alone, while one pixel further
         // right or down is the face again.
         MoveTo(t.buttonA);
         return t.buttonA;
       },
       {{0, 0, &TztXPColors::HotFrame},
        {27, 25, &TztXPColors::HotFrame},
        {2, 20, &TztXPColors::HotFace},
        {5, 5, &TztXPColors::HotFace},
        {6, 6, nullptr},
        {12, 14, nullptr},
        {14, 16, &TztXPColors::HotImageShadow},
        {15, 16, &TztXPColors::HotFace},
        {14, 17, &TztXPColors::HotFace}}},
      {"hot and pressed",
       [](Toolbar& t) {
         MoveTo(t.buttonA);
         // The button is left pressed, so that the grab in the loop below shows it held down.
         QTest::mousePress(t.buttonA, Qt::LeftButton);
         return t.buttonA;
       },
       {{0, 0, &TztXPColors::HotFrame},
        {2, 20, &TztXPColors::HotDownFace},
        {5, 5, &TztXPColors::HotDownFace},
        {6, 6, nullptr},
        {14, 16, &TztXPColors::HotDownImageShadow},
        {15, 17, &TztXPColors::HotDownFace}}},
      {"checked, not hot",
       [](Toolbar& t) {
         // The fixture checks E from the start. Without the pointer its picture stays in place,
         // red from 7, on the checked face inside a frame.
         MoveTo(t.outside);
         return t.buttonE;
       },
       {{0, 0, &TztXPColors::HotFrame},
        {27, 25, &TztXPColors::HotFrame},
        {2, 20, &TztXPColors::DownFace},
        {7, 7, nullptr}}},
      {"checked and hot",
       [](Toolbar& t) {
         MoveTo(t.buttonE);
         return t.buttonE;
       },
       {{0, 0, &TztXPColors::HotFrame},
        {2, 20, &TztXPColors::HotDownFace},
        {14, 16, &TztXPColors::HotDownImageShadow}}},
      {"disabled under the pointer",
       [](Toolbar& t) {
         // The red block is drawn in shadow colour from (7, 7), with a highlight copy one pixel
         // right and down that ends at x = 4 + 10 = 14, where (14, 8) shows it alone. The white
         // block would start at x = 3 + 14 = 17, but the mask leaves white out, so (18, 7) keeps
         // the bar face.
         MoveTo(t.buttonC);
         return t.buttonC;
       },
       {{0, 0, &TztXPColors::BarFace},
        {7, 7, &TztXPColors::ButtonShadow},
        {14, 8, &TztXPColors::ButtonHighlight},
        {18, 7, &TztXPColors::BarFace}}},
  };
  const TztXPColors& colors = XPColors();
  for (const TButtonCase& c : cases) {
    TztToolButton* button = c.Prepare(*this);
    const QImage image = button->grab().toImage();
    // Only after the grab, so the picture shows the pressed state and the next case starts with
    // the button up.
    if (button->isDown()) QTest::mouseRelease(button, Qt::LeftButton);
    // The probes count pixels, so a grab at another scale would make every coordinate wrong. This
    // stops the test before such misleading failures.
    ASSERT_EQ(image.size(), QSize(28, 26)) << c.Name;
    for (const TProbe& p : c.Probes)
      EXPECT_EQ(PixelAt(image, p.X, p.Y), Rgb(p.Colour ? colors.*p.Colour : QColor(Qt::red)))
          << c.Name << " at " << p.X << "," << p.Y;
  }
}

TEST_F(Toolbar, DisabledImageIsMonochrome) {
  Show(window);
  const TztXPColors& colors = XPColors();
  const QImage image = buttonC->grab().toImage();
  std::set<std::string> seen;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) seen.insert(PixelAt(image, x, y));
  // Compares the whole set of colours: a single blended edge pixel or a leftover red one would add
  // a fourth entry and fail, and a missing highlight would fail too.
  EXPECT_EQ(seen, (std::set<std::string>{Rgb(colors.BarFace), Rgb(colors.ButtonShadow),
                                         Rgb(colors.ButtonHighlight)}));
}

TEST_F(Toolbar, BarAndSeparatorColours) {
  Show(window);
  const TztXPColors& colors = XPColors();
  const QImage image = bar->grab().toImage();
  // The separator follows the two buttons, 2 x 28 = 56 pixels past the margin, and its line runs
  // down the middle. The last probe, one pixel to the left, shows that the line does not spread
  // that way.
  const int separatorX = TztXPToolBar::kMargin + 56 + TztXPToolBar::kSeparatorWidth / 2;
  EXPECT_EQ(PixelAt(image, 0, 0), Rgb(colors.BarFace));
  EXPECT_EQ(PixelAt(image, 300, 40), Rgb(colors.BarFace));
  EXPECT_EQ(PixelAt(image, separatorX, 15), Rgb(colors.LightShadow));
  EXPECT_EQ(PixelAt(image, separatorX - 1, 15), Rgb(colors.BarFace));
}

// ---- combo box

class ComboBox : public XPControls {
 protected:
  ComboBox() {
    window.resize(200, 80);
    // The first item added to an empty combo box becomes the current one, so the box shows "100%"
    // in the tests.
    for (const char* item : {"100%", "75%", "60%", "50%", "40%", "33%"}) combo->addItem(item);
    combo->setGeometry(10, 10, combo->sizeHint().width(), combo->sizeHint().height());
    // Set below the combo box, as a place to park the focus and the pointer without touching it.
    other->setGeometry(10, 50, 100, 20);
  }

 public:
  // Public for the same reason as in the toolbar fixture: the table's lambdas use a ComboBox&.
  QWidget window;
  TztXPComboBox* combo = new TztXPComboBox(&window);
  QLineEdit* other = new QLineEdit(&window);
};

struct TComboCase {
  const char* Name;
  std::function<void(ComboBox&)> Prepare;
  // Members of the colour set again, looked up when the case is checked. Frame also stands for the
  // line between the text and the button.
  QColor TztXPColors::*Frame;
  QColor TztXPColors::*Button;
  QColor TztXPColors::*Arrow;
};

TEST_F(ComboBox, FrameAndButtonColours) {
  Show(window);
  const int arrowWidth = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  EXPECT_EQ(combo->ButtonRect().width(), arrowWidth);
  // The last column is width - 1, so the button stops one pixel short and leaves room for the
  // frame.
  EXPECT_EQ(combo->ButtonRect().right(), combo->width() - 2);

  const TComboCase cases[] = {
      {"idle",
       [](ComboBox& t) {
         // Focus and pointer each light up the box by themselves, so the idle case has to send
         // both elsewhere. The two cases after it bring back one at a time.
         t.other->setFocus();
         QTest::mouseMove(t.other);
       },
       &TztXPColors::Window, &TztXPColors::ComboButton, &TztXPColors::WindowText},
      {"focused",
       [](ComboBox& t) {
         t.combo->setFocus();
         QTest::mouseMove(t.other);
       },
       &TztXPColors::ComboHotFrame, &TztXPColors::ComboHotButton, &TztXPColors::WindowText},
      {"pointer over it",
       [](ComboBox& t) {
         t.other->setFocus();
         QTest::mouseMove(t.combo, QPoint(3, 3));
       },
       &TztXPColors::ComboHotFrame, &TztXPColors::ComboHotButton, &TztXPColors::WindowText},
  };
  const TztXPColors& colors = XPColors();
  for (const TComboCase& c : cases) {
    c.Prepare(*this);
    const QImage image = combo->grab().toImage();
    const QRect button = combo->ButtonRect();
    const std::string frame = Rgb(colors.*c.Frame);
    EXPECT_EQ(PixelAt(image, 0, 0), frame) << c.Name;
    EXPECT_EQ(PixelAt(image, image.width() - 1, image.height() - 1), frame) << c.Name;
    // The column just left of the button has the frame's colour, so when idle it blends into the
    // window colour.
    EXPECT_EQ(PixelAt(image, button.left() - 1, image.height() / 2), frame) << c.Name;
    EXPECT_EQ(PixelAt(image, button.left() + 1, button.top() + 1), Rgb(colors.*c.Button)) << c.Name;
    // The top line of the arrow, five pixels wide, in the middle of the button.
    const int arrowX = button.left() + (button.width() - 5) / 2;
    // The arrow is 5 pixels wide and 3 high. In a button 15 wide it starts (15 - 5) / 2 = 5 pixels
    // in. Two rows down only the tip at arrowX + 2 remains, and the column at arrowX shows the
    // button again, which proves that the shape narrows.
    const int arrowY = button.top() + (button.height() - 3) / 2;
    for (int x = arrowX; x < arrowX + 5; ++x)
      EXPECT_EQ(PixelAt(image, x, arrowY), Rgb(colors.*c.Arrow)) << c.Name << " arrow " << x;
    EXPECT_EQ(PixelAt(image, arrowX + 2, arrowY + 2), Rgb(colors.*c.Arrow)) << c.Name;
    EXPECT_EQ(PixelAt(image, arrowX, arrowY + 2), Rgb(colors.*c.Button)) << c.Name;
  }
}

TEST_F(ComboBox, OpenListTurnsTheArrowWhiteUntilItCloses) {
  Show(window);
  combo->setFocus();
  combo->showPopup();
  // The list sits in a popup window of its own, and that window is what has to be waited for.
  QWidget* list = combo->view()->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
  EXPECT_TRUE(combo->DroppedDown());
  const TztXPColors& colors = XPColors();
  const QImage image = combo->grab().toImage();
  const QRect button = combo->ButtonRect();
  const int arrowX = button.left() + (button.width() - 5) / 2;
  const int arrowY = button.top() + (button.height() - 3) / 2;
  // The middle of the arrow's second row, which is inside the shape and away from its slanted
  // edges.
  EXPECT_EQ(PixelAt(image, arrowX + 2, arrowY + 1), Rgb(colors.Window));
  EXPECT_EQ(PixelAt(image, button.left() + 1, button.top() + 1), Rgb(colors.ComboDroppedButton));

  QTest::keyClick(combo->view(), Qt::Key_Escape);
  // The popup may hide only after more events have run. DroppedDown is read once it has gone, as
  // the flag has to follow the closing.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 2000));
  EXPECT_FALSE(combo->DroppedDown());
}

TEST_F(ComboBox, TextStandsFourPixelsFromTheLeft) {
  Show(window);
  other->setFocus();
  QTest::mouseMove(other);
  const QImage image = combo->grab().toImage();
  // Stays -1 if no dark pixel is found, and the lower bound below then fails.
  int firstInk = -1;
  // Columns go from left to right and the search ends at the first one with a dark pixel. The
  // outermost pixels are skipped because they are frame, and the button because its arrow is dark
  // too.
  for (int x = 1; x < combo->ButtonRect().left() && firstInk < 0; ++x)
    for (int y = 1; y < image.height() - 1; ++y)
      if (image.pixelColor(x, y).lightness() < 128) {
        firstInk = x;
        break;
      }
  // The first glyph, "1", may have a pixel of side bearing.
  EXPECT_GE(firstInk, TztXPComboBox::kTextLeft);
  EXPECT_LE(firstInk, TztXPComboBox::kTextLeft + 2);
}

// ---- menus

class FlatMenu : public XPControls {
 protected:
  FlatMenu() {
    // The order matters: the separator has to be the third entry, as a later test takes it from
    // the list by index 2.
    open = menu.addAction(TestIcon(), "Открыть");
    open->setShortcut(QKeySequence(Qt::Key_F3));
    plain = menu.addAction("Простой пункт");
    menu.addSeparator();
    checked = menu.addAction("Флажок");
    checked->setCheckable(true);
    checked->setChecked(true);
    disabled = menu.addAction("Недоступный");
    disabled->setEnabled(false);
  }

  // Opens the menu and moves the real pointer onto an item.
  void OpenAndHover(QAction* action) {
    // The pointer is parked before the menu opens, so that no item is active merely because the
    // pointer already stood there. Item rectangles are asked for only once the menu is on the
    // screen.
    ParkPointer();
    menu.popup(QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // First onto the frame: a move to where the pointer already is counts as none.
    QTest::mouseMove(menu.windowHandle(), QPoint(0, 0));
    QTest::mouseMove(menu.windowHandle(), menu.actionGeometry(action).center());
    // The moves go to the menu's window and reach the menu as events, so the active item may
    // change a little later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.activeAction() == action; }, 2000));
  }

  // The darkest lightness within a rectangle of the image.
  static int Darkest(const QImage& image, const QRect& r) {
    // Starts at the lightest value, so an empty rectangle gives 255. The rectangle has to lie
    // inside the image.
    int darkest = 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        darkest = std::min(darkest, image.pixelColor(x, y).lightness());
    return darkest;
  }

  QMenu menu;
  QAction* open = nullptr;
  QAction* plain = nullptr;
  QAction* checked = nullptr;
  QAction* disabled = nullptr;
};

TEST_F(FlatMenu, ActiveItemIsHighlighted) {
  OpenAndHover(plain);
  // Grabbed while the menu is open, because the highlight belongs to the active item. The item
  // rectangles can still be read after it is hidden.
  const QImage image = menu.grab().toImage();
  menu.hide();
  const TztXPColors& colors = XPColors();
  const QRect hot = menu.actionGeometry(plain);
  const QRect idle = menu.actionGeometry(open);
  EXPECT_EQ(PixelAt(image, 0, 0), Rgb(colors.ButtonShadow));
  EXPECT_EQ(PixelAt(image, hot.left(), hot.center().y()), Rgb(colors.HotFrame));
  EXPECT_EQ(PixelAt(image, hot.right(), hot.top()), Rgb(colors.HotFrame));
  // Two pixels in from the right is already past the frame. With the probe on the left it shows
  // that the hot face runs under the picture margin as well.
  EXPECT_EQ(PixelAt(image, hot.right() - 2, hot.center().y()), Rgb(colors.HotFace));
  EXPECT_EQ(PixelAt(image, hot.left() + 3, hot.center().y()), Rgb(colors.HotFace));
  // The idle item: picture margin in the bar face, the rest in the menu face.
  EXPECT_EQ(PixelAt(image, idle.left() + 1, idle.top()), Rgb(colors.BarFace));
  EXPECT_EQ(PixelAt(image, idle.right() - 2, idle.center().y()), Rgb(colors.MenuFace));
  // Its picture, 21 x 20, in the margin: the red block.
  EXPECT_EQ(PixelAt(image, idle.left() + 8, idle.center().y()), "255,0,0");
}

TEST_F(FlatMenu, HotPictureIsRaisedOverItsShadow) {
  OpenAndHover(open);
  const QImage hot = menu.grab().toImage();
  menu.hide();
  // Only one item can be active at a time, so the menu is opened again with another item hot to
  // see this one at rest.
  OpenAndHover(plain);
  const QImage idle = menu.grab().toImage();
  menu.hide();
  // Where the shadow of the red block shows below-right of the raised picture.
  const QRect r = menu.actionGeometry(open);
  const QRect box(r.left() + 1, r.top() + 1, 23, r.height() - 2);
  // The picture's place at rest: centred in a box 23 wide, it starts (23 - 21) / 2 = 1 pixel in
  // from the box.
  const QPoint picture(box.left() + (box.width() - 21) / 2, box.top() + (box.height() - 20) / 2);
  // The red block ends at (10, 12) of the picture and its shadow lies one pixel right and down, so
  // (11, 13) is the shadow's last corner and one more step is the hot face.
  const QPoint shadowOnly = picture + QPoint(10 + 1, 12 + 1);
  EXPECT_EQ(PixelAt(hot, shadowOnly.x(), shadowOnly.y()), Rgb(XPColors().HotImageShadow));
  EXPECT_EQ(PixelAt(hot, shadowOnly.x() + 1, shadowOnly.y() + 1), Rgb(XPColors().HotFace));
  // Raised by one pixel up and left, the red starts at 3 and not at 4. The idle picture below
  // still has the bar face at 3 and red only at 4.
  EXPECT_EQ(PixelAt(hot, picture.x() + 3, picture.y() + 3), "255,0,0");
  EXPECT_EQ(PixelAt(hot, picture.x() + 2, picture.y() + 2), Rgb(XPColors().HotFace));
  EXPECT_EQ(PixelAt(idle, picture.x() + 3, picture.y() + 3), Rgb(XPColors().BarFace));
  EXPECT_EQ(PixelAt(idle, picture.x() + 4, picture.y() + 4), "255,0,0");
}

TEST_F(FlatMenu, CheckedDisabledAndSeparatorItems) {
  OpenAndHover(plain);
  const QImage image = menu.grab().toImage();
  menu.hide();
  const TztXPColors& colors = XPColors();

  const QRect check = menu.actionGeometry(checked);
  EXPECT_EQ(PixelAt(image, check.left() + 1, check.center().y()), Rgb(colors.HotFrame));
  EXPECT_EQ(PixelAt(image, check.left() + 3, check.top() + 3), Rgb(colors.DownFace));
  // Stays two pixels inside the item, clear of its frame, so the dark pixel found has to come from
  // the mark itself.
  EXPECT_LT(Darkest(image, QRect(check.left() + 2, check.top() + 2, 20, check.height() - 4)), 60)
      << "the check mark";

  // 32 pixels from the left is past the picture margin, so these rectangles see the text and not
  // the check mark.
  const int textLeft = check.left() + 32;
  const QRect enabledText(textLeft, check.top() + 2, 60, check.height() - 4);
  const QRect dis = menu.actionGeometry(disabled);
  const QRect disabledText(textLeft, dis.top() + 2, 60, dis.height() - 4);
  EXPECT_LT(Darkest(image, enabledText), 60);
  // Bounds on both sides: at least 100 means the text is not drawn in the normal black, and below
  // 200 means that it was drawn at all.
  EXPECT_GE(Darkest(image, disabledText), 100) << "disabled text is gray";
  EXPECT_LT(Darkest(image, disabledText), 200) << "but still there";

  const QRect separator = menu.actionGeometry(menu.actions()[2]);
  ASSERT_TRUE(menu.actions()[2]->isSeparator());
  EXPECT_LT(separator.height(), 10);
  const std::string line = Rgb(colors.LightShadow);
  bool found = false;
  // Looks through the whole height, so the test does not fix the row on which the line is drawn.
  for (int y = separator.top(); y <= separator.bottom(); ++y)
    found = found || PixelAt(image, textLeft + 10, y) == line;
  EXPECT_TRUE(found) << "a thin line in the light shadow";
  // The picture margin runs on through the separator, so the line belongs to the text part only.
  EXPECT_EQ(PixelAt(image, separator.left() + 1, separator.center().y()), Rgb(colors.BarFace));
}

}  // namespace
