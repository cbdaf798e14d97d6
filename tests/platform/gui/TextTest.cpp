// Text: where it lands, its colours and background, its angle, and fonts.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <set>

#include "platform/Cp1251.h"
#include "platform/gui/Canvas.h"
#include "tests/platform/gui/CanvasTestSupport.h"

namespace {

// The colours that occur in a bitmap.
std::set<TColor> ColoursOf(const TBitmap& bitmap) {
  // A set keeps each colour once, so comparing it with the expected colours also catches a single
  // blended pixel at the edge of a letter.
  std::set<TColor> colours;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) colours.insert(bitmap.Canvas().Pixel(x, y));
  return colours;
}

// A white picture with the canvas's defaults but a clear brush, as text
// over a drawing is usually written.
class TextTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so font, brush and pen position do not carry
  // over from one test to the next.
  TextTest() : FBitmap(200, 200) { ResetForOutlines(FBitmap); }
  TCanvas& Canvas() { return FBitmap.Canvas(); }
  TBitmap FBitmap;
};

TEST_F(TextTest, TopLeftCornerAtThePointInBlackWithoutSmoothing) {
  Canvas().TextOut(50, 60, "Hello, Ab");
  const QRect ink = InkBounds(FBitmap, clWhite);
  ASSERT_FALSE(ink.isEmpty());
  const int width = Canvas().TextWidth("Hello, Ab"), height = Canvas().TextHeight("Hello, Ab");
  EXPECT_TRUE(QRect(50, 60, width, height).contains(ink)) << ink.x() << "," << ink.y();
  // Glyphs may start a little to the right of the point and below it, so the ink gets 2 pixels at
  // the left and half the height at the top.
  EXPECT_LE(ink.left(), 52);
  EXPECT_LE(ink.top(), 60 + height / 2);
  EXPECT_EQ(ColoursOf(FBitmap), (std::set<TColor>{clBlack, clWhite}));
  // The pen moves to the right end of the text and stays at its top, so a second text can follow
  // on.
  EXPECT_EQ(Canvas().PenPos(), QPoint(50 + width, 60));
}

TEST_F(TextTest, TextColourAndOpaqueBackgroundOfASolidBrush) {
  Canvas().Font().SetColor(clRed);
  Canvas().Brush().SetColor(clGreen);
  Canvas().TextOut(20, 30, "Wq");
  const QRect cell(20, 30, Canvas().TextWidth("Wq"), Canvas().TextHeight("Wq"));
  // A solid brush paints the whole text cell, so the bounds equal the measured size exactly. With
  // a clear brush the letters merely lie within it.
  EXPECT_EQ(InkBounds(FBitmap, clWhite), cell);
  EXPECT_EQ(ColoursOf(FBitmap), (std::set<TColor>{clRed, clGreen, clWhite}));
  EXPECT_GT(CountPixels(FBitmap, clRed), 20);
}

TEST_F(TextTest, Windows1251TextIsDrawn) {
  // The literal is converted first because TextOut is given Windows-1251 bytes here, one for each
  // letter.
  const std::string word = cp1251::FromUtf8("Привет");
  Canvas().TextOut(10, 10, word);
  EXPECT_GT(CountPixels(FBitmap, clBlack), 30);
  EXPECT_GT(Canvas().TextWidth(word), Canvas().TextWidth("Wq"));
}

// Angles are in tenths of a degree, so 900 is a quarter turn.
struct TAngleCase {
  int Tenths;
  QRect Area;  // where the text of width w and height h lies, drawn at (100, 100)
};

TEST_F(TextTest, TheAngleTurnsTheTextCounterClockwiseAroundItsCorner) {
  const std::string text = "Turtle";
  Canvas().Font().SetSize(14);
  const int w = Canvas().TextWidth(text), h = Canvas().TextHeight(text);
  // At 900 the text runs upwards from the point, so width and height swap and the area ends at y =
  // 100. At 2700 it runs down and its height extends to the left; -900 is the same direction.
  const TAngleCase cases[] = {
      {0, QRect(100, 100, w, h)},
      {900, QRect(100, 100 - w, h, w)},
      {1800, QRect(100 - w, 100 - h, w, h)},
      {2700, QRect(100 - h, 100, h, w)},
      {-900, QRect(100 - h, 100, h, w)},
  };
  for (const TAngleCase& c : cases) {
    SCOPED_TRACE(c.Tenths);
    ResetForOutlines(FBitmap);
    Canvas().Font().SetAngle(c.Tenths);
    Canvas().TextOut(100, 100, text);
    const QRect ink = InkBounds(FBitmap, clWhite);
    ASSERT_FALSE(ink.isEmpty());
    // One pixel of slack on each side allows for rounding in the turn.
    EXPECT_TRUE(c.Area.adjusted(-1, -1, 1, 1).contains(ink))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    EXPECT_GE(std::max(ink.width(), ink.height()), w / 2);
  }
  // A slanted text still draws only black pixels.
  ResetForOutlines(FBitmap);
  Canvas().Font().SetAngle(450);
  Canvas().TextOut(60, 140, text);
  const QRect ink = InkBounds(FBitmap, clWhite);
  // At 45 degrees the far end rises by about 0.7 of the width, so the ink must reach more than
  // half the width above the start.
  EXPECT_LT(ink.top(), 140 - w / 2);
  EXPECT_EQ(ColoursOf(FBitmap), (std::set<TColor>{clBlack, clWhite}));
}

TEST_F(TextTest, SizeAndStyleChangeTheGlyphs) {
  const int plain = Canvas().TextWidth("Mmmm");
  const int plainHeight = Canvas().TextHeight("Mmmm");
  Canvas().TextOut(10, 10, "Mmmm");
  const int plainInk = CountPixels(FBitmap, clBlack);
  ResetForOutlines(FBitmap);
  // The bit 64 is not a known style, and Style() must return Bold without it.
  Canvas().Font().SetStyle(TFont::Bold | 64);
  EXPECT_EQ(Canvas().Font().Style(), TFont::Bold);
  Canvas().TextOut(10, 10, "Mmmm");
  EXPECT_GT(CountPixels(FBitmap, clBlack), plainInk);
  // Bold is taken off first, so the growth measured below comes from the size alone.
  Canvas().Font().SetStyle(0);
  Canvas().Font().SetSize(30);
  EXPECT_GT(Canvas().TextWidth("Mmmm"), 2 * plain);
  EXPECT_GT(Canvas().TextHeight("Mmmm"), 2 * plainHeight);
}

TEST(Font, SizesArePointsAtNinetySixDotsPerInch) {
  TFont font;
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  EXPECT_EQ(font.Size(), 10);
  // Pixels are points * 96 / 72: 10 points give 13.3, rounded to 13, and 12 points give 16.
  EXPECT_EQ(font.PixelSize(), 13);
  font.SetSize(12);
  EXPECT_EQ(font.PixelSize(), 16);
  // Zero gives the same height as the default size, and a negative size counts by its amount.
  font.SetSize(0);
  EXPECT_EQ(font.PixelSize(), 13);
  font.SetSize(-12);
  EXPECT_EQ(font.PixelSize(), 16);
  // The height is capped at 4096; this size times 96 would not fit an int.
  font.SetSize(2000000000);
  EXPECT_EQ(font.PixelSize(), 4096);
}

TEST(Font, UnknownNamesFallBackToAnInstalledSansFace) {
  const QString fallback = InstalledFontFamily("MS Sans Serif");
  EXPECT_TRUE(fallback == "DejaVu Sans" || fallback == "Liberation Sans") << fallback.toStdString();
  EXPECT_EQ(InstalledFontFamily("No Such Face At All"), fallback);
  EXPECT_EQ(InstalledFontFamily(""), fallback);
  // Which fonts exist depends on the machine, so an exact name is checked just where that family
  // is installed.
  if (QFontDatabase::hasFamily("DejaVu Sans Mono")) {
    EXPECT_EQ(InstalledFontFamily("DejaVu Sans Mono"), "DejaVu Sans Mono");
  }
  if (QFontDatabase::hasFamily("Liberation Serif")) {
    EXPECT_EQ(InstalledFontFamily("Times New Roman"), "Liberation Serif");
  }
  TFont font;
  // The default name goes through the same lookup when the Qt font is made.
  EXPECT_EQ(font.ToQFont().family(), fallback);
  font.SetName("DejaVu Sans Mono");
  EXPECT_NE(font.ToQFont().family(), fallback);
}

}  // namespace
