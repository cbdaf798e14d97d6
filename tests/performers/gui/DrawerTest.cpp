// The Drawer: points and vectors, the pen and its picture, colours.
#include <gtest/gtest.h>

#include "performers/Drawer.h"
#include "performers/PerformerPictures.h"
#include "tests/performers/gui/GraphFixture.h"

namespace {

// Each command is run by its number through Execute, with its arguments in the braces after the
// code, so a wrong constant here would run a different command.
constexpr int32_t kHome = 2001, kShow = 2003, kToPoint = 2004, kVector = 2005, kPenUp = 2006,
                  kPenDown = 2007, kFillRgb = 2009, kColor = 2010, kColorRgb = 2011;

// Each vector is relative to where the pen stands, so two steps of (10, 20) end at (20, 40).
TEST_F(GraphFixture, DrawerVectorsAddUp) {
  auto drawer = Make<TDrawer>();
  TCommands c(pkDrawer);
  RunOnExecutionThread([&] {
    drawer->Execute(c.Ints(kPenDown));
    drawer->Execute(c.Ints(kVector, {10, 20}));
    drawer->Execute(c.Ints(kVector, {10, 20}));
  });
  EXPECT_EQ(drawer->X(), 20);
  EXPECT_EQ(drawer->Y(), 40);
  // Two segments from pixel (200, 200) up to the right to (220, 160).
  EXPECT_EQ(InkBounds(Picture()), QRect(QPoint(200, 161), QPoint(220, 200)));
  // Each segment climbs 20 rows and paints one pixel per row without its end pixel, giving 20 +
  // 20. That is also why the ink stops at row 161, not 160.
  EXPECT_EQ(CountPixels(Picture(), clBlack), 40);
  // This is the joint: the first segment leaves its end pixel blank and the second paints it as
  // its start.
  EXPECT_EQ(PixelAt(Picture(), 210, 180), clBlack);
}

// The pen is up on the way out, so only the return can leave ink. It runs from pixel 100 towards
// 200 and leaves out the end pixel, hence 199.
TEST_F(GraphFixture, DrawerHomeDrawsTheWayBack) {
  auto drawer = Make<TDrawer>();
  TCommands c(pkDrawer);
  RunOnExecutionThread([&] {
    drawer->Execute(c.Ints(kToPoint, {-100, 0}));
    drawer->Execute(c.Ints(kPenDown));
    drawer->Execute(c.Ints(kHome));
  });
  EXPECT_EQ(drawer->X(), 0);
  EXPECT_EQ(InkBounds(Picture()), QRect(QPoint(100, 200), QPoint(199, 200)));
}

TEST_F(GraphFixture, DrawerPictureFollowsThePenAtOnce) {
  auto drawer = Make<TDrawer>();
  TCommands c(pkDrawer);
  RunOnExecutionThread([&] { drawer->Execute(c.Ints(kShow)); });
  EXPECT_TRUE(Shows(DrawerPicture(false), kDrawerHotX, kDrawerHotY, 200, 200));
  View.Updates.clear();
  RunOnExecutionThread([&] { drawer->Execute(c.Ints(kPenDown)); });
  EXPECT_TRUE(Shows(DrawerPicture(true), kDrawerHotX, kDrawerHotY, 200, 200));
  // The change of picture on lowering the pen costs exactly one repaint.
  EXPECT_EQ(View.Updates.size(), 1u);
  // Moving takes the pencil along; the drawing under it stays clean.
  RunOnExecutionThread([&] { drawer->Execute(c.Ints(kToPoint, {50, 0})); });
  EXPECT_TRUE(Shows(DrawerPicture(true), kDrawerHotX, kDrawerHotY, 250, 200));
  // Code 2002 hides the performer, so what remains is the drawing alone: the line from pixel 200
  // to 249.
  RunOnExecutionThread([&] { drawer->Execute(c.Ints(2002)); });
  EXPECT_EQ(InkBounds(Picture()), QRect(QPoint(200, 200), QPoint(249, 200)));
  // Hidden, the pen changes without any drawing.
  View.Updates.clear();
  RunOnExecutionThread([&] { drawer->Execute(c.Ints(kPenUp)); });
  EXPECT_FALSE(drawer->PenDown());
  EXPECT_TRUE(View.Updates.empty());
  EXPECT_EQ(InkBounds(Picture()), QRect(QPoint(200, 200), QPoint(249, 200)));
}

TEST_F(GraphFixture, DrawerColours) {
  auto drawer = Make<TDrawer>();
  TCommands c(pkDrawer);
  // Numbers wrap at 16, so 17 gives colour 1. Below, -1 counts by its magnitude and gives colour 1
  // too.
  RunOnExecutionThread([&] { drawer->Execute(c.Ints(kColor, {17})); });
  EXPECT_EQ(drawer->PenColor(), RgbColor(0, 51, 153));
  RunOnExecutionThread([&] { drawer->Execute(c.Ints(kColor, {-1})); });
  EXPECT_EQ(drawer->PenColor(), RgbColor(0, 51, 153));
  RunOnExecutionThread([&] { drawer->Execute(c.Ints(kColorRgb, {10, 20, 30})); });
  EXPECT_EQ(drawer->PenColor(), RgbColor(10, 20, 30));
  EXPECT_EQ(Failure<EExecuteException>([&] {
              drawer->Execute(c.Ints(kColorRgb, {0, -1, 0}));
            }),
            "неверно задан зеленый цвет -1 в формате RGB");
  EXPECT_EQ(Failure<EExecuteException>([&] {
              // The pen was never lowered in this test, yet the bad component still fails, so the
              // colour is checked before the pen's state matters.
              drawer->Execute(c.Ints(kFillRgb, {0, 0, 999}));
            }),
            "неверно задан синий цвет 999 в формате RGB");
  // A rejected colour must leave the previous pen colour in place.
  EXPECT_EQ(drawer->PenColor(), RgbColor(10, 20, 30));
}

TEST_F(GraphFixture, DrawerIgnoresOtherCodes) {
  auto drawer = Make<TDrawer>();
  TCommands c(pkDrawer);
  RunOnExecutionThread([&] {
    // The pen is down so that a move made by mistake would leave ink and break the white count
    // below.
    drawer->Execute(c.Ints(kPenDown));
    drawer->Execute(c.Unknown(3001));
    drawer->Execute(c.Unknown(4001));
  });
  EXPECT_EQ(drawer->X(), 0);
  EXPECT_EQ(drawer->Y(), 0);
  EXPECT_EQ(CountPixels(Picture(), clWhite), 600 * 600);
}

}  // namespace
