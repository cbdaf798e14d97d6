// The graphic base: coordinates, moves and their clipping, circles, fills, the
// performer's picture over the drawing, the canvas commands and what reaches
// the field view. Performers run on an execution thread; every drawing step
// must come to the main thread.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <thread>

#include "performers/ColourTest.h"
#include "performers/GrRobot.h"
#include "performers/PerformerPictures.h"
#include "platform/IntOverflow.h"
#include "tests/performers/gui/GraphFixture.h"
#include "translator/Errors.h"

namespace {

constexpr int32_t kHome = 2001, kHide = 2002, kShow = 2003, kToPoint = 2004, kPenUp = 2006,
                  kPenDown = 2007, kFill = 2008, kColor = 2010, kCircle = 2015;
constexpr int32_t kForward = 3001;

// True when a rectangle of the field view holds the whole area.
bool Covers(const TDirtyRect& dirty, const QRect& area) {
  // Both rectangles count their right and bottom edges as inside, so they compare directly. An
  // empty rectangle is refused here, although the view takes it to mean a repaint of everything.
  return !dirty.IsEmpty() && dirty.Left <= area.left() && dirty.Top <= area.top() &&
         dirty.Right >= area.right() && dirty.Bottom >= area.bottom();
}

// The index is the magnitude modulo 16: 17 gives 1 and -12 gives 12.
TEST(GraphColours, NumberedColoursWrapAroundByMagnitude) {
  EXPECT_EQ(NumberedColor(0), RgbColor(0, 0, 0));
  EXPECT_EQ(NumberedColor(1), RgbColor(0, 51, 153));
  EXPECT_EQ(NumberedColor(10), RgbColor(102, 255, 51));
  EXPECT_EQ(NumberedColor(15), RgbColor(255, 255, 255));
  EXPECT_EQ(NumberedColor(17), NumberedColor(1));
  EXPECT_EQ(NumberedColor(-1), NumberedColor(1));
  EXPECT_EQ(NumberedColor(-12), RgbColor(255, 51, 51));
  // The magnitude of INT_MIN is 2147483648, which does not fit in an int but is a multiple of 16,
  // so the result has to be colour 0.
  EXPECT_EQ(NumberedColor(INT_MIN), NumberedColor(0));
}

TEST(GraphColours, TheColourTestNamesTheFirstBadComponent) {
  EXPECT_EQ(TestedColor(255, 0, 0), RgbColor(255, 0, 0));
  // Red sits in the lowest byte, green in the next and blue in the third.
  EXPECT_EQ(TestedColor(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
  struct TCase {
    int32_t R, G, B;
    const char* Message;
  };
  // Components are checked in the order red, green, blue and the first bad one is reported: in the
  // second row all three are out of range, but only red is named.
  const TCase cases[] = {
      {256, 0, 0, "неверно задан красный цвет 256 в формате RGB"},
      {-1, 300, 300, "неверно задан красный цвет -1 в формате RGB"},
      {0, 256, -5, "неверно задан зеленый цвет 256 в формате RGB"},
      {255, 0, 256, "неверно задан синий цвет 256 в формате RGB"},
  };
  for (const TCase& c : cases) {
    try {
      TestedColor(c.R, c.G, c.B);
      // Reached only when no exception came, which would otherwise let the case pass unnoticed.
      ADD_FAILURE() << c.Message;
    } catch (const EExecuteException& e) {
      // The exception carries its text in code page 1251, so it is converted before being compared
      // with the UTF-8 literals above.
      EXPECT_EQ(cp1251::ToUtf8(e.what()), c.Message);
    }
  }
}

// A tie goes to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2. The clipping tests below depend
// on this, since the edge of the field lies at a half.
TEST(GraphCoordinates, NearestRoundsTiesToEven) {
  EXPECT_EQ(Nearest(0.5), 0);
  EXPECT_EQ(Nearest(1.5), 2);
  EXPECT_EQ(Nearest(2.5), 2);
  EXPECT_EQ(Nearest(-2.5), -2);
  EXPECT_EQ(Nearest(399.49), 399);
  EXPECT_EQ(Nearest(399.5), 400);
}

// The origin is pixel (200, 200) of a 600 x 600 picture and y grows upwards. Columns 0 to 599
// therefore allow x from -200 to 399, and rows 0 to 599 allow y from 200 down to -399.
TEST_F(GraphFixture, InFieldCoversThePictureAroundTheOrigin) {
  auto turtle = Make<TTurtle>();
  EXPECT_TRUE(turtle->InField(0, 0));
  EXPECT_TRUE(turtle->InField(-200, 200));
  EXPECT_TRUE(turtle->InField(399, -399));
  EXPECT_FALSE(turtle->InField(400, 0));
  EXPECT_FALSE(turtle->InField(-201, 0));
  EXPECT_FALSE(turtle->InField(0, 201));
  EXPECT_FALSE(turtle->InField(0, -400));
  // Adding the offset of 200 to INT_MAX does not fit in an int, so the check must not let such a
  // value wrap back into the field.
  EXPECT_FALSE(turtle->InField(INT_MAX, INT_MIN));
}

TEST_F(GraphFixture, AMoveOutsideStopsAtTheEdgeWithTheLineDrawn) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  const std::string message = Failure<ERobotException>([&] {
    turtle->Execute(c.Ints(kPenDown));
    // The target is one unit too far: x = 400 would be pixel column 600. The performer goes as far
    // as it can, draws that part and then raises the error.
    turtle->Execute(c.Ints(kToPoint, {400, 0}));
  });
  EXPECT_EQ(message, "Ошибка исполнителя: Не могу идти дальше");
  // The last step of the bisection may fall on either side of the edge.
  EXPECT_NEAR(turtle->X(), 399.5, 0.01);
  EXPECT_EQ(turtle->Y(), 0);
  // The line runs from the origin to the edge; its end pixel stays unpainted.
  const QRect ink = InkBounds(Picture());
  EXPECT_EQ(ink.topLeft(), QPoint(200, 200));
  EXPECT_EQ(ink.height(), 1);
  // Just below 399.5 the position rounds to 399, so the line ends on column 599 and leaves it
  // blank. From 399.5 on it rounds to 400, the end falls outside and column 599 is painted.
  EXPECT_EQ(ink.right(), turtle->X() < 399.5 ? 598 : 599);

  auto other = Make<TTurtle>();
  RunOnExecutionThread([&] { other->Execute(c.Ints(kToPoint, {399, 0})); });
  // The last column itself is a legal target, reached exactly and without an error.
  EXPECT_EQ(other->X(), 399);
}

TEST_F(GraphFixture, AMoveIsClippedOnEverySide) {
  TCommands c(pkTurtle);
  struct TCase {
    int X, Y;       // the target
    double EX, EY;  // where the performer stops
  };
  // The limits lie half a unit beyond the last pixel on each side. In the diagonal case y meets
  // its limit of 200.5 first, and x stops with it because the performer stays on the straight line
  // to its target.
  const TCase cases[] = {{-1000, 0, -200.5, 0},
                         {0, 1000, 0, 200.5},
                         {0, -1000, 0, -399.5},
                         {1000, 1000, 200.5, 200.5}};
  for (const TCase& t : cases) {
    // A new performer per case makes each move start from the origin, not from the edge where the
    // previous one stopped.
    auto turtle = Make<TTurtle>();
    const std::string message = Failure<ERobotException>([&] {
      turtle->Execute(c.Ints(kToPoint, {t.X, t.Y}));
    });
    EXPECT_FALSE(message.empty());
    EXPECT_NEAR(turtle->X(), t.EX, 0.011) << t.X << "," << t.Y;
    EXPECT_NEAR(turtle->Y(), t.EY, 0.011) << t.X << "," << t.Y;
  }
}

TEST_F(GraphFixture, AHugeStepIsClippedToo) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  const std::string message = Failure<ERobotException>([&] {
    turtle->Execute(c.Ints(kPenDown));
    // A target of this size fits no integer type, so the clipping has to work on the real
    // coordinates before they are turned into pixels.
    turtle->Execute(c.Real(kForward, 1e300));
  });
  EXPECT_FALSE(message.empty());
  EXPECT_NEAR(turtle->Y(), 200.5, 0.011);
  // The last pixel row is the line's end, which stays unpainted.
  const QRect ink = InkBounds(Picture());
  EXPECT_EQ(ink.bottomRight(), QPoint(200, 200));
  // A stop just below 200.5 rounds to 200, so the line ends on row 0 and leaves it blank. A stop
  // just above rounds to 201, which puts the end outside and paints row 0.
  EXPECT_EQ(ink.top(), turtle->Y() < 200.5 ? 1 : 0);
}

TEST_F(GraphFixture, PenUpMovesThePictureAndDrawsNothing) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kShow));
    turtle->Execute(c.Ints(kToPoint, {100, -50}));
  });
  EXPECT_TRUE(Shows(TurtlePicture(0), kTurtleHot, kTurtleHot, 300, 250));
  // The origin is white again and nothing but the picture is on the surface.
  EXPECT_TRUE(QRect(300 - kTurtleHot, 250 - kTurtleHot, 18, 18).contains(InkBounds(Picture())));
  // All 40 x 40 pixels around the starting point are white, so the picture was taken off there
  // before it was put on at the new place.
  EXPECT_EQ(CountPixels(Picture(), clWhite, QRect(180, 180, 40, 40)), 1600);
  RunOnExecutionThread([&] { turtle->Execute(c.Ints(kHide)); });
  EXPECT_EQ(CountPixels(Picture(), clWhite), 600 * 600);
}

// With the pen up both commands are passed over without an error, a pixel or a repaint.
TEST_F(GraphFixture, CirclesAndFillsNeedThePenDown) {
  auto drawer = Make<TDrawer>();
  TCommands c(pkDrawer);
  RunOnExecutionThread([&] {
    drawer->Execute(c.Ints(kCircle, {30}));
    drawer->Execute(c.Ints(kFill, {12}));
  });
  EXPECT_EQ(CountPixels(Picture(), clWhite), 600 * 600);
  EXPECT_TRUE(View.Updates.empty());
}

TEST_F(GraphFixture, ACircleLiesAroundThePosition) {
  auto drawer = Make<TDrawer>();
  TCommands c(pkDrawer);
  RunOnExecutionThread([&] {
    drawer->Execute(c.Ints(kToPoint, {-50, 50}));
    drawer->Execute(c.Ints(kPenDown));
    drawer->Execute(c.Ints(kColor, {4}));
    drawer->Execute(c.Ints(kCircle, {40}));
  });
  // Centre pixel (150, 150); the box (110, 110)-(190, 190) without its right
  // and bottom edge.
  EXPECT_EQ(InkBounds(Picture()), QRect(QPoint(110, 110), QPoint(189, 189)));
  // The leftmost and the topmost point of the outline, each 40 pixels from the centre, carry the
  // pen colour.
  EXPECT_EQ(PixelAt(Picture(), 110, 150), NumberedColor(4));
  EXPECT_EQ(PixelAt(Picture(), 150, 110), NumberedColor(4));
  // A circle is an outline only, so its centre stays white.
  EXPECT_EQ(PixelAt(Picture(), 150, 150), clWhite);
}

TEST_F(GraphFixture, AFillStopsExactlyAtItsBorder) {
  auto drawer = Make<TDrawer>();
  TCommands c(pkDrawer);
  RunOnExecutionThread([&] {
    drawer->Execute(c.Ints(kPenDown));
    drawer->Execute(c.Ints(kToPoint, {50, 0}));
    drawer->Execute(c.Ints(kToPoint, {50, 30}));
    drawer->Execute(c.Ints(kToPoint, {0, 30}));
    // Going home closes the outline. A gap of one pixel would let the fill run out over the whole
    // surface.
    drawer->Execute(c.Ints(kHome));
    drawer->Execute(c.Ints(kPenUp));
    // Position (10, 10) is pixel (210, 190), which is inside the outline. The fill starts from the
    // performer's position, so the move is made with the pen up to keep the inside white.
    drawer->Execute(c.Ints(kToPoint, {10, 10}));
    drawer->Execute(c.Ints(kShow));
    drawer->Execute(c.Ints(kPenDown));
    drawer->Execute(c.Ints(kFill, {2}));
    drawer->Execute(c.Ints(kHide));
  });
  // The inside of the outline (200, 170)-(250, 200) is filled, under the
  // picture too; the outline and the outside are untouched.
  const QRect inside(QPoint(201, 171), QPoint(249, 199));
  EXPECT_EQ(CountPixels(Picture(), NumberedColor(2), inside), inside.width() * inside.height());
  // The same count over the whole picture as over the inside alone shows that no fill colour
  // leaked out.
  EXPECT_EQ(CountPixels(Picture(), NumberedColor(2)), inside.width() * inside.height());
  // Two full rows of 51 pixels and two columns of 29 between them: each line's blank end pixel is
  // painted by the start of the next one.
  EXPECT_EQ(CountPixels(Picture(), clBlack), 2 * 51 + 2 * 29);
}

// The small circle and the short line lie where the picture will be put, so hiding has real
// drawing to bring back.
TEST_F(GraphFixture, ShowingAndHidingRestoresTheDrawingUnderThePicture) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kPenDown));
    turtle->Execute(c.Ints(kColor, {9}));
    turtle->Execute(c.Ints(kCircle, {6}));
    turtle->Execute(c.Real(kForward, 5));
  });
  // A deep copy is taken, so later painting on the surface cannot change the reference.
  const QImage before = Picture().Image().copy();
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kShow));
    // A second show must do nothing. If it saved the surface again, it would save the picture as
    // background, and hiding would then leave the picture behind.
    turtle->Execute(c.Ints(kShow));
  });
  EXPECT_NE(Picture().Image(), before);
  EXPECT_TRUE(Shows(TurtlePicture(0), kTurtleHot, kTurtleHot, 200, 195));
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kHide));
    turtle->Execute(c.Ints(kHide));
  });
  EXPECT_EQ(Picture().Image(), before);
}

TEST_F(GraphFixture, ThePictureIsNeverPartOfTheDrawing) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kShow));
    turtle->Execute(c.Ints(kPenDown));
    turtle->Execute(c.Real(kForward, 40));
    // The fill starts at the performer's position, pixel (200, 160). That is the blank end pixel
    // of the line just drawn, so it belongs to the white region and the colour spreads from there.
    turtle->Execute(c.Ints(kFill, {14}));
    turtle->Execute(c.Ints(kHide));
  });
  // The line up the middle and the rest filled yellow: no trace of the picture.
  EXPECT_EQ(CountPixels(Picture(), clBlack), 40);
  // Every pixel off the line is yellow. Had the picture stayed on during the fill, its pixels
  // would have stopped the colour and left a hole.
  EXPECT_EQ(CountPixels(Picture(), NumberedColor(14)), 600 * 600 - 40);
}

TEST_F(GraphFixture, PenSettingsApplyToThePerformersLines) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  RunOnExecutionThread([&] {
    turtle->Pen(RgbColor(0, 0, 255), 0, 3);
    turtle->Execute(c.Ints(kPenDown));
    turtle->Execute(c.Real(kForward, 50));
  });
  // The mask removes the palette flag that Pen adds in the highest byte, leaving the plain colour.
  EXPECT_EQ(turtle->PenColor() & 0xFFFFFF, clBlue);
  // Three pixels across the middle of the line.
  EXPECT_EQ(CountPixels(Picture(), clBlue, QRect(190, 175, 20, 1)), 3);
}

// The right and bottom coordinates are exclusive: (10, 10, 30, 20) covers 20 x 10 pixels, with an
// outline of 2 * 20 + 2 * 8 = 56 and an inside of 18 * 8 = 144.
TEST_F(GraphFixture, RectanglesAndEllipsesUseThePenAndTheBrush) {
  auto drawer = Make<TDrawer>();
  RunOnExecutionThread([&] {
    drawer->Brush(RgbColor(0, 255, 0), 0);
    drawer->Pen(RgbColor(255, 0, 0), 0, 1);
    drawer->Rectangle(10, 10, 30, 20);
    // Brush style 1 is the clear one: the next rectangle leaves its inside as it was.
    drawer->Brush(0, 1);
    drawer->Rectangle(40, 10, 60, 20);
    drawer->Brush(RgbColor(0, 0, 255), 0);
    drawer->Ellipse(100, 100, 140, 120);
  });
  // The solid rectangle: outline red, inside green; the clear one: outline only.
  EXPECT_EQ(CountPixels(Picture(), clRed, QRect(10, 10, 20, 10)), 2 * 20 + 2 * 8);
  EXPECT_EQ(CountPixels(Picture(), clGreen, QRect(10, 10, 20, 10)), 18 * 8);
  EXPECT_EQ(CountPixels(Picture(), clRed, QRect(40, 10, 20, 10)), 2 * 20 + 2 * 8);
  EXPECT_EQ(CountPixels(Picture(), clWhite, QRect(41, 11, 18, 8)), 18 * 8);
  // The ellipse reaches its box but not the right and bottom edge.
  EXPECT_EQ(InkBounds(Picture(), QRect(90, 90, 60, 40)), QRect(QPoint(100, 100), QPoint(139, 119)));
  EXPECT_EQ(PixelAt(Picture(), 120, 110), clBlue);
}

TEST_F(GraphFixture, LinesPointsAndThePenPosition) {
  auto drawer = Make<TDrawer>();
  RunOnExecutionThread([&] {
    drawer->MoveTo(10, 10);
    drawer->LineTo(20, 10);
    drawer->LineTo(20, 20);
    // Line also moves the drawing position to its end, so the LineTo after it continues from (100,
    // 110).
    drawer->Line(100, 100, 100, 110);
    drawer->LineTo(110, 110);
    drawer->Pen(RgbColor(255, 0, 0), 0, 1);
    drawer->Point(300, 300);
  });
  // Two lines of 10 pixels each. The corner (20, 10) is the blank end of the first and the painted
  // start of the second.
  EXPECT_EQ(CountPixels(Picture(), clBlack, QRect(10, 10, 11, 11)), 20);
  EXPECT_EQ(PixelAt(Picture(), 20, 20), clWhite);  // the last end pixel
  EXPECT_EQ(CountPixels(Picture(), clBlack, QRect(100, 100, 11, 11)), 20);
  EXPECT_EQ(PixelAt(Picture(), 300, 300), clRed);
  EXPECT_EQ(CountPixels(Picture(), clRed), 1);
}

// The two fills differ in what stops them: Fill covers the connected area of the colour it starts
// on, while FillTo covers everything up to the given border colour.
TEST_F(GraphFixture, FillsStopAtTheirBorders) {
  auto drawer = Make<TDrawer>();
  RunOnExecutionThread([&] {
    drawer->Brush(clWhite, 1);
    drawer->Pen(RgbColor(255, 0, 0), 0, 1);
    drawer->Rectangle(10, 10, 50, 50);
    drawer->Pen(RgbColor(0, 0, 255), 0, 1);
    // The line divides the inside at row 30. It ends at the red outline in column 49, whose pixel
    // it leaves alone, so the upper half is closed.
    drawer->Line(11, 30, 49, 30);
    drawer->Brush(RgbColor(0, 255, 0), 0);
    drawer->Fill(20, 20);  // the region of white pixels of the upper half
  });
  // The inside is 38 pixels wide and the rows 11 to 29 above the blue line are 19.
  EXPECT_EQ(CountPixels(Picture(), clGreen), 38 * 19);
  EXPECT_EQ(CountPixels(Picture(), clGreen, QRect(11, 11, 38, 19)), 38 * 19);
  RunOnExecutionThread([&] {
    // Bounded by red: fills across the blue line, up to the red outline.
    drawer->Brush(RgbColor(255, 255, 0), 0);
    drawer->FillTo(20, 20, RgbColor(255, 0, 0));
  });
  EXPECT_EQ(CountPixels(Picture(), RgbColor(255, 255, 0)), 38 * 38);
  // The outline of a 40 x 40 square, its four corners counted once, is 156 pixels and is still
  // complete after the fill.
  EXPECT_EQ(CountPixels(Picture(), clRed), 4 * 40 - 4);
  RunOnExecutionThread([&] {
    // A border colour that does not occur around: up to the picture's edge.
    drawer->Brush(RgbColor(0, 0, 255), 0);
    drawer->FillTo(300, 300, RgbColor(1, 2, 3));
  });
  // With no border to meet, the fill replaces all the earlier colours, the red outline included.
  EXPECT_EQ(CountPixels(Picture(), clBlue), 600 * 600);
}

TEST_F(GraphFixture, AnArcGoesCounterClockwiseBetweenItsAngles) {
  auto drawer = Make<TDrawer>();
  // Angles are in radians, with 0 pointing right and growing counter-clockwise as seen, although
  // pixel rows grow downwards.
  RunOnExecutionThread([&] { drawer->Arc(0, 0, 100, 100, 0, std::numbers::pi / 2); });
  // The upper right quarter of the circle.
  const QRect ink = InkBounds(Picture());
  EXPECT_GE(ink.left(), 49);
  EXPECT_LE(ink.top(), 1);
  EXPECT_GE(ink.right(), 98);
  EXPECT_LE(ink.bottom(), 51);
  // A quarter of a circle of radius 50 is about 78 long, so 60 pixels prove a continuous arc
  // without fixing its exact shape. The bounds around it allow a pixel or two in the same way.
  EXPECT_GT(CountPixels(Picture(), clBlack, QRect(50, 0, 50, 50)), 60);
  EXPECT_EQ(CountPixels(Picture(), clBlack, QRect(0, 52, 100, 48)), 0);
  EXPECT_EQ(CountPixels(Picture(), clBlack, QRect(0, 0, 48, 100)), 0);
}

TEST_F(GraphFixture, TextTurnsWithTheTextAngle) {
  auto drawer = Make<TDrawer>();
  RunOnExecutionThread([&] {
    drawer->Brush(clWhite, 1);
    drawer->Font("Arial", 14, 0);
    drawer->TextColor(RgbColor(255, 0, 0));
    drawer->TextOut(100, 100, "Text");
  });
  const QRect flat = InkBounds(Picture());
  // Glyph shapes depend on the fonts installed, so the test compares only proportions, position
  // and a minimum of ink.
  EXPECT_GT(flat.width(), flat.height());
  EXPECT_GE(flat.top(), 100);
  EXPECT_GE(flat.left(), 100);
  EXPECT_GT(CountPixels(Picture(), clRed), 20);
  (void)Field->ClearField();
  RunOnExecutionThread([&] {
    // Clearing the field also resets the brush and the font, so both are set again before the
    // second text.
    drawer->Brush(clWhite, 1);
    drawer->Font("Arial", 14, 0);
    // The text angle is given in degrees, unlike the angles of Arc.
    drawer->TextAngle(90);
    drawer->TextOut(300, 300, "Text");
  });
  // Written upwards from (300, 300): the line runs up from there, and the
  // top of its letters, turned to the left, starts at x = 300.
  const QRect up = InkBounds(Picture());
  EXPECT_GT(up.height(), up.width());
  EXPECT_LE(up.bottom(), 300);
  EXPECT_GE(up.left(), 299);
}

TEST_F(GraphFixture, ColourArgumentsAreMarkedAsPaletteRelative) {
  auto drawer = Make<TDrawer>();
  RunOnExecutionThread([&] { drawer->Pen(0x7DFFFFFF, 0, 1); });
  // The flag 0x02000000 is added to the colour. 0x7DFFFFFF is the largest argument that allows it:
  // the sum is 0x7FFFFFFF, the top of the int range.
  EXPECT_EQ(drawer->PenColor(), 0x7DFFFFFF + 0x02000000);
  // One more, 0x7E000000, would give 0x80000000 and must raise the overflow error. The plus sign
  // turns each lambda into a function pointer, so that the list has a single element type.
  for (auto command : {+[](TGraphRobot& d) { d.Pen(0x7E000000, 0, 1); },
                       +[](TGraphRobot& d) { d.Brush(INT_MAX, 0); },
                       +[](TGraphRobot& d) { d.TextColor(0x7E000000); },
                       +[](TGraphRobot& d) { d.FillTo(1, 1, 0x7F000000); }})
    EXPECT_THROW(RunOnExecutionThread([&] { command(*drawer); }), EIntOverflow);
}

TEST_F(GraphFixture, WhatACanvasCommandDrawsReachesTheView) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  // Hidden: one repaint with the drawn area.
  RunOnExecutionThread([&] { turtle->Line(400, 50, 400, 500); });
  ASSERT_EQ(View.Updates.size(), 1u);
  EXPECT_TRUE(Covers(View.Updates[0], QRect(QPoint(400, 50), QPoint(400, 500))));
  // Visible: the line far from the picture is part of the repaint after
  // putting the picture back.
  View.Updates.clear();
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kShow));
    turtle->Line(500, 10, 500, 300);
  });
  // One repaint comes from showing the performer and one from the line.
  ASSERT_EQ(View.Updates.size(), 2u);
  EXPECT_TRUE(Covers(View.Updates[1], QRect(QPoint(500, 10), QPoint(500, 300))));
  EXPECT_TRUE(Covers(View.Updates[1], QRect(200 - kTurtleHot, 200 - kTurtleHot, 18, 18)));
  // LineTo takes the picture off and puts it back, each with its repaint.
  View.Updates.clear();
  RunOnExecutionThread([&] { turtle->LineTo(20, 20); });
  EXPECT_EQ(View.Updates.size(), 2u);
  // Settings draw nothing and repaint nothing.
  View.Updates.clear();
  // The performer is still shown here, so this also proves that settings do not take its picture
  // off and put it back.
  RunOnExecutionThread([&] {
    turtle->MoveTo(1, 1);
    turtle->Pen(0, 0, 1);
    turtle->Brush(0, 0);
    turtle->Font("Arial", 10, 1);
    turtle->TextColor(0);
    turtle->TextAngle(45);
  });
  EXPECT_TRUE(View.Updates.empty());
  // The view notes any update that arrives from another thread. Checked last, it speaks for all
  // the commands above.
  EXPECT_FALSE(View.OffMainThread);
}

TEST_F(GraphFixture, AMoveRepaintsOnceWithItsLine) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kPenDown));
    turtle->Pen(0, 0, 5);
    turtle->Execute(c.Ints(kToPoint, {100, 0}));
  });
  ASSERT_EQ(View.Updates.size(), 1u);
  // A pen of width 5 reaches two pixels to each side of the line from (200, 200) to (300, 200). A
  // repaint of the bare line would leave part of the stroke off the view.
  EXPECT_TRUE(Covers(View.Updates[0], QRect(QPoint(198, 198), QPoint(302, 202))));
  View.Updates.clear();
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kShow));
    turtle->Execute(c.Ints(kToPoint, {100, 100}));
  });
  // Showing, then the one repaint of the move after the picture is back.
  ASSERT_EQ(View.Updates.size(), 2u);
  EXPECT_TRUE(Covers(View.Updates[1], QRect(QPoint(298, 100), QPoint(302, 200))));
  // Pen up and hidden: nothing to repaint.
  View.Updates.clear();
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kHide));
    turtle->Execute(c.Ints(kPenUp));
    turtle->Execute(c.Ints(kHome));
  });
  // The one repaint belongs to hiding the picture. Lifting the pen and going home add none.
  EXPECT_EQ(View.Updates.size(), 1u);
  EXPECT_FALSE(View.OffMainThread);
}

TEST_F(GraphFixture, ClearingKeepsAShownPictureOverTheEmptySurface) {
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  RunOnExecutionThread([&] {
    turtle->Execute(c.Ints(kPenDown));
    // The circle of radius 5 lies entirely under the picture's 18 x 18 box, which matters for the
    // check after hiding.
    turtle->Execute(c.Ints(kCircle, {5}));
    turtle->Execute(c.Ints(kShow));
    turtle->ClearField();
  });
  EXPECT_TRUE(Shows(TurtlePicture(0), kTurtleHot, kTurtleHot, 200, 200));
  ASSERT_FALSE(View.Updates.empty());
  EXPECT_TRUE(View.Updates.back().IsEmpty());  // the whole view
  RunOnExecutionThread([&] { turtle->Execute(c.Ints(kHide)); });
  // Hiding gives white, so the background saved under the picture was renewed by the clearing. An
  // old one would bring the circle back.
  EXPECT_EQ(CountPixels(Picture(), clWhite), 600 * 600);
}

TEST_F(GraphFixture, CanvasCommandsReadTheirArgumentsInProgramOrder) {
  auto drawer = Make<TDrawer>();
  TCommands c(pkDrawer);
  // The four references are used only after all the commands are made, so the command holder has
  // to keep the earlier ones alive and in place.
  TProcedure& brush = c.Ints(ccBrush, {RgbColor(0, 0, 255), 0});
  // All four numbers differ, so swapped or shifted arguments would change the box checked below.
  TProcedure& rectangle = c.Ints(ccRectangle, {10, 20, 30, 60});
  TProcedure& arc = c.Ints(ccArc, {100, 100, 200, 200});
  // The angles are real numbers and follow the four integers of the box, in slots 4 and 5.
  arc.Variables.Get(4).Real = 0;
  arc.Variables.Get(5).Real = std::numbers::pi;
  TProcedure& font = c.Ints(ccFont, {0, 12, 1});
  // Slot 0 takes the font name as text in place of the 0 given above. The size and the style stay
  // in slots 1 and 2.
  font.Variables.Get(0).SetText("Arial");
  RunOnExecutionThread([&] {
    // The brush goes first because the rectangle is filled with whatever brush is set when it is
    // drawn.
    drawer->CanvasCommand(brush);
    drawer->CanvasCommand(rectangle);
    drawer->CanvasCommand(arc);
    drawer->CanvasCommand(font);
  });
  EXPECT_EQ(InkBounds(Picture(), QRect(0, 0, 50, 90)), QRect(QPoint(10, 20), QPoint(29, 59)));
  EXPECT_EQ(PixelAt(Picture(), 20, 40), clBlue);
  // The upper half of the circle only.
  EXPECT_GT(CountPixels(Picture(), clBlack, QRect(100, 100, 100, 50)), 100);
  EXPECT_EQ(CountPixels(Picture(), clBlack, QRect(100, 152, 100, 48)), 0);
  EXPECT_EQ(Picture().Canvas().Font().Name(), "Arial");
  EXPECT_EQ(Picture().Canvas().Font().Style(), 1);
  EXPECT_TRUE(IsCanvasCommand(ccArc));
  EXPECT_TRUE(IsCanvasCommand(ccPoint));
  EXPECT_FALSE(IsCanvasCommand(2114));
  // The performers' own commands, such as the circle 2015, are not canvas commands although they
  // draw too.
  EXPECT_FALSE(IsCanvasCommand(2015));
}

TEST_F(GraphFixture, ThePerformerDrawsOnlyOnTheMainThread) {
  // Without a dispatcher a call from the execution thread cannot reach the
  // main thread: drawing from there is refused rather than done off-thread.
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      turtle->Execute(c.Ints(kShow));
    } catch (...) {
      // An exception leaving a thread function ends the program, so it is carried out in a
      // pointer.
      failure = std::current_exception();
    }
  });
  // Only after the join may this thread read the pointer and the surface that the worker used.
  worker.join();
  EXPECT_TRUE(failure != nullptr);
  // The refusal comes before any pixel has changed.
  EXPECT_EQ(CountPixels(Picture(), clWhite), 600 * 600);
}

}  // namespace

namespace {

TEST_F(GraphFixture, HiddenPenUpStepsNeedNoCallToTheMainThread) {
  // No dispatcher: a step that called the main thread would fail.
  auto turtle = Make<TTurtle>();
  TCommands c(pkTurtle);
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      // Ten steps of 7 with a turn of 36 degrees after each make a closed ten-sided figure, so the
      // performer ends where it began, up to rounding errors.
      for (int i = 0; i < 10; ++i) {
        turtle->Execute(c.Real(kForward, 7));
        turtle->Execute(c.Real(3004, 36));
        // With the pen up the circle and the fill must return before they ask for the main thread,
        // not merely draw nothing there.
        turtle->Execute(c.Ints(kCircle, {5}));
        turtle->Execute(c.Ints(kFill, {3}));
      }
    } catch (...) {
      failure = std::current_exception();
    }
  });
  worker.join();
  EXPECT_TRUE(failure == nullptr);
  EXPECT_NEAR(turtle->X(), 0, 1e-9);
  EXPECT_NEAR(turtle->Y(), 0, 1e-9);
  EXPECT_EQ(CountPixels(Picture(), clWhite), 600 * 600);
}

}  // namespace

namespace {

TEST_F(GraphFixture, APictureOverTheEdgeOfTheSurfaceIsTakenOffCleanly) {
  TCommands c(pkDrawer);
  // These positions are the pixels (5, 5), (599, 599) and (10, 595), so the picture hangs over the
  // top left, bottom right and bottom left corner of the surface.
  for (const auto& [x, y] : {std::pair{-195, 195}, std::pair{399, -399}, std::pair{-190, -395}}) {
    // Each position gets a new field, set before the performer is made, so nothing from the
    // previous round is on the surface.
    Field = DrawingField();
    auto drawer = Make<TDrawer>();
    RunOnExecutionThread([&] {
      drawer->Pen(RgbColor(0, 0, 255), 0, 1);
      // The blue outline runs along the very edge of the surface, where a background saved or
      // restored with a shift at the border would show.
      drawer->Rectangle(0, 0, 600, 600);
      drawer->Execute(c.Ints(kToPoint, {x, y}));
    });
    const QImage before = Picture().Image().copy();
    RunOnExecutionThread([&] { drawer->Execute(c.Ints(kShow)); });
    // Makes sure that part of the picture was really visible. Otherwise the comparison after
    // hiding would prove nothing.
    EXPECT_NE(Picture().Image(), before) << x << "," << y;
    RunOnExecutionThread([&] { drawer->Execute(c.Ints(kHide)); });
    EXPECT_EQ(Picture().Image(), before) << x << "," << y;
  }
}

}  // namespace
